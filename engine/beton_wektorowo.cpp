#include "engine/beton_wektorowo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <type_traits>

#include "engine/beton_wektorowo_prawa.h"
#include "engine/beton_wektorowo_simd.h"

using namespace wektor;

void TKomorkiAktywne::ZamknijWiersz(int32_t koniec) {
    if (wiersze.empty()) wiersze.push_back(0);
    const int32_t poczatek = wiersze.back();
    bool rosnie = true, maleje = true;
    for (int32_t i = poczatek + 1; i < koniec; ++i) {
        rosnie = rosnie && v[i - 1] <= v[i];
        maleje = maleje && v[i - 1] >= v[i];
    }
    kierunek.push_back(rosnie ? 1 : maleje ? -1 : 0);
    wiersze.push_back(koniec);
}

TStaleWektorowe StaleWektorowe(const TStaleBetonu& s, float fcd) {
    TStaleWektorowe w;
    w.beton = s;
    w.fcd = fcd;
    w.eps_c2 = s.eps_c2;
    w.fc = 1000.0 * fcd;
    return w;
}

TPrawoPotega::TPrawoPotega(const TStaleWektorowe& s, const TKomorkiAktywne* aktywne,
                           const TStanyBetonu* stany, std::vector<TKomorkaPotegi>* bufor)
    : beton(s.beton), fcd(s.fcd) {
    const long double n_l = s.beton.n;
    n = Rowne<v8d>(static_cast<double>(n_l));
    odwr_c2 = Rowne<v8d>(static_cast<double>(1.0L / s.eps_c2));
    c2 = Rowne<v8d>(static_cast<double>(s.eps_c2));
    fc = Rowne<v8d>(s.fc);
    maly = Rowne<v8f>(static_cast<float>(std::ldexp(static_cast<double>(s.eps_c2), -16)));
    for (int j = 0; j < 16; ++j) {
        const long double C = j == 15 ? 2.0L : 1.0L + (2 * j + 1) / 32.0L;
        Ustaw(centrum, j, static_cast<double>(C));
        Ustaw(odwr_centrum, j, static_cast<double>(1.0L / C));
        Ustaw(log_centrum, j, j == 15 ? ln2 : static_cast<double>(std::log(C)));
        const long double S = std::exp2(j / 16.0L);
        const double S_hi = static_cast<double>(S);
        Ustaw(potega_hi, j, S_hi);
        Ustaw(potega_lo, j, static_cast<double>(S - S_hi));
    }
    // The bounds of the separable forms hold for 1 ≤ n ≤ 2 (the binomial
    // coefficients of (1 + w)ⁿ beyond w² stay below 0.07).
    if (!aktywne || !stany || !bufor || !std::isfinite(stany->os) || !(n_l >= 1 && n_l <= 2)) {
        return;
    }
    // P = fc·εc2⁻ⁿ·aⁿ and the series' coefficients for every cell of the meridian.
    rozdzielne = true;
    const size_t liczba = aktywne->v.size();
    bufor->assign(liczba, TKomorkaPotegi{});
    komorki_potegi = bufor->data();
    // C(n, k) for k = 1 … 5. The coefficients need far less than the double
    // precision they get: the term of Aₖ is below 2⁻⁸ᵏ·P.
    double C[5];
    long double C_l = n_l;
    for (int k = 0; k < 5; ++k) {
        C[k] = static_cast<double>(C_l);
        C_l = C_l * (n_l - (k + 1)) / (k + 2);
    }
    const double K = static_cast<double>(s.fc / std::pow(static_cast<long double>(s.eps_c2), n_l));
    // Four vectors of cells at a time, so that the long chains of the power
    // overlap.
    constexpr size_t naraz = 4 * szerokosc;
    for (size_t i = 0; i < liczba; i += naraz) {
        const size_t ile = std::min(naraz, liczba - i);
        double a[naraz];
        for (size_t l = 0; l < naraz; ++l) {
            a[l] = l < ile ? static_cast<double>(stany->os) - static_cast<double>(aktywne->v[i + l])
                           : 1.0;
        }
        double P[naraz], odwr_a[naraz];
        for (size_t b = 0; b < naraz; b += szerokosc) {
            v8d x;
            std::memcpy(&x, a + b, sizeof x);
            const v8d p = Rowne<v8d>(K) * PotegaWektora(x), o = Rowne<v8d>(1.0) / x;
            std::memcpy(P + b, &p, sizeof p);
            std::memcpy(odwr_a + b, &o, sizeof o);
        }
        for (size_t l = 0; l < ile; ++l) {
            TKomorkaPotegi& k = (*bufor)[i + l];
            k.minus_a = -a[l];
            if (!(a[l] > 0)) continue;
            const bool w_zakresie = a[l] >= 0x1p-400 && a[l] <= 0x1p400;
            k.P = w_zakresie ? P[l] : K * std::pow(a[l], static_cast<double>(s.beton.n));
            double A = k.P;
            for (int j = 0; j < 5; ++j) {
                A *= odwr_a[l];
                k.A[j] = A * C[j];
            }
        }
    }
}

v8d TPrawoPotega::Potega(v8d a) const {
    return PotegaWektora(a);
}

v8d TPrawoPotega::PotegaWektora(v8d a) const {
    // log m = log C + log1p(d): d within 2⁻⁵² of itself and below 2⁻⁵, log C
    // within 2⁻⁵⁴, so log m within 2⁻⁵³ and n·log m within 3·2⁻⁵³.
    const v8l j = reinterpret_cast<v8l>(a) >> 48;
    const v8d d = (Mantysa(a) - Tablica16(j, centrum[0], centrum[1])) *
                  Tablica16(j, odwr_centrum[0], odwr_centrum[1]);
    v8d p = Rowne<v8d>(1.0 / 9);
    for (const double wsp : szereg_log) p = Fma(p, d, Rowne<v8d>(wsp));
    const v8d log_m = Fma(p, d, Tablica16(j, log_centrum[0], log_centrum[1]));
    // n·k = hi + lo exactly; hi = I/16 + f exactly, |f| ≤ 1/32.
    const v8d k = Wykladnik(a);
    const v8d hi = n * k;
    const v8d lo = Fma(n, k, -hi);
    const v8d I = Najblizsza(hi * Rowne<v8d>(16.0));
    const v8d f = hi - I * Rowne<v8d>(1.0 / 16);
    // The argument, below 1.42, with one more rounding: within 2⁻⁵¹.
    const v8d y = Fma(f + lo, Rowne<v8d>(ln2), n * log_m);
    const v8d K = Najblizsza(y * Rowne<v8d>(16 / ln2_l));
    v8d z = Fma(-K, Rowne<v8d>(ln2_16_hi), y);
    z = Fma(-K, Rowne<v8d>(ln2_16_lo), z);
    p = Rowne<v8d>(1.0 / 5040);
    for (const double wsp : szereg_exp) p = Fma(p, z, Rowne<v8d>(wsp));
    // 2^((I + K)/16)·e^z, the table's entry held as two doubles.
    const v8d wykladnik = I + K;
    const v8l i = NaCalkowite(wykladnik);
    const v8d S_hi = Tablica16(i, potega_hi[0], potega_hi[1]);
    const v8d S_lo = Tablica16(i, potega_lo[0], potega_lo[1]);
    return Skaluj(S_hi + Fma(S_hi, p * z, S_lo), Podloga(wykladnik * Rowne<v8d>(1.0 / 16)));
}

TPrawoPotega::TDanePrzebiegu TPrawoPotega::DanePrzebiegu(const TStanyBetonu& st,
                                                         int32_t pierwszy) const {
    TDanePrzebiegu d;
    d.komorki = komorki_potegi;
    const int32_t ostatni = std::min(pierwszy + wektory * szerokosc, st.liczba);
    for (int32_t i = pierwszy; i < ostatni; ++i) {
        TStanyPotegi& sp = d.stany[(i - pierwszy) / szerokosc];
        const int l = (i - pierwszy) % szerokosc;
        sp.Q[l] = std::pow(st.c[i], static_cast<double>(beton.n));
        sp.odwr_c[l] = 1 / st.c[i];
    }
    return d;
}

namespace {

// Units of the last bit of a double strain within which the float it rounds
// to is in doubt.
constexpr uint64_t margines_odksztalcenia = 8;

// The strain the loop forms at v: the same double operations, one lane.
double OdksztalcenieD(double e, double c, float v) {
    return (static_cast<double>(v) - e) * c;
}

// Floats in their order as integers, −0 and +0 together.
int32_t Klucz(float a) {
    const int32_t b = std::bit_cast<int32_t>(a);
    return b < 0 ? -(b & 0x7fffffff) : b;
}

float ZKlucza(int32_t k) {
    return std::bit_cast<float>(
        k < 0 ? static_cast<int32_t>(0x80000000u | static_cast<uint32_t>(-k)) : k);
}

// The least float v at which the strain of a state, rounded to a float as the
// loop rounds it, exceeds `granica`, found near `szacunek`: +inf when no
// finite v does, −inf when every one does. The strain never falls as v rises
// (c > 0), so a search over the floats in their order finds the boundary.
float PierwszeV(double e, double c, float granica, double szacunek) {
    constexpr int32_t najmniejszy = -0x7f7fffff, najwiekszy = 0x7f7fffff;
    auto powyzej = [&](int32_t k) {
        return static_cast<float>(OdksztalcenieD(e, c, ZKlucza(k))) > granica;
    };
    const float s = static_cast<float>(std::clamp(szacunek, -3.0e38, 3.0e38));
    int32_t nie = Klucz(s), tak = nie;  // powyzej(nie) is false, powyzej(tak) true
    int64_t krok = 1;
    if (powyzej(tak)) {
        while (true) {
            nie = static_cast<int32_t>(std::max<int64_t>(najmniejszy, int64_t{tak} - krok));
            krok *= 2;
            if (!powyzej(nie)) break;
            if (nie == najmniejszy) return -std::numeric_limits<float>::infinity();
            tak = nie;
        }
    } else {
        while (true) {
            tak = static_cast<int32_t>(std::min<int64_t>(najwiekszy, int64_t{nie} + krok));
            krok *= 2;
            if (powyzej(tak)) break;
            if (tak == najwiekszy) return std::numeric_limits<float>::infinity();
            nie = tak;
        }
    }
    while (tak - nie > 1) {
        const int32_t srodek = static_cast<int32_t>((int64_t{nie} + tak) / 2);
        (powyzej(srodek) ? tak : nie) = srodek;
    }
    return ZKlucza(tak);
}

// The runs of one pass, as bounds in v: v < od_sciskania gives σ = 0 in every
// state of the pass, v ≥ od_plateau gives σ = fc in every one; in
// [czyste[f], czyste[f + 1]) every state lies where the law's pure form f
// serves (the runs of a law's pure forms follow one another).
constexpr int najwiecej_form = 2;

struct TGranice {
    float od_sciskania = -std::numeric_limits<float>::infinity();
    float od_plateau = std::numeric_limits<float>::infinity();
    float czyste[najwiecej_form + 1] = {};
};

// Without a rising strain the runs do not exist: every cell is evaluated.
bool Rosnace(const TStanyBetonu& st, int32_t i) {
    const double e = st.e[i], c = st.c[i];
    return c > 0 && std::isfinite(c) && std::isfinite(e);
}

// v_max: the largest v of the meridian's cells, where each state's strain is
// the largest.
template <class TPrawo>
TGranice GranicePrzebiegu(const TStanyBetonu& st, const TStaleWektorowe& s, float v_max,
                          int32_t pierwszy, int32_t ostatni, bool czyste) {
    constexpr float nieskonczonosc = std::numeric_limits<float>::infinity();
    constexpr int formy = std::size(TPrawo::formy);
    TGranice g;
    std::fill(std::begin(g.czyste), std::end(g.czyste), nieskonczonosc);
    float sciskanie = nieskonczonosc, plateau = -nieskonczonosc;
    float od = -nieskonczonosc, do_[formy];
    std::fill(do_, do_ + formy, nieskonczonosc);
    const float r_min = static_cast<float>(s.eps_c2 * TPrawo::r_czystej);
    long double przesuniecie = 0;
    float eps_max = -nieskonczonosc;
    for (int32_t i = pierwszy; i < ostatni; ++i) {
        if (!Rosnace(st, i)) return g;
        const double e = st.e[i], c = st.c[i];
        sciskanie = std::min(sciskanie, PierwszeV(e, c, 0.0f, e));
        plateau = std::max(plateau, PierwszeV(e, c, s.eps_c2, e + s.eps_c2 / c));
        if (!czyste) continue;
        od = std::max(od, PierwszeV(e, c, r_min, e + r_min / c));
        for (int f = 0; f < formy; ++f) {
            const float t_min = static_cast<float>(s.eps_c2 * (1 - TPrawo::formy[f].t_min));
            do_[f] = std::min(do_[f], PierwszeV(e, c, t_min, e + t_min / c));
        }
        eps_max = std::max(eps_max, static_cast<float>(OdksztalcenieD(e, c, v_max)));
        // The state's own pivot, where its t vanishes, against the meridian's.
        przesuniecie =
            std::max(przesuniecie, std::fabs(e + s.eps_c2 / static_cast<long double>(c) - st.os));
    }
    g.od_sciskania = sciskanie;
    g.od_plateau = plateau;
    if (!czyste) return g;
    // No cell of the meridian has a smaller t in any state of the pass (where
    // the top strain stays below εc2, a form's own t_min may be far smaller).
    const long double t_przebiegu = 1 - eps_max / static_cast<long double>(s.eps_c2);
    for (int f = 0; f < formy; ++f) {
        const TForma forma = TPrawo::formy[f];
        if (forma.w_max > 0) {
            // |w| ≤ przesuniecie/a + 2⁻²⁴/t ≤ w_max needs a = os − v beyond:
            const long double t = std::max<long double>(forma.t_min, t_przebiegu);
            const long double do_osi = st.os - przesuniecie / (forma.w_max - 0x1p-24L / t);
            float do_osi_f = static_cast<float>(do_osi);
            if (!(do_osi_f <= do_osi)) do_osi_f = std::nextafter(do_osi_f, -nieskonczonosc);
            do_[f] = std::min(do_[f], do_osi_f);
        }
        if (!(do_[f] >= od)) do_[f] = od;  // an empty run (also for NaN)
    }
    g.czyste[0] = od;
    for (int f = 0; f < formy; ++f) g.czyste[f + 1] = std::max(g.czyste[f], do_[f]);
    return g;
}

template <int wektory>
struct TAkumulatory {
    v8f N[wektory] = {}, Mx[wektory] = {}, My[wektory] = {};

    ZELVORA_ZAWSZE void Dodaj(int g, v8f sigma, float x, float y) {
        N[g] = N[g] + sigma;
        Mx[g] = Fma(sigma, Rowne<v8f>(x), Mx[g]);
        My[g] = Fma(sigma, Rowne<v8f>(y), My[g]);
    }
};

// What every pass of a meridian reads besides the cells and states.
struct TMeridian {
    // The cells' v are copied into `bufor`, which must outlive this.
    TMeridian(const TKomorkiAktywne& k, std::vector<double>& bufor)
        : v_max(k.v.empty() ? 0.0f : *std::max_element(k.v.begin(), k.v.end())) {
        bufor.assign(k.v.begin(), k.v.end());
        v = bufor.data();
    }
    const double* v = nullptr;  // the cells' v, exact as doubles
    float v_max;                // the largest v, where every state's strain is largest
};

// The large blocks of a meridian's integration, which each thread keeps for
// its next meridian. Taken anew for every meridian, the blocks the workers
// freed stayed with the allocator's per-thread heaps, and a 1000 × 1000 mesh
// of high-strength concrete grew past a gigabyte; kept, each thread holds one
// working set.
struct TBufory {
    std::vector<double> v;
    std::vector<TKomorkaPotegi> potegi;
};

TBufory& BuforyWatku() {
    thread_local TBufory bufory;
    return bufory;
}

// What one pass over the cells reads besides the cells.
template <class TPrawo>
struct TPrzebieg {
    static constexpr int wektory = TPrawo::wektory;
    TPrzebieg(const TKomorkiAktywne& k_, const TStanyBetonu& st_, const TStaleWektorowe& s_,
              const TPrawo& prawo_, int32_t pierwszy_)
        : k(k_), st(st_), s(s_), prawo(prawo_), pierwszy(pierwszy_) {}
    const TKomorkiAktywne& k;
    const TStanyBetonu& st;
    const TStaleWektorowe& s;
    const TPrawo& prawo;
    int32_t pierwszy;
    const double* v = nullptr;  // the cells' v as doubles
    v8d e[wektory] = {}, c[wektory] = {}, minus_c[wektory] = {};
    v8f eps_c2 = {}, fc = {};
    typename TPrawo::TDanePrzebiegu dane;
};

// The strains of B cells from i, stored as floats before the law reads them.
// The double product is within 3 units of its last bit of the exact strain,
// the plain long double form far nearer, so their floats agree unless the
// strain lies near the middle between two floats; exact ties do occur with
// round section data. The lanes within 8 units of a middle are marked.
template <int B, class TPrawo>
ZELVORA_ZAWSZE TMaska Odksztalcenia(const TPrzebieg<TPrawo>& p, int32_t i,
                                    v8f (&eps)[B * TPrawo::wektory]) {
    constexpr int wektory = TPrawo::wektory;
    TMaska pewne = wszystkie;
#pragma GCC unroll 16
    for (int b = 0; b < B; ++b) {
        // (e − v)·(−c) is (v − e)·c to the bit, and reads v as a broadcast
        // operand of the subtraction.
        const v8d v = Rowne<v8d>(p.v[i + b]);
#pragma GCC unroll 4
        for (int g = 0; g < wektory; ++g) {
            const v8d e = (p.e[g] - v) * p.minus_c[g];
            pewne = DalekoOdSrodka<margines_odksztalcenia>(e, pewne);
            eps[b * wektory + g] = NaFloat(e);
        }
    }
    return Poza(pewne);
}

template <int B, class TPrawo>
ZELVORA_ZAWSZE void Dodaj(const TPrzebieg<TPrawo>& p, int32_t i,
                          const v8f (&sigma)[B * TPrawo::wektory],
                          TAkumulatory<TPrawo::wektory>& a) {
    constexpr int wektory = TPrawo::wektory;
#pragma GCC unroll 16
    for (int b = 0; b < B; ++b) {
#pragma GCC unroll 4
        for (int g = 0; g < wektory; ++g)
            a.Dodaj(g, sigma[b * wektory + g], p.k.x[i + b], p.k.y[i + b]);
    }
}

template <int N>
struct TWektory {
    v8f w[N];
};

// A batch with some lane in doubt: the lanes the law marks by the plain law,
// then the lanes whose strain is in doubt by the plain strain and law.
// Seldom taken; by value, so that the batch stays in registers otherwise.
template <int forma, int B, class TPrawo, int N = B* TPrawo::wektory>
__attribute__((noinline)) TWektory<N> Popraw(const TPrzebieg<TPrawo>& p, int32_t i, TWektory<N> eps,
                                             TWektory<N> sigma) {
    constexpr int wektory = TPrawo::wektory;
    if constexpr (forma < 0) {
        p.prawo.Popraw(eps.w, sigma.w);
    } else {
        p.prawo.template PoprawCzysto<forma, B, wektory>(eps.w, p.dane, i, sigma.w);
    }
    for (int b = 0; b < B; ++b) {
        const float v = p.k.v[i + b];
        for (int g = 0; g < wektory; ++g) {
            for (int l = 0; l < szerokosc; ++l) {
                const int32_t stan = p.pierwszy + g * szerokosc + l;
                if (stan >= p.st.liczba) continue;
                const double e = OdksztalcenieD(p.e[g][l], p.c[g][l], v);
                if (!BliskoSrodka(e, margines_odksztalcenia)) continue;
                const float eps_zwykle = Odksztalcenie(p.st.plaszczyzny[stan], p.s.beton, v);
                sigma.w[b * wektory + g][l] = NaprezenieBetonu(eps_zwykle, p.s.beton, p.s.fcd);
            }
        }
    }
    return sigma;
}

// B cells from i by the general form (forma −1), the strains clamped to
// [0, εc2], or by pure form `forma`.
template <int forma, int B, class TPrawo>
ZELVORA_ZAWSZE void Komorki(const TPrzebieg<TPrawo>& p, int32_t i,
                            TAkumulatory<TPrawo::wektory>& a) {
    constexpr int W = TPrawo::wektory;
    TWektory<B * W> eps, sigma;
    TMaska watpliwe = Odksztalcenia<B>(p, i, eps.w);
    if constexpr (forma < 0) {
        const v8f zero = {};
#pragma GCC unroll 16
        for (v8f& x : eps.w) {
            x = x > zero ? x : zero;
            x = x < p.eps_c2 ? x : p.eps_c2;
        }
        watpliwe = Lub(watpliwe, p.prawo(eps.w, sigma.w));
    } else {
        watpliwe = Lub(watpliwe, p.prawo.template Czysto<forma, B, W>(eps.w, p.dane, i, sigma.w));
    }
    if (__builtin_expect(watpliwe != 0, 0)) sigma = Popraw<forma, B>(p, i, eps, sigma);
    Dodaj<B>(p, i, sigma.w, a);
}

template <int forma, class TPrawo>
void CalkujKomorki(const TPrzebieg<TPrawo>& p, int32_t od, int32_t do_,
                   TAkumulatory<TPrawo::wektory>& sumy) {
    if (od >= do_) return;
    // A copy the compiler can hold in registers: the cell arrays might alias it.
    TAkumulatory<TPrawo::wektory> a = sumy;
    constexpr int B = TPrawo::komorki;
    int32_t i = od;
    for (; i + B <= do_; i += B) Komorki<forma, B>(p, i, a);
    for (; i < do_; ++i) Komorki<forma, 1>(p, i, a);
    sumy = a;
}

// Cells every state of the pass has on the plateau.
template <class TPrawo>
void CalkujPlateau(const TPrzebieg<TPrawo>& p, int32_t od, int32_t do_,
                   TAkumulatory<TPrawo::wektory>& sumy) {
    if (od >= do_) return;
    TAkumulatory<TPrawo::wektory> a = sumy;
    for (int32_t i = od; i < do_; ++i) {
        const float x = p.k.x[i], y = p.k.y[i];
#pragma GCC unroll 4
        for (int g = 0; g < TPrawo::wektory; ++g) a.Dodaj(g, p.fc, x, y);
    }
    sumy = a;
}

template <int f, class TPrawo>
void CalkujCzyste(const TPrzebieg<TPrawo>& p, const int32_t (&granice)[najwiecej_form + 1],
                  bool rosnie, TAkumulatory<TPrawo::wektory>& a) {
    if constexpr (f < static_cast<int>(std::size(TPrawo::formy))) {
        if (rosnie) {
            CalkujKomorki<f>(p, granice[f], granice[f + 1], a);
            CalkujCzyste<f + 1>(p, granice, rosnie, a);
        } else {
            CalkujCzyste<f + 1>(p, granice, rosnie, a);
            CalkujKomorki<f>(p, granice[f + 1], granice[f], a);
        }
    }
}

// In a row [poczatek, koniec) along which v rises (or falls), the first
// cell with v ≥ prog (v < prog).
inline __attribute__((always_inline)) int32_t Granica(const float* v, int32_t poczatek,
                                                      int32_t koniec, bool rosnie, float prog) {
    const auto przed = [&](float w) { return rosnie ? w < prog : w >= prog; };
    if (!przed(v[poczatek])) return poczatek;
    if (przed(v[koniec - 1])) return koniec;
    return static_cast<int32_t>(std::partition_point(v + poczatek + 1, v + koniec - 1, przed) - v);
}

// A row whose v rises (or falls) and that spans several runs: they come in
// the order of rising v: none compressed, some (general form), all inside
// the parabola (pure forms), some again, all on the plateau; along a falling
// row in the opposite order.
template <class TPrawo>
void CalkujWiersz(const TPrzebieg<TPrawo>& p, const TGranice& gr, int32_t poczatek, int32_t koniec,
                  bool rosnie, TAkumulatory<TPrawo::wektory>& a) {
    constexpr int formy = std::size(TPrawo::formy);
    const float* const v = p.k.v.data();
    auto granica = [&](float prog) { return Granica(v, poczatek, koniec, rosnie, prog); };
    const int32_t sciskane = granica(gr.od_sciskania), plateau = granica(gr.od_plateau);
    int32_t czyste_g[najwiecej_form + 1];
    int32_t poprzednia = sciskane;
    for (int f = 0; f <= formy; ++f) {
        const int32_t g = granica(gr.czyste[f]);
        poprzednia = czyste_g[f] =
            rosnie ? std::clamp(g, poprzednia, plateau) : std::clamp(g, plateau, poprzednia);
    }
    if (rosnie) {
        CalkujKomorki<-1>(p, sciskane, czyste_g[0], a);
        CalkujCzyste<0>(p, czyste_g, rosnie, a);
        CalkujKomorki<-1>(p, czyste_g[formy], plateau, a);
        CalkujPlateau(p, plateau, koniec, a);
    } else {
        CalkujPlateau(p, poczatek, plateau, a);
        CalkujKomorki<-1>(p, plateau, czyste_g[formy], a);
        CalkujCzyste<0>(p, czyste_g, rosnie, a);
        CalkujKomorki<-1>(p, czyste_g[0], sciskane, a);
    }
}

// What a whole row with v from lo to hi is in a pass: in tension, one run
// (of the general form, pure form f, or the plateau, numbered as the forms),
// or several.
constexpr int w_rozciaganiu = -3, kilka = -2, ogolnie = -1;

template <class TPrawo>
int Rodzaj(const TGranice& gr, float lo, float hi) {
    constexpr int formy = std::size(TPrawo::formy), plateau = formy;
    if (hi < gr.od_sciskania) return w_rozciaganiu;
    if (lo >= gr.od_plateau) return plateau;
    if (!(lo >= gr.od_sciskania && hi < gr.od_plateau)) return kilka;
    if (hi < gr.czyste[0] || lo >= gr.czyste[formy]) return ogolnie;
    for (int f = 0; f < formy; ++f) {
        if (lo >= gr.czyste[f] && hi < gr.czyste[f + 1]) return f;
    }
    return kilka;
}

// Cells [od, do_) of one run of kind `rodzaj`, from the general form (f = −1) up.
template <int f, class TPrawo>
void CalkujRodzaj(const TPrzebieg<TPrawo>& p, int rodzaj, int32_t od, int32_t do_,
                  TAkumulatory<TPrawo::wektory>& a) {
    if constexpr (f == static_cast<int>(std::size(TPrawo::formy))) {
        CalkujPlateau(p, od, do_, a);
    } else if (rodzaj == f) {
        CalkujKomorki<f>(p, od, do_, a);
    } else {
        CalkujRodzaj<f + 1>(p, rodzaj, od, do_, a);
    }
}

// One pass over the cells for TPrawo::wektory vectors of states from `pierwszy`.
template <class TPrawo>
void CalkujPrzebieg(const TKomorkiAktywne& k, const TMeridian& m, const TStanyBetonu& st,
                    const TStaleWektorowe& s, const TPrawo& prawo, bool czyste, int32_t pierwszy,
                    TSumyBetonu& sumy) {
    constexpr int wektory = TPrawo::wektory;
    TPrzebieg<TPrawo> p(k, st, s, prawo, pierwszy);
    for (int g = 0; g < wektory; ++g) {
        for (int l = 0; l < szerokosc; ++l) {
            p.e[g][l] = st.e[pierwszy + g * szerokosc + l];
            p.c[g][l] = st.c[pierwszy + g * szerokosc + l];
        }
        p.minus_c[g] = -p.c[g];
    }
    p.v = m.v;
    p.eps_c2 = Rowne<v8f>(s.eps_c2);
    p.fc = Rowne<v8f>(static_cast<float>(s.fc));
    const int32_t ostatni = std::min(pierwszy + wektory * szerokosc, st.liczba);
    const TGranice gr = GranicePrzebiegu<TPrawo>(st, s, m.v_max, pierwszy, ostatni, czyste);
    if (czyste) p.dane = prawo.DanePrzebiegu(st, pierwszy);
    TAkumulatory<wektory> a;
    const float* const v = k.v.data();
    // Consecutive rows wholly in one run are taken as one run of cells: the
    // cells are still added in their order.
    int czeka = w_rozciaganiu;
    int32_t od = 0, do_ = 0;
    auto dodaj_czekajace = [&] {
        if (czeka != w_rozciaganiu) CalkujRodzaj<ogolnie>(p, czeka, od, do_, a);
        czeka = w_rozciaganiu;
    };
    for (size_t r = 0; r + 1 < k.wiersze.size(); ++r) {
        const int32_t poczatek = k.wiersze[r], koniec = k.wiersze[r + 1];
        if (poczatek == koniec) continue;
        const int8_t kierunek = k.kierunek[r];
        const float pierwsze = v[poczatek], ostatnie = v[koniec - 1];
        const int rodzaj = kierunek == 0  ? ogolnie
                           : kierunek > 0 ? Rodzaj<TPrawo>(gr, pierwsze, ostatnie)
                                          : Rodzaj<TPrawo>(gr, ostatnie, pierwsze);
        if (rodzaj == w_rozciaganiu) continue;
        if (rodzaj == czeka && poczatek == do_) {
            do_ = koniec;
            continue;
        }
        dodaj_czekajace();
        if (rodzaj == kilka) {
            CalkujWiersz(p, gr, poczatek, koniec, kierunek > 0, a);
        } else {
            czeka = rodzaj;
            od = poczatek;
            do_ = koniec;
        }
    }
    dodaj_czekajace();
    for (int g = 0; g < wektory; ++g) {
        for (int l = 0; l < szerokosc; ++l) {
            const int32_t stan = pierwszy + g * szerokosc + l;
            if (stan >= st.liczba) return;
            sumy.N[stan] = a.N[g][l];
            sumy.Mx[stan] = a.Mx[g][l];
            sumy.My[stan] = a.My[g][l];
        }
    }
}

// The vector power law holds its error bound for n ≥ 1; any other exponent
// goes through the plain law lane by lane.
struct TPrawoZwykle {
    static constexpr int wektory = 1;
    static constexpr int komorki = 1;
    static constexpr double r_czystej = 1;
    static constexpr TForma formy[] = {{0, 0}};
    struct TDanePrzebiegu {};

    TPrawoZwykle(const TStaleWektorowe& s, const TKomorkiAktywne*, const TStanyBetonu*,
                 std::vector<TKomorkaPotegi>*)
        : beton(s.beton), fcd(s.fcd) {}
    TDanePrzebiegu DanePrzebiegu(const TStanyBetonu&, int32_t) const { return {}; }

    template <int N>
    TMaska operator()(const v8f (&eps)[N], v8f (&sigma)[N]) const {
        for (int b = 0; b < N; ++b) {
            for (int l = 0; l < szerokosc; ++l)
                sigma[b][l] = NaprezenieBetonu(eps[b][l], beton, fcd);
        }
        return 0;
    }
    template <int N>
    void Popraw(const v8f (&)[N], v8f (&)[N]) const {}
    template <int forma, int B, int W>
    TMaska Czysto(const v8f (&eps)[B * W], const TDanePrzebiegu&, int32_t,
                  v8f (&sigma)[B * W]) const {
        return (*this)(eps, sigma);
    }
    template <int forma, int B, int W>
    void PoprawCzysto(const v8f (&)[B * W], const TDanePrzebiegu&, int32_t, v8f (&)[B * W]) const {}

    TStaleBetonu beton;
    float fcd;
};

template <class TFunkcja>
void ZPrawem(const TStaleWektorowe& s, const TKomorkiAktywne* k, const TStanyBetonu* st,
             std::vector<TKomorkaPotegi>* bufor, TFunkcja&& f) {
    if (s.beton.kwadrat) {
        f(TPrawoKwadrat(s, k, st, bufor));
    } else if (s.beton.n >= 1) {
        f(TPrawoPotega(s, k, st, bufor));
    } else {
        f(TPrawoZwykle(s, k, st, bufor));
    }
}

}  // namespace

void CalkujBetonWektorowo(const TKomorkiAktywne& komorki, const TStanyBetonu& stany,
                          const TStaleWektorowe& stale, TSumyBetonu& sumy) {
    sumy.N.assign(stany.liczba, 0.0f);
    sumy.Mx.assign(stany.liczba, 0.0f);
    sumy.My.assign(stany.liczba, 0.0f);
    TBufory& bufory = BuforyWatku();
    ZPrawem(stale, &komorki, &stany, &bufory.potegi, [&](const auto& prawo) {
        using TPrawo = std::remove_cvref_t<decltype(prawo)>;
        constexpr int32_t krok = TPrawo::wektory * szerokosc;
        static_assert(stany_w_grupie % krok == 0);
        bool czyste = !std::is_same_v<TPrawo, TPrawoZwykle>;
        if constexpr (std::is_same_v<TPrawo, TPrawoPotega>) czyste = prawo.rozdzielne;
        const TMeridian m(komorki, bufory.v);
        for (int32_t pierwszy = 0; pierwszy < stany.liczba; pierwszy += krok) {
            CalkujPrzebieg(komorki, m, stany, stale, prawo, czyste, pierwszy, sumy);
        }
    });
}

void NaprezeniaWektorowo(const std::vector<float>& eps, const TStaleWektorowe& stale,
                         std::vector<float>& sigma) {
    sigma.resize(eps.size());
    ZPrawem(stale, nullptr, nullptr, nullptr, [&](const auto& prawo) {
        const v8f zero = {}, c2 = Rowne<v8f>(stale.eps_c2);
        for (size_t i = 0; i < eps.size(); i += szerokosc) {
            v8f e = {};
            const size_t ile = std::min<size_t>(szerokosc, eps.size() - i);
            for (size_t l = 0; l < ile; ++l) e[l] = eps[i + l];
            e = e > zero ? e : zero;
            const v8f we[1] = {e < c2 ? e : c2};
            v8f s[1];
            if (prawo(we, s)) prawo.Popraw(we, s);
            for (size_t l = 0; l < ile; ++l) sigma[i + l] = s[0][l];
        }
    });
}
