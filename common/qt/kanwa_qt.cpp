/*
 * Paints the Canvas drawing onto a QImage through a QPainter that the canvas owns and begins on
 * the image when it is built. Each pen, brush or font change goes straight to the painter. Lines
 * are clipped by przycinanie before they are drawn, and texts and ellipses far outside are
 * skipped. ZapiszObraz encodes a picture in memory and hands the bytes to the safe save or to a
 * TZapisRazem.
 */
#include "common/qt/kanwa_qt.h"

#include <QBuffer>
#include <QByteArray>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QPen>
#include <QRectF>
#include <algorithm>
#include <cctype>

#include "common/cytat.h"
#include "common/format_obrazu.h"
#include "common/plik.h"
#include "common/qt/przycinanie.h"
#include "lang/teksty.h"

using przycinanie::Blisko;
using przycinanie::Kolor;
using przycinanie::Przytnij;

TKanwaQt::TKanwaQt(QImage& obraz, int rozmiar_czcionki)
    : malarz_(&obraz), szerokosc_(obraz.width()), wysokosc_(obraz.height()) {
    czcionka_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    czcionka_.setStyleHint(QFont::SansSerif);
    czcionka_.setPointSize(rozmiar_czcionki);
    malarz_.setFont(czcionka_);
    malarz_.setRenderHint(QPainter::Antialiasing, false);
    malarz_.setBrush(pedzel_);
    UstawPioro(kolory::czarny, 1);
}

void TKanwaQt::UstawPioro(TKolor kolor, int szerokosc) {
    QPen pioro(Kolor(kolor));
    pioro.setWidth(std::max(szerokosc, 1));
    pioro.setCapStyle(Qt::FlatCap);
    pioro.setJoinStyle(Qt::MiterJoin);
    malarz_.setPen(pioro);
}

void TKanwaQt::UstawPedzel(TKolor kolor) {
    pedzel_ = Kolor(kolor);
    malarz_.setBrush(pedzel_);
}

void TKanwaQt::UstawCzcionke(bool pogrubiona) {
    czcionka_.setBold(pogrubiona);
    malarz_.setFont(czcionka_);
}

// Clamps the box to the picture and fills only what remains: for (−10, 5, 20, 3) on a 100 × 100
// picture, l = 0, p = 20, g = 5 and d = 3, and since d ≤ g nothing is drawn.
void TKanwaQt::WypelnijProstokat(int x1, int y1, int x2, int y2) {
    const int l = std::clamp(x1, 0, szerokosc_), p = std::clamp(x2, 0, szerokosc_);
    const int g = std::clamp(y1, 0, wysokosc_), d = std::clamp(y2, 0, wysokosc_);
    if (p > l && d > g) malarz_.fillRect(l, g, p - l, d - g, pedzel_);
}

void TKanwaQt::PrzesunDo(int x, int y) {
    x_ = x;
    y_ = y;
}

// The current point moves to the requested end even when the clipped segment is shorter or empty,
// so the next LiniaDo starts where the drawing put it, not at a clipped end.
void TKanwaQt::LiniaDo(int x, int y) {
    if (auto l = Przytnij(QLineF(x_, y_, x, y), szerokosc_, wysokosc_)) malarz_.drawLine(*l);
    x_ = x;
    y_ = y;
}

TRozmiarTekstu TKanwaQt::RozmiarTekstu(std::string_view tekst) const {
    const QString t = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    const QFontMetrics m(czcionka_);
    return {m.horizontalAdvance(t), m.height()};
}

void TKanwaQt::Tekst(int x, int y, const std::string& tekst) {
    const QString t = QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
    const auto [w, h] = RozmiarTekstu(tekst);
    if (!Blisko(x, y, x + w, y + h, szerokosc_, wysokosc_)) return;
    const QRect pole(x, y, w, h);
    // The box is filled with the brush first, so the text stands on the brush colour rather than
    // on whatever was drawn there.
    malarz_.fillRect(pole, pedzel_);
    malarz_.drawText(pole, Qt::AlignLeft | Qt::AlignTop, t);
}

void TKanwaQt::Elipsa(int x1, int y1, int x2, int y2) {
    if (!Blisko(x1, y1, x2, y2, szerokosc_, wysokosc_)) return;
    malarz_.drawEllipse(QRect(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}

void ZapiszObraz(const QImage& obraz, const std::string& nazwa_pliku, TZapisRazem* razem) {
    const char* format = FormatObrazu(nazwa_pliku);
    if (!format) throw TBlad(Komunikat(nieznany_format_obrazu, {Zacytuj(nazwa_pliku)}));
    // The picture is encoded into memory first, so a format that fails to encode throws before any
    // file is touched.
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    if (!obraz.save(&bufor, format, JakoscObrazu(format))) {
        throw TBlad(Komunikat(nieznany_format_obrazu, {Zacytuj(nazwa_pliku)}));
    }
    const std::string_view zawartosc(bajty.constData(), bajty.size());
    if (razem) {
        razem->Dodaj(nazwa_pliku, std::string(zawartosc));
    } else {
        ZapiszPlikBezpiecznie(nazwa_pliku, zawartosc);
    }
}
