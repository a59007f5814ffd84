/*
 * Moves a section record to and from the field texts using one table of member-pointer pairs.
 * Because both directions use the same table, they always copy the same ten value texts.
 */
#include "tools/przekroj.h"

#include <string>
#include <utility>

namespace {

// The ten value texts, as the data file's record and the hand-over name them.
constexpr std::pair<std::string TDanePrzekroju::*, std::string TPolaPrzekroju::*> pola_wartosci[] =
    {
        {&TDanePrzekroju::fck, &TPolaPrzekroju::fck}, {&TDanePrzekroju::wsp, &TPolaPrzekroju::wsp},
        {&TDanePrzekroju::bd1, &TPolaPrzekroju::bd1}, {&TDanePrzekroju::h, &TPolaPrzekroju::h},
        {&TDanePrzekroju::bs, &TPolaPrzekroju::bs},   {&TDanePrzekroju::t1, &TPolaPrzekroju::t1},
        {&TDanePrzekroju::bd2, &TPolaPrzekroju::bd2}, {&TDanePrzekroju::t2, &TPolaPrzekroju::t2},
        {&TDanePrzekroju::fyd, &TPolaPrzekroju::fyd}, {&TDanePrzekroju::Es, &TPolaPrzekroju::Es},
};

}  // namespace

TDanePrzekroju DanePoczatkowe() {
    const TPolaPrzekroju p = PolaPoczatkowe();
    TDanePrzekroju d;
    d.rodzaj_belki = p.rodzaj;
    // The bar count is set to zero separately, so the initial record has no bars.
    for (auto [dane, pole] : pola_wartosci) d.*dane = p.*pole;
    d.liczba_pretow = 0;
    return d;
}

TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TArgumenty& a) {
    TPolaPrzekroju p;
    p.rodzaj = d.rodzaj_belki;
    p.srodek_ciezkosci = a.srodek_ciezkosci;
    for (auto [dane, pole] : pola_wartosci) p.*pole = d.*dane;
    // The mesh counts come from the command line as numbers and are written as decimal text; for
    // example, 50 becomes "50".
    p.podzX = std::to_string(a.podzX);
    p.podzY = std::to_string(a.podzY);
    p.liczba_pretow = std::to_string(d.liczba_pretow);
    // Only the first liczba_pretow bar rows are copied; the remaining rows keep their defaults.
    for (int i = 0; i < d.liczba_pretow; ++i) {
        p.prety[i] = {d.prety[i].X, d.prety[i].Y, d.prety[i].pole};
    }
    return p;
}
