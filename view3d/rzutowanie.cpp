#include "view3d/rzutowanie.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"

int OgraniczPiksel(long long wspolrzedna) {
    return static_cast<int>(std::clamp<long long>(wspolrzedna, -granica_piksela, granica_piksela));
}

namespace {

// The rounding goes through a double. A value cx + 0,05·x with a float x and
// an origin of any real picture lies either exactly on a half or farther from
// it than a double can blur, so the pixel is that of the extended value.
int Zaokraglij(long double wartosc) {
    return ZaokraglijPiksel(static_cast<double>(wartosc));
}

}  // namespace

TPiksel PoczatekObrazu(int szerokosc, int wysokosc) {
    // 3·H is formed wide: a height near the int limit must not overflow it.
    return {szerokosc / 2, static_cast<int>(3 * static_cast<long long>(wysokosc) / 4)};
}

TRzutowanie::TRzutowanie(const TWidok& w, int szerokosc, int wysokosc)
    : sa_(std::sin(static_cast<long double>(w.alfa))),
      ca_(std::cos(static_cast<long double>(w.alfa))),
      sb_(std::sin(static_cast<long double>(w.beta))),
      cb_(std::cos(static_cast<long double>(w.beta))),
      zi_(w.zi),
      zj_(w.zj),
      zk_(w.zk),
      poczatek_(PoczatekObrazu(szerokosc, wysokosc)) {}

TPunktRzutu TRzutowanie::Rzutuj(float X, float Y, float Z) const {
    const long double x = cb_ * X - sb_ * Y;
    const long double y = ca_ * X * sb_ + ca_ * Y * cb_ + sa_ * Z;
    return {static_cast<float>(x), static_cast<float>(y)};
}

TPunktRzutu TRzutowanie::RzutujPunkt(const TPunkt& p) const {
    const float X = static_cast<float>(static_cast<long double>(zi_) * p.Mx);
    const float Y = static_cast<float>(static_cast<long double>(zj_) * p.My);
    const float Z = static_cast<float>(skala_wstepna_N * p.N * zk_);
    return Rzutuj(X, Y, Z);
}

TPiksel TRzutowanie::Piksel(TPunktRzutu r) const {
    // Pixel y grows downward, the projection's y upward.
    return {OgraniczPiksel(Zaokraglij(poczatek_.x + skala_punktow * r.x)),
            OgraniczPiksel(Zaokraglij(poczatek_.y - skala_punktow * r.y))};
}

TOsie TRzutowanie::Osie() const {
    return {{static_cast<float>(cb_), static_cast<float>(sb_ * ca_)},
            {static_cast<float>(-sb_), static_cast<float>(cb_ * ca_)},
            {0.0f, static_cast<float>(sa_)}};
}

TPiksel TRzutowanie::KoniecOsi(TPunktRzutu os, int32_t z) const {
    const int dx = Zaokraglij(static_cast<long double>(z) * os.x * dlugosc_osi);
    const int dy = Zaokraglij(static_cast<long double>(z) * os.y * dlugosc_osi);
    return {OgraniczPiksel(static_cast<long long>(poczatek_.x) + dx),
            OgraniczPiksel(static_cast<long long>(poczatek_.y) - dy)};
}

TPunktRzutu Rzutuj(const TWidok& widok, float X, float Y, float Z) {
    return TRzutowanie(widok, 0, 0).Rzutuj(X, Y, Z);
}

TOsie KierunkiOsi(const TWidok& widok) {
    return TRzutowanie(widok, 0, 0).Osie();
}
