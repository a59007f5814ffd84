/*
 * Material laws and the strain plane, evaluated in long double and rounded to float only where a
 * value is stored or returned. StaleBetonu gives the diagram constants, PlaszczyznaOdksztalcen
 * places one state's plane on a meridian of depth d, and Odksztalcenie with NaprezenieBetonu or
 * NaprezenieStali turns a coordinate into a strain and then a stress.
 */
#include "engine/materialy.h"

#include <cmath>

TStaleBetonu StaleBetonu(float fck) {
    TStaleBetonu s;
    // Up to fck 50 the defaults stay: n 2, eps_c2 2, eps_cu2 3.5, k 3/7.
    if (fck > 50) {
        const long double q = (90.0L - fck) * 0.01L;
        const long double q4 = q * q * q * q;
        s.n = static_cast<float>(1.4L + 23.4L * q4);
        s.eps_c2 = static_cast<float>(2.0L + 0.085L * std::pow(fck - 50.0L, 0.53L));
        s.eps_cu2 = static_cast<float>(2.6L + 35.0L * q4);
        // k and kwadrat come from the already rounded floats, so the pivot depth and the
        // plain-square shortcut match the stored n and strains exactly.
        s.k = 1.0L - static_cast<long double>(s.eps_c2) / s.eps_cu2;
        s.kwadrat = s.n == 2.0f;
    }
    return s;
}

TPlaszczyzna PlaszczyznaOdksztalcen(float ksi, float d, const TStaleBetonu& s) {
    TPlaszczyzna p;
    p.x_n = static_cast<float>(static_cast<long double>(ksi) * d);
    p.e = static_cast<float>(d / 2.0L - p.x_n);
    p.D = static_cast<float>(p.x_n - s.k * d);
    p.wokol_c2 = p.x_n > d;
    return p;
}

float Odksztalcenie(const TPlaszczyzna& p, const TStaleBetonu& s, float v) {
    if (p.wokol_c2) {
        // At the pivot v = d/2 − k·d, v − e equals D, so the strain is exactly eps_c2.
        return static_cast<float>((static_cast<long double>(v) - p.e) * s.eps_c2 / p.D);
    }
    // At the compressed edge v = d/2, e − v is −x_n, giving eps_cu2; at v = e the strain is 0.
    return static_cast<float>((static_cast<long double>(p.e) - v) * -s.eps_cu2 / p.x_n);
}

float NaprezenieBetonu(float eps, const TStaleBetonu& s, float fcd) {
    const long double fc = 1000.0L * fcd;
    if (eps < 0) return 0.0f;
    if (eps > s.eps_c2) return static_cast<float>(fc);
    // Example with n 2, eps 1, eps_c2 2: t is 0.5, the power 0.25, and the stress 0.75·fc.
    const long double t = 1.0L - eps / static_cast<long double>(s.eps_c2);
    const long double potega = s.kwadrat ? t * t : std::pow(t, static_cast<long double>(s.n));
    return static_cast<float>((1.0L - potega) * fc);
}

float NaprezenieStali(float eps, float fyd, float eps_yd) {
    const long double sprezyste = 1000.0L * eps * fyd / eps_yd;
    if (eps >= 0) {
        return eps < eps_yd ? static_cast<float>(sprezyste) : static_cast<float>(1000.0L * fyd);
    }
    return std::fabs(eps) < eps_yd ? static_cast<float>(sprezyste)
                                   : static_cast<float>(-1000.0L * fyd);
}

float KatMeridianu(int32_t kat) {
    constexpr long double dwa_pi = 6.283185307179586476925286766559L;
    // Example: kat 90 gives π/2 rounded once to a float.
    return static_cast<float>(kat * dwa_pi / 360.0L);
}
