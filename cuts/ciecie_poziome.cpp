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
// `przejmij(k, z)` gives meridian k the point of meridian z.
template <class TPrzejmij>
void ZastapNieosiagajace(const TTabRamka& ramki, double N, TPrzejmij przejmij) {
    const auto krotki = [&](int32_t k) { return ramki[k]->N_max < N; };
    const int32_t liczba = static_cast<int32_t>(ramki.size());
    int32_t start = 0;
    while (start < liczba && krotki(start)) ++start;
    if (start == liczba) return;  // none reaches N: there is nothing to take
    int32_t zastepca = start;
    for (int32_t krok = 1; krok < liczba; ++krok) {
        const int32_t k = (start - krok + liczba) % liczba;
        if (krotki(k)) {
            przejmij(k, zastepca);
        } else {
            zastepca = k;
        }
    }
}

TKomunikat OdmowaSily(TZakresSil zakres) {
    const TKomunikat naglowek = Komunikat(nieprawidlowa_sila);
    const TKomunikat granice = GraniceSilyCiecia(zakres);
    return {naglowek.pl + "\r\n" + granice.pl, naglowek.en + "\r\n" + granice.en};
}

}  // namespace

double SilaCiecia(std::string_view tekst) {
    return static_cast<double>(TekstNaRzeczywista(tekst, domyslna_sila_ciecia));
}

bool SilaWZakresie(TZakresSil zakres, double N) {
    return static_cast<long double>(zakres.Nmin) + zapas_sily_ciecia < N &&
           N <= static_cast<long double>(zakres.Nmax) - zapas_sily_ciecia;
}

TKomunikat GraniceSilyCiecia(TZakresSil zakres) {
    const long double dolna = static_cast<long double>(zakres.Nmin) + zapas_sily_ciecia;
    const long double gorna = static_cast<long double>(zakres.Nmax) - zapas_sily_ciecia;
    // A range narrower than the two margins admits no force at all: its
    // bounds would read the wrong way round, so the range itself is told.
    if (dolna < gorna) {
        return Komunikat(granice_sily_ciecia, {FormatujStale(static_cast<double>(dolna), 8, 2),
                                               FormatujStale(static_cast<double>(gorna), 8, 2)});
    }
    return Komunikat(zakres_sil_za_waski,
                     {FormatujStale(zakres.Nmin, -1, 2), FormatujStale(zakres.Nmax, -1, 2),
                      FormatujOgolnie(zapas_sily_ciecia)});
}

TCieciePoziome LiczCieciePoziome(TTabRamka& ramki, TZakresSil zakres, double N, int szerokosc,
                                 int wysokosc) {
    if (!SilaWZakresie(zakres, N)) throw TOdmowaSily(OdmowaSily(zakres));
    TCieciePoziome c;
    c.N_ciecia = static_cast<float>(N);
    for (auto& r : ramki) {
        ZnajdzIndeks(*r, c.N_ciecia);
        InterpolujMomenty(*r, c.N_ciecia);
    }
    ZastapNieosiagajace(ramki, N, [&](int32_t k, int32_t z) {
        ramki[k]->Mx_N = ramki[z]->Mx_N;
        ramki[k]->My_N = ramki[z]->My_N;
    });
    c.x0_przekroju = szerokosc / 2;
    c.y0_przekroju = wysokosc / 2;
    return c;
}

std::vector<TMomenty> KrzywaPrzySile(const TTabRamka& ramki, TZakresSil zakres, double N) {
    if (!SilaWZakresie(zakres, N)) throw TOdmowaSily(OdmowaSily(zakres));
    // The cut's own force: the lookup and the interpolation run in float.
    const float N_ciecia = static_cast<float>(N);
    std::vector<TMomenty> krzywa(ramki.size());
    for (size_t k = 0; k < ramki.size(); ++k) {
        const TRamka& r = *ramki[k];
        MomentyNaOdcinku(r.punkty.data(), IndeksOdcinka(r, N_ciecia), N_ciecia, krzywa[k].Mx,
                         krzywa[k].My);
    }
    ZastapNieosiagajace(ramki, N, [&](int32_t k, int32_t z) { krzywa[k] = krzywa[z]; });
    return krzywa;
}
