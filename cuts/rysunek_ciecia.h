#pragma once
// The two-dimensional diagrams of a cut: the horizontal cut as a closed Mx-My
// curve with the design point, the vertical cut as two N-M curves to the right
// and to the left of the N axis. Drawn onto any Canvas, at the scales of the
// three-dimensional view.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "common/kanwa.h"
#include "cuts/ciecia.h"
#include "cuts/przypadki_rysunku.h"
#include "cuts/wartosci_ciecia.h"
#include "lang/komunikat.h"

// Scale factors of the Mx, My and N directions of the view.
struct TSkale {
    int32_t zi = 5, zj = 5, zk = 10;
};

// The pixels per kNm of the vertical diagram's M axis, before the 0,05 of
// every diagram: √(zi² + zj²), kept as a float.
float SkalaMomentuPionowego(const TSkale& skale);

// What the horizontal diagram draws besides the curve: the tick spacings,
// the design point unless there is none to check, and the load cases at the
// cut's force at (MEdx, MEdy), their N not looked at.
struct TOpisWykresu {
    TDzialki dzialki;
    std::optional<TMomenty> punkt_obliczeniowy = TMomenty{domyslny_MEdx, domyslny_MEdy};
    std::vector<TZnacznikPrzypadku> przypadki;
    TJezyk jezyk = jezyk_polski;  // of the axis names
};

// What the vertical diagram draws besides its curves.
struct TOpisPionowego {
    std::vector<TPunktPionowy> przypadki;
    TJezyk jezyk = jezyk_polski;  // of the axis names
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
                        const TSkale& skale, TDzialki dzialki, TPowiekszenie powiekszenie = {},
                        const TOpisPionowego& opis = {});

// Tick lines closer than `najmniejszy_czytelny_krok` pixels would merge into a
// black field with their numbers written over each other: only every k-th
// line is drawn then, k the least that spaces them `krok_przerzedzony` apart,
// and it carries its own number k·i·spacing. A zero, negative or not finite
// step draws no tick lines.
constexpr double najmniejszy_czytelny_krok = 10.0;
constexpr double krok_przerzedzony = 25.0;
// The axis names lie wholly inside the picture where it is large enough for
// them; tick numbers are written only where they are wholly inside the picture,
// beside a line inside it, and keep `odstep_napisow` pixels clear of the axis
// names and of the numbers already written (boxes that merely touch still
// read as one number): the lines nearest the origin keep theirs, the others
// may stay unnumbered.
constexpr int odstep_napisow = 4;
