// What of the surface the vertical cut leaves in the three-dimensional
// picture, and the normals of its two planes.

#include <cmath>
#include <numbers>

#include "cuts/ciecia.h"

namespace {

constexpr long double pi_l = std::numbers::pi_v<long double>;

float Radiany(int32_t kat) {
    return static_cast<float>(static_cast<long double>(kat) * pi_l / 180.0L);
}

// A direction in the Mx-My plane off both axes: its open quadrant and y/x,
// which grows with the angle inside every quadrant.
struct TKierunek {
    int cwiartka;
    float iloraz;
};

TKierunek KierunekPunktu(float x, float y) {
    const int c = x > 0 ? (y > 0 ? 0 : 3) : (y > 0 ? 1 : 2);
    return {c, y / x};
}

// A cut direction: the quadrant it starts or lies in, and whether it lies on
// the axis where that quadrant begins.
struct TKat {
    int cwiartka;
    bool na_osi;
    float tangens;
};

TKat OpisKata(int32_t kat) {
    return {kat / 90, kat % 90 == 0,
            static_cast<float>(std::tan(static_cast<long double>(Radiany(kat))))};
}

bool PoKacie(const TKierunek& p, const TKat& k) {
    if (p.cwiartka != k.cwiartka) return p.cwiartka > k.cwiartka;
    return k.na_osi || p.iloraz > k.tangens;
}

bool PrzedKatem(const TKierunek& p, const TKat& k) {
    if (p.cwiartka != k.cwiartka) return p.cwiartka < k.cwiartka;
    return !k.na_osi && p.iloraz < k.tangens;
}

}  // namespace

namespace ciecie_pionowe {

std::vector<uint8_t> WyznaczWidocznosc(const TTabRamka& ramki, int32_t kat1, int32_t kat2) {
    std::vector<uint8_t> w(static_cast<size_t>(liczba_ramek) * liczba_stanow, 1);
    if (kat1 == kat2) return w;
    const TKat k1 = OpisKata(kat1), k2 = OpisKata(kat2);
    for (int32_t i = 0; i < liczba_ramek; ++i) {
        const std::vector<TPunkt>& punkty = ramki[i]->punkty;
        for (int32_t j = 0; j < liczba_stanow && j < static_cast<int32_t>(punkty.size()); ++j) {
            const float x = punkty[j].Mx, y = punkty[j].My;
            if (x == 0 || y == 0) continue;
            const TKierunek p = KierunekPunktu(x, y);
            // The sector from kat1 counterclockwise to kat2, wrapping past 0.
            const bool w_sektorze = kat1 < kat2 ? PoKacie(p, k1) && PrzedKatem(p, k2)
                                                : PoKacie(p, k1) || PrzedKatem(p, k2);
            if (w_sektorze) w[static_cast<size_t>(i) * liczba_stanow + j] = 0;
        }
    }
    return w;
}

TWektor3 Normalna(const std::vector<TPunktMN>& krzywa, int32_t kat) {
    const size_t s = krzywa.size() / 3;
    const float theta = Radiany(kat);
    const long double c = std::cos(static_cast<long double>(theta));
    const long double sn = std::sin(static_cast<long double>(theta));
    const auto wPrzestrzeni = [&](const TPunktMN& p) {
        return TWektor3{static_cast<float>(c * p.M), static_cast<float>(sn * p.M), p.N};
    };
    const TWektor3 a = wPrzestrzeni(krzywa[s]), b = wPrzestrzeni(krzywa[2 * s]);
    const auto iloczyn = [](float p, float q, float r, float t) {
        return static_cast<float>(static_cast<long double>(p) * q -
                                  static_cast<long double>(r) * t);
    };
    return {iloczyn(a.y, b.z, b.y, a.z), iloczyn(b.x, a.z, a.x, b.z), iloczyn(b.y, a.x, a.y, b.x)};
}

}  // namespace ciecie_pionowe
