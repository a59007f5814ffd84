#include "input/pola_przekroju.h"

#include <algorithm>
#include <string>
#include <utility>

#include "common/liczby.h"

namespace {

// The ten value texts, as the record and the hand-over name them.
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
    return DaneZPol(PolaPoczatkowe());
}

TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TPolaPrzekroju& okno) {
    TPolaPrzekroju p = okno;
    p.rodzaj = d.rodzaj_belki;
    for (auto [dane, pole] : pola_wartosci) p.*pole = d.*dane;
    p.liczba_pretow = std::to_string(d.liczba_pretow);
    p.prety = d.prety;
    return p;
}

TDanePrzekroju DaneZPol(const TPolaPrzekroju& p) {
    TDanePrzekroju d;
    d.rodzaj_belki = p.rodzaj;
    for (auto [dane, pole] : pola_wartosci) d.*dane = p.*pole;
    d.liczba_pretow = std::clamp(TekstNaCalkowita(p.liczba_pretow, 0), 0, max_liczba_pretow);
    d.prety = p.prety;
    return d;
}

std::optional<std::string> ZPrzecinkiemDziesietnym(std::string_view tekst) {
    // One point and no comma: "1.000.000" and "1.234,5" are left for the
    // engineer to read, not guessed at.
    const size_t kropka = tekst.find('.');
    if (kropka == std::string_view::npos || tekst.find('.', kropka + 1) != std::string_view::npos ||
        tekst.find(',') != std::string_view::npos) {
        return std::nullopt;
    }
    std::string z_przecinkiem(tekst);
    z_przecinkiem[kropka] = ',';
    try {
        TekstNaRzeczywista(z_przecinkiem);
    } catch (const TBladKonwersji&) {
        return std::nullopt;
    }
    return z_przecinkiem;
}
