/*
 * Composes the one-line check message. It gives the force N first, then either MEd against MRd
 * with eta and where the point lies, or the reason the point was skipped.
 */
#include "app/sprawdzenie_okna.h"

#include <cmath>

#include "common/liczby.h"
#include "lang/teksty.h"

namespace {

TKomunikat PrzySile(double N) {
    return Komunikat(sprawdzenie_przy_sile, {FormatujOgolnie(N)});
}

}  // namespace

std::string LiniaSprawdzenia(double N, double MEdx, double MEdy, const TWynikSprawdzenia& wynik,
                             TJezyk jezyk) {
    const TKomunikat gdzie = Komunikat(wynik.wewnatrz ? punkt_wewnatrz : punkt_poza);
    // MEd is the resultant of the two moments, with one decimal, e.g. 30 and 40 give 50.0.
    const std::string MEd = FormatujStale(std::hypot(MEdx, MEdy), 0, 1);
    // MRd and eta are shown only when the check produced both; otherwise only MEd and where the
    // point lies.
    const TKomunikat reszta =
        wynik.eta && wynik.MRd
            ? Komunikat(sprawdzenie_eta, {MEd, FormatujStale(*wynik.MRd, 0, 1),
                                          FormatujStale(*wynik.eta, 0, 2), gdzie})
            : Komunikat(sprawdzenie_bez_eta, {MEd, gdzie});
    return Zdanie(PrzySile(N), reszta).Tekst(jezyk);
}

std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, double N,
                             const TPunktObliczeniowy& punkt, TJezyk jezyk) {
    // A point out of range is not checked at all; the message gives the reason instead.
    if (punkt.poza_zakresem) {
        return Zdanie(PrzySile(N), Zdanie(Komunikat(sprawdzenie_pominiete), *punkt.poza_zakresem))
            .Tekst(jezyk);
    }
    return LiniaSprawdzenia(N, punkt.M.Mx, punkt.M.My, SprawdzPunkt(krzywa, punkt.M.Mx, punkt.M.My),
                            jezyk);
}
