#pragma once
// The moments of a computed meridian at an arbitrary axial force.

#include <cstdint>

#include "engine/ramka.h"

// The start of the segment whose ends bracket N (0 … 498), or the index of a
// point whose force equals N exactly (0 … 500).
int32_t IndeksOdcinka(const TRamka& ramka, float N);

// Sets ramka.indeks to IndeksOdcinka(ramka, N).
void ZnajdzIndeks(TRamka& ramka, float N);

// Sets ramka.Mx_N and ramka.My_N from ramka.indeks; call after ZnajdzIndeks
// with the same N.
void InterpolujMomenty(TRamka& ramka, float N);

// The moments at N on the segment of `punkty` that starts at point i: the
// arithmetic of InterpolujMomenty, for callers that look up many forces.
inline void MomentyNaOdcinku(const TPunkt* punkty, int32_t i, float N, float& Mx, float& My) {
    const TPunkt& a = punkty[i];
    const long double dN = static_cast<long double>(N) - a.N;
    if (dN < 0.00001L) {
        // Point i + 1 is not read, so an exact hit on the last point is safe.
        Mx = a.Mx;
        My = a.My;
        return;
    }
    const TPunkt& b = punkty[i + 1];
    // The small addend keeps the denominator positive where N does not rise.
    float t = static_cast<float>(dN / (static_cast<long double>(b.N) - a.N + 0.00001L));
    if (t < 0 || t > 1) t = 0.001f;
    Mx = static_cast<float>((static_cast<long double>(b.Mx) - a.Mx) * t + a.Mx);
    My = static_cast<float>((static_cast<long double>(b.My) - a.My) * t + a.My);
}
