/*
 * Builds what both windows share: the font they were laid out for, buttons and captioned edits
 * with Polish start-up text, and the logo panel. Every control gets an object name through Nazwij,
 * so it can be looked up by that name. Geometry is set once, in fixed pixels, when the control is
 * made.
 */
#include "app/budowa_okna.h"

#include <QFontDatabase>
#include <QPushButton>

#include "app/kontrolki.h"
#include "app/obrazki.h"

QFont CzcionkaOkna(const TKrojOkna& kroj) {
    // With families given, a default QFont is given those families. With none, the platform's
    // general font keeps its own family.
    QFont f =
        kroj.rodziny.isEmpty() ? QFontDatabase::systemFont(QFontDatabase::GeneralFont) : QFont();
    if (!kroj.rodziny.isEmpty()) f.setFamilies(kroj.rodziny);
    f.setStyleHint(QFont::SansSerif);
    // A positive pixel size takes precedence over the point size; for example, {.piksele = 11}
    // gives an 11-pixel font, whatever punkty holds.
    if (kroj.piksele > 0) {
        f.setPixelSize(kroj.piksele);
    } else {
        f.setPointSize(kroj.punkty);
    }
    return f;
}

QString TekstStartowy(TPozycja pozycja) {
    return QString::fromUtf8(Tekst(pozycja, jezyk_polski));
}

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, TPozycja tekst, QRect miejsce) {
    auto* b = Nazwij(new QPushButton(TekstStartowy(tekst), rodzic), nazwa);
    b->setGeometry(miejsce);
    return b;
}

TEdycjaZEtykieta* Edycja(QWidget* rodzic, const char* nazwa, TPozycja etykieta, const char* tekst,
                         QRect miejsce) {
    auto* e = Nazwij(
        new TEdycjaZEtykieta(rodzic, TekstStartowy(etykieta), QString::fromUtf8(tekst)), nazwa);
    e->Etykieta()->setObjectName(QString::fromLatin1(nazwa) + QStringLiteral("Etykieta"));
    e->UstawMiejsce(miejsce.x(), miejsce.y(), miejsce.width(), miejsce.height());
    return e;
}

TLogo UtworzLogo(QWidget* rodzic, QPoint miejsce) {
    TLogo logo;
    logo.panel = Nazwij(new TPanel(rodzic), "pnl_LogoWTQ_");
    logo.panel->setGeometry(QRect(miejsce, QSize(116, 56)));
    // The picture is scaled to keep its proportions within its box.
    logo.obraz =
        Nazwij(new TObraz(logo.panel, TObraz::TDopasowanie::proporcjonalny), "img_LogoWTQ_");
    // The picture is inset 3 pixels on each side of the 116 × 56 panel: 116 − 6 = 110 and 56 − 6 =
    // 50.
    logo.obraz->setGeometry(3, 3, 110, 50);
    logo.obraz->Bitmapa() = RysujLogo();
    logo.obraz->setToolTip(TekstStartowy(podpowiedz_logo));
    logo.obraz->setCursor(Qt::PointingHandCursor);
    return logo;
}
