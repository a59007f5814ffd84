#pragma once
// Fitting a cut diagram to its picture: the enlargement that lets the curves
// (and the design point) fill most of the room around the origin, and tick
// spacings of 1, 2 or 5 times a power of ten that keep the tick lines apart.

#include <cstdint>
#include <optional>
#include <span>

#include "cuts/ciecia.h"
#include "cuts/rysunek_ciecia.h"

// The farthest point on each side of the origin takes at most this part of
// the room between the origin and the picture's edge on that side.
constexpr double wypelnienie_dopasowania = 0.9;
// Fitted tick lines lie at least this many pixels apart.
constexpr double najmniejszy_odstep_dopasowania = 40.0;
// Pixels per kNm or kN the fit keeps within, so that a tick spacing stays a
// normal float whatever the curve.
constexpr double najmniejsza_gestosc = 1e-30;
constexpr double najwieksza_gestosc = 1e30;

struct TDopasowanie {
    TPowiekszenie powiekszenie;
    // The spacings the tick edits are given [kNm; kN for the vertical cut's N].
    double dzialka_X = 100, dzialka_Y = 100;
};

// The least of 1, 2 and 5 times a power of ten that is at least `najmniej`;
// nullopt for a bound that is not a positive finite number.
std::optional<double> Dzialka125(double najmniej);

// The horizontal diagram: one enlargement for both axes, so that the curve
// keeps the shape the view's scales give it. Points whose scaled values are
// not finite are left out of the fit. With nothing to fit the enlargement is 1.
TDopasowanie DopasujCieciePoziome(std::span<const TMomenty> krzywa,
                                  std::optional<TMomenty> punkt_obliczeniowy, int32_t x0,
                                  int32_t y0, int32_t szerokosc, int32_t wysokosc,
                                  const TSkale& skale,
                                  std::span<const TZnacznikPrzypadku> przypadki = {});

// The vertical diagram: M and N are fitted each on its own axis, as they are
// measured in different units.
// The load cases drawn in a diagram are fitted too.
TDopasowanie DopasujCieciePionowe(const TCieciePionowe& ciecie, int32_t x0, int32_t y0,
                                  int32_t szerokosc, int32_t wysokosc, const TSkale& skale,
                                  std::span<const TPunktPionowy> przypadki = {});
