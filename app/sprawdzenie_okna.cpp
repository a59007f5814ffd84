#include "app/sprawdzenie_okna.h"

#include <tuple>

#include "common/cytat.h"
#include "common/liczby.h"
#include "lang/teksty.h"

std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, TJezyk jezyk) {
    const TKomunikat gdzie = Komunikat(wynik.wewnatrz ? punkt_wewnatrz : punkt_poza);
    if (!wynik.eta) return Komunikat(sprawdzenie_bez_eta, {gdzie}).Tekst(jezyk);
    return Komunikat(sprawdzenie_eta, {FormatujStale(*wynik.eta, 0, 2), gdzie}).Tekst(jezyk);
}

std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, std::string_view tekst_MEdx,
                             std::string_view tekst_MEdy, TJezyk jezyk) {
    const long double MEdx = TekstNaRzeczywista(tekst_MEdx, 50);
    const long double MEdy = TekstNaRzeczywista(tekst_MEdy, 60);
    for (const auto& [nazwa, M, tekst] :
         {std::tuple{"MEdx", MEdx, tekst_MEdx}, std::tuple{"MEdy", MEdy, tekst_MEdy}}) {
        if (WZakresiePola(M)) continue;
        return Zdanie(Komunikat(sprawdzenie_pominiete),
                      PozaZakresemPola(nazwa, Zacytuj(tekst, krotki_cytat)))
            .Tekst(jezyk);
    }
    // The edits hold floats, as every value of the surface.
    return LiniaSprawdzenia(
        SprawdzPunkt(krzywa, static_cast<float>(MEdx), static_cast<float>(MEdy)), jezyk);
}
