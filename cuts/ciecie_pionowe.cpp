#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "cuts/ciecia.h"
#include "lang/teksty.h"

namespace {

constexpr int32_t miejsca_przeciec = 50;
constexpr long double pi_l = std::numbers::pi_v<long double>;

[[noreturn]] void ZaDuzoPrzeciec(int32_t kat, float N) {
    throw TBladCiecia(
        Komunikat(ciecie_za_duzo_przeciec, {std::to_string(kat), FormatujOgolnie(N)}));
}

[[noreturn]] void BrakKoncaGalezi(int32_t kat) {
    throw TBladCiecia(Komunikat(ciecie_bez_konca_galezi, {std::to_string(kat)}));
}

// The ray at angle `kat` of the Mx-My plane.
struct TPromien {
    int32_t kat;
    double t;      // tan kat, on the My axis unused
    int cwiartka;  // closed quadrant of the ray: 0 … 3 for I … IV
    bool os_y;     // 90 or 270: the ray is a half of the My axis
};

TPromien Promien(int32_t kat) {
    TPromien p;
    p.kat = kat;
    p.t = static_cast<double>(std::tan(static_cast<long double>(kat) * pi_l / 180.0L));
    p.os_y = kat == 90 || kat == 270;
    p.cwiartka = kat < 90 ? 0 : kat < 180 ? 1 : kat < 270 ? 2 : 3;
    return p;
}

// In the closed quadrant c (its bounding half-axes included).
bool WCwiartce(int c, double x, double y) {
    switch (c) {
        case 0:
            return x >= 0 && y >= 0;
        case 1:
            return x <= 0 && y >= 0;
        case 2:
            return x <= 0 && y <= 0;
        default:
            return x >= 0 && y <= 0;
    }
}

// Strictly inside the quadrant c.
bool WewnatrzCwiartki(int c, double x, double y) {
    switch (c) {
        case 0:
            return x > 0 && y > 0;
        case 1:
            return x < 0 && y > 0;
        case 2:
            return x < 0 && y < 0;
        default:
            return x > 0 && y < 0;
    }
}

// The distance from the N axis at which the ray crosses the segment from
// (x1, y1) to (x2, y2), or a negative value when it does not.
double Przeciecie(const TPromien& p, double x1, double y1, double x2, double y2) {
    double X, Y;
    if (p.os_y) {
        const bool strona = p.kat == 90 ? (y1 >= 0 && y2 >= 0) : (y1 <= 0 && y2 <= 0);
        if (!(x1 * x2 < 0 && strona)) return -1;
        const double s = (y2 - y1) / (x2 - x1);
        X = 0;
        Y = y1 - s * x1;
    } else {
        const int naprzeciw = (p.cwiartka + 2) % 4;
        const bool w_cwiartce = WCwiartce(p.cwiartka, x1, y1) || WCwiartce(p.cwiartka, x2, y2);
        if (!w_cwiartce || WewnatrzCwiartki(naprzeciw, x1, y1) ||
            WewnatrzCwiartki(naprzeciw, x2, y2))
            return -1;
        if (!((y1 - p.t * x1) * (y2 - p.t * x2) < 0)) return -1;
        if (x1 == x2) {
            X = x1;
        } else {
            const double s = (y2 - y1) / (x2 - x1);
            X = (y1 - s * x1) / (p.t - s);
        }
        Y = p.t * X;
    }
    return std::sqrt(X * X + Y * Y);
}

// The crossings found at one level, slots 1 … 50: -1 in the first two and -2
// beyond them until a crossing is stored.
struct TPrzeciecia {
    std::array<float, miejsca_przeciec + 1> p;

    void Czysc() {
        p[1] = p[2] = -1;
        std::fill(p.begin() + 3, p.end(), -2.0f);
    }
};

// dalszy and blizszy from the slots, k being 1 + the crossings counted.
TPromienie ZapiszPromienie(const TPrzeciecia& c, int32_t k) {
    TPromienie w{std::max(c.p[1], c.p[2]), std::min(c.p[1], c.p[2])};
    if (k > 2) {
        w = {c.p[1], c.p[1]};
        for (int32_t m = 2; m <= miejsca_przeciec; ++m) {
            if (c.p[m] < 0) continue;
            w.dalszy = std::max(w.dalszy, c.p[m]);
            w.blizszy = std::min(w.blizszy, c.p[m]);
        }
    }
    return w;
}

TPromienie PromienieNaPoziomie(const TTabRamka& ramki, const TPoziomy& poziomy,
                               const TPromien& promien, int32_t i) {
    TPrzeciecia c;
    c.Czysc();
    int32_t k = 1;
    const float N = poziomy.poziomy_N[i];
    const std::span<const TMomenty> pierscien = poziomy.Pierscien(i);
    const auto zapisz = [&](double odleglosc) {
        if (k > miejsca_przeciec) ZaDuzoPrzeciec(promien.kat, N);
        c.p[k] = static_cast<float>(odleglosc);
    };
    for (int32_t j = 0; j + 1 < liczba_ramek; ++j) {
        if (N > ramki[j]->N_max) continue;
        const TMomenty a = pierscien[j], b = pierscien[j + 1];
        const double odl = Przeciecie(promien, a.Mx, a.My, b.Mx, b.My);
        if (odl < 0) continue;
        zapisz(odl);
        ++k;
    }
    // The closing segment is never skipped, and its crossing does not count.
    const TMomenty a = pierscien[liczba_ramek - 1], b = pierscien[0];
    const double odl = Przeciecie(promien, a.Mx, a.My, b.Mx, b.My);
    if (odl >= 0) zapisz(odl);
    return ZapiszPromienie(c, k);
}

std::vector<TPromienie> PromienieKierunku(const TTabRamka& ramki, const TPoziomy& poziomy,
                                          int32_t kat) {
    const TPromien promien = Promien(kat);
    std::vector<TPromienie> w(poziomy.poziomy_N.size());
    for (size_t i = 0; i < w.size(); ++i) {
        w[i] = PromienieNaPoziomie(ramki, poziomy, promien, static_cast<int32_t>(i));
    }
    return w;
}

// First level from `od` (below L) whose value is not negative, or L.
int32_t Pierwszy(const std::vector<TPromienie>& pr, float TPromienie::*v, int32_t od) {
    const int32_t L = static_cast<int32_t>(pr.size()) - 1;
    for (int32_t l = std::max(od, 0); l < L; ++l) {
        if (pr[l].*v >= 0) return l;
    }
    return L;
}

// Last level of the run that starts at `od`: the level before the first
// negative value above it, or L − 1.
int32_t KoniecBiegu(const std::vector<TPromienie>& pr, float TPromienie::*v, int32_t od) {
    const int32_t L = static_cast<int32_t>(pr.size()) - 1;
    for (int32_t l = od + 1; l < L; ++l) {
        if (pr[l].*v < 0) return l - 1;
    }
    return L - 1;
}

// Checked access for the branch ends: an index outside the levels means the
// branch cannot be closed.
struct TDostep {
    const std::vector<float>& P;
    const std::vector<TPromienie>& pr;
    int32_t kat;

    void Sprawdz(int32_t l) const {
        if (l < 0 || l >= static_cast<int32_t>(P.size())) BrakKoncaGalezi(kat);
    }
    float Poziom(int32_t l) const {
        Sprawdz(l);
        return P[l];
    }
    float Wartosc(float TPromienie::*v, int32_t l) const {
        Sprawdz(l);
        return pr[l].*v;
    }
    // The force at which branch v, continued straight from its end e past the
    // neighbour level e2, reaches M = 0.
    TPunktMN NaOsi(float TPromienie::*v, int32_t e, int32_t e2) const {
        const float ve = Wartosc(v, e);
        const float delta = static_cast<float>(static_cast<long double>(ve) - Wartosc(v, e2));
        const long double dP = static_cast<long double>(Poziom(e)) - Poziom(e2);
        const long double N =
            std::fabs(delta) < 0.001f ? dP / 2 + Poziom(e) : dP / delta * (-ve) + Poziom(e);
        return {0.0f, static_cast<float>(N)};
    }
};

}  // namespace

namespace ciecie_pionowe {

TPromienie PromienieNaPoziomie(const TTabRamka& ramki, const TPoziomy& poziomy, int32_t kat,
                               int32_t i) {
    return ::PromienieNaPoziomie(ramki, poziomy, Promien(kat), i);
}

TGalezie WyznaczGalezie(const std::vector<TPromienie>& pr) {
    TGalezie g;
    g.zew_od = Pierwszy(pr, &TPromienie::dalszy, 0);
    g.zew_do = KoniecBiegu(pr, &TPromienie::dalszy, g.zew_od);
    g.wew_od = Pierwszy(pr, &TPromienie::blizszy, 0);
    g.wew_do = KoniecBiegu(pr, &TPromienie::blizszy, g.wew_od);
    // A second, longer run of the near branch replaces the first.
    const int32_t od = Pierwszy(pr, &TPromienie::blizszy, g.wew_do + 1);
    const int32_t do_ = KoniecBiegu(pr, &TPromienie::blizszy, od);
    if (do_ - od > g.wew_do - g.wew_od) {
        g.wew_od = od;
        g.wew_do = do_;
    }
    return g;
}

void TestDomkniecia(const std::vector<TPromienie>& pr, TGalezie& g) {
    const int32_t L = static_cast<int32_t>(pr.size()) - 1;
    const auto w = [&](float TPromienie::*v, int32_t l) {
        // An empty branch has an end outside the levels: it closes with nothing.
        return l >= 0 && l <= L ? pr[l].*v : -1.0f;
    };
    const bool gora =
        std::fabs(w(&TPromienie::dalszy, g.zew_do) - w(&TPromienie::blizszy, g.wew_od)) > 5;
    const bool dol =
        std::fabs(w(&TPromienie::dalszy, g.zew_od) - w(&TPromienie::blizszy, g.wew_do)) > 5;
    if (gora && dol) {
        g.wew_od = L;
        g.wew_do = L - 1;
    }
}

std::vector<TPunktMN> BudujKrzywa(const std::vector<float>& P, const std::vector<TPromienie>& pr,
                                  const TGalezie& g, int32_t kat) {
    const TDostep d{P, pr, kat};
    constexpr auto dalszy = &TPromienie::dalszy;
    constexpr auto blizszy = &TPromienie::blizszy;
    const int32_t nZ = std::max(0, g.zew_do - g.zew_od + 1);
    const int32_t nW = std::max(0, g.wew_do - g.wew_od + 1);
    std::vector<TPunktMN> k;
    k.reserve(nZ + nW + 2);

    const auto dalsza = [&] {
        for (int32_t l = g.zew_od; l <= g.zew_do; ++l)
            k.push_back({d.Wartosc(dalszy, l), d.Poziom(l)});
    };
    // Downwards when it has two levels or more, else its one level, if any.
    const auto blizsza = [&] {
        if (g.wew_od < g.wew_do && d.Poziom(g.wew_od) < d.Poziom(g.wew_do)) {
            for (int32_t l = g.wew_do; l >= g.wew_od; --l)
                k.push_back({d.Wartosc(blizszy, l), d.Poziom(l)});
        } else {
            for (int32_t l = g.wew_od; l <= g.wew_do; ++l)
                k.push_back({d.Wartosc(blizszy, l), d.Poziom(l)});
        }
    };
    const bool blizsza_sciskana = d.Poziom(g.wew_od) > 0 && d.Poziom(g.wew_do) > 0;
    if (!blizsza_sciskana) {
        if (g.wew_od < g.wew_do) {
            k.push_back(d.Poziom(g.wew_od) < d.Poziom(g.wew_do)
                            ? d.NaOsi(blizszy, g.wew_do, g.wew_do - 1)
                            : d.NaOsi(blizszy, g.wew_od, g.wew_od + 1));
        } else {
            k.push_back(d.NaOsi(dalszy, g.zew_od, g.zew_od + 1));
        }
        blizsza();
        dalsza();
        k.push_back(d.NaOsi(dalszy, g.zew_do, g.zew_do - 1));
    } else {
        k.push_back(d.NaOsi(dalszy, g.zew_od, g.zew_od + 1));
        dalsza();
        blizsza();
        k.push_back(g.wew_do > g.wew_od ? d.NaOsi(blizszy, g.wew_od, g.wew_od + 1)
                                        : d.NaOsi(dalszy, g.zew_do, g.zew_do - 1));
    }
    const size_t S = k.size();
    if (std::fabs(static_cast<long double>(k[0].M) - k[1].M) < 0.001L) k[0].N = k[1].N;
    if (std::fabs(static_cast<long double>(k[S - 1].M) - k[S - 2].M) < 0.001L)
        k[S - 1].N = k[S - 2].N;
    return k;
}

}  // namespace ciecie_pionowe

int32_t KatCiecia(std::string_view tekst, int32_t domyslny) {
    const int32_t kat = TekstNaCalkowita(tekst, domyslny);
    return kat <= 0 ? 0 : kat % 360;
}

TCieciePionowe LiczCieciePionowe(const TTabRamka& ramki, const TPoziomy& poziomy, int32_t kat1,
                                 int32_t kat2, int szerokosc, int wysokosc) {
    using namespace ciecie_pionowe;
    TCieciePionowe c;
    c.kat1 = kat1;
    c.kat2 = kat2;
    c.promienie1 = PromienieKierunku(ramki, poziomy, c.kat1);
    c.promienie2 = PromienieKierunku(ramki, poziomy, c.kat2);
    c.galezie1 = WyznaczGalezie(c.promienie1);
    c.galezie2 = WyznaczGalezie(c.promienie2);
    TestDomkniecia(c.promienie1, c.galezie1);
    TestDomkniecia(c.promienie2, c.galezie2);
    c.krzywa1 = BudujKrzywa(poziomy.poziomy_N, c.promienie1, c.galezie1, c.kat1);
    c.krzywa2 = BudujKrzywa(poziomy.poziomy_N, c.promienie2, c.galezie2, c.kat2);
    // Both curves start and end at the same force.
    for (auto [a, b] :
         {std::pair{size_t{0}, size_t{0}}, std::pair{c.krzywa1.size() - 1, c.krzywa2.size() - 1}}) {
        const float N =
            static_cast<float>((static_cast<long double>(c.krzywa1[a].N) + c.krzywa2[b].N) / 2);
        c.krzywa1[a].N = N;
        c.krzywa2[b].N = N;
    }
    c.widocznosc = WyznaczWidocznosc(ramki, c.kat1, c.kat2);
    c.normalna1 = Normalna(c.krzywa1, c.kat1);
    c.normalna2 = Normalna(c.krzywa2, c.kat2);
    c.x0_przekroju = szerokosc / 2;
    c.y0_przekroju = wysokosc * 3 / 4;
    return c;
}
