#pragma once
// Material laws and the strain plane of one state, in the plain form that
// rounds exactly where values are stored: every intermediate in extended
// precision, every stored value a float.

#include <cstdint>

// Constants of the parabola-rectangle diagram (strains in per mille).
struct TStaleBetonu {
    float n = 2;
    float eps_c2 = 2;
    float eps_cu2 = 3.5f;
    long double k = 3.0L / 7.0L;  // depth of the eps_c2 pivot, relative to d
    bool kwadrat = true;          // n = 2: the power is a plain square
};

TStaleBetonu StaleBetonu(float fck);

// Strain plane of one state for a meridian of depth d.
struct TPlaszczyzna {
    float x_n = 0;          // depth of the neutral axis below the compressed edge
    float e = 0;            // turned coordinate v of the neutral axis
    float D = 0;            // distance from the eps_c2 pivot to the neutral axis
    bool wokol_c2 = false;  // neutral axis outside the section: the plane turns about eps_c2
};

TPlaszczyzna PlaszczyznaOdksztalcen(float ksi, float d, const TStaleBetonu& s);

// Strain [per mille, compression positive] at turned coordinate v.
float Odksztalcenie(const TPlaszczyzna& p, const TStaleBetonu& s, float v);

// Concrete stress [kPa]: no tension, parabola up to eps_c2, then constant.
float NaprezenieBetonu(float eps, const TStaleBetonu& s, float fcd);

// Steel stress [kPa]: elastic-perfectly plastic, without a strain limit.
float NaprezenieStali(float eps, float fyd, float eps_yd);

// The turning angle of a meridian: kat degrees in radians, rounded to a float.
float KatMeridianu(int32_t kat);
