#include "app/sprawdzenie_okna.h"

#include "common/liczby.h"
#include "lang/teksty.h"

std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, int jezyk) {
    const TKomunikat gdzie = Komunikat(wynik.wewnatrz ? punkt_wewnatrz : punkt_poza);
    if (!wynik.eta) return Komunikat(sprawdzenie_bez_eta, {gdzie}).Tekst(jezyk);
    return Komunikat(sprawdzenie_eta, {FormatujStale(*wynik.eta, 0, 2), gdzie}).Tekst(jezyk);
}
