#pragma once
// Vectors of eight lanes for the fast concrete loop and the few operations on
// them that plain vector arithmetic does not give: one-rounding multiply-add,
// conversions, table lookup, exponent and mantissa, sets of lanes. With
// AVX-512 each is one instruction; without it the same results come lane by
// lane.

#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#ifdef __AVX512F__
#include <immintrin.h>
#endif

// Built without AVX-512 the vectors still work, lane by lane; they are passed
// only between inline functions of the loop, so the calling convention GCC
// warns about never matters.
#pragma GCC diagnostic ignored "-Wpsabi"

namespace wektor {

constexpr int szerokosc = 8;

typedef double v8d __attribute__((vector_size(64)));
typedef float v8f __attribute__((vector_size(32)));
typedef int64_t v8l __attribute__((vector_size(64)));
typedef uint64_t v8u __attribute__((vector_size(64)));

#define ZELVORA_ZAWSZE inline __attribute__((always_inline))

#ifdef __AVX512F__
// Every lane; the zero-masked forms of the intrinsics name no undefined source.
constexpr __mmask8 pelna = 0xff;
#endif

// Every lane a.
template <class V, class S>
ZELVORA_ZAWSZE V Rowne(S a) {
    static_assert(szerokosc == 8);
    using E = std::remove_cvref_t<decltype(V{}[0])>;
    const E b = static_cast<E>(a);
    return V{b, b, b, b, b, b, b, b};
}

ZELVORA_ZAWSZE v8d NaDouble(v8f a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_maskz_cvtps_pd(pelna, reinterpret_cast<__m256>(a)));
#else
    return __builtin_convertvector(a, v8d);
#endif
}

ZELVORA_ZAWSZE v8f NaFloat(v8d a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8f>(_mm512_maskz_cvtpd_ps(pelna, reinterpret_cast<__m512d>(a)));
#else
    return __builtin_convertvector(a, v8f);
#endif
}

// a·b + c with one rounding.
ZELVORA_ZAWSZE v8d Fma(v8d a, v8d b, v8d c) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_fmadd_pd(
        reinterpret_cast<__m512d>(a), reinterpret_cast<__m512d>(b), reinterpret_cast<__m512d>(c)));
#else
    for (int l = 0; l < szerokosc; ++l) c[l] = std::fma(a[l], b[l], c[l]);
    return c;
#endif
}

ZELVORA_ZAWSZE v8f Fma(v8f a, v8f b, v8f c) {
#if defined(__AVX512F__) || defined(__FMA__)
    return reinterpret_cast<v8f>(_mm256_fmadd_ps(
        reinterpret_cast<__m256>(a), reinterpret_cast<__m256>(b), reinterpret_cast<__m256>(c)));
#else
    for (int l = 0; l < szerokosc; ++l) c[l] = std::fma(a[l], b[l], c[l]);
    return c;
#endif
}

// Entry (indeks mod 16) of a table of sixteen held in two vectors.
ZELVORA_ZAWSZE v8d Tablica16(v8l indeks, v8d pierwsze, v8d drugie) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_permutex2var_pd(reinterpret_cast<__m512d>(pierwsze),
                                                        reinterpret_cast<__m512i>(indeks),
                                                        reinterpret_cast<__m512d>(drugie)));
#else
    v8d w;
    for (int l = 0; l < szerokosc; ++l) {
        const int i = static_cast<int>(indeks[l] & 15);
        w[l] = i < 8 ? pierwsze[i] : drugie[i - 8];
    }
    return w;
#endif
}

// a = m·2^k with m in [1, 2): m and k, for positive normal a.
ZELVORA_ZAWSZE v8d Mantysa(v8d a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_maskz_getmant_pd(pelna, reinterpret_cast<__m512d>(a),
                                                         _MM_MANT_NORM_1_2, _MM_MANT_SIGN_src));
#else
    for (int l = 0; l < szerokosc; ++l) {
        int k;
        a[l] = a[l] > 0 ? 2 * std::frexp(a[l], &k) : 1.0;
    }
    return a;
#endif
}

ZELVORA_ZAWSZE v8d Wykladnik(v8d a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_maskz_getexp_pd(pelna, reinterpret_cast<__m512d>(a)));
#else
    for (int l = 0; l < szerokosc; ++l) {
        int k;
        std::frexp(a[l], &k);
        a[l] = a[l] > 0 ? k - 1 : -1100.0;
    }
    return a;
#endif
}

// a·2^k for whole k.
ZELVORA_ZAWSZE v8d Skaluj(v8d a, v8d k) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(
        _mm512_maskz_scalef_pd(pelna, reinterpret_cast<__m512d>(a), reinterpret_cast<__m512d>(k)));
#else
    for (int l = 0; l < szerokosc; ++l) a[l] = std::ldexp(a[l], static_cast<int>(k[l]));
    return a;
#endif
}

// The nearest whole number, ties to even, and the whole number below.
ZELVORA_ZAWSZE v8d Najblizsza(v8d a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_maskz_roundscale_pd(
        pelna, reinterpret_cast<__m512d>(a), _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC));
#else
    for (int l = 0; l < szerokosc; ++l) a[l] = std::nearbyint(a[l]);
    return a;
#endif
}

ZELVORA_ZAWSZE v8d Podloga(v8d a) {
#ifdef __AVX512F__
    return reinterpret_cast<v8d>(_mm512_maskz_roundscale_pd(
        pelna, reinterpret_cast<__m512d>(a), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC));
#else
    for (int l = 0; l < szerokosc; ++l) a[l] = std::floor(a[l]);
    return a;
#endif
}

ZELVORA_ZAWSZE v8l NaCalkowite(v8d a) {
    return __builtin_convertvector(a, v8l);
}

// A set of lanes, one bit each.
#ifdef __AVX512F__
using TMaska = __mmask8;
#else
using TMaska = unsigned;
#endif

// The union of two sets of lanes, kept in mask registers.
ZELVORA_ZAWSZE TMaska Lub(TMaska a, TMaska b) {
#ifdef __AVX512DQ__
    return _kor_mask8(a, b);
#else
    return a | b;
#endif
}

// Every lane of a set.
constexpr TMaska wszystkie = 0xff;

// The lanes not in a set.
ZELVORA_ZAWSZE TMaska Poza(TMaska a) {
#ifdef __AVX512DQ__
    return _knot_mask8(a);
#else
    return ~a & wszystkie;
#endif
}

// Lanes whose low 29 bits lie within `margines` of 2²⁸: for a double, those
// within `margines` of its last bit from the middle between two floats.
// With the margin a power of two, "the low 29 bits shifted by the margin are
// below twice the margin" is "their bits from twice the margin up are all
// clear": one test instruction after the addition.
template <uint64_t margines>
struct TSrodek {
    static_assert(margines > 0 && (margines & (margines - 1)) == 0 &&
                  margines < (uint64_t{1} << 27));
    static constexpr uint64_t gorne = ((uint64_t{1} << 29) - 1) & ~(2 * margines - 1);

    static ZELVORA_ZAWSZE v8u Przesun(v8d a) {
        return reinterpret_cast<v8u>(a) + Rowne<v8u>(margines - (uint64_t{1} << 28));
    }
};

template <uint64_t margines>
ZELVORA_ZAWSZE TMaska BliskoSrodka(v8d a) {
    using S = TSrodek<margines>;
    const v8u b = S::Przesun(a);
#ifdef __AVX512F__
    return _mm512_testn_epi64_mask(reinterpret_cast<__m512i>(b),
                                   reinterpret_cast<__m512i>(Rowne<v8u>(S::gorne)));
#else
    TMaska m = 0;
    for (int l = 0; l < szerokosc; ++l) m |= ((b[l] & S::gorne) == 0 ? 1u : 0u) << l;
    return m;
#endif
}

// The lanes of `pewne` that are not within `margines` of the middle: a chain
// of these over many vectors needs no separate union of their sets.
template <uint64_t margines>
ZELVORA_ZAWSZE TMaska DalekoOdSrodka(v8d a, TMaska pewne) {
    using S = TSrodek<margines>;
    const v8u b = S::Przesun(a);
#ifdef __AVX512F__
    return _mm512_mask_test_epi64_mask(pewne, reinterpret_cast<__m512i>(b),
                                       reinterpret_cast<__m512i>(Rowne<v8u>(S::gorne)));
#else
    for (int l = 0; l < szerokosc; ++l) {
        if ((b[l] & S::gorne) == 0) pewne &= ~(1u << l);
    }
    return pewne;
#endif
}

// The same for one double.
ZELVORA_ZAWSZE bool BliskoSrodka(double a, uint64_t margines) {
    uint64_t bity;
    std::memcpy(&bity, &a, sizeof bity);
    return ((bity + (margines - (uint64_t{1} << 28))) & ((uint64_t{1} << 29) - 1)) < 2 * margines;
}

// Lanes with a < b.
ZELVORA_ZAWSZE TMaska Mniejsze(v8d a, v8d b) {
#ifdef __AVX512F__
    return _mm512_cmp_pd_mask(reinterpret_cast<__m512d>(a), reinterpret_cast<__m512d>(b),
                              _CMP_LT_OQ);
#else
    TMaska m = 0;
    for (int l = 0; l < szerokosc; ++l) m |= (a[l] < b[l] ? 1u : 0u) << l;
    return m;
#endif
}

// Lanes with 0 < a < m.
ZELVORA_ZAWSZE TMaska MiedzyZeremA(v8f a, v8f m) {
#ifdef __AVX512VL__
    const __m256 x = reinterpret_cast<__m256>(a);
    return _mm256_cmp_ps_mask(x, _mm256_setzero_ps(), _CMP_GT_OQ) &
           _mm256_cmp_ps_mask(x, reinterpret_cast<__m256>(m), _CMP_LT_OQ);
#else
    TMaska w = 0;
    for (int l = 0; l < szerokosc; ++l) w |= (0 < a[l] && a[l] < m[l] ? 1u : 0u) << l;
    return w;
#endif
}

}  // namespace wektor
