/*
 * Draws a preview of the cross-section on a Canvas and computes the height of its centroid. Each
 * drawing function clears the picture, converts the fields it needs strictly (a bad one throws,
 * naming the field), fits the section's bounding box with Dopasuj, then builds the outline
 * vertices, axes, labels and bar discs in pixels. All pixel arithmetic goes through R and Suma, so
 * extreme field values give clamped coordinates instead of int overflow. RysujPrzekroj picks the
 * drawing by the kind; WysokoscSrodkaCiezkosci uses its own lenient conversion instead.
 */
#include "input/podglad_przekroju.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <numbers>

#include "common/cytat.h"
#include "common/liczby.h"
#include "engine/model.h"
#include "lang/teksty.h"

namespace {

using real = long double;

// To the nearest pixel, a half to the even neighbour; clamped to the int
// range so that a text like 1e30 still gives a coordinate, NaN gives 0.
int R(real v) {
    if (std::isnan(v)) return 0;
    // With the default rounding mode, std::nearbyint rounds ties to even: 2.5 gives 2 and 3.5
    // gives 4.
    const real r = std::nearbyint(v);
    // The comparisons are made in long double before the cast, because converting an out-of-range
    // floating value to int is undefined.
    if (r <= static_cast<real>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    if (r >= static_cast<real>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(r);
}

// Pixel sums that stay within int however far off the picture they lead.
int Suma(int64_t a, int64_t b, int64_t c = 0) {
    // The sum is formed in 64 bits and then clamped, so INT_MAX + 5 gives INT_MAX instead of
    // wrapping.
    return static_cast<int>(std::clamp<int64_t>(a + b + c, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// A field the drawing needs, strictly converted; the message names it.
real Pole(const std::string& tekst, const char* nazwa) {
    try {
        return TekstNaRzeczywista(tekst);
    } catch (const TBladKonwersji& e) {
        throw TBladKonwersji(Zdanie(Komunikat(podglad_pole, {Zacytuj(nazwa)}), e.Komunikat()));
    }
}

real PolePreta(const std::string& tekst, const char* nazwa, int nr) {
    try {
        return TekstNaRzeczywista(tekst);
    } catch (const TBladKonwersji& e) {
        throw TBladKonwersji(Zdanie(
            Komunikat(podglad_pole_preta, {Zacytuj(nazwa), std::to_string(nr)}), e.Komunikat()));
    }
}

// The bounding box of the section in the picture: B wide, h high, scaled by
// one factor into the picture less 5 pixels all round, and centred.
struct TDopasowanie {
    real B = 0, h = 0;  // [m], rounded to floats
    // Wimg and Himg are the canvas size; Wav and Hav are that size less 10 (5 pixels each side); W
    // and H are the box in pixels, and x0 and y0 its top-left corner.
    int Wimg = 0, Himg = 0, Wav = 0, Hav = 0;
    int W = 0, H = 0, x0 = 0, y0 = 0;

    // Metres to pixels by the box's own scale: with B = 0.4 and W = 200, a length of 0.1 gives 50.
    int Poziomo(real a) const { return R(a * W / B); }
    int Pionowo(real v) const { return R(v * H / h); }
};

TDopasowanie Dopasuj(real B, const char* pole_B, const std::string& tekst_B,
                     const TDanePrzekroju& d, const Canvas& kanwa) {
    TDopasowanie f;
    f.B = static_cast<float>(B);
    f.h = static_cast<float>(Pole(d.h, "h"));
    // The check comes after the float rounding, so a value such as 1e-50 that becomes 0 fails here
    // too, instead of dividing by zero in the scales.
    if (f.B == 0 || f.h == 0) {
        throw TBlad(
            Komunikat(podglad_zerowy_wymiar, {std::string(pole_B), Cytat(tekst_B), Cytat(d.h)}));
    }
    f.Wimg = kanwa.Szerokosc();
    f.Himg = kanwa.Wysokosc();
    f.Wav = f.Wimg - 10;
    f.Hav = f.Himg - 10;
    // Hc is the box height if the box fills the available width. When that is too tall, the height
    // is filled instead. On a 210 × 110 canvas with B = 0.4 and h = 0.6: Hc = 300 > 100, so W =
    // R(66.67) = 67, H = 100, x0 = R(71.5) = 72, y0 = 5.
    const int Hc = R(f.Wav * f.h / f.B);
    const int Wc = R(f.Hav * f.B / f.h);
    if (Hc > f.Hav) {
        f.W = Wc;
        f.H = f.Hav;
    } else {
        f.W = f.Wav;
        f.H = Hc;
    }
    f.x0 = R((static_cast<real>(f.Wimg) - f.W) / 2);
    f.y0 = R((static_cast<real>(f.Himg) - f.H) / 2);
    return f;
}

void Wyczysc(Canvas& k) {
    k.UstawPedzel(kolory::bialy);
    k.WypelnijProstokat(0, 0, k.Szerokosc(), k.Wysokosc());
}

// The axes through (cx, cy), each a little longer than half the picture.
void RysujOsie(Canvas& k, const TDopasowanie& f, int cx, int cy) {
    const int pol_W = R(f.Wav / real{2});
    const int pol_H = R(f.Hav / real{2});
    k.PrzesunDo(cx, cy);
    k.LiniaDo(Suma(cx, pol_W, 5), cy);
    k.Tekst(Suma(cx, pol_W, -5), Suma(cy, 5), "x");
    k.PrzesunDo(cx, cy);
    k.LiniaDo(cx, Suma(cy, -pol_H, -5));
    k.Tekst(Suma(cx, 5), Suma(cy, -pol_H, 5), "y");
}

// Every bar with a positive area as a disc of that area, centred where its
// coordinates put it in the bounding box.
void RysujPrety(Canvas& k, const TDanePrzekroju& d, const TDopasowanie& f) {
    k.UstawPioro(kolory::czarny, 1);
    k.UstawPedzel(kolory::limonkowy);
    // The two scales agree only up to rounding, so the disc radii use their mean.
    const float K = static_cast<float>((f.W / f.B + f.H / f.h) / 2);
    // The clamp keeps the loop inside the bar array; a negative count draws no bars.
    const int n = std::clamp<int32_t>(d.liczba_pretow, 0, max_liczba_pretow);
    for (int i = 0; i < n; ++i) {
        const TWierszPreta& p = d.prety[i];
        const float X = static_cast<float>(PolePreta(p.X, "X", i + 1));
        const float Y = static_cast<float>(PolePreta(p.Y, "Y", i + 1));
        const float A = static_cast<float>(PolePreta(p.pole, "pole", i + 1) / 10000);
        // Written as a negation so that NaN is skipped along with zero and negative areas.
        if (!(A > 0)) continue;
        // X is measured right from the box's centre and Y upward, hence the minus sign: screen y
        // grows downward. A bar at (0, 0) lands at the box's centre.
        const int px = Suma(f.x0, R((f.B / 2 + X) * f.W / f.B));
        const int py = Suma(f.y0, R((f.h / 2 - Y) * f.H / f.h));
        // The radius of a disc of area A, sqrt(A/π), scaled to pixels.
        const int r = R(std::sqrt(A / std::numbers::pi_v<real>) * K);
        k.Elipsa(Suma(px, -int64_t{r}), Suma(py, -int64_t{r}), Suma(px, r), Suma(py, r));
    }
}

// The outline: a move to the first vertex, a line to each further one and
// back to the first, with the black pen of one pixel.
struct TWierzcholek {
    int x, y;
};
// The list must hold at least one vertex; every caller passes four or more.
void RysujObrys(Canvas& k, std::initializer_list<TWierzcholek> w) {
    k.UstawPioro(kolory::czarny, 1);
    k.PrzesunDo(w.begin()->x, w.begin()->y);
    for (auto p = w.begin() + 1; p != w.end(); ++p) k.LiniaDo(p->x, p->y);
    k.LiniaDo(w.begin()->x, w.begin()->y);
}

void RysujZnacznik(Canvas& k, TPozycja znacznik, TJezyk jezyk) {
    k.Tekst(5, 5, Tekst(znacznik, jezyk));
}

}  // namespace

void RysujProstokat(const TDanePrzekroju& d, Canvas& k, TJezyk jezyk) {
    Wyczysc(k);
    const real b = Pole(d.bd1, "bd1");
    const TDopasowanie f = Dopasuj(b, "bd1", d.bd1, d, k);
    RysujObrys(k, {{f.x0, f.y0},
                   {Suma(f.x0, f.W), f.y0},
                   {Suma(f.x0, f.W), Suma(f.y0, f.H)},
                   {f.x0, Suma(f.y0, f.H)}});
    const int cx = Suma(f.x0, R(f.W / real{2}));
    const int cy = Suma(f.y0, R(f.H / real{2}));
    RysujOsie(k, f, cx, cy);
    RysujPrety(k, d, f);
    RysujZnacznik(k, znacznik_prostokata, jezyk);
}

void RysujTeownik(const TDanePrzekroju& d, Canvas& k, TJezyk jezyk) {
    Wyczysc(k);
    const real bd = Pole(d.bd1, "bd1");
    const TDopasowanie f = Dopasuj(bd, "bd1", d.bd1, d, k);
    const real bs = Pole(d.bs, "bs");
    const real t = Pole(d.t1, "t1");
    const int tp = f.Pionowo(t);
    const int s = f.Poziomo(bs);
    // The web's edges, computed in full before rounding.
    const real prawa = static_cast<real>(f.x0) + f.W - (static_cast<real>(f.W) - s) / 2;
    const int xr = R(prawa);
    const int xl = R(prawa - s);
    const int x0 = f.x0, y0 = f.y0, dol = Suma(f.y0, f.H), pod_polka = Suma(f.y0, tp);
    RysujObrys(k, {{x0, y0},
                   {Suma(x0, f.W), y0},
                   {Suma(x0, f.W), pod_polka},
                   {xr, pod_polka},
                   {xr, dol},
                   {xl, dol},
                   {xl, pod_polka},
                   {x0, pod_polka}});
    const int cx = Suma(x0, R(f.W / real{2}));
    const int cy = Suma(y0, R(f.H / real{2}));
    RysujOsie(k, f, cx, cy);
    k.Tekst(Suma(cx, -25), Suma(y0, 5), "bd");
    k.Tekst(Suma(x0, 10), Suma(R(y0 + tp / real{2}), -5), "t");
    RysujPrety(k, d, f);
    RysujZnacznik(k, znacznik_teownika, jezyk);
}

void RysujDwuteownik(const TDanePrzekroju& d, Canvas& k, TJezyk jezyk) {
    Wyczysc(k);
    const real bd1 = Pole(d.bd1, "bd1");
    const real bd2 = Pole(d.bd2, "bd2");
    // The wider flange sets the box, compared before rounding.
    const bool dolna_szersza = bd2 > bd1;
    const TDopasowanie f =
        dolna_szersza ? Dopasuj(bd2, "bd2", d.bd2, d, k) : Dopasuj(bd1, "bd1", d.bd1, d, k);
    const real bs = Pole(d.bs, "bs");
    const real t1 = Pole(d.t1, "t1");
    const real t2 = Pole(d.t2, "t2");
    const int s = f.Poziomo(bs);
    const int tp1 = f.Pionowo(t1);
    const int tp2 = f.Pionowo(t2);
    const int b1 = f.Poziomo(bd1);
    const int b2 = f.Poziomo(bd2);
    // The top flange is centred in the whole picture with its own width, so it is inset when the
    // bottom flange is the wider one.
    const int x1 = R((static_cast<real>(f.Wimg) - b1) / 2);
    // The web's right edge, and the bottom flange centred on the web.
    const real e = static_cast<real>(x1) + b1 - (static_cast<real>(b1) - s) / 2;
    const int yb = Suma(f.y0, f.H, -int64_t{tp2});
    const int xr = R(e);
    const int xl = R(e - s);
    // The bottom flange's right edge lies half its overhang beyond the web: e + (b2 − s)/2.
    const real prawa_dolnej = e + (static_cast<real>(b2) - s) / 2;
    const int br = R(prawa_dolnej);
    const int bl = R(prawa_dolnej - b2);
    const int y0 = f.y0, dol = Suma(f.y0, f.H), pod_polka = Suma(f.y0, tp1);
    RysujObrys(k, {{x1, y0},
                   {Suma(x1, b1), y0},
                   {Suma(x1, b1), pod_polka},
                   {xr, pod_polka},
                   {xr, yb},
                   {br, yb},
                   {br, dol},
                   {bl, dol},
                   {bl, yb},
                   {xl, yb},
                   {xl, pod_polka},
                   {x1, pod_polka}});
    // The vertical axis runs through the middle of the top flange.
    const int cx = Suma(x1, R(b1 / real{2}));
    const int cy = Suma(y0, R(f.H / real{2}));
    RysujOsie(k, f, cx, cy);
    k.Tekst(Suma(cx, -25), Suma(y0, 5), "bd1");
    k.Tekst(Suma(cx, -25), Suma(y0, f.H, -15), "bd2");
    k.Tekst(Suma(x1, 10), Suma(R(y0 + tp1 / real{2}), -5), "t1");
    // x1 + (b1 − b2)/2 is where the bottom flange's left edge falls, because both flanges are
    // centred on the same web.
    k.Tekst(Suma(R(x1 + (static_cast<real>(b1) - b2) / 2), 10),
            Suma(R(static_cast<real>(y0) + f.H - tp2 / real{2}), -5), "t2");
    RysujPrety(k, d, f);
    RysujZnacznik(k, znacznik_dwuteownika, jezyk);
}

// A kind not listed leaves the canvas untouched, not even cleared.
void RysujPrzekroj(const TDanePrzekroju& d, Canvas& k, TJezyk jezyk) {
    switch (d.rodzaj_belki) {
        case prostokat:
            RysujProstokat(d, k, jezyk);
            return;
        case teownik:
            RysujTeownik(d, k, jezyk);
            return;
        case dwuteownik:
            RysujDwuteownik(d, k, jezyk);
            return;
        default:
            return;
    }
}

float WysokoscSrodkaCiezkosci(const TDanePrzekroju& d) {
    // Each field is read with the second argument given here and rounded through float, as the
    // drawing rounds its dimensions.
    const auto wartosc = [](const std::string& tekst, real domyslna) -> real {
        return static_cast<float>(TekstNaRzeczywista(tekst, domyslna));
    };
    const real bd1 = wartosc(d.bd1, 0.4L), bd2 = wartosc(d.bd2, 0.4L), bs = wartosc(d.bs, 0.2L);
    const real h = wartosc(d.h, 0.6L), t1 = wartosc(d.t1, 0.1L), t2 = wartosc(d.t2, 0.1L);
    switch (d.rodzaj_belki) {
        case teownik:
            // With bd1 = 0.4, bs = 0.2, h = 0.6 and t1 = 0.1: (0.2·0.1·0.5/2)/(0.12 + 0.02) =
            // 0.005/0.14 ≈ 0.0357.
            return static_cast<float>(((bd1 - bs) * t1 * (h - t1) / 2) /
                                      (bs * h + (bd1 - bs) * t1));
        case dwuteownik:
            // The top flange's overhang adds to the numerator and the bottom's subtracts, so equal
            // flanges (bd1 = bd2, t1 = t2) give 0.
            return static_cast<float>(
                ((bd1 - bs) * t1 * (h - t1) / 2 - (bd2 - bs) * t2 * (h - t2) / 2) /
                (bs * h + (bd1 - bs) * t1 + (bd2 - bs) * t2));
        default:
            // A rectangle, like any other kind not listed, gives 0.
            return 0;
    }
}

std::string OpisSrodkaCiezkosci(float y_sc, TJezyk jezyk) {
    return Komunikat(opis_y_sc, {FormatujStale(y_sc, 6, 4)}).Tekst(jezyk);
}
