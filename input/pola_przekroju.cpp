/*
 * Converts between the window's field texts and the data record. The shared texts pass whole
 * through the common TWartosciPrzekroju base; only the kind, the count and the bars are handled
 * one by one.
 */
#include "input/pola_przekroju.h"

#include <algorithm>
#include <string>

#include "common/liczby.h"

TDanePrzekroju DanePoczatkowe() {
    return DaneZPol(PolaPoczatkowe());
}

TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TPolaPrzekroju& okno) {
    // Starting from okno keeps the fields the record lacks; the assignments below then overwrite
    // the rest.
    TPolaPrzekroju p = okno;
    p.rodzaj = d.rodzaj_belki;
    static_cast<TWartosciPrzekroju&>(p) = d;
    p.liczba_pretow = std::to_string(d.liczba_pretow);
    p.prety = d.prety;
    return p;
}

TDanePrzekroju DaneZPol(const TPolaPrzekroju& p) {
    TDanePrzekroju d;
    d.rodzaj_belki = p.rodzaj;
    static_cast<TWartosciPrzekroju&>(d) = p;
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
    // After the swap the text must parse: "0.8" gives "0,8", while "a.b" becomes "a,b", fails and
    // gives nullopt.
    try {
        TekstNaRzeczywista(z_przecinkiem);
    } catch (const TBladKonwersji&) {
        return std::nullopt;
    }
    return z_przecinkiem;
}
