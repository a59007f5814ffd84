#include "tools/obraz_wsadowy.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "common/qt/kanwa_qt.h"
#include "raport/qt/pdf.h"

namespace {

// Painting needs a Qt application, on no display at all.
class TMalowanie {
  public:
    TMalowanie() {
        if (QGuiApplication::instance() == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // Qt's notes about the session (no runtime folder, no display
            // settings) mean nothing to a tool without windows.
            qInstallMessageHandler(
                [](QtMsgType rodzaj, const QMessageLogContext&, const QString& tekst) {
                    if (rodzaj == QtCriticalMsg || rodzaj == QtFatalMsg) {
                        std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
                    }
                });
            aplikacja_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }

  private:
    int argc_ = 1;
    char nazwa_[14] = "zelvora-batch";
    char* argv_[2] = {nazwa_, nullptr};
    std::unique_ptr<QGuiApplication> aplikacja_;
};

// The picture of the drawing, painted while a Qt application lives.
QImage Namaluj(const TRysunekWsadowy& rysunek) {
    TMalowanie malowanie;
    QImage obraz(rysunek.szerokosc, rysunek.wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        TKanwaQt kanwa(obraz);
        rysunek.rysuj(kanwa);
    }
    return obraz;
}

}  // namespace

void ZapiszRysunek(const TRysunekWsadowy& rysunek, const std::string& nazwa_pliku,
                   TZapisRazem& razem) {
    ZapiszObraz(Namaluj(rysunek), nazwa_pliku, &razem);
}

void ZapiszRaport(const TDaneRaportu& dane, const std::string& nazwa_pliku, TZapisRazem& razem) {
    std::string pdf;
    {
        TMalowanie malowanie;
        pdf = RaportPdf(dane);
    }
    razem.Dodaj(nazwa_pliku, std::move(pdf));
}
