#pragma once
// The Canvas that paints through a painter it does not own, on any device
// (a PDF page above all): its units are mapped onto the device by a
// transform, and its font is given in points, so that a page in 0,1 mm and a
// picture's pixels shown into a box of it both get the sizes they ask for.
// Texts stay texts and lines stay lines on a vector device.

#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <optional>

#include "common/kanwa.h"

class TKanwaMalarza : public Canvas {
  public:
    struct TUstawienia {
        int szerokosc = 0, wysokosc = 0;   // in the canvas's units
        QTransform przeksztalcenie;        // the canvas's units to the painter's device
        std::optional<QRectF> przyciecie;  // in the canvas's units; nothing painted outside
        double rozmiar_czcionki = 8;       // [pt]
        double jednostek_na_punkt = 1;     // the canvas's units a typographic point spans
    };

    // Paints with `malarz`, which must outlive the canvas and be active. Canvases
    // that share a painter share `aktywna` too: a canvas sets its transform, clip,
    // pen, brush and font whenever it takes the painter over from another.
    TKanwaMalarza(QPainter& malarz, const TUstawienia& u, const TKanwaMalarza** aktywna = nullptr);
    ~TKanwaMalarza() override;
    TKanwaMalarza(const TKanwaMalarza&) = delete;
    TKanwaMalarza& operator=(const TKanwaMalarza&) = delete;

    int Szerokosc() const override { return u_.szerokosc; }
    int Wysokosc() const override { return u_.wysokosc; }

    void UstawPioro(TKolor kolor, int szerokosc) override;
    void UstawPedzel(TKolor kolor) override;
    void UstawCzcionke(bool pogrubiona) override;

    void WypelnijProstokat(int x1, int y1, int x2, int y2) override;
    void PrzesunDo(int x, int y) override;
    void LiniaDo(int x, int y) override;
    void Tekst(int x, int y, const std::string& tekst) override;
    void Elipsa(int x1, int y1, int x2, int y2) override;
    TRozmiarTekstu RozmiarTekstu(std::string_view tekst) const override;

  private:
    // Makes this canvas's state the painter's, when another canvas had it.
    void Przejmij();

    QPainter& malarz_;
    TUstawienia u_;
    const TKanwaMalarza** aktywna_;
    const TKanwaMalarza* wlasna_aktywna_ = nullptr;  // when the painter is not shared
    QPen pioro_;
    QColor pedzel_ = Qt::white;
    QFont czcionka_;
    int x_ = 0, y_ = 0;  // the current point, as the drawing gave it
};
