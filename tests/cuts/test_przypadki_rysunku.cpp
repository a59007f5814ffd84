/*
 * Tests how load-case markers are picked for the horizontal and vertical cut diagrams, how a
 * moment vector becomes a whole-degree direction, and how a cursor pixel turns back into values
 * and text. Horizontal markers are kept by how close their N lies to the cut's N, in input order.
 * Vertical markers are matched by their moment's direction against the two plane angles, landing
 * on curve 1 or curve 2. The cursor tests draw one point on a recording canvas, read its pixel
 * back from the log, and check that WartosciPoziomego and WartosciPionowego return the point's
 * values to within half a pixel.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "cuts/kursor_ciecia.h"
#include "cuts/przypadki_rysunku.h"
#include "cuts/rysunek_ciecia.h"
#include "tests/wspolne/kanwa_zapisujaca.h"

namespace {

// A NaN component, used for a force or moment that must never match or be placed.
constexpr float nan_f = std::numeric_limits<float>::quiet_NaN();

TEST(PrzypadkiCieciaPoziomego, SilaWTolerancji) {
    // By these cases a marker is kept when its N lies within 0,5 of the cut's: 1200,5 against 1200
    // is kept, 1200,5625 is not. The sign counts, so −300 and 300 never match, and NaN never
    // matches.
    struct Przypadek {
        double N_ciecia;
        float N;
        bool pokazany;
    } przypadki[] = {
        {1200, 1200, true},        {1200, 1200.5f, true},     {1200, 1199.5f, true},
        {1200, 1200.5625f, false}, {1200, 1199.4375f, false}, {1200, nan_f, false},
        {1000.25, 1000.75f, true}, {1000.25, 999.75f, true},  {1000.25, 1000.8125f, false},
        {-300, -300.5f, true},     {-300, -299.25f, false},   {-300, 300, false},
    };
    for (const auto& p : przypadki) {
        // The moment 12, −34 and the flags are arbitrary; a kept marker must come back equal in
        // every field.
        const TZnacznikPrzypadku z{p.N, 12, -34, true, false};
        const std::vector<TZnacznikPrzypadku> w = PrzypadkiCieciaPoziomego({&z, 1}, p.N_ciecia);
        ASSERT_EQ(w.size(), p.pokazany ? 1u : 0u) << p.N_ciecia << " " << p.N;
        if (p.pokazany) {
            EXPECT_EQ(w[0], z);
        }
    }
}

// Markers outside the tolerance are dropped without reordering the rest: the 500 case goes, and
// the two near 100 stay first and second.
TEST(PrzypadkiCieciaPoziomego, KolejnoscZachowana) {
    const std::vector<TZnacznikPrzypadku> wszystkie = {
        {100, 1, 0, true, false}, {500, 2, 0, false, false}, {100.25f, 3, 0, false, true}};
    const std::vector<TZnacznikPrzypadku> w = PrzypadkiCieciaPoziomego(wszystkie, 100);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_EQ(w[0], wszystkie[0]);
    EXPECT_EQ(w[1], wszystkie[2]);
}

// A case of 1000 kNm at the direction `kat` (degrees).
TZnacznikPrzypadku PrzypadekWKierunku(double kat, float N = 500) {
    // Degrees to radians; the components are 1000 · cos and 1000 · sin, so the vector's length is
    // 1000 and M should come back near it.
    const double r = kat * 3.14159265358979323846 / 180;
    return {N, static_cast<float>(1000 * std::cos(r)), static_cast<float>(1000 * std::sin(r)),
            false, false};
}

TEST(PrzypadkiCieciaPionowego, KierunekWTolerancji) {
    struct Przypadek {
        int32_t kat1, kat2;
        double kierunek;
        // The window around each plane angle is just under one degree each side: 30,99 matches 30
        // and 31,01 does not. It wraps at 0/360: −0,5 is 359,5, half a degree from 359 but 1,5
        // from 1. Angles below 0 or past 360 are taken round the circle, so −90 is 270. When both
        // planes are near, curve 1 wins.
        int krzywa;  // 0: not shown
    } przypadki[] = {
        {30, 210, 30, 1},
        {30, 210, 30.99, 1},
        {30, 210, 31.01, 0},
        {30, 210, 29.01, 1},
        {30, 210, 28.99, 0},
        {30, 210, 210, 2},
        {30, 210, 210.99, 2},
        {30, 210, 211.01, 0},
        {30, 210, 208.99, 0},
        {30, 210, 120, 0},
        // Around 0 / 360 either way.
        {0, 180, 359.5, 1},
        {0, 180, -0.5, 1},
        {0, 180, 0.5, 1},
        {0, 180, 358.99, 0},
        {359, 180, 0.5, 0},
        {359, 180, -0.5, 1},
        {359, 180, -2.01, 0},
        {359, 180, 359.99, 1},
        {1, 180, -0.5, 0},
        {1, 180, 0.01, 1},
        {180, 0, 359.5, 2},
        // Directions given below 0 or past 360.
        {-90, 90, 270.5, 1},
        {-90, 90, -89.5, 1},
        {450, 180, 90.5, 1},
        {0, -180, 180.5, 2},
        // Both planes alike: the first wins.
        {45, 45, 45, 1},
        {45, 46, 45.6, 1},
    };
    for (const auto& p : przypadki) {
        const TZnacznikPrzypadku z = PrzypadekWKierunku(p.kierunek);
        const std::vector<TPunktPionowy> w = PrzypadkiCieciaPionowego({&z, 1}, p.kat1, p.kat2);
        const auto opis = ::testing::Message() << p.kat1 << "/" << p.kat2 << " at " << p.kierunek;
        ASSERT_EQ(w.size(), p.krzywa ? 1u : 0u) << opis;
        // An unplaced case has no fields left to check.
        if (!p.krzywa) continue;
        EXPECT_EQ(w[0].krzywa, p.krzywa) << opis;
        // Float components leave M only near 1000, hence the 1e-3 slack.
        EXPECT_NEAR(w[0].M, 1000, 1e-3) << opis;
        EXPECT_EQ(w[0].N, 500) << opis;
    }
}

// M is the length of the moment vector; a case without moment stands on the
// N axis, on curve 1; a case without a direction is not placed anywhere.
TEST(PrzypadkiCieciaPionowego, MomentINapisy) {
    // Fields are N, Mx, My and two flags. The NaN cases have no direction and never appear in the
    // results. At 3e38 each way the length exceeds the float range and becomes infinity, at 45°.
    const std::vector<TZnacznikPrzypadku> wszystkie = {
        {100, 0, 0, true, true},          {-200, 0, 0, false, false},
        {300, 30, 40, false, true},       {400, -30, -40, true, false},
        {500, nan_f, 0, false, false},    {600, 0, nan_f, false, false},
        {700, 3e38f, 3e38f, true, false},
    };
    // 30, 40 lies at 53,13°; -30, -40 at 233,13°; 3e38 at 45°.
    const struct {
        // Whole-degree plane angles. A zero moment always lands on curve 1 with M 0, whatever the
        // angles; a case matching neither plane is left out, as 30, 40 is in the second set.
        int32_t kat1, kat2;
        std::vector<TPunktPionowy> oczekiwane;
    } przypadki[] = {
        {53,
         233,
         {{0, 100, 1, true, true},
          {0, -200, 1, false, false},
          {50, 300, 1, false, true},
          {50, 400, 2, true, false}}},
        {233,
         45,
         {{0, 100, 1, true, true},
          {0, -200, 1, false, false},
          {50, 400, 1, true, false},
          {std::numeric_limits<float>::infinity(), 700, 2, true, false}}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PrzypadkiCieciaPionowego(wszystkie, p.kat1, p.kat2), p.oczekiwane) << p.kat1;
    }
}

// Directions are atan2 in whole degrees from 0 to 359, rounded to nearest: −0,4° rounds to 360,
// which wraps to 0, and −0,6° gives 359. The zero vector and any NaN component give 0; two
// infinities give 45.
TEST(KierunekMomentu, StopnieOd0Do359) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double inf = std::numeric_limits<double>::infinity();
    const struct {
        double MEdx, MEdy;
        int32_t kat;
    } przypadki[] = {
        {1, 0, 0},
        {0, 1, 90},
        {-1, 0, 180},
        {0, -1, 270},
        {1, -1, 315},
        {-1, -1, 225},
        {-1, 1, 135},
        {30, 40, 53},
        {40, 30, 37},
        {1, -1e-9, 0},  // 359,99999…° is 360, which is 0
        {-1, -1e-12, 180},
        {-1, -0.0, 180},
        {1, -0.0, 0},
        {0, 0, 0},
        {-0.0, -0.0, 0},
        {nan, 1, 0},
        {1, nan, 0},
        {inf, inf, 45},
        {-inf, 1, 180},
        {1e-300, -1e-300, 315},
        {std::cos(-0.4 * 3.14159265358979323846 / 180),
         std::sin(-0.4 * 3.14159265358979323846 / 180), 0},
        {std::cos(-0.6 * 3.14159265358979323846 / 180),
         std::sin(-0.6 * 3.14159265358979323846 / 180), 359},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KierunekMomentu(p.MEdx, p.MEdy), p.kat) << p.MEdx << " " << p.MEdy;
    }
}

// ---- the values under the cursor

// The pixel the diagram draws the single point of a curve at: the move after
// the curve's pen.
std::pair<int, int> PikselKrzywej(const TKanwaZapisujaca& c, const std::string& pioro) {
    // In the log the curve's pen line is followed by its move; the first such pair gives the
    // pixel.
    const std::vector<std::string>& z = c.Zapis();
    // The i + 1 bound keeps the lookahead inside the log, and an empty log simply skips the loop.
    for (size_t i = 0; i + 1 < z.size(); ++i) {
        int x, y;
        if (z[i] == pioro && std::sscanf(z[i + 1].c_str(), "przesun %d %d", &x, &y) == 2) {
            return {x, y};
        }
    }
    // A non-fatal failure with 0, 0 lets the caller's own checks still run and report.
    ADD_FAILURE() << "no curve drawn with " << pioro;
    return {0, 0};
}

// One origin, scale set and enlargement under which the round trip is checked.
struct TUklad {
    int32_t x0, y0;
    TSkale skale;
    TPowiekszenie powiekszenie;
};

// The layouts cover the default, an origin at the canvas corner, an origin outside a 600 × 400
// canvas, unequal scales and unequal enlargements.
const TUklad uklady[] = {
    {300, 200, {}, {}},
    {0, 0, {1, 20, 1}, {2.5, 0.4}},
    {-50, 700, {20, 1, 20}, {1e-3, 1e-3}},
    {1000, 50, {7, 3, 13}, {37.1, 37.1}},
};

// The values under a drawn point lie within half a pixel of the point's own.
TEST(WartosciKursora, PoziomyOdwracaRysunek) {
    const TMomenty punkty[] = {
        {0, 0}, {123.4f, -56.7f}, {-1000, 2500}, {1e4f, -1e4f}, {0.3f, 0.7f}};
    for (const TUklad& u : uklady) {
        for (const TMomenty& m : punkty) {
            TKanwaZapisujaca c(600, 400);
            TOpisWykresu opis;
            // With no design point drawn, the green pen marks only the curve's single point.
            opis.punkt_obliczeniowy.reset();
            RysujCieciePoziome(c, {&m, 1}, u.x0, u.y0, u.skale, opis, u.powiekszenie);
            const auto [x, y] = PikselKrzywej(c, "pioro 0 128 0 2");
            const TWartosciKursora w = WartosciPoziomego(x, y, u.x0, u.y0, u.skale, u.powiekszenie);
            // A value v lies 0,05 · z · A · v pixels from the origin, so half a pixel is 0,5 /
            // (0,05 · z · A). With zi 1 and A 2,5 that is 0,5 / 0,125 = 4 kNm.
            const double pol_A = 0.5 / (0.05 * u.skale.zi * u.powiekszenie.A);
            const double pol_B = 0.5 / (0.05 * u.skale.zj * u.powiekszenie.B);
            const auto opis_p = ::testing::Message()
                                << u.x0 << "," << u.y0 << " zi " << u.skale.zi << " A "
                                << u.powiekszenie.A << ": " << m.Mx << ", " << m.My;
            // The 1e-6 slack allows for rounding at exactly half a pixel.
            EXPECT_LE(std::fabs(w.A - m.Mx), pol_A * (1 + 1e-6)) << opis_p;
            EXPECT_LE(std::fabs(w.B - m.My), pol_B * (1 + 1e-6)) << opis_p;
        }
    }
}

// Right of the N axis curve 1 at M, left of it curve 2 at M: the values read
// −M there, as the tick numbers do.
TEST(WartosciKursora, PionowyOdwracaRysunek) {
    const TPunktMN punkty[] = {{0, 0}, {123.4f, -560.7f}, {1000, 25000}, {0.3f, 7}};
    for (const TUklad& u : uklady) {
        for (const TPunktMN& p : punkty) {
            TCieciePionowe ciecie;
            // With each curve a single point, each pen draws that one point: curve 1 right of the
            // N axis, curve 2 left of it.
            ciecie.krzywa1 = {p};
            ciecie.krzywa2 = {p};
            TKanwaZapisujaca c(600, 400);
            RysujCieciePionowe(c, ciecie, u.x0, u.y0, u.skale, {}, u.powiekszenie);
            // M is scaled across by √(zi² + zj²) and N up by 0,1 · zk. With zk 20 and B 1e-3, half
            // a pixel is 0,5 / (0,05 · 0,1 · 20 · 1e-3) = 5000 kN.
            const double zxy = std::sqrt(u.skale.zi * u.skale.zi + u.skale.zj * u.skale.zj);
            const double pol_A = 0.5 / (0.05 * zxy * u.powiekszenie.A);
            const double pol_B = 0.5 / (0.05 * 0.1 * u.skale.zk * u.powiekszenie.B);
            // Curve 2 is read on the left, so its expected M carries a minus sign.
            for (const auto& [pioro, znak] :
                 {std::pair{"pioro 0 255 0 2", 1}, std::pair{"pioro 128 0 0 2", -1}}) {
                const auto [x, y] = PikselKrzywej(c, pioro);
                const TWartosciKursora w =
                    WartosciPionowego(x, y, u.x0, u.y0, u.skale, u.powiekszenie);
                const auto opis = ::testing::Message()
                                  << u.x0 << "," << u.y0 << " zk " << u.skale.zk << " B "
                                  << u.powiekszenie.B << ": " << znak * p.M << ", " << p.N;
                EXPECT_LE(std::fabs(w.A - znak * p.M), pol_A * (1 + 1e-6)) << opis;
                EXPECT_LE(std::fabs(w.B - p.N), pol_B * (1 + 1e-6)) << opis;
            }
        }
    }
}

// Both languages give the same text: one decimal with a comma, kNm and kN. −0,04 shows as 0,0 with
// no minus, and 0,05 rounds up to 0,1.
TEST(WartosciKursora, Opis) {
    const struct {
        bool pionowy;
        TWartosciKursora w;
        TJezyk jezyk;
        const char* tekst;
    } przypadki[] = {
        {false, {120.54, -40.16}, jezyk_polski, "Mx = 120,5 kNm  My = -40,2 kNm"},
        {false, {120.54, -40.16}, jezyk_angielski, "Mx = 120,5 kNm  My = -40,2 kNm"},
        {true, {200, 1500}, jezyk_polski, "M = 200,0 kNm  N = 1500,0 kN"},
        {true, {200, 1500}, jezyk_angielski, "M = 200,0 kNm  N = 1500,0 kN"},
        {true, {-0.04, 0.05}, jezyk_polski, "M = 0,0 kNm  N = 0,1 kN"},
        {false, {-12345.678, 0}, jezyk_angielski, "Mx = -12345,7 kNm  My = 0,0 kNm"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(OpisKursora(p.pionowy, p.w, p.jezyk), p.tekst);
    }
}

}  // namespace
