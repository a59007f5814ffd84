#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cuts/ciecia.h"
#include "tests/cuts/powierzchnie.h"
#include "tests/engine/powierzchnia.h"
#include "tests/wspolne/wyjatki.h"

namespace {

using namespace ciecie_pionowe;

// Radius of the lens's ring at force N.
double Promien(const TSoczewka& s, double N) {
    return s.R0 * std::sin(std::numbers::pi * (N - s.Nd) / (s.Ng - s.Nd));
}

TEST(CieciePoziome, GraniceSily) {
    const TSoczewka s;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    ASSERT_EQ(p.Nmin, -500.0f);
    ASSERT_EQ(p.Nmax, 1995.0f);  // point 499
    struct Przypadek {
        const char* tekst;
        bool przyjeta;
        float N_ciecia;
    } przypadki[] = {
        {"-480", false, 0},    {"-479,99", true, -479.99f}, {"1975", true, 1975},
        {"1975,01", false, 0}, {"abc", true, 1200},         {"1200.5", true, 1200},
        {"", true, 1200},      {"1e9", false, 0},
    };
    for (const auto& c : przypadki) {
        if (c.przyjeta) {
            EXPECT_EQ(LiczCieciePoziome(ramki, p, c.tekst, 600, 401).N_ciecia, c.N_ciecia)
                << c.tekst;
        } else {
            EXPECT_TRUE(Rzuca<TOdmowaSily>([&] { LiczCieciePoziome(ramki, p, c.tekst, 600, 400); },
                                           {"Force value out of range."}))
                << c.tekst;
        }
    }
}

TEST(CieciePoziome, KomunikatOdmowy) {
    TTabRamka ramki = Soczewka({});
    const TPoziomy p = Poziomy(ramki);
    // %8.2f with the decimal comma: " -480,00" and " 1975,00".
    EXPECT_TRUE(
        Rzuca<TOdmowaSily>([&] { LiczCieciePoziome(ramki, p, "5000", 600, 400); },
                           {"Force value out of range.\r\nNmin =  -480,00; Nmax =  1975,00"},
                           {"Nieprawidłowa wartość siły.\r\nNmin =  -480,00; Nmax =  1975,00"}));

    // A range narrower than the margins admits no force: the message gives
    // the range, not bounds the wrong way round. 40 kN admits none (the lower
    // bound is open), a little more admits what lies between.
    const struct {
        TZakresSil zakres;
        double N;
        const char *pl, *en;
    } waskie[] = {
        {{-0.44f, 0.43f},
         0,
         "Zakres sił przekroju, od -0,44 do 0,43 kN, jest zbyt wąski",
         "The section's force range, -0,44 to 0,43 kN, is too narrow for a horizontal cut"},
        {{-10, 29.5f}, 10, "Zakres sił przekroju, od -10,00 do 29,50 kN", "-10,00 to 29,50 kN"},
        {{-10, 30}, 10, "od -10,00 do 30,00 kN", "-10,00 to 30,00 kN"},
    };
    for (const auto& w : waskie) {
        EXPECT_TRUE(Rzuca<TOdmowaSily>([&] { LiczCieciePoziome(ramki, w.zakres, w.N, 600, 400); },
                                       {w.en}, {"Nieprawidłowa wartość siły.\r\n", w.pl}))
            << w.pl;
    }
    EXPECT_TRUE(SilaWZakresie({-10, 31}, 10.5));
}

TEST(CieciePoziome, PunktyIPoczatekWykresu) {
    const TSoczewka s;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    const TCieciePoziome c = LiczCieciePoziome(ramki, p, "750", 601, 401);
    EXPECT_EQ(c.x0_przekroju, 300);
    EXPECT_EQ(c.y0_przekroju, 200);
    for (int k = 0; k < liczba_ramek; ++k) {
        const double kat = (k + s.obrot) * std::numbers::pi / 180;
        EXPECT_NEAR(ramki[k]->Mx_N, s.R0 * std::cos(kat), 1e-3) << k;
        EXPECT_NEAR(ramki[k]->My_N, s.R0 * std::sin(kat), 1e-3) << k;
    }
}

// Meridians 100 … 199 end at 1000 kN: above their top they repeat the point of
// meridian 200, the one after the last change in the scan.
TEST(CieciePoziome, MeridianyPonizejSily) {
    TSoczewka s;
    s.Ng_meridianu = [](int32_t k) { return k >= 100 && k < 200 ? 1000.0f : 2000.0f; };
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    LiczCieciePoziome(ramki, p, "1200", 600, 400);
    for (int k = 100; k < 200; ++k) {
        EXPECT_EQ(ramki[k]->Mx_N, ramki[200]->Mx_N) << k;
        EXPECT_EQ(ramki[k]->My_N, ramki[200]->My_N) << k;
    }
    EXPECT_NE(ramki[99]->Mx_N, ramki[200]->Mx_N);
    // Below every top nothing is replaced.
    LiczCieciePoziome(ramki, p, "500", 600, 400);
    EXPECT_GT(ramki[150]->My_N, 100.0f);
}

TEST(CieciePionowe, KatyZTekstu) {
    struct Przypadek {
        const char* tekst;
        int32_t domyslny, kat;
    } przypadki[] = {
        {"-30", 0, 0},   {"400", 0, 40},    {"5,5", 0, 0}, {"5,5", 180, 180}, {"360", 0, 0},
        {"359", 0, 359}, {"abc", 180, 180}, {"", 0, 0},    {" 90 ", 0, 90},   {"-720", 180, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(KatCiecia(p.tekst, p.domyslny), p.kat) << "'" << p.tekst << "'";
    }
}

// On the lens every ray crosses every ring once, at the ring's radius (less
// the chord of the one-degree polygon); the flat ring at Nmin has no crossing.
TEST(CieciePionowe, PromienieSoczewki) {
    const TSoczewka s;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    for (int32_t kat : {0, 45, 90, 135, 180, 225, 270, 315, 359}) {
        const TPromienie brak = PromienieNaPoziomie(ramki, p, kat, 0);
        EXPECT_EQ(brak.dalszy, -1.0f) << kat;
        EXPECT_EQ(brak.blizszy, -1.0f) << kat;
        for (int32_t i : {1, 700, 1250, 2400}) {
            const TPromienie pr = PromienieNaPoziomie(ramki, p, kat, i);
            const double R = Promien(s, p.poziomy_N[i]);
            EXPECT_NEAR(pr.dalszy, R, 1e-4 * R + 1e-3) << kat << " level " << i;
            EXPECT_EQ(pr.blizszy, -1.0f) << kat << " level " << i;
        }
    }
}

TEST(CieciePionowe, KrzywaSoczewki) {
    const TSoczewka s;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    const int32_t L = p.liczba_krokow;
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, "90", "270", 600, 400);
    EXPECT_EQ(c.kat1, 90);
    EXPECT_EQ(c.kat2, 270);
    EXPECT_EQ(c.x0_przekroju, 300);
    EXPECT_EQ(c.y0_przekroju, 300);
    // The far branch covers levels 1 … L − 1; there is no near branch.
    EXPECT_EQ(c.galezie1, (TGalezie{1, L - 1, L, L - 1}));
    ASSERT_EQ(c.krzywa1.size(), static_cast<size_t>(L - 1 + 2));
    EXPECT_EQ(c.krzywa1.front().M, 0.0f);
    EXPECT_EQ(c.krzywa1.back().M, 0.0f);
    for (size_t i = 1; i + 1 < c.krzywa1.size(); ++i) {
        EXPECT_EQ(c.krzywa1[i].N, p.poziomy_N[i]);
        EXPECT_GT(c.krzywa1[i].N, c.krzywa1[i - 1].N);
    }
    // Both ends lie beyond the last levels with a crossing, on the N axis.
    EXPECT_LT(c.krzywa1.front().N, p.poziomy_N[1]);
    EXPECT_GT(c.krzywa1.back().N, p.poziomy_N[L - 1]);
    EXPECT_EQ(c.krzywa1, c.krzywa2);
}

// Rings centred off the N axis: the two directions give different curves,
// joined at both ends at the mean of their own ends.
TEST(CieciePionowe, ZlaczoneKonce) {
    TSoczewka s;
    s.x_srodka = 40;
    s.y_srodka = 25;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, "0", "180", 600, 400);
    const auto samodzielna = [&](const std::vector<TPromienie>& pr, const TGalezie& g,
                                 int32_t kat) { return BudujKrzywa(p.poziomy_N, pr, g, kat); };
    const auto k1 = samodzielna(c.promienie1, c.galezie1, 0);
    const auto k2 = samodzielna(c.promienie2, c.galezie2, 180);
    ASSERT_NE(k1.front().N, k2.front().N);
    EXPECT_EQ(c.krzywa1.front().N, c.krzywa2.front().N);
    EXPECT_EQ(c.krzywa1.back().N, c.krzywa2.back().N);
    EXPECT_NEAR(c.krzywa1.front().N, (k1.front().N + k2.front().N) / 2, 1e-3);
    EXPECT_NEAR(c.krzywa1.back().N, (k1.back().N + k2.back().N) / 2, 1e-3);
    // Towards the centre the rings reach further.
    EXPECT_GT(c.krzywa1[1000].M, c.krzywa2[1000].M + 70);
}

TEST(CieciePionowe, RowneKierunki) {
    TSoczewka s;
    s.x_srodka = 40;
    TTabRamka ramki = Soczewka(s);
    const TPoziomy p = Poziomy(ramki);
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, "33", "33", 600, 400);
    EXPECT_EQ(c.krzywa1, c.krzywa2);
    for (uint8_t w : c.widocznosc) ASSERT_EQ(w, 1);
}

// Meridian k lies at k + 0,5 degrees: the sector from 5 to 185 degrees holds
// meridians 5 … 184. Points on the N axis are always drawn.
TEST(CieciePionowe, Widocznosc) {
    TTabRamka ramki = Soczewka({});
    for (auto [kat1, kat2, od, do_] : {std::tuple{5, 185, 5, 184}, std::tuple{300, 20, 300, 19}}) {
        const std::vector<uint8_t> w = WyznaczWidocznosc(ramki, kat1, kat2);
        for (int32_t k = 0; k < liczba_ramek; ++k) {
            const bool w_sektorze = od <= do_ ? k >= od && k <= do_ : k >= od || k <= do_;
            EXPECT_EQ(w[k * 501 + 250], w_sektorze ? 0 : 1) << kat1 << "-" << kat2 << " " << k;
            EXPECT_EQ(w[k * 501], 1) << k;  // the ring of zero radius
        }
    }
    // Points on either moment axis.
    ramki[10]->punkty[100] = {0.0f, 50.0f, 0.0f};
    ramki[10]->punkty[101] = {50.0f, 0.0f, 0.0f};
    const std::vector<uint8_t> w = WyznaczWidocznosc(ramki, 5, 185);
    EXPECT_EQ(w[10 * 501 + 100], 1);
    EXPECT_EQ(w[10 * 501 + 101], 1);
    EXPECT_EQ(w[10 * 501 + 102], 0);
}

TEST(CieciePionowe, Bledy) {
    // Every ring lies left of the My axis: a ray at 0 degrees meets none.
    TSoczewka lewa;
    lewa.x_srodka = -1000;
    TTabRamka ramki = Soczewka(lewa);
    const TPoziomy p = Poziomy(ramki);
    EXPECT_TRUE(Rzuca<TBladCiecia>([&] { LiczCieciePionowe(ramki, p, "0", "180", 600, 400); },
                                   {"direction 0°", "close the curve"}, {"kierunku 0°"}));

    // A ring that zigzags across the 45-degree ray 359 times.
    TTabRamka zygzak = Soczewka({});
    TPoziomy z = Poziomy(zygzak);
    for (int32_t j = 0; j < liczba_ramek; ++j) {
        z.Pierscien(700)[j] = {100.0f + j, 100.0f + j + (j % 2 ? 1.0f : -1.0f)};
    }
    EXPECT_TRUE(Rzuca<TBladCiecia>([&] { LiczCieciePionowe(zygzak, z, "45", "180", 600, 400); },
                                   {"direction 45°", "more than 50", "N = 200 kN"},
                                   {"kierunku 45°", "więcej niż 50"}));
}

// The data window's default rectangle with four bars.
TEST(CieciaCzterechPretow, PoziomeIPionowe) {
    TTabRamka& ramki = PowierzchniaCzterechPretow();
    const TPoziomy p = Poziomy(ramki);
    LiczCieciePoziome(ramki, p, "1200", 600, 400);
    EXPECT_NEAR(ramki[0]->Mx_N, 0.0f, 0.05);
    EXPECT_NEAR(ramki[0]->My_N, 443.3f, 0.05);
    EXPECT_NEAR(ramki[90]->My_N, 0.0f, 0.05);

    const TCieciePionowe c = LiczCieciePionowe(ramki, p, "5", "185", 600, 400);
    for (const auto* k : {&c.krzywa1, &c.krzywa2}) {
        const TGalezie& g = k == &c.krzywa1 ? c.galezie1 : c.galezie2;
        const size_t nZ = std::max(0, g.zew_do - g.zew_od + 1);
        const size_t nW = std::max(0, g.wew_do - g.wew_od + 1);
        ASSERT_EQ(k->size(), nZ + nW + 2);
        EXPECT_EQ(k->front().M, 0.0f);
        EXPECT_EQ(k->back().M, 0.0f);
        EXPECT_NEAR(k->front().N, -546.4f, 5);
        EXPECT_GT(k->back().N, p.poziomy_N[g.zew_do]);
        EXPECT_NEAR(k->back().N, 9051.3f, 100);
    }
    // Symmetric section: the opposite directions give nearly the same curve.
    EXPECT_NEAR(c.krzywa1[c.krzywa1.size() / 2].M, c.krzywa2[c.krzywa2.size() / 2].M, 1.0);
}

}  // namespace
