/*
 * Checks the meridian lookup. ZnajdzIndeks picks the segment of a meridian's points that a given
 * axial force N falls on, and InterpolujMomenty then sets Mx_N and My_N from that segment, so
 * every case calls the two in that order on the same frame. The cases run on a built linear
 * meridian, where the expected moments follow from N directly, and on the meridians of the
 * four-bar section. They cover exact hits, forces below the first point and above the last, forces
 * beyond the tension the section can carry, and a segment on which N falls.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/ramka.h"
#include "engine/szukanie.h"
#include "tests/engine/przekroje.h"

namespace {

// A meridian with N = i, Mx = 2i, My = -i at point i.
TRamka& LiniowyMeridian() {
    // The frame is static, so every call returns the same object: its points are rewritten each
    // time, but indeks, Mx_N and My_N keep whatever the previous lookup left.
    static TRamka r(0);
    r.punkty.resize(501);
    // The braces give Mx, My, N in that order, so point i has Mx = 2i, My = -i and N = i.
    for (int i = 0; i < 501; ++i) r.punkty[i] = {2.0f * i, -1.0f * i, 1.0f * i};
    return r;
}

// On the linear meridian My is always -Mx/2, so only Mx is listed. Trace for N = 499,5: the
// segment starts at 498, t = (499,5 − 498)/1 = 1,5 exceeds 1 and becomes 0,001, so Mx = 996 + (998
// − 996)·0,001 = 996,002.
TEST(Szukanie, IndeksIMomenty) {
    struct Przypadek {
        const char* opis;
        float N;
        int indeks;
        float Mx;
    } przypadki[] = {
        {"exact hit", 250.0f, 250, 500.0f},
        {"exact hit on point 499", 499.0f, 499, 998.0f},
        {"exact hit on the last point", 500.0f, 500, 1000.0f},
        {"below the first point", -5.0f, 0, 0.0f},
        {"between 499 and 500: clamped, t above 1 becomes 0,001", 499.5f, 498, 996.002f},
        {"above the last point", 600.0f, 498, 996.002f},
        {"within 0,00001 above a point", 10.000005f, 10, 20.0f},
        {"halfway", 10.5f, 10, 21.0f - 1e-5f},
    };
    TRamka& r = LiniowyMeridian();
    for (const auto& p : przypadki) {
        ZnajdzIndeks(r, p.N);
        InterpolujMomenty(r, p.N);
        EXPECT_EQ(r.indeks, p.indeks) << p.opis;
        EXPECT_NEAR(r.Mx_N, p.Mx, 2e-5) << p.opis;
        EXPECT_NEAR(r.My_N, -p.Mx / 2, 2e-5) << p.opis;
    }
}

// The four-bar section is passed in first; Meridian(kat) then builds the meridian for each angle
// from that section.
TEST(Szukanie, CzteryPrety) {
    Przekaz(CzteryPrety());
    struct Przypadek {
        int kat;
        float N, Mx, My;
    } przypadki[] = {
        {0, 0.0f, 0.0f, 151.4f},
        {0, 1200.0f, 0.0f, 443.3f},
        {90, 0.0f, -101.6f, 0.0f},
    };
    for (const auto& p : przypadki) {
        auto r = Meridian(p.kat);
        ZnajdzIndeks(*r, p.N);
        InterpolujMomenty(*r, p.N);
        EXPECT_NEAR(r->Mx_N, p.Mx, 0.05) << p.kat << " at " << p.N;
        EXPECT_NEAR(r->My_N, p.My, 0.05) << p.kat << " at " << p.N;
    }
    // Beyond the tension the section can carry every meridian answers with point 0.
    for (int kat = 0; kat < 360; kat += 15) {
        auto r = Meridian(kat);
        ZnajdzIndeks(*r, -600.0f);
        InterpolujMomenty(*r, -600.0f);
        EXPECT_EQ(r->indeks, 0);
        EXPECT_EQ(r->Mx_N, r->punkty[0].Mx);
        EXPECT_EQ(r->My_N, r->punkty[0].My);
        EXPECT_NEAR(r->Mx_N, 0.0f, 1e-3);
        EXPECT_NEAR(r->My_N, 0.0f, 1e-3);
    }
}

// A segment on which N falls gives a negative ratio, which the lookup also
// replaces by 0,001: point 499 lies 5 kN below point 498 here.
TEST(Szukanie, UjemnyUlamekToJednaTysiaczna) {
    // Trace for N = 498,5: the segment 498–499 runs from N = 498 down to 493, so the ratio is
    // (498,5 − 498)/(493 − 498) = −0,1, which is replaced by 0,001.
    TRamka r(0);
    r.punkty.resize(501);
    for (int i = 0; i < 501; ++i) r.punkty[i] = {2.0f * i, -1.0f * i, 1.0f * i};
    r.punkty[499] = {2000.0f, -1000.0f, 493.0f};
    ZnajdzIndeks(r, 498.5f);
    InterpolujMomenty(r, 498.5f);
    EXPECT_EQ(r.indeks, 498);
    // 996 + (2000 − 996)·0,001 and −498 + (−1000 + 498)·0,001
    EXPECT_NEAR(r.Mx_N, 997.004f, 1e-4);
    EXPECT_NEAR(r.My_N, -498.502f, 1e-4);
}

}  // namespace
