#pragma once
// The design check: whether a design action lies within the resistance, and
// how much of it the action uses, for one force or a list of load cases.

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cuts/ciecia.h"

struct TWynikSprawdzenia {
    bool wewnatrz = false;      // within the curve, its boundary included
    std::optional<double> MRd;  // [kNm] resisting moment in the design moment's direction
    std::optional<double> eta;  // |MEd| / MRd; none when the origin lies outside the curve
};

// The largest magnitude of a design force or moment that is taken [kN, kNm]:
// the greatest power of ten a 32-bit float holds, the type every value of
// the surface is stored and written in. A value beyond it could be neither
// stored nor written as a number of a float field (its fixed form would run
// to hundreds of digits). A round bound reads exactly in the message, as the
// greatest float itself could not.
constexpr long double najwieksza_wartosc_pola = 1e38L;
static_assert(najwieksza_wartosc_pola <= std::numeric_limits<float>::max());

// Whether a design value is a number within ±najwieksza_wartosc_pola.
bool WZakresiePola(long double wartosc);

// "MEdx = '…' is beyond ±1E38, …": the value named `nazwa`,
// given as `wartosc` (already quoted or formatted), does not fit a float field.
TKomunikat PozaZakresemPola(std::string_view nazwa, std::string wartosc);

// The cut curve the horizontal cut left in the meridians: (Mx_N, My_N) of
// meridians 0 … 359.
std::vector<TMomenty> KrzywaCieciaPoziomego(const TTabRamka& ramki);

// The design point (MEdx, MEdy) against a closed curve: inside by the winding
// number; MRd where the ray from the origin through the point first meets the
// curve. MEd = 0 gives η = 0 when the origin lies inside. Any finite moments
// are taken, up to the largest doubles; moments that are not finite are
// outside, without η.
TWynikSprawdzenia SprawdzPunkt(std::span<const TMomenty> krzywa, double MEdx, double MEdy);

struct TPrzypadekObciazenia {
    double N = 0, MEdx = 0, MEdy = 0;  // [kN], [kNm]
    int32_t wiersz = 0;                // line of the load file, 0 when not from a file
};

struct TWynikPrzypadku {
    TPrzypadekObciazenia przypadek;
    bool sila_w_zakresie = false;  // the horizontal cut accepts N
    TWynikSprawdzenia wynik;       // outside, without MRd and η, when it does not
};

// One case: the horizontal cut's curve at its N and the check of its moments.
// A force the cut refuses makes the case outside. The meridians stay as they
// are.
TWynikPrzypadku SprawdzPrzypadek(const TTabRamka& ramki, TZakresSil zakres,
                                 const TPrzypadekObciazenia& p);

// SprawdzPrzypadek for each case.
std::vector<TWynikPrzypadku> SprawdzPrzypadki(const TTabRamka& ramki, TZakresSil zakres,
                                              std::span<const TPrzypadekObciazenia> przypadki);

// The governing case: an outside case without η before everything else, then
// the greatest η; the first of equals. -1 for an empty list.
int32_t PrzypadekDecydujacy(std::span<const TWynikPrzypadku> wyniki);

// Load cases from a file's text, one "N;MEdx;MEdy" a line with the decimal
// comma; blank lines and lines starting with '#' are skipped. Throws TBlad
// naming the file, the line and its text for a line that is not three numbers,
// or naming the value for a number that does not fit a float field.
std::vector<TPrzypadekObciazenia> CzytajPrzypadki(std::string_view tekst,
                                                  const std::string& nazwa_pliku);
