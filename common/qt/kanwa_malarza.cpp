#include "common/qt/kanwa_malarza.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPen>
#include <QString>
#include <algorithm>
#include <cmath>

#include "common/qt/przycinanie.h"

using przycinanie::Blisko;
using przycinanie::Kolor;
using przycinanie::Przytnij;

namespace {

QString NaQString(std::string_view tekst) {
    return QString::fromUtf8(tekst.data(), static_cast<qsizetype>(tekst.size()));
}

}  // namespace

TKanwaMalarza::TKanwaMalarza(QPainter& malarz, const TUstawienia& u, const TKanwaMalarza** aktywna)
    : malarz_(malarz), u_(u), aktywna_(aktywna ? aktywna : &wlasna_aktywna_) {
    // The program's font, as TKanwaQt has it; a font's points are the device's
    // dots at its resolution, so the size is the one that, once transformed,
    // spans the points asked for.
    czcionka_ = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    czcionka_.setStyleHint(QFont::SansSerif);
    const double dpi = malarz_.device() ? malarz_.device()->logicalDpiY() : 72;
    czcionka_.setPointSizeF(u_.rozmiar_czcionki * u_.jednostek_na_punkt * 72.0 / dpi);
    // Metrics as the font's outlines have them, not fitted to the device's grid:
    // the texts measured here are the texts drawn, at any scale.
    czcionka_.setHintingPreference(QFont::PreferNoHinting);
    // Letters stay letters: a ligature (ff, fi) reads back from a PDF as one
    // character, and a digest or a name in it would not be found.
    czcionka_.setStyleStrategy(QFont::PreferNoShaping);
    UstawPioro(kolory::czarny, 1);
}

TKanwaMalarza::~TKanwaMalarza() {
    if (*aktywna_ == this) *aktywna_ = nullptr;
}

void TKanwaMalarza::Przejmij() {
    if (*aktywna_ == this) return;
    malarz_.setTransform(u_.przeksztalcenie);
    if (u_.przyciecie) {
        malarz_.setClipRect(*u_.przyciecie);
    } else {
        malarz_.setClipping(false);
    }
    malarz_.setPen(pioro_);
    malarz_.setBrush(pedzel_);
    malarz_.setFont(czcionka_);
    *aktywna_ = this;
}

void TKanwaMalarza::UstawPioro(TKolor kolor, int szerokosc) {
    pioro_ = QPen(Kolor(kolor));
    pioro_.setWidth(std::max(szerokosc, 1));
    pioro_.setCapStyle(Qt::FlatCap);
    pioro_.setJoinStyle(Qt::MiterJoin);
    if (*aktywna_ == this) malarz_.setPen(pioro_);
}

void TKanwaMalarza::UstawPedzel(TKolor kolor) {
    pedzel_ = Kolor(kolor);
    if (*aktywna_ == this) malarz_.setBrush(pedzel_);
}

void TKanwaMalarza::UstawCzcionke(bool pogrubiona) {
    czcionka_.setBold(pogrubiona);
    if (*aktywna_ == this) malarz_.setFont(czcionka_);
}

void TKanwaMalarza::WypelnijProstokat(int x1, int y1, int x2, int y2) {
    const int l = std::clamp(x1, 0, u_.szerokosc), p = std::clamp(x2, 0, u_.szerokosc);
    const int g = std::clamp(y1, 0, u_.wysokosc), d = std::clamp(y2, 0, u_.wysokosc);
    if (p <= l || d <= g) return;
    Przejmij();
    malarz_.fillRect(QRectF(l, g, p - l, d - g), pedzel_);
}

void TKanwaMalarza::PrzesunDo(int x, int y) {
    x_ = x;
    y_ = y;
}

void TKanwaMalarza::LiniaDo(int x, int y) {
    if (auto l = Przytnij(QLineF(x_, y_, x, y), u_.szerokosc, u_.wysokosc)) {
        Przejmij();
        malarz_.drawLine(*l);
    }
    x_ = x;
    y_ = y;
}

TRozmiarTekstu TKanwaMalarza::RozmiarTekstu(std::string_view tekst) const {
    const QFontMetricsF m(czcionka_, malarz_.device());
    return {static_cast<int>(std::ceil(m.horizontalAdvance(NaQString(tekst)))),
            static_cast<int>(std::ceil(m.height()))};
}

void TKanwaMalarza::Tekst(int x, int y, const std::string& tekst) {
    const auto [w, h] = RozmiarTekstu(tekst);
    if (!Blisko(x, y, x + w, y + h, u_.szerokosc, u_.wysokosc)) return;
    Przejmij();
    malarz_.fillRect(QRectF(x, y, w, h), pedzel_);
    const QFontMetricsF m(czcionka_, malarz_.device());
    malarz_.drawText(QPointF(x, y + m.ascent()), NaQString(tekst));
}

void TKanwaMalarza::Elipsa(int x1, int y1, int x2, int y2) {
    if (!Blisko(x1, y1, x2, y2, u_.szerokosc, u_.wysokosc)) return;
    Przejmij();
    malarz_.drawEllipse(QRectF(x1, y1, x2 - x1 - 1, y2 - y1 - 1));
}
