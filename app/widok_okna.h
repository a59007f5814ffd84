#pragma once
// The rules of the view controls of the results window that need no widgets:
// the track bars' hints and ranges, and how the two pictures share the panel.

#include <cstdint>
#include <string>

#include "lang/teksty.h"

// A track bar's hint: the item's text in the language, then the position.
std::string PodpowiedzSuwaka(TPozycja pozycja, int32_t polozenie, TJezyk jezyk);

struct TSuwak {
    int32_t minimum = 0;
    int32_t maksimum = 0;
    int32_t polozenie = 0;

    bool operator==(const TSuwak&) const = default;
};

// A new maximum of a track bar: one below the minimum changes nothing;
// otherwise the range ends there and a position above it comes down to it.
TSuwak ZmienMaksimum(TSuwak s, int32_t maksimum);

// The least width of either picture beside the splitter [pixels].
constexpr int32_t najmniejsza_szerokosc_obrazu = 5;
// The width of the splitter between the pictures [pixels].
constexpr int32_t szerokosc_rozdzielacza = 3;

// The cut picture's width in a panel `szerokosc_panelu` wide: the panel's width
// times the share, rounded halves to even.
int32_t SzerokoscPrzekroju(int32_t szerokosc_panelu, float udzial);

// The share of the panel's width the cut picture keeps when the window is
// resized: the quotient of the two widths.
float UdzialPrzekroju(int32_t szerokosc_przekroju, int32_t szerokosc_panelu);

struct TPoczatek {
    int32_t x = 0, y = 0;
    bool operator==(const TPoczatek&) const = default;
};

// The origin of the cut diagram in a picture of the given size: the middle,
// or three quarters of the height down for the vertical cut, whose curves
// rise mostly above N = 0.
TPoczatek PoczatekPrzekroju(int32_t szerokosc, int32_t wysokosc, bool ciecie_pionowe);

// Dragging over the 3-D picture turns the view by moving the turn track bars:
// one degree for every this many pixels the mouse has moved since the press.
constexpr int32_t piksele_na_stopien = 2;
// The turn track bars' positions run over one whole turn.
constexpr int32_t pelny_obrot = 360;

// A turn track bar's position after a drag of `piksele` from the position it
// had at the press, brought into 0 … 359 by whole turns. No movement keeps
// the position as it was, 360 included.
int32_t ObrotPrzeciagniecia(int32_t poczatek, int32_t piksele);

// The wheel's angle in eighths of a degree for one step of a common mouse.
constexpr int32_t kat_kroku_kolka = 120;

// A scale track bar's position after `kroki` steps of the wheel, held within
// its range.
int32_t PolozenieSkali(TSuwak s, int32_t kroki);

// Wheel angle gathered until it makes whole steps: a touchpad sends the
// angle of one step in many small parts.
class TKolko {
  public:
    // The whole steps the angle `kat` completes; the rest is kept.
    int32_t Kroki(int32_t kat);

  private:
    int32_t reszta_ = 0;
};
