#include "engine/beton_wektorowo.h"

#include <cmath>

#ifdef __FMA__
#include <immintrin.h>
#endif

namespace {

constexpr int szerokosc = 8;  // states per vector
constexpr int wektory = stany_w_grupie / szerokosc;

typedef double v8d __attribute__((vector_size(64)));
typedef float v8f __attribute__((vector_size(32)));

// a·b + c with one rounding, lane by lane.
inline v8f Fma(v8f a, float b, v8f c) {
#ifdef __FMA__
    return reinterpret_cast<v8f>(_mm256_fmadd_ps(reinterpret_cast<__m256>(a), _mm256_set1_ps(b),
                                                 reinterpret_cast<__m256>(c)));
#else
    for (int l = 0; l < szerokosc; ++l) c[l] = std::fma(a[l], b, c[l]);
    return c;
#endif
}

// 1 − tⁿ for a real exponent; only lanes inside the parabola matter.
v8d JedenMinusPotega(v8d t, double n) {
    v8d wynik;
    for (int l = 0; l < szerokosc; ++l) {
        wynik[l] = t[l] <= 0 ? 1.0 : t[l] >= 1 ? 0.0 : 1.0 - std::pow(t[l], n);
    }
    return wynik;
}

// Concrete stress of each lane's strain, rounded to a float.
inline v8f Naprezenie(v8d eps, const TStaleWektorowe& s) {
    const v8d zero = {};
    const v8d r = eps * s.odwr_c2;
    // For n = 2, 1 − (1 − r)² as r·(2 − r): no cancellation near the neutral axis.
    v8d sigma = (s.kwadrat ? r * (2.0 - r) : JedenMinusPotega(1.0 - r, s.n)) * s.fc;
    sigma = eps < zero ? zero : sigma;
    sigma = eps > s.eps_c2 ? zero + s.fc : sigma;
    return __builtin_convertvector(sigma, v8f);
}

void CalkujGrupe(const TKomorkiAktywne& k, const TStanyBetonu& st, const TStaleWektorowe& s,
                 int32_t pierwszy, TSumyBetonu& sumy) {
    v8d e[wektory], c[wektory];
    v8f N[wektory] = {}, Mx[wektory] = {}, My[wektory] = {};
    for (int g = 0; g < wektory; ++g) {
        for (int l = 0; l < szerokosc; ++l) {
            e[g][l] = st.e[pierwszy + g * szerokosc + l];
            c[g][l] = st.c[pierwszy + g * szerokosc + l];
        }
    }
    const size_t n = k.v.size();
    for (size_t i = 0; i < n; ++i) {
        const double v = k.v[i];
        const float x = k.x[i], y = k.y[i];
        for (int g = 0; g < wektory; ++g) {
            // The strain is stored as a float before the stress law reads it.
            const v8f eps = __builtin_convertvector((v - e[g]) * c[g], v8f);
            const v8f sigma = Naprezenie(__builtin_convertvector(eps, v8d), s);
            N[g] = N[g] + sigma;
            Mx[g] = Fma(sigma, x, Mx[g]);
            My[g] = Fma(sigma, y, My[g]);
        }
    }
    for (int g = 0; g < wektory; ++g) {
        for (int l = 0; l < szerokosc; ++l) {
            const int32_t stan = pierwszy + g * szerokosc + l;
            if (stan >= st.liczba) return;
            sumy.N[stan] = N[g][l];
            sumy.Mx[stan] = Mx[g][l];
            sumy.My[stan] = My[g][l];
        }
    }
}

}  // namespace

void CalkujBetonWektorowo(const TKomorkiAktywne& komorki, const TStanyBetonu& stany,
                          const TStaleWektorowe& stale, TSumyBetonu& sumy) {
    sumy.N.assign(stany.liczba, 0.0f);
    sumy.Mx.assign(stany.liczba, 0.0f);
    sumy.My.assign(stany.liczba, 0.0f);
    for (int32_t pierwszy = 0; pierwszy < stany.liczba; pierwszy += stany_w_grupie) {
        CalkujGrupe(komorki, stany, stale, pierwszy, sumy);
    }
}
