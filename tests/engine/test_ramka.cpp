#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/materialy.h"
#include "engine/ramka.h"
#include "tests/engine/przekroje.h"

namespace {

TEST(Ramka, CzteryPretyMeridian0) {
    Przekaz(CzteryPrety());
    const auto r = Meridian(0);
    EXPECT_FLOAT_EQ(r->d, 0.6f);
    ASSERT_EQ(r->punkty.size(), 501u);
    // Every bar yields at -fyd and no cell is compressed.
    EXPECT_NEAR(r->punkty[0].N, -546.36f, 0.005);
    EXPECT_NEAR(r->punkty[0].Mx, 0.0f, 1e-4);
    EXPECT_NEAR(r->punkty[0].My, 0.0f, 1e-4);
    EXPECT_NEAR(r->punkty[500].N, 9073.5f, 0.5);
    EXPECT_NEAR(r->N_max, 9040.5f, 0.5);
    EXPECT_EQ(r->N_max, r->punkty[499].N);
    EXPECT_EQ(r->N_min, r->punkty[0].N);
    for (int i = 1; i < 501; ++i) EXPECT_GE(r->punkty[i].N, r->punkty[i - 1].N) << i;
    EXPECT_EQ(r->indeks, 0);
    EXPECT_EQ(r->Mx_N, 0.0f);
    EXPECT_EQ(r->My_N, 0.0f);
}

TEST(Ramka, CzteryPretyMeridian90) {
    Przekaz(CzteryPrety());
    const auto r = Meridian(90);
    EXPECT_FLOAT_EQ(r->d, 0.4f);
    // At ksi = 0,01 the neutral axis runs through the centres of the first column.
    EXPECT_NEAR(r->punkty[0].N, -546.36f, 0.005);
    EXPECT_NEAR(r->punkty[1].N, -546.36f, 0.005);
    for (const TPunkt& p : r->punkty) {
        EXPECT_LE(p.Mx, 1e-3);
        EXPECT_NEAR(p.My, 0.0f, 1e-3 * (1 + std::fabs(p.Mx)));
    }
}

TEST(Ramka, GlebokoscMeridianu) {
    Przekaz(PolaPrzekroju(prostokat));
    const std::pair<int, float> przypadki[] = {{0, 0.6f},       {45, 0.70711f}, {90, 0.4f},
                                               {135, 0.70711f}, {180, 0.6f},    {270, 0.4f}};
    for (auto [kat, d] : przypadki) EXPECT_NEAR(TRamka(kat).d, d, 5e-6) << "kat " << kat;
}

TEST(Ramka, StaleBetonu) {
    const TStaleBetonu s50 = StaleBetonu(50);
    EXPECT_EQ(s50.n, 2.0f);
    EXPECT_EQ(s50.eps_c2, 2.0f);
    EXPECT_EQ(s50.eps_cu2, 3.5f);
    EXPECT_EQ(s50.k, 3.0L / 7.0L);
    const TStaleBetonu s60 = StaleBetonu(60);
    EXPECT_NEAR(s60.n, 1.58954, 1e-5);
    EXPECT_NEAR(s60.eps_c2, 2.28802, 1e-5);
    EXPECT_NEAR(s60.eps_cu2, 2.8835, 1e-5);
    EXPECT_FALSE(s60.kwadrat);
}

TEST(Ramka, BezPretowPunkt0Zerowy) {
    for (int32_t rodzaj : {prostokat, teownik, dwuteownik}) {
        Przekaz(PolaPrzekroju(rodzaj));
        for (int kat : {0, 90, 200}) {
            const auto r = Meridian(kat);
            EXPECT_EQ(r->punkty[0].N, 0.0f) << rodzaj << " " << kat;
            EXPECT_EQ(r->punkty[0].Mx, 0.0f) << rodzaj << " " << kat;
            EXPECT_EQ(r->punkty[0].My, 0.0f) << rodzaj << " " << kat;
        }
    }
}

// Point 0 is the state nearest to pure tension: every bar yields in tension,
// wherever it stands, and no concrete is compressed.
TEST(Ramka, Punkt0WszystkiePretyRozciagane) {
    Przekaz(PolaPrzekroju(teownik, {{"-0,17", "0,27", "2"},
                                    {"0,05", "0,1", "1,13"},
                                    {"0", "-0,25", "4,91"},
                                    {"0,08", "-0,27", "3,14"}}));
    const double sila = -435.0 * 1000 * (2 + 1.13 + 4.91 + 3.14) / 10000;
    const double Mx = -435.0 * 1000 * (-0.17 * 2 + 0.05 * 1.13 + 0 + 0.08 * 3.14) / 10000;
    const double My = -435.0 * 1000 * (0.27 * 2 + 0.1 * 1.13 - 0.25 * 4.91 - 0.27 * 3.14) / 10000;
    for (int kat : {0, 37, 90, 181, 300}) {
        const TPunkt p = Meridian(kat)->punkty[0];
        EXPECT_NEAR(p.N, sila, 0.01) << kat;
        EXPECT_NEAR(p.Mx, Mx, 0.01) << kat;
        EXPECT_NEAR(p.My, My, 0.01) << kat;
    }
}

// A doubly symmetric section: the opposite meridian is the mirror image.
TEST(Ramka, SymetriaPrzekroju) {
    Przekaz(CzteryPrety());
    for (auto [kat, lustro] : {std::pair{0, 180}, std::pair{90, 270}, std::pair{30, 210}}) {
        const auto a = Meridian(kat), b = Meridian(lustro);
        for (int i = 0; i < 501; ++i) {
            const TPunkt &p = a->punkty[i], &q = b->punkty[i];
            const double tol = 1e-4 * (1 + std::fabs(p.N));
            EXPECT_NEAR(p.N, q.N, tol) << kat << " point " << i;
            EXPECT_NEAR(p.Mx, -q.Mx, tol) << kat << " point " << i;
            EXPECT_NEAR(p.My, -q.My, tol) << kat << " point " << i;
        }
    }
}

// The centroid axis shifts My by -y_sc·N and changes nothing else.
TEST(Ramka, PrzesuniecieOsi) {
    TPolaPrzekroju pola =
        PolaPrzekroju(teownik, {{"-0,05", "-0,25", "3,14"}, {"0,05", "-0,25", "3,14"}});
    pola.fck = "60";
    Przekaz(pola);
    const auto srodek_wysokosci = Meridian(33);
    pola.srodek_ciezkosci = true;
    Przekaz(pola);
    const float y_sc = TGlobal::y_sc;
    ASSERT_GT(y_sc, 0.03f);
    const auto srodek_ciezkosci = Meridian(33);
    for (int i = 0; i < 501; ++i) {
        const TPunkt &p = srodek_wysokosci->punkty[i], &q = srodek_ciezkosci->punkty[i];
        EXPECT_EQ(p.N, q.N) << i;
        EXPECT_EQ(p.Mx, q.Mx) << i;
        EXPECT_EQ(q.My, static_cast<float>(p.My - static_cast<long double>(y_sc) * p.N)) << i;
    }
}

// One cell at the centre of the rectangle, meridian 0, ksi = 0,75: the neutral
// axis lies 0,45 below the top face, so the cell's strain is eps_cu2 / 3 and
// N is the parabola's stress times the 0,4 × 0,6 cell, worked by hand:
// N = 0,24 · (1 − (1 − eps/eps_c2)^n) · 1000 · fck / 1,4.
TEST(Ramka, ParabolaBetonuLiczonaRecznie) {
    struct Przypadek {
        const char* fck;
        double N;  // kN
    } przypadki[] = {
        {"50", 7083.333},  // n = 2, eps_c2 = 2, eps_cu2 = 3,5
        {"60", 5959.679},  // n = 1,58954, eps_c2 = 2,28802, eps_cu2 = 2,8835
        {"70", 5773.574},  // n = 1,43744, eps_c2 = 2,41588, eps_cu2 = 2,656
    };
    for (const auto& p : przypadki) {
        TPolaPrzekroju pola = PolaPrzekroju(prostokat);
        pola.fck = p.fck;
        pola.podzX = "1";
        pola.podzY = "1";
        Przekaz(pola);
        const TPunkt punkt = Meridian(0)->punkty[75];
        EXPECT_NEAR(punkt.N, p.N, 2e-6 * p.N) << "fck " << p.fck;
        EXPECT_EQ(punkt.Mx, 0.0f) << "fck " << p.fck;
        EXPECT_EQ(punkt.My, 0.0f) << "fck " << p.fck;
    }
}

// Sections symmetric about their vertical axis: meridian 0 bends about the
// horizontal axis only, so Mx vanishes (up to the float accumulation along a
// row). When the section is also symmetric about the horizontal axis, My is
// never negative.
TEST(Ramka, Meridian0PrzekrojuSymetrycznego) {
    struct Przypadek {
        const char* opis;
        TPolaPrzekroju pola;
        bool symetria_pozioma;
    } przypadki[] = {
        {"four-bar rectangle", CzteryPrety(), true},
        {"T-section with two bottom bars",
         PolaPrzekroju(teownik, {{"-0,05", "-0,25", "3,14"}, {"0,05", "-0,25", "3,14"}}), false},
        {"I-section with equal flanges and four bars",
         PolaPrzekroju(dwuteownik, {{"-0,15", "0,25", "2,01"},
                                    {"0,15", "0,25", "2,01"},
                                    {"-0,15", "-0,25", "2,01"},
                                    {"0,15", "-0,25", "2,01"}}),
         true},
        {"I-section with a wider bottom flange and one bar",
         [] {
             TPolaPrzekroju p = PolaPrzekroju(dwuteownik, {{"0", "-0,26", "4,91"}});
             p.bd2 = "0,6";
             return p;
         }(),
         false},
    };
    for (const auto& p : przypadki) {
        Przekaz(p.pola);
        const auto r = Meridian(0);
        for (int i = 0; i < 501; ++i) {
            const TPunkt& q = r->punkty[i];
            EXPECT_NEAR(q.Mx, 0.0f, 1e-6 * (1 + std::fabs(q.N))) << p.opis << ", point " << i;
            if (p.symetria_pozioma) {
                EXPECT_GE(q.My, 0.0f) << p.opis << ", point " << i;
            }
        }
    }
}
}  // namespace
