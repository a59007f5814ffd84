/*
 * Picks the load cases each cut diagram shows and draws each as a filled ellipse. The horizontal
 * cut keeps cases whose force is near the cut's force. The vertical cut finds each case's moment
 * direction with Kierunek, compares it to both cut angles with RoznicaKatow, and places the case
 * on one curve at its moment magnitude.
 */
#include "cuts/przypadki_rysunku.h"

#include <cmath>

#include "common/liczby.h"

namespace {

constexpr double stopnie_na_radian = 57.295779513082320876798;

// Degrees 0 … < 360 of the direction of (MEdx, MEdy).
double Kierunek(double MEdx, double MEdy) {
    const double k = std::atan2(MEdy, MEdx) * stopnie_na_radian;
    // atan2 gives −180 … 180; adding 360 to a negative result maps, for example, −90 to 270.
    return k < 0 ? k + 360 : k;
}

// The angle between two directions in degrees, 0 … 180, whatever turns either
// has made.
double RoznicaKatow(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    // fmod removes whole turns, then a gap past 180 is measured the short way: a = 350, b = 10
    // gives 340, reported as 20.
    return d > 180 ? 360 - d : d;
}

int Przesuniety(double srodek, int o) {
    // The centre is rounded before the offset, so both edges of the mark move by whole pixels from
    // the same point.
    return ZaokraglijPiksel(std::nearbyint(srodek) + o);
}

}  // namespace

void RysujZnacznik(Canvas& c, double x, double y, bool wewnatrz, bool decydujacy) {
    const TKolor kolor = wewnatrz ? kolor_przypadku_wewnatrz : kolor_przypadku_poza;
    c.UstawPioro(decydujacy ? kolory::czarny : kolor, decydujacy ? 2 : 1);
    c.UstawPedzel(kolor);
    const int r = decydujacy ? promien_decydujacego : promien_przypadku;
    c.Elipsa(Przesuniety(x, -r), Przesuniety(y, -r), Przesuniety(x, r), Przesuniety(y, r));
}

std::vector<TZnacznikPrzypadku> PrzypadkiCieciaPoziomego(
    std::span<const TZnacznikPrzypadku> przypadki, double N_ciecia) {
    std::vector<TZnacznikPrzypadku> w;
    for (const TZnacznikPrzypadku& p : przypadki) {
        if (std::fabs(p.N - N_ciecia) <= tolerancja_sily_ciecia) w.push_back(p);
    }
    return w;
}

std::vector<TPunktPionowy> PrzypadkiCieciaPionowego(std::span<const TZnacznikPrzypadku> przypadki,
                                                    int32_t kat1, int32_t kat2) {
    std::vector<TPunktPionowy> w;
    for (const TZnacznikPrzypadku& p : przypadki) {
        const double M = std::hypot(static_cast<double>(p.MEdx), static_cast<double>(p.MEdy));
        int8_t krzywa = 0;
        if (M == 0) {
            krzywa = 1;
        } else {
            const double k = Kierunek(p.MEdx, p.MEdy);
            // kat1 is tried first, so a case within tolerance of both angles goes to curve 1.
            if (RoznicaKatow(k, kat1) <= tolerancja_kierunku) {
                krzywa = 1;
            } else if (RoznicaKatow(k, kat2) <= tolerancja_kierunku) {
                krzywa = 2;
            }
        }
        // A NaN direction fails both comparisons and leaves krzywa at 0, so the case is dropped.
        if (krzywa == 0) continue;
        w.push_back({static_cast<float>(M), p.N, krzywa, p.wewnatrz, p.decydujacy});
    }
    return w;
}

int32_t KierunekMomentu(double MEdx, double MEdy) {
    // atan2 of two zeros is ±0° or ±180° by their signs: no direction at all.
    if (MEdx == 0 && MEdy == 0) return 0;
    const double k = Kierunek(MEdx, MEdy);
    if (!std::isfinite(k)) return 0;
    // 359,6° rounds to 360, which is 0.
    return static_cast<int32_t>(std::nearbyint(k)) % 360;
}
