#pragma once
// Hand-made surfaces for the cut tests: rings that are circles (a "lens"),
// whose crossings with any ray are known.

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

#include "engine/poziomy.h"
#include "engine/ramka.h"

struct TSoczewka {
    float Nd = -500, Ng = 2000;         // force of point 0 and of point 500 [kN]
    double R0 = 300;                    // radius at mid-height [kNm]
    double x_srodka = 0, y_srodka = 0;  // centre of every ring [kNm]
    double obrot = 0.5;                 // meridian k lies at k + obrot degrees
    // Force of point 500 per meridian, when some meridians end lower.
    std::function<float(int32_t)> Ng_meridianu;
};

// Meridian k: 501 points with N rising evenly from Nd to its top, on a ray at
// k + obrot degrees, at the distance R0·sin(π·(N − Nd)/(Ng − Nd)) from the
// ring centre.
inline TTabRamka Soczewka(const TSoczewka& s) {
    TTabRamka ramki(liczba_ramek);
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        auto r = std::make_unique<TRamka>(k);
        const float gora = s.Ng_meridianu ? s.Ng_meridianu(k) : s.Ng;
        const double kat = (k + s.obrot) * std::numbers::pi / 180;
        r->punkty.resize(501);
        for (int i = 0; i < 501; ++i) {
            const double N = s.Nd + (gora - s.Nd) * i / 500.0;
            const double R = s.R0 * std::sin(std::numbers::pi * (N - s.Nd) / (s.Ng - s.Nd));
            r->punkty[i] = {static_cast<float>(s.x_srodka + R * std::cos(kat)),
                            static_cast<float>(s.y_srodka + R * std::sin(kat)),
                            static_cast<float>(N)};
        }
        r->N_min = r->punkty[0].N;
        r->N_max = r->punkty[499].N;
        ramki[k] = std::move(r);
    }
    return ramki;
}

inline TPoziomy Poziomy(TTabRamka& ramki) {
    TPoziomy p;
    WyznaczPoziomy(ramki, p);
    return p;
}
