#include "engine/szukanie.h"

void ZnajdzIndeks(TRamka& ramka, float N) {
    const std::vector<TPunkt>& p = ramka.punkty;
    int32_t lo = 0, hi = static_cast<int32_t>(p.size()) - 1, mid = 0;
    while (hi >= lo) {
        mid = (lo + hi) / 2;
        if (p[mid].N == N) {
            ramka.indeks = mid;
            return;
        }
        if (N >= p[mid].N) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    int32_t i = N > p[mid].N ? mid : mid - 1;
    const int32_t ostatni_odcinek = static_cast<int32_t>(p.size()) - 3;
    if (i < 0) i = 0;
    if (i > ostatni_odcinek) i = ostatni_odcinek;
    ramka.indeks = i;
}

void InterpolujMomenty(TRamka& ramka, float N) {
    const int32_t i = ramka.indeks;
    const TPunkt& a = ramka.punkty[i];
    const long double dN = static_cast<long double>(N) - a.N;
    if (dN < 0.00001L) {
        // Point i + 1 is not read, so an exact hit on the last point is safe.
        ramka.Mx_N = a.Mx;
        ramka.My_N = a.My;
        return;
    }
    const TPunkt& b = ramka.punkty[i + 1];
    // The small addend keeps the denominator positive where N does not rise.
    float t = static_cast<float>(dN / (static_cast<long double>(b.N) - a.N + 0.00001L));
    if (t < 0 || t > 1) t = 0.001f;
    ramka.Mx_N = static_cast<float>((static_cast<long double>(b.Mx) - a.Mx) * t + a.Mx);
    ramka.My_N = static_cast<float>((static_cast<long double>(b.My) - a.My) * t + a.My);
}
