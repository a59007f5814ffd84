/*
 * Binary search over points ordered by rising N finds the segment holding a force; its moments are
 * then interpolated.
 */
#include "engine/szukanie.h"

int32_t IndeksOdcinka(const TRamka& ramka, float N) {
    const std::vector<TPunkt>& p = ramka.punkty;
    int32_t lo = 0, hi = static_cast<int32_t>(p.size()) - 1, mid = 0;
    while (hi >= lo) {
        mid = (lo + hi) / 2;
        if (p[mid].N == N) return mid;
        if (N >= p[mid].N) {
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    // After a miss, mid is the last probe. The segment starts at mid when N lies above it, else
    // one earlier, and is clamped to 0…size−3.
    int32_t i = N > p[mid].N ? mid : mid - 1;
    const int32_t ostatni_odcinek = static_cast<int32_t>(p.size()) - 3;
    if (i < 0) i = 0;
    if (i > ostatni_odcinek) i = ostatni_odcinek;
    return i;
}

void ZnajdzIndeks(TRamka& ramka, float N) {
    ramka.indeks = IndeksOdcinka(ramka, N);
}

void InterpolujMomenty(TRamka& ramka, float N) {
    MomentyNaOdcinku(ramka.punkty.data(), ramka.indeks, N, ramka.Mx_N, ramka.My_N);
}
