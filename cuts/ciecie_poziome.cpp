#include <cstdint>

#include "common/liczby.h"
#include "cuts/ciecia.h"
#include "engine/szukanie.h"
#include "lang/teksty.h"

namespace {

// Meridians whose own maximum lies below N cannot reach the cut: each takes
// the point of the first meridian after it, in circular order, that does. The
// short meridians may form several blocks, one of them wrapping past meridian
// 0, so no single meridian can stand in for all of them. Walking backwards
// from a reaching meridian, the last reaching one met is that first one after.
void ZastapNieosiagajace(TTabRamka& ramki, double N) {
    const auto krotki = [N](const TRamka& r) { return r.N_max < N; };
    const int32_t liczba = static_cast<int32_t>(ramki.size());
    int32_t start = 0;
    while (start < liczba && krotki(*ramki[start])) ++start;
    if (start == liczba) return;  // none reaches N: there is nothing to take
    const TRamka* zastepca = ramki[start].get();
    for (int32_t krok = 1; krok < liczba; ++krok) {
        TRamka& r = *ramki[(start - krok + liczba) % liczba];
        if (krotki(r)) {
            r.Mx_N = zastepca->Mx_N;
            r.My_N = zastepca->My_N;
        } else {
            zastepca = &r;
        }
    }
}

}  // namespace

double SilaCiecia(std::string_view tekst) {
    return static_cast<double>(TekstNaRzeczywista(tekst, domyslna_sila_ciecia));
}

bool SilaWZakresie(TZakresSil zakres, double N) {
    return static_cast<long double>(zakres.Nmin) + zapas_sily_ciecia < N &&
           N <= static_cast<long double>(zakres.Nmax) - zapas_sily_ciecia;
}

TCieciePoziome LiczCieciePoziome(TTabRamka& ramki, TZakresSil zakres, double N, int szerokosc,
                                 int wysokosc) {
    if (!SilaWZakresie(zakres, N)) {
        const long double dolna = static_cast<long double>(zakres.Nmin) + zapas_sily_ciecia;
        const long double gorna = static_cast<long double>(zakres.Nmax) - zapas_sily_ciecia;
        // A range narrower than the two margins admits no force at all: its
        // bounds would read the wrong way round, so the range itself is told.
        const TKomunikat granice =
            dolna < gorna
                ? Komunikat(granice_sily_ciecia, {FormatujStale(static_cast<double>(dolna), 8, 2),
                                                  FormatujStale(static_cast<double>(gorna), 8, 2)})
                : Komunikat(zakres_sil_za_waski,
                            {FormatujStale(zakres.Nmin, -1, 2), FormatujStale(zakres.Nmax, -1, 2),
                             FormatujOgolnie(zapas_sily_ciecia)});
        const TKomunikat naglowek = Komunikat(nieprawidlowa_sila);
        throw TOdmowaSily({naglowek.pl + "\r\n" + granice.pl, naglowek.en + "\r\n" + granice.en});
    }
    TCieciePoziome c;
    c.N_ciecia = static_cast<float>(N);
    for (auto& r : ramki) {
        ZnajdzIndeks(*r, c.N_ciecia);
        InterpolujMomenty(*r, c.N_ciecia);
    }
    ZastapNieosiagajace(ramki, N);
    c.x0_przekroju = szerokosc / 2;
    c.y0_przekroju = wysokosc / 2;
    return c;
}
