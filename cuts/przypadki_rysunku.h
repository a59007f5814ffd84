#pragma once
// The load cases as the drawings show them: a small filled mark per case, one
// colour inside the resistance and another outside, the governing case larger
// with a black outline; and which cases a cut diagram shows at all.

#include <cstdint>
#include <span>
#include <vector>

#include "common/kanwa.h"

// A load case as the drawings need it.
struct TZnacznikPrzypadku {
    float N = 0, MEdx = 0, MEdy = 0;  // [kN], [kNm]
    bool wewnatrz = false;            // inside the resistance
    bool decydujacy = false;          // the governing case
    bool operator==(const TZnacznikPrzypadku&) const = default;
};

// A case in the vertical diagram: at (|MEd|, N) on the side of curve 1 (right)
// or curve 2 (left).
struct TPunktPionowy {
    float M = 0, N = 0;
    int8_t krzywa = 1;
    bool wewnatrz = false, decydujacy = false;
    bool operator==(const TPunktPionowy&) const = default;
};

// Colours that read against the blue and red wire model and the green cut:
// dark green for a case inside, orange for one outside.
constexpr TKolor kolor_przypadku_wewnatrz{0, 100, 0};
constexpr TKolor kolor_przypadku_poza{255, 128, 0};
// Half the mark's size in pixels.
constexpr int promien_przypadku = 3;
constexpr int promien_decydujacego = 5;

// One mark centred at the pixel (x, y), given unrounded: it is rounded as a
// point is, then the mark's size is added, in a type wide enough for any
// centre, and only then brought into the int range.
void RysujZnacznik(Canvas& c, double x, double y, bool wewnatrz, bool decydujacy);

// The cases at the horizontal cut's force: |N − N_ciecia| ≤ 0,5 kN.
constexpr double tolerancja_sily_ciecia = 0.5;
std::vector<TZnacznikPrzypadku> PrzypadkiCieciaPoziomego(
    std::span<const TZnacznikPrzypadku> przypadki, double N_ciecia);

// The cases whose moment direction atan2(MEdy, MEdx) lies within 1° of kat1
// (curve 1) or else of kat2 (curve 2), at M = |MEd|. A case without moment
// lies in both planes and goes to curve 1; a case whose direction cannot be
// told (not a number) goes nowhere.
constexpr double tolerancja_kierunku = 1.0;  // [°]
std::vector<TPunktPionowy> PrzypadkiCieciaPionowego(std::span<const TZnacznikPrzypadku> przypadki,
                                                    int32_t kat1, int32_t kat2);

// The moment direction of a case in degrees, 0 … 359, rounded to a whole
// degree; 0 without moment or when the direction is not a number.
int32_t KierunekMomentu(double MEdx, double MEdy);
