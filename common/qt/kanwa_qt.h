#pragma once
// The Canvas that paints with QPainter on a QImage: one drawing for the
// screen, the printer and a saved picture.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include "common/format_obrazu.h"
#include "common/kanwa.h"
#include "common/plik.h"

class TKanwaQt : public Canvas {
  public:
    // Paints on `obraz`, which must outlive the canvas. The font is the
    // platform's default sans-serif at `rozmiar_czcionki` points.
    explicit TKanwaQt(QImage& obraz, int rozmiar_czcionki = 8);

    int Szerokosc() const override { return szerokosc_; }
    int Wysokosc() const override { return wysokosc_; }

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
    QPainter malarz_;
    int szerokosc_, wysokosc_;
    QColor pedzel_ = Qt::white;
    QFont czcionka_;
    int x_ = 0, y_ = 0;  // the current point, as the drawing gave it
};

// Saves a picture in the format its name asks for: .png, .bmp, .jpg or .jpeg,
// through the safe save, or as one of the files of `razem`. Throws TBlad for a
// name of another kind and TBladPliku when the file cannot be written.
void ZapiszObraz(const QImage& obraz, const std::string& nazwa_pliku, TZapisRazem* razem = nullptr);
