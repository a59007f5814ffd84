#pragma once
// The rules of the view controls of the results window that need no widgets:
// the track bars' hints and ranges, and how the two pictures share the panel.

#include <cstdint>
#include <string>

#include "lang/teksty.h"

// A track bar's hint: the item's text in the language, then the position.
std::string PodpowiedzSuwaka(TPozycja pozycja, int32_t polozenie, int jezyk);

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
