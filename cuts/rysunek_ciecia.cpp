#include "cuts/rysunek_ciecia.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "lang/teksty.h"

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

// The axis name beside the end of an axis: `x` and `y` where there is room,
// across the axis where the picture ends before the name does, and wholly
// inside the picture whenever it fits.
struct TMiejsceNazwy {
    int x, y;
};

TMiejsceNazwy MiejsceNazwy(const Canvas& c, const std::string& nazwa, long long x, long long y,
                           long long x_naprzeciw, long long y_naprzeciw) {
    const TRozmiarTekstu r = c.RozmiarTekstu(nazwa);
    const int W = c.Szerokosc(), H = c.Wysokosc();
    if (x + r.szerokosc > W) x = x_naprzeciw - r.szerokosc;
    if (y + r.wysokosc > H) y = y_naprzeciw - r.wysokosc;
    x = std::clamp<long long>(x, 0, std::max(0, W - r.szerokosc));
    y = std::clamp<long long>(y, 0, std::max(0, H - r.wysokosc));
    return {static_cast<int>(x), static_cast<int>(y)};
}

// The horizontal axis's name ends `margines_nazwy` pixels before the right
// edge, below the axis; the vertical one's starts right of the axis at the top.
constexpr int margines_nazwy = 8;

void Osie(Canvas& c, TNapisy& napisy, int32_t x0, int32_t y0, const std::string& os_pozioma,
          const std::string& os_pionowa) {
    c.UstawPioro(kolory::czarny, 2);
    c.UstawCzcionke(true);
    const int W = c.Szerokosc(), H = c.Wysokosc();
    c.PrzesunDo(0, y0);
    c.LiniaDo(W, y0);
    const long long y0_ = y0, x0_ = x0;
    const TMiejsceNazwy pozioma = MiejsceNazwy(
        c, os_pozioma,
        static_cast<long long>(W) - margines_nazwy - c.RozmiarTekstu(os_pozioma).szerokosc, y0_ + 5,
        0, y0_ - 5);
    napisy.Nazwa(pozioma.x, pozioma.y, os_pozioma);
    c.PrzesunDo(x0, 0);
    c.LiniaDo(x0, H);
    const TMiejsceNazwy pionowa = MiejsceNazwy(c, os_pionowa, x0_ + 10, 5, x0_ - 10, 5);
    napisy.Nazwa(pionowa.x, pionowa.y, os_pionowa);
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

std::string Nazwa(TPozycja pozycja, TJezyk jezyk) {
    return Tekst(pozycja, jezyk);
}

}  // namespace

float SkalaMomentuPionowego(const TSkale& s) {
    return static_cast<float>(std::sqrt(static_cast<long double>(s.zi * s.zi + s.zj * s.zj)));
}

TOpisWykresu OpisWykresu(const TWartosciCiecia& w) {
    TOpisWykresu opis;
    opis.dzialki = w.dzialki;
    opis.punkt_obliczeniowy = w.punkt.M;
    if (w.punkt.poza_zakresem) opis.punkt_obliczeniowy.reset();
    return opis;
}

void RysujCieciePoziome(Canvas& c, std::span<const TMomenty> krzywa, int32_t x0, int32_t y0,
                        const TSkale& s, const TOpisWykresu& opis, TPowiekszenie pw) {
    WypelnijBialym(c);
    const TDzialki d = opis.dzialki;
    TNapisy napisy(c);
    Osie(c, napisy, x0, y0, Nazwa(os_mx_knm, opis.jezyk), Nazwa(os_my_knm, opis.jezyk));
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

    // A moment's centre unrounded, in extended precision: no float between
    // the value and its pixel to overflow.
    const auto srodek_x = [&](float Mx) {
        return static_cast<double>(s.zi * static_cast<long double>(Mx) * 0.05L * pw.A + x0);
    };
    const auto srodek_y = [&](float My) {
        return static_cast<double>(y0 - s.zj * static_cast<long double>(My) * 0.05L * pw.B);
    };
    if (opis.punkt_obliczeniowy) {
        const double px = srodek_x(opis.punkt_obliczeniowy->Mx);
        const double py = srodek_y(opis.punkt_obliczeniowy->My);
        c.Elipsa(Przesuniety(px, -5), Przesuniety(py, -5), Przesuniety(px, 5), Przesuniety(py, 5));
    }
    for (const TZnacznikPrzypadku& p : opis.przypadki) {
        RysujZnacznik(c, srodek_x(p.MEdx), srodek_y(p.MEdy), p.wewnatrz, p.decydujacy);
    }
}

void RysujCieciePionowe(Canvas& c, const TCieciePionowe& ciecie, int32_t x0, int32_t y0,
                        const TSkale& s, TDzialki d, TPowiekszenie pw, const TOpisPionowego& opis) {
    WypelnijBialym(c);
    const float zxy = SkalaMomentuPionowego(s);
    TNapisy napisy(c);
    Osie(c, napisy, x0, y0, Nazwa(os_m_knm, opis.jezyk), Nazwa(os_n_kn, opis.jezyk));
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

    for (const TPunktPionowy& p : opis.przypadki) {
        const int kierunek = p.krzywa == 2 ? -1 : 1;
        const double px =
            static_cast<double>(x0 + 0.05L * kierunek * static_cast<long double>(zxy) * p.M * pw.A);
        const double py = static_cast<double>(y0 - 0.05L * 0.1L * p.N * s.zk * pw.B);
        RysujZnacznik(c, px, py, p.wewnatrz, p.decydujacy);
    }
}
