/*
 * Projects each case through one projection built for the canvas size and marks its pixel; an
 * empty list returns at once, and nothing is cleared or given axes here.
 */
#include "view3d/przypadki3d.h"

#include <cmath>

#include "view3d/rzutowanie.h"

void RysujPrzypadki3D(Canvas& c, std::span<const TZnacznikPrzypadku> przypadki,
                      const TWidok& widok) {
    if (przypadki.empty()) return;
    const TRzutowanie rzut(widok, c.Szerokosc(), c.Wysokosc());
    for (const TZnacznikPrzypadku& p : przypadki) {
        const TPunktRzutu r = rzut.RzutujPunkt({p.MEdx, p.MEdy, p.N});
        if (std::isnan(r.x) || std::isnan(r.y)) continue;
        const TPiksel piksel = rzut.Piksel(r);
        RysujZnacznik(c, piksel.x, piksel.y, p.wewnatrz, p.decydujacy);
    }
}
