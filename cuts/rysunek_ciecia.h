#pragma once
// The two-dimensional diagrams of a cut: the horizontal cut as a closed Mx-My
// curve with the design point, the vertical cut as two N-M curves to the right
// and to the left of the N axis. Drawn onto any Canvas, at the scales of the
// three-dimensional view.

#include <cstdint>
#include <optional>
#include <span>

#include "common/kanwa.h"
#include "cuts/ciecia.h"
#include "cuts/wartosci_ciecia.h"

// Scale factors of the Mx, My and N directions of the view.
struct TSkale {
    int32_t zi = 5, zj = 5, zk = 10;
};

// What the horizontal diagram draws besides the curve: the tick spacings,
// and the design point unless there is none to check.
struct TOpisWykresu {
    TDzialki dzialki;
    std::optional<TMomenty> punkt_obliczeniowy = TMomenty{domyslny_MEdx, domyslny_MEdy};
};

// The diagram of the cut edits' values: a design moment the check refuses
// has no place in the diagram either.
TOpisWykresu OpisWykresu(const TWartosciCiecia& wartosci);

// How many times larger than the view's scales the diagram is drawn, along
// its horizontal (A) and vertical (B) axis; 1 follows the view exactly.
struct TPowiekszenie {
    double A = 1, B = 1;
    bool operator==(const TPowiekszenie&) const = default;
};

// The horizontal cut: `krzywa` holds (Mx_N, My_N) of the 360 meridians.
void RysujCieciePoziome(Canvas& c, std::span<const TMomenty> krzywa, int32_t x0, int32_t y0,
                        const TSkale& skale, const TOpisWykresu& opis,
                        TPowiekszenie powiekszenie = {});

void RysujCieciePionowe(Canvas& c, const TCieciePionowe& ciecie, int32_t x0, int32_t y0,
                        const TSkale& skale, TDzialki dzialki, TPowiekszenie powiekszenie = {});

// Tick lines closer than `najmniejszy_czytelny_krok` pixels would merge into a
// black field with their numbers written over each other: only every k-th
// line is drawn then, k the least that spaces them `krok_przerzedzony` apart,
// and it carries its own number k·i·spacing. A zero, negative or not finite
// step draws no tick lines.
constexpr double najmniejszy_czytelny_krok = 10.0;
constexpr double krok_przerzedzony = 25.0;
// Tick numbers are written only where they are wholly inside the picture,
// beside a line inside it, and keep `odstep_napisow` pixels clear of the axis
// names and of the numbers already written (boxes that merely touch still
// read as one number): the lines nearest the origin keep theirs, the others
// may stay unnumbered.
constexpr int odstep_napisow = 4;
