/*
 * Turns the texts of the cut edits into the numbers the cut works with, each read once. Moments
 * and tick spacings go through TekstNaRzeczywista with their defaults, and the force and angles
 * through SilaCiecia and KatCiecia. CzytajWartosciCiecia gathers them into one TWartosciCiecia.
 */
#include "cuts/wartosci_ciecia.h"

#include <tuple>

#include "common/cytat.h"
#include "common/liczby.h"
#include "cuts/sprawdzenie.h"

namespace {

// The default is handed to the converter, which uses it in place of a text it cannot read; the
// result is narrowed to float.
float Dzialka(std::string_view tekst, float domyslna) {
    return static_cast<float>(TekstNaRzeczywista(tekst, domyslna));
}

}  // namespace

TDzialki DzialkiZTekstow(std::string_view X, std::string_view Y, bool pionowe) {
    const TDzialki d = DzialkiPoczatkowe(pionowe);
    return {Dzialka(X, d.X), Dzialka(Y, d.Y)};
}

TPunktObliczeniowy PunktZTekstow(std::string_view tekst_MEdx, std::string_view tekst_MEdy) {
    // Kept as long double for the range check below.
    const long double MEdx = TekstNaRzeczywista(tekst_MEdx, domyslny_MEdx);
    const long double MEdy = TekstNaRzeczywista(tekst_MEdy, domyslny_MEdy);
    TPunktObliczeniowy p;
    p.M = {static_cast<float>(MEdx), static_cast<float>(MEdy)};
    // The range is judged on the value as read, before a float could turn
    // it infinite; the first moment beyond it is named.
    for (const auto& [nazwa, M, tekst] :
         {std::tuple{"MEdx", MEdx, tekst_MEdx}, std::tuple{"MEdy", MEdy, tekst_MEdy}}) {
        if (WZakresiePola(M)) continue;
        p.poza_zakresem = PozaZakresemPola(nazwa, Cytat(tekst));
        // Only the first moment out of range is named: MEdx before MEdy.
        break;
    }
    return p;
}

TWartosciCiecia CzytajWartosciCiecia(const TTekstyCiecia& t, bool pionowe) {
    TWartosciCiecia w;
    w.sila = SilaCiecia(t.sila);
    w.punkt = PunktZTekstow(t.MEdx, t.MEdy);
    w.kat1 = KatCiecia(t.kat1, domyslny_kat1);
    w.kat2 = KatCiecia(t.kat2, domyslny_kat2);
    w.dzialki = DzialkiZTekstow(t.dzialka_X, t.dzialka_Y, pionowe);
    return w;
}
