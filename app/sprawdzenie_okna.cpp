#include "app/sprawdzenie_okna.h"

#include "common/liczby.h"
#include "lang/teksty.h"

std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, TJezyk jezyk) {
    const TKomunikat gdzie = Komunikat(wynik.wewnatrz ? punkt_wewnatrz : punkt_poza);
    if (!wynik.eta) return Komunikat(sprawdzenie_bez_eta, {gdzie}).Tekst(jezyk);
    return Komunikat(sprawdzenie_eta, {FormatujStale(*wynik.eta, 0, 2), gdzie}).Tekst(jezyk);
}

std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, const TPunktObliczeniowy& punkt,
                             TJezyk jezyk) {
    if (punkt.poza_zakresem) {
        return Zdanie(Komunikat(sprawdzenie_pominiete), *punkt.poza_zakresem).Tekst(jezyk);
    }
    return LiniaSprawdzenia(SprawdzPunkt(krzywa, punkt.M.Mx, punkt.M.My), jezyk);
}
