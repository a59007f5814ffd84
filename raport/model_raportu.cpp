/*
 * Builds a report model by copying the section's shape, materials, grid and bars out of TGlobal,
 * so the report works from one copy of them.
 */
#include "raport/raport.h"

#include <algorithm>
#include <cstddef>

TModelRaportu ModelZGlobal(int32_t rodzaj, bool srodek_ciezkosci) {
    TModelRaportu m;
    m.rodzaj = rodzaj;
    m.h = TGlobal::h;
    m.t1 = TGlobal::t1;
    m.t2 = TGlobal::t2;
    m.bd1 = TGlobal::bd1;
    m.bd2 = TGlobal::bd2;
    m.bs = TGlobal::bs;
    m.fck = TGlobal::fck;
    m.wsp = TGlobal::wsp;
    m.fcd = TGlobal::fcd;
    m.fyd = TGlobal::fyd;
    m.Es = TGlobal::Es;
    m.eps_yd = TGlobal::eps_yd;
    m.y_sc = TGlobal::y_sc;
    m.srodek_ciezkosci = srodek_ciezkosci;
    m.podzX = TGlobal::podzX;
    m.podzY = TGlobal::podzY;
    // The bar count is clamped to zero and to the stored vector: a count of -2 copies no bars, and
    // 7 with 5 stored copies 5.
    const size_t n = std::min(TGlobal::prety.size(), size_t(std::max(TGlobal::liczba_pretow, 0)));
    m.prety.assign(TGlobal::prety.begin(), TGlobal::prety.begin() + static_cast<std::ptrdiff_t>(n));
    return m;
}
