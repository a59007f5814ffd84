#pragma once
// The concrete stress law on eight strains at once, for the fast loop, in
// double arithmetic whose error each law bounds. Where that bound does not
// settle the float (the double lies near the middle between two floats) the
// law marks the lane, and Popraw gives marked lanes the plain law
// NaprezenieBetonu; every other lane already equals it.
//
// The general form takes strains clamped to [0, εc2] (0 gives 0, εc2 gives
// fc, as in the plain law). The pure forms serve runs of cells where every
// state of a pass lies well inside the parabola (r = ε/εc2 ≥ r_czystej, and
// the form's own conditions): there they skip the clamping and the checks the
// general form needs near the neutral axis, or use a cheaper formula.

#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/beton_wektorowo.h"
#include "engine/beton_wektorowo_simd.h"

namespace wektor {

struct TKomorkaPotegi;

// Where a pure form serves: t = 1 − r ≥ t_min in every state, and with
// w_max > 0 the state's own pivot near the meridian's os (the power law's
// separable forms below).
struct TForma {
    double t_min, w_max;
};

// The marked lanes by the plain law.
template <int N>
void Oddaj(const v8f (&eps)[N], const TMaska (&oddaj)[N], v8f (&sigma)[N],
           const TStaleBetonu& beton, float fcd) {
    for (int b = 0; b < N; ++b) {
        for (int l = 0; l < szerokosc; ++l) {
            if (oddaj[b] >> l & 1) sigma[b][l] = NaprezenieBetonu(eps[b][l], beton, fcd);
        }
    }
}

// n = 2: σ = fc·(1 − (1 − ε/εc2)²) = ε·(A − B·ε) with A = 2·fc/εc2 and
// B = fc/εc2², in double: A − B·ε lies in [A/2, A], so nothing cancels, and
// the result is within 2⁻⁵¹ (four roundings; two when εc2 = 2). The plain
// long double form squares a t = 1 − ε/εc2 rounded to 2⁻⁶⁴, so it is within
// 2⁻⁴⁸ for r ≥ 2⁻¹⁶; smaller strains go to the plain law.
struct TPrawoKwadrat {
    // Vectors of states per pass over the cells (four keep the accumulator
    // chains of the plateau busy) and cells per call of the law.
    static constexpr int wektory = 4;
    static constexpr int komorki = 1;
    // The pure form: the formula without clamping or the small-strain check.
    static constexpr double r_czystej = 0x1p-16;
    static constexpr TForma formy[] = {{0, 0}};
    // 2⁻⁴⁷ in units of the last bit of a double.
    static constexpr uint64_t margines = 64;

    struct TDanePrzebiegu {};

    TPrawoKwadrat(const TStaleWektorowe& s, const TKomorkiAktywne*, const TStanyBetonu*,
                  std::vector<TKomorkaPotegi>*)
        : beton(s.beton), fcd(s.fcd) {
        const long double e2 = s.eps_c2;
        A = Rowne<v8d>(static_cast<double>(2.0L * s.fc / e2));
        minus_B = Rowne<v8d>(static_cast<double>(-s.fc / (e2 * e2)));
        maly = Rowne<v8f>(static_cast<float>(s.eps_c2 * r_czystej));
        c2 = Rowne<v8f>(s.eps_c2);
    }

    TDanePrzebiegu DanePrzebiegu(const TStanyBetonu&, int32_t) const { return {}; }

    template <int N>
    ZELVORA_ZAWSZE TMaska operator()(const v8f (&eps)[N], v8f (&sigma)[N]) const {
        return Licz<N, true, false>(eps, sigma, nullptr);
    }

    template <int N>
    void Popraw(const v8f (&eps)[N], v8f (&sigma)[N]) const {
        TMaska oddaj[N];
        v8f w[N];
        Licz<N, true, true>(eps, w, oddaj);
        Oddaj(eps, oddaj, sigma, beton, fcd);
    }

    template <int forma, int B, int W>
    ZELVORA_ZAWSZE TMaska Czysto(const v8f (&eps)[B * W], const TDanePrzebiegu&, int32_t,
                                 v8f (&sigma)[B * W]) const {
        return Licz<B * W, false, false>(eps, sigma, nullptr);
    }

    template <int forma, int B, int W>
    void PoprawCzysto(const v8f (&eps)[B * W], const TDanePrzebiegu&, int32_t,
                      v8f (&sigma)[B * W]) const {
        TMaska oddaj[B * W];
        v8f w[B * W];
        Licz<B * W, false, true>(eps, w, oddaj);
        Oddaj(eps, oddaj, sigma, beton, fcd);
    }

    // The stresses and the lanes for the plain law: all of them together,
    // and with `maski` each vector's too.
    template <int N, bool male, bool maski>
    ZELVORA_ZAWSZE TMaska Licz(const v8f (&eps)[N], v8f (&sigma)[N], TMaska* oddaj) const {
        TMaska ktorekolwiek = 0, pewne = wszystkie;
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            const v8d e = NaDouble(eps[b]);
            const v8d s = Fma(minus_B, e, A) * e;
            if constexpr (male || maski) {
                TMaska m = BliskoSrodka<margines>(s);
                // Clamped lanes give 0 and fc exactly; the others near 0 go
                // to the plain law.
                if constexpr (male) {
                    m = Lub(m & MiedzyZeremA(eps[b], c2), MiedzyZeremA(eps[b], maly));
                }
                if constexpr (maski) oddaj[b] = m;
                ktorekolwiek = Lub(ktorekolwiek, m);
            } else {
                pewne = DalekoOdSrodka<margines>(s, pewne);
            }
            sigma[b] = NaFloat(s);
        }
        return Lub(ktorekolwiek, Poza(pewne));
    }

    TStaleBetonu beton;
    float fcd;
    v8d A, minus_B;
    v8f maly, c2;
};

// Per cell of one meridian, for the separable forms of the power law below,
// in one cache line: a = os − v (exact: both are floats) with its sign
// turned, P = fc·εc2⁻ⁿ·aⁿ and the coefficients A[k − 1] = P·C(n, k)/aᵏ of the
// series of P·(1 + x/a)ⁿ in x (P and A are 0 where a ≤ 0).
struct alignas(64) TKomorkaPotegi {
    double minus_a = 0, P = 0;
    double A[5] = {};
};

// Per vector of states, for the separable forms: cⁿ and 1/c.
struct TStanyPotegi {
    v8d Q = {}, odwr_c = {};
};

// A real exponent n ≥ 1: σ = fc·(1 − tⁿ), t = 1 − r, r = ε/εc2.
//
// The general form evaluates 1 − exp(n·log t) in double.
// log t: t = 2^k·m with m in [1, 2); the top four bits of m pick a centre C
// (the last one 2, so that near t = 1 the k·ln 2 and log C cancel exactly),
// d = (m − C)/C with |d| ≤ 2⁻⁵, and log t = k·ln 2 + log C + log1p(d) with
// log1p as its series to d⁹. The rounding of t = 1 − r is carried along, so
// near t = 1 the result is as exact relative to r as r itself.
// exp: n·log t = K·ln 2/16 + z with |z| ≤ ln 2/32; e^z − 1 as its series to
// z⁷, 2^(K/16) from a table of sixteen held as two doubles each, and
// 1 − 2^(K/16)·e^z = (1 − S) − S·(e^z − 1), where 1 − S is exact.
// Its relative error stays below 2⁻⁴⁷.
//
// The separable forms serve the planes that turn about the εc2 pivot: there
// t = (os − v)·c/εc2 up to the rounding of the plane's values and of ε, so
// tⁿ = aⁿ·cⁿ·εc2⁻ⁿ·(1 + w)ⁿ with a = os − v per cell, c per state, and
// w = x/a with x = (εc2 − ε)/c − a, within 2⁻⁵² of its value (εc2 − ε is
// exact, and so is the difference with a). Where |w| is small (at most
// 2⁻²⁴·r/t from the rounding of ε, the rest from a pivot the rounding of e
// and D moved), (1 + w)ⁿ is a short series: to w² while |w| ≤ 2⁻¹⁶ (the
// narrow form, for t ≥ 2⁻⁷), to w⁵ while |w| ≤ 2⁻⁸ (the wide form, for
// t ≥ 2⁻¹⁵); for 1 ≤ n ≤ 2 the rest is below 2⁻⁵²·⁴ and 2⁻⁵⁴ of it. The cell's
// P and the powers of 1/a are folded into the series' coefficients, so per
// cell and state it is P + x·(A₁ + x·A₂ …) by Horner, without forming w: the
// coefficients are within 2⁻⁵² each and the sum is P·(1 + nw + …) within
// 2⁻⁵²·⁵ of P's. aⁿ comes from Potega within 2⁻⁵⁰ and cⁿ from pow within
// 2⁻⁵², so P·Q·(1 + w)ⁿ is within 2⁻⁴⁹ and, for r ≥ 1/64
// (P·Q = tⁿ/(1 − tⁿ)·σ ≤ 63·σ for n ≥ 1), σ = fc − P·Q·(1 + w)ⁿ within 2⁻⁴³.
//
// The plain long double form is within 2⁻⁴⁷ of the true value for r ≥ 2⁻¹⁶.
// A result of the general form farther than 2⁻⁴⁴ (512 units of its last bit)
// from the middle between two floats, or of the separable forms farther than
// 2⁻⁴² (2048 units), therefore rounds to the plain form's float; the few lanes
// closer to one, or with r < 2⁻¹⁶, are handed to the plain law itself.
struct TPrawoPotega {
    // One vector of states per pass: a pass's states then span half the
    // depths of two, so the band near their neutral axes, where only the
    // general form serves, is half as wide. Eight cells per call let the long
    // chains of different cells overlap.
    static constexpr int wektory = 1;
    static constexpr int komorki = 8;
    static constexpr double r_czystej = 1.0 / 64;
    static constexpr TForma formy[] = {{0x1p-7, 0x1p-16}, {0x1p-15, 0x1p-8}};
    static constexpr uint64_t margines = 512, margines_rozdzielnie = 2048;

    struct TDanePrzebiegu {
        const TKomorkaPotegi* komorki = nullptr;
        TStanyPotegi stany[wektory];
    };

    // With the cells and states of a meridian the separable forms can serve;
    // their per-cell values are written into `bufor`, which must outlive the law.
    TPrawoPotega(const TStaleWektorowe& s, const TKomorkiAktywne* aktywne,
                 const TStanyBetonu* stany, std::vector<TKomorkaPotegi>* bufor);

    TDanePrzebiegu DanePrzebiegu(const TStanyBetonu& st, int32_t pierwszy) const;

    // 1 − tⁿ of N vectors side by side, so that their long chains overlap;
    // only lanes with r in (0, 1) matter.
    template <int N>
    ZELVORA_ZAWSZE void JedenMinusPotega(const v8d (&e)[N], v8d (&f)[N]) const {
        const v8d jeden = Rowne<v8d>(1.0);
        v8d d[N], log_t[N];
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            const v8d r = e[b] * odwr_c2;
            const v8d t = jeden - r;
            const v8d t_reszta = (jeden - t) - r;  // exact; not 0 only for t in (1/2, 1)
            const v8l j = reinterpret_cast<v8l>(t) >> 48;
            const v8d C = Tablica16(j, centrum[0], centrum[1]);
            d[b] = (Mantysa(t) - C + (t_reszta + t_reszta)) *
                   Tablica16(j, odwr_centrum[0], odwr_centrum[1]);
            log_t[b] =
                Fma(Wykladnik(t), Rowne<v8d>(ln2), Tablica16(j, log_centrum[0], log_centrum[1]));
        }
        v8d p[N];
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) p[b] = Rowne<v8d>(1.0 / 9);  // log1p(d)/d to d⁸
        for (const double wsp : szereg_log) {
#pragma GCC unroll 8
            for (int b = 0; b < N; ++b) p[b] = Fma(p[b], d[b], Rowne<v8d>(wsp));
        }
        v8d K[N], z[N];
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            // Bounded below, so that t = 0 (a lane on the plateau) gives 2⁻¹⁴⁴³, not NaN.
            v8d y = n * (log_t[b] + p[b] * d[b]);
            y = y > Rowne<v8d>(-1000.0) ? y : Rowne<v8d>(-1000.0);
            K[b] = Najblizsza(y * Rowne<v8d>(16 / ln2_l));
            z[b] = Fma(-K[b], Rowne<v8d>(ln2_16_hi), y);
            z[b] = Fma(-K[b], Rowne<v8d>(ln2_16_lo), z[b]);
            p[b] = Rowne<v8d>(1.0 / 5040);  // (e^z − 1)/z to z⁶
        }
        for (const double wsp : szereg_exp) {
#pragma GCC unroll 8
            for (int b = 0; b < N; ++b) p[b] = Fma(p[b], z[b], Rowne<v8d>(wsp));
        }
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            const v8d q = p[b] * z[b];
            const v8l i = NaCalkowite(K[b]);
            const v8d skala = Podloga(K[b] * Rowne<v8d>(1.0 / 16));
            const v8d S_hi = Skaluj(Tablica16(i, potega_hi[0], potega_hi[1]), skala);
            const v8d S_lo = Skaluj(Tablica16(i, potega_lo[0], potega_lo[1]), skala);
            f[b] = (jeden - S_hi) - Fma(S_hi, q, S_lo);
        }
    }

    // aⁿ, for 1 ≤ n ≤ 2 and a in [2⁻⁴⁰⁰, 2⁴⁰⁰], within 2⁻⁵⁰ of its value.
    // a = 2^k·m as in the log above; aⁿ = 2^(n·k)·mⁿ with n·k split exactly
    // into hi + lo (fma) and hi into a multiple of 1/16 and a rest f, so that
    // the argument left for exp, (f + lo)·ln 2 + n·log m, is below 1.42 and
    // within 2⁻⁵¹ of its value; exp then as in the general form.
    v8d Potega(v8d a) const;
    ZELVORA_ZAWSZE v8d PotegaWektora(v8d a) const;

    template <int N>
    ZELVORA_ZAWSZE TMaska operator()(const v8f (&eps)[N], v8f (&sigma)[N]) const {
        return Ogolnie<N, false>(eps, sigma, nullptr);
    }

    template <int N>
    void Popraw(const v8f (&eps)[N], v8f (&sigma)[N]) const {
        TMaska oddaj[N];
        v8f w[N];
        Ogolnie<N, true>(eps, w, oddaj);
        Oddaj(eps, oddaj, sigma, beton, fcd);
    }

    template <int N, bool maski>
    ZELVORA_ZAWSZE TMaska Ogolnie(const v8f (&eps)[N], v8f (&wynik)[N], TMaska* oddaj) const {
        const v8d zero = {};
        v8d e[N], f[N];
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) e[b] = NaDouble(eps[b]);
        JedenMinusPotega(e, f);
        TMaska ktorekolwiek = 0;
#pragma GCC unroll 8
        for (int b = 0; b < N; ++b) {
            v8d sigma = f[b] * fc;
            const TMaska m =
                (BliskoSrodka<margines>(sigma) & Mniejsze(zero, e[b]) & Mniejsze(e[b], c2)) |
                MiedzyZeremA(eps[b], maly);
            if constexpr (maski) oddaj[b] = m;
            ktorekolwiek = Lub(ktorekolwiek, m);
            sigma = e[b] >= c2 ? fc : sigma;
            sigma = e[b] > zero ? sigma : zero;
            wynik[b] = NaFloat(sigma);
        }
        return ktorekolwiek;
    }

    // The separable forms (0 narrow, 1 wide) for B cells from `i` whose
    // strains in the W vectors of states all lie where the form serves.
    template <int forma, int B, int W>
    ZELVORA_ZAWSZE TMaska Czysto(const v8f (&eps)[B * W], const TDanePrzebiegu& d, int32_t i,
                                 v8f (&sigma)[B * W]) const {
        return Rozdzielnie<forma, B, W, false>(eps, d, i, sigma, nullptr);
    }

    template <int forma, int B, int W>
    void PoprawCzysto(const v8f (&eps)[B * W], const TDanePrzebiegu& d, int32_t i,
                      v8f (&sigma)[B * W]) const {
        TMaska oddaj[B * W];
        v8f w[B * W];
        Rozdzielnie<forma, B, W, true>(eps, d, i, w, oddaj);
        Oddaj(eps, oddaj, sigma, beton, fcd);
    }

    template <int forma, int B, int W, bool maski>
    ZELVORA_ZAWSZE TMaska Rozdzielnie(const v8f (&eps)[B * W], const TDanePrzebiegu& d, int32_t i,
                                      v8f (&wynik)[B * W], TMaska* oddaj) const {
        static_assert(W == wektory);
        TMaska pewne = wszystkie;
#pragma GCC unroll 8
        for (int b = 0; b < B; ++b) {
            const TKomorkaPotegi& k = d.komorki[i + b];
            const v8d minus_a = Rowne<v8d>(k.minus_a), P = Rowne<v8d>(k.P);
            v8d A[5];
#pragma GCC unroll 5
            for (int j = 0; j < (forma == 0 ? 2 : 5); ++j) A[j] = Rowne<v8d>(k.A[j]);
#pragma GCC unroll 4
            for (int g = 0; g < W; ++g) {
                const v8d e = NaDouble(eps[b * W + g]);
                const v8d x = Fma(c2 - e, d.stany[g].odwr_c, minus_a);
                const v8d h = forma == 0
                                  ? Fma(x, A[1], A[0])
                                  : Fma(Fma(Fma(Fma(x, A[4], A[3]), x, A[2]), x, A[1]), x, A[0]);
                const v8d sigma = Fma(-Fma(x, h, P), d.stany[g].Q, fc);
                if constexpr (maski) {
                    oddaj[b * W + g] = BliskoSrodka<margines_rozdzielnie>(sigma);
                } else {
                    pewne = DalekoOdSrodka<margines_rozdzielnie>(sigma, pewne);
                }
                wynik[b * W + g] = NaFloat(sigma);
            }
        }
        return Poza(pewne);
    }

    static void Ustaw(v8d (&t)[2], int j, double w) {
        t[j / 8][j % 8] = w;
    }

    // The series' coefficients after the first, by Horner.
    static constexpr double szereg_log[] = {-1.0 / 8, 1.0 / 7, -1.0 / 6, 1.0 / 5,
                                            -1.0 / 4, 1.0 / 3, -1.0 / 2, 1.0};
    static constexpr double szereg_exp[] = {1.0 / 720, 1.0 / 120, 1.0 / 24, 1.0 / 6, 1.0 / 2, 1.0};

    static constexpr long double ln2_l = 0.693147180559945309417232121458176568L;
    static constexpr double ln2 = static_cast<double>(ln2_l);
    static constexpr double ln2_16_hi = static_cast<double>(ln2_l / 16);
    static constexpr double ln2_16_lo = static_cast<double>(ln2_l / 16 - ln2_16_hi);

    TStaleBetonu beton;
    float fcd;
    v8d n, odwr_c2, c2, fc;
    v8f maly;
    v8d centrum[2], odwr_centrum[2], log_centrum[2], potega_hi[2], potega_lo[2];
    const TKomorkaPotegi* komorki_potegi = nullptr;
    bool rozdzielne = false;  // the separable forms may serve
};

}  // namespace wektor
