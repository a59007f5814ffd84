#include "cuts/dopasowanie.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// The farthest a diagram's points reach from the origin on each side, in
// pixels at enlargement 1.
struct TZasieg {
    long double lewo = 0, prawo = 0, dol = 0, gora = 0;

    void Dolicz(long double a, long double b) {
        if (!std::isfinite(a) || !std::isfinite(b)) return;
        prawo = std::max(prawo, a);
        lewo = std::max(lewo, -a);
        gora = std::max(gora, b);
        dol = std::max(dol, -b);
    }
};

// The room between the origin and each edge of the picture.
TZasieg Miejsce(int32_t x0, int32_t y0, int32_t szerokosc, int32_t wysokosc) {
    return {static_cast<long double>(x0), static_cast<long double>(szerokosc) - x0,
            static_cast<long double>(wysokosc) - y0, static_cast<long double>(y0)};
}

// The least of the enlargements that bring each reach within its room; a
// side without points, or without room, sets no bound.
std::optional<long double> Najwieksze(
    std::initializer_list<std::pair<long double, long double>> boki) {
    std::optional<long double> m;
    for (const auto& [zasieg, miejsce] : boki) {
        if (!(zasieg > 0) || !(miejsce > 0)) continue;
        const long double g = wypelnienie_dopasowania * miejsce / zasieg;
        m = m ? std::min(*m, g) : g;
    }
    return m;
}

// An enlargement kept within the densities for axes of `gestosci` pixels per
// unit at enlargement 1; 1 when nothing bounds it.
double Ogranicz(std::optional<long double> m, std::initializer_list<long double> gestosci) {
    long double od = 0, do_ = HUGE_VALL;
    for (const long double g : gestosci) {
        if (!(g > 0) || !std::isfinite(g)) continue;
        od = std::max(od, najmniejsza_gestosc / g);
        do_ = std::min(do_, najwieksza_gestosc / g);
    }
    if (!m || od > do_) return 1;
    return static_cast<double>(std::clamp(*m, od, do_));
}

double Dzialka(long double gestosc, double powiekszenie, double domyslna) {
    const auto d =
        Dzialka125(static_cast<double>(najmniejszy_odstep_dopasowania / (gestosc * powiekszenie)));
    return d.value_or(domyslna);
}

}  // namespace

std::optional<double> Dzialka125(double najmniej) {
    if (!std::isfinite(najmniej) || najmniej <= 0) return std::nullopt;
    // The logarithm may miss a whole power by a rounding; trying the next
    // power as well makes up for it either way.
    const long double potega =
        std::pow(10.0L, std::floor(std::log10(static_cast<long double>(najmniej))));
    for (const long double f : {1.0L, 2.0L, 5.0L, 10.0L, 20.0L}) {
        const double d = static_cast<double>(f * potega);
        if (d >= najmniej && std::isfinite(d)) return d;
    }
    return std::nullopt;
}

TDopasowanie DopasujCieciePoziome(std::span<const TMomenty> krzywa,
                                  std::optional<TMomenty> punkt_obliczeniowy, int32_t x0,
                                  int32_t y0, int32_t szerokosc, int32_t wysokosc, const TSkale& s,
                                  std::span<const TZnacznikPrzypadku> przypadki) {
    const long double gA = 0.05L * s.zi, gB = 0.05L * s.zj;
    TZasieg z;
    for (const TMomenty& m : krzywa) z.Dolicz(gA * m.Mx, gB * m.My);
    if (punkt_obliczeniowy) z.Dolicz(gA * punkt_obliczeniowy->Mx, gB * punkt_obliczeniowy->My);
    for (const TZnacznikPrzypadku& p : przypadki) z.Dolicz(gA * p.MEdx, gB * p.MEdy);
    const TZasieg miejsce = Miejsce(x0, y0, szerokosc, wysokosc);
    const double m = Ogranicz(Najwieksze({{z.lewo, miejsce.lewo},
                                          {z.prawo, miejsce.prawo},
                                          {z.dol, miejsce.dol},
                                          {z.gora, miejsce.gora}}),
                              {gA, gB});
    const TDzialki domyslne = DzialkiPoczatkowe(false);
    return {{m, m}, Dzialka(gA, m, domyslne.X), Dzialka(gB, m, domyslne.Y)};
}

TDopasowanie DopasujCieciePionowe(const TCieciePionowe& ciecie, int32_t x0, int32_t y0,
                                  int32_t szerokosc, int32_t wysokosc, const TSkale& s,
                                  std::span<const TPunktPionowy> przypadki) {
    // The scale of M as the diagram takes it: √(zi² + zj²) as a float.
    const float zxy =
        static_cast<float>(std::sqrt(static_cast<long double>(s.zi * s.zi + s.zj * s.zj)));
    const long double gA = 0.05L * zxy, gB = 0.1L * 0.05L * s.zk;
    TZasieg z;
    for (const TPunktMN& p : ciecie.krzywa1) z.Dolicz(gA * p.M, gB * p.N);
    for (const TPunktMN& p : ciecie.krzywa2) z.Dolicz(-gA * p.M, gB * p.N);
    for (const TPunktPionowy& p : przypadki) z.Dolicz((p.krzywa == 1 ? gA : -gA) * p.M, gB * p.N);
    const TZasieg miejsce = Miejsce(x0, y0, szerokosc, wysokosc);
    const double A = Ogranicz(Najwieksze({{z.lewo, miejsce.lewo}, {z.prawo, miejsce.prawo}}), {gA});
    const double B = Ogranicz(Najwieksze({{z.dol, miejsce.dol}, {z.gora, miejsce.gora}}), {gB});
    const TDzialki domyslne = DzialkiPoczatkowe(true);
    return {{A, B}, Dzialka(gA, A, domyslne.X), Dzialka(gB, B, domyslne.Y)};
}
