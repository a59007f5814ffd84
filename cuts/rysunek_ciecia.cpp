#include "cuts/rysunek_ciecia.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"

namespace {

// A point of the diagram: A and B are the scaled values along the axes,
// each already rounded to a float.
int Px(int32_t x0, float A) {
    return ZaokraglijPiksel(x0 + 0.05L * A);
}
int Py(int32_t y0, float B) {
    return ZaokraglijPiksel(y0 - 0.05L * B);
}

void WypelnijBialym(Canvas& c) {
    c.UstawPedzel(kolory::bialy);
    c.WypelnijProstokat(0, 0, c.Szerokosc(), c.Wysokosc());
}

// A text's box, [x1, x2) × [y1, y2).
struct TPole {
    int x1, y1, x2, y2;
};

// Closer than `odstep_napisow` to each other.
bool Nachodza(const TPole& a, const TPole& b) {
    const int o = odstep_napisow;
    return a.x1 < b.x2 + o && b.x1 < a.x2 + o && a.y1 < b.y2 + o && b.y1 < a.y2 + o;
}

// The texts written on the diagram so far, so that a tick number never
// covers another text: number boxes are filled, and numbers run together
// where the step is narrower than they are.
class TNapisy {
  public:
    explicit TNapisy(Canvas& c) : c_(c) {}

    void Nazwa(int x, int y, const std::string& tekst) {
        c_.Tekst(x, y, tekst);
        const TRozmiarTekstu r = c_.RozmiarTekstu(tekst);
        pola_.push_back({x, y, x + r.szerokosc, y + r.wysokosc});
    }

    // Writes `liczba` at (x, y), moved as little as needed to lie wholly inside
    // the picture; nothing when it would cover a text already written.
    void Liczba(int x, int y, const std::string& liczba) {
        const TRozmiarTekstu r = c_.RozmiarTekstu(liczba);
        const int W = c_.Szerokosc(), H = c_.Wysokosc();
        if (r.szerokosc > W || r.wysokosc > H) return;
        x = std::clamp(x, 0, W - r.szerokosc);
        y = std::clamp(y, 0, H - r.wysokosc);
        const TPole pole{x, y, x + r.szerokosc, y + r.wysokosc};
        for (const TPole& p : pola_) {
            if (Nachodza(p, pole)) return;
        }
        c_.Tekst(x, y, liczba);
        pola_.push_back(pole);
    }

  private:
    Canvas& c_;
    std::vector<TPole> pola_;
};

void Osie(Canvas& c, TNapisy& napisy, int32_t x0, int32_t y0, const char* os_pozioma,
          int odsuniecie_poziomej, const char* os_pionowa) {
    c.UstawPioro(kolory::czarny, 2);
    c.UstawCzcionke(true);
    const int W = c.Szerokosc(), H = c.Wysokosc();
    c.PrzesunDo(0, y0);
    c.LiniaDo(W, y0);
    napisy.Nazwa(W - odsuniecie_poziomej, y0 + 5, os_pozioma);
    c.PrzesunDo(x0, 0);
    c.LiniaDo(x0, H);
    napisy.Nazwa(x0 + 10, 5, os_pionowa);
}

// How many steps lie between two drawn tick lines: 1 for a legible step,
// otherwise enough to space them `krok_przerzedzony` apart; 0 for a step that
// draws none.
long double CoKtoraLinia(float krok) {
    if (!std::isfinite(krok) || krok <= 0) return 0;
    if (krok >= najmniejszy_czytelny_krok) return 1;
    const long double co = std::ceil(krok_przerzedzony / static_cast<long double>(krok));
    return std::isfinite(co) ? co : 0;
}

// A multiple of a float spacing, written with no more significant digits than
// a float holds: 3 · 0,1 is "0,3", not the float's "0,300000004470348".
std::string LiczbaPodzialki(long double v) {
    if (v == 0 || !std::isfinite(v)) return FormatujOgolnie(v);
    const long double skala = std::pow(10.0L, 6 - std::floor(std::log10(std::fabs(v))));
    return FormatujOgolnie(std::nearbyint(v * skala) / skala);
}

// Tick lines on both sides of the origin along one axis, numbered with
// multiples of the spacing.
void Podzialka(Canvas& c, TNapisy& napisy, bool pionowe_linie, int32_t poczatek, float krok,
               float dzialka) {
    const long double co = CoKtoraLinia(krok);
    if (co == 0) return;
    const int W = c.Szerokosc(), H = c.Wysokosc();
    const int32_t rozmiar = pionowe_linie ? W : H;
    // Lines towards the lesser coordinate carry negative numbers on the
    // horizontal axis and positive ones on the vertical axis (up is positive).
    for (int strona : {-1, 1}) {
        const long double zasieg =
            strona < 0 ? poczatek : static_cast<long double>(rozmiar) - poczatek;
        // The steps that reach the picture's edge, rounded as a pixel is; the
        // drawn lines, one in `co` of them, are few whatever the step.
        const long double n = std::nearbyint(zasieg / krok);
        const long double linie = std::floor(n / co);
        for (long double j = 1; j <= linie; ++j) {
            const long double i = j * co;
            const int p = ZaokraglijPiksel(static_cast<double>(poczatek + strona * i * krok));
            const int znak = pionowe_linie ? strona : -strona;
            const std::string liczba = LiczbaPodzialki(znak * i * dzialka);
            // A line beyond the edge is not seen; a number for it would name
            // the edge wrongly.
            const bool widoczna = p >= 0 && p < rozmiar;
            if (pionowe_linie) {
                c.PrzesunDo(p, 0);
                c.LiniaDo(p, H);
                if (widoczna) napisy.Liczba(p - 10, H - 30, liczba);
            } else {
                c.PrzesunDo(0, p);
                c.LiniaDo(W, p);
                if (widoczna) napisy.Liczba(30, p - 5, liczba);
            }
        }
    }
}

void Podzialki(Canvas& c, TNapisy& napisy, int32_t x0, int32_t y0, float krok_X, float krok_Y,
               TDzialki d) {
    c.UstawPioro(kolory::czarny, 1);
    c.UstawCzcionke(false);
    Podzialka(c, napisy, true, x0, krok_X, d.X);
    Podzialka(c, napisy, false, y0, krok_Y, d.Y);
}

// The pixel of a centre rounded as any point, then moved by `o` in a type
// wide enough for any centre, and only then brought into the int range.
int Przesuniety(double srodek, int o) {
    return ZaokraglijPiksel(std::nearbyint(srodek) + o);
}

}  // namespace

TOpisWykresu OpisWykresu(const TWartosciCiecia& w) {
    TOpisWykresu opis{w.dzialki, w.punkt.M};
    if (w.punkt.poza_zakresem) opis.punkt_obliczeniowy.reset();
    return opis;
}

void RysujCieciePoziome(Canvas& c, std::span<const TMomenty> krzywa, int32_t x0, int32_t y0,
                        const TSkale& s, const TOpisWykresu& opis, TPowiekszenie pw) {
    WypelnijBialym(c);
    const TDzialki d = opis.dzialki;
    TNapisy napisy(c);
    Osie(c, napisy, x0, y0, "Mx", 20, "My");
    Podzialki(c, napisy, x0, y0,
              static_cast<float>(s.zi * static_cast<long double>(d.X) * 0.05L * pw.A),
              static_cast<float>(s.zj * static_cast<long double>(d.Y) * 0.05L * pw.B), d);

    c.UstawPioro(kolory::zielony, 2);
    const auto punkt = [&](const TMomenty& m, bool pierwszy) {
        const int x = Px(x0, static_cast<float>(s.zi * static_cast<long double>(m.Mx) * pw.A));
        const int y = Py(y0, static_cast<float>(s.zj * static_cast<long double>(m.My) * pw.B));
        pierwszy ? c.PrzesunDo(x, y) : c.LiniaDo(x, y);
    };
    if (!krzywa.empty()) {
        punkt(krzywa[0], true);
        for (size_t k = 1; k < krzywa.size(); ++k) punkt(krzywa[k], false);
        punkt(krzywa[0], false);
    }

    if (!opis.punkt_obliczeniowy) return;
    const float MEdx = opis.punkt_obliczeniowy->Mx;
    const float MEdy = opis.punkt_obliczeniowy->My;
    const double px =
        static_cast<double>(s.zi * static_cast<long double>(MEdx) * 0.05L * pw.A + x0);
    const double py =
        static_cast<double>(y0 - s.zj * static_cast<long double>(MEdy) * 0.05L * pw.B);
    c.Elipsa(Przesuniety(px, -5), Przesuniety(py, -5), Przesuniety(px, 5), Przesuniety(py, 5));
}

void RysujCieciePionowe(Canvas& c, const TCieciePionowe& ciecie, int32_t x0, int32_t y0,
                        const TSkale& s, TDzialki d, TPowiekszenie pw) {
    WypelnijBialym(c);
    const float zxy =
        static_cast<float>(std::sqrt(static_cast<long double>(s.zi * s.zi + s.zj * s.zj)));
    TNapisy napisy(c);
    Osie(c, napisy, x0, y0, "Mxy", 30, "N");
    Podzialki(c, napisy, x0, y0,
              static_cast<float>(d.X * static_cast<long double>(zxy) * 0.05L * pw.A),
              static_cast<float>(0.1L * d.Y * s.zk * 0.05L * pw.B), d);

    const auto krzywa = [&](const std::vector<TPunktMN>& k, TKolor kolor, int kierunek) {
        c.UstawPioro(kolor, 2);
        for (size_t i = 0; i < k.size(); ++i) {
            const int x = Px(
                x0, static_cast<float>(kierunek * static_cast<long double>(zxy) * k[i].M * pw.A));
            const int y = Py(y0, static_cast<float>(0.1L * k[i].N * s.zk * pw.B));
            i == 0 ? c.PrzesunDo(x, y) : c.LiniaDo(x, y);
        }
    };
    krzywa(ciecie.krzywa1, kolory::limonkowy, 1);
    krzywa(ciecie.krzywa2, kolory::kasztanowy, -1);
}
