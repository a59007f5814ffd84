/*
 * Keeps the message sink, the caption and the language in one function-local static, and sends
 * every PokazKomunikat through that sink. The default sink, PokazOkno, shows a modal box over the
 * active window, critical for errors.
 */
#include "app/komunikaty.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <utility>

#include "lang/komunikat.h"
#include "lang/teksty.h"

namespace {

void PokazOkno(const TKomunikatOkna& k) {
    QString tekst = QString::fromStdString(k.tekst);
    // The table's \r\n breaks become \n before the box shows them.
    tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    QMessageBox okno(
        k.rodzaj == TRodzajKomunikatu::blad ? QMessageBox::Critical : QMessageBox::Information,
        QString::fromStdString(k.tytul), tekst, QMessageBox::Ok, QApplication::activeWindow());
    okno.exec();
}

struct TStan {
    TUjscieKomunikatow ujscie = PokazOkno;
    std::string tytul = Tekst(tytul_programu, jezyk_polski);
    TJezyk jezyk = jezyk_polski;
};

// Used on the user-interface thread only.
TStan& Stan() {
    static TStan stan;
    return stan;
}

}  // namespace

TUjscieKomunikatow UstawUjscieKomunikatow(TUjscieKomunikatow ujscie) {
    // An empty sink puts PokazOkno back, so a call through the sink never finds it empty.
    if (!ujscie) ujscie = PokazOkno;
    return std::exchange(Stan().ujscie, std::move(ujscie));
}

void PokazKomunikat(TRodzajKomunikatu rodzaj, const std::string& tekst) {
    // A copy: a sink may put another in its place while it runs.
    const TUjscieKomunikatow ujscie = Stan().ujscie;
    ujscie({rodzaj, Stan().tytul, tekst});
}

void UstawTytulKomunikatow(const std::string& tytul) {
    Stan().tytul = tytul;
}

const std::string& TytulKomunikatow() {
    return Stan().tytul;
}

void UstawJezykKomunikatow(TJezyk jezyk) {
    Stan().jezyk = jezyk;
}

TJezyk JezykKomunikatow() {
    return Stan().jezyk;
}
