// The main of the results window's tests: the program's own application
// object with its error handler, on the offscreen platform unless another one
// is asked for.

#include <gtest/gtest.h>

#include <QString>
#include <cstdio>
#include <cstdlib>

#include "app/aplikacja.h"

namespace {

// The offscreen platform notes each popup it cannot raise or let grab the
// keyboard; everything else Qt says is kept.
void Komunikat(QtMsgType rodzaj, const QMessageLogContext&, const QString& tekst) {
    if (tekst.startsWith(QStringLiteral("This plugin does not support"))) return;
    std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
    if (rodzaj == QtFatalMsg) std::abort();
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    qInstallMessageHandler(Komunikat);
    TExcept obsluga;
    TAplikacja aplikacja(argc, argv, obsluga);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
