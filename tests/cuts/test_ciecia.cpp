#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "cuts/ciecia.h"
#include "cuts/wartosci_ciecia.h"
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
            EXPECT_EQ(LiczCieciePoziome(ramki, Zakres(p), SilaCiecia(c.tekst), 600, 401).N_ciecia,
                      c.N_ciecia)
                << c.tekst;
        } else {
            EXPECT_TRUE(Rzuca<TOdmowaSily>(
                [&] { LiczCieciePoziome(ramki, Zakres(p), SilaCiecia(c.tekst), 600, 400); },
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
        Rzuca<TOdmowaSily>([&] { LiczCieciePoziome(ramki, Zakres(p), 5000, 600, 400); },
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
    const TCieciePoziome c = LiczCieciePoziome(ramki, Zakres(p), 750, 601, 401);
    EXPECT_EQ(c.x0_przekroju, 300);
    EXPECT_EQ(c.y0_przekroju, 200);
    for (int k = 0; k < liczba_ramek; ++k) {
        const double kat = (k + s.obrot) * std::numbers::pi / 180;
        EXPECT_NEAR(ramki[k]->Mx_N, s.R0 * std::cos(kat), 1e-3) << k;
        EXPECT_NEAR(ramki[k]->My_N, s.R0 * std::sin(kat), 1e-3) << k;
    }
}

// Meridians that end below the cut force take the point of the first meridian
// after them, in circular order, that reaches it: here the short ones end at
// 1000 kN and the cut is at 1200 kN.
TEST(CieciePoziome, MeridianyPonizejSily) {
    struct TBlok {
        int32_t od, do_;  // short meridians od … do_, wrapping past 359 when do_ < od
        int32_t zastepca;
    };
    struct Przypadek {
        const char* opis;
        std::vector<TBlok> bloki;
    } przypadki[] = {
        {"one block", {{100, 199, 200}}},
        {"a block from meridian 0", {{0, 49, 50}}},
        {"a block up to meridian 359", {{300, 359, 0}}},
        {"a block wrapping past meridian 0", {{330, 29, 30}}},
        {"several blocks, one wrapping", {{330, 29, 30}, {130, 229, 230}, {240, 240, 241}}},
    };
    const auto w_bloku = [](const TBlok& b, int32_t k) {
        return b.od <= b.do_ ? k >= b.od && k <= b.do_ : k >= b.od || k <= b.do_;
    };
    for (const Przypadek& p : przypadki) {
        TSoczewka s;
        s.Ng_meridianu = [&](int32_t k) {
            for (const TBlok& b : p.bloki) {
                if (w_bloku(b, k)) return 1000.0f;
            }
            return 2000.0f;
        };
        TTabRamka ramki = Soczewka(s);
        const TPoziomy poz = Poziomy(ramki);
        LiczCieciePoziome(ramki, Zakres(poz), 1200, 600, 400);
        const double R = Promien(s, 1200);
        for (int32_t k = 0; k < liczba_ramek; ++k) {
            const auto blok = std::find_if(p.bloki.begin(), p.bloki.end(),
                                           [&](const TBlok& b) { return w_bloku(b, k); });
            // Its own point on the ring, or the point of its stand-in.
            const int32_t j = blok == p.bloki.end() ? k : blok->zastepca;
            const double kat = (j + s.obrot) * std::numbers::pi / 180;
            EXPECT_NEAR(ramki[k]->Mx_N, R * std::cos(kat), 1e-3) << p.opis << " " << k;
            EXPECT_NEAR(ramki[k]->My_N, R * std::sin(kat), 1e-3) << p.opis << " " << k;
        }
        // Below every top nothing is replaced.
        LiczCieciePoziome(ramki, Zakres(poz), 500, 600, 400);
        const double R500 = Promien(s, 500);
        const double kat = (p.bloki[0].od + s.obrot) * std::numbers::pi / 180;
        EXPECT_NEAR(ramki[p.bloki[0].od]->Mx_N, R500 * std::cos(kat), 1e-3) << p.opis;
    }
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

// Each edit's text reaches its own value; a text that is not a number gives
// that edit's fallback, 1000 for the vertical diagram's N spacing.
TEST(WartosciCiecia, KazdaEdycjaSwojaWartosc) {
    const TTekstyCiecia wpisane{.sila = "750",
                                .MEdx = "12,5",
                                .MEdy = "-3",
                                .kat1 = "30",
                                .kat2 = "400",
                                .dzialka_X = "20",
                                .dzialka_Y = "0,5"};
    const TWartosciCiecia w = CzytajWartosciCiecia(wpisane, true);
    EXPECT_EQ(w.sila, 750);
    EXPECT_EQ(w.punkt.M, (TMomenty{12.5f, -3.0f}));
    EXPECT_FALSE(w.punkt.poza_zakresem);
    EXPECT_EQ(w.kat1, 30);
    EXPECT_EQ(w.kat2, 40);
    EXPECT_EQ(w.dzialki, (TDzialki{20, 0.5f}));

    const TTekstyCiecia zle{"abc", "abc", "abc", "abc", "abc", "abc", "abc"};
    for (const auto& [pionowe, dzialka_Y] : {std::pair{false, 100.0f}, std::pair{true, 1000.0f}}) {
        const TWartosciCiecia d = CzytajWartosciCiecia(zle, pionowe);
        EXPECT_EQ(d.sila, 1200) << pionowe;
        EXPECT_EQ(d.punkt.M, (TMomenty{50, 60})) << pionowe;
        EXPECT_FALSE(d.punkt.poza_zakresem) << pionowe;
        EXPECT_EQ(d.kat1, 0) << pionowe;
        EXPECT_EQ(d.kat2, 180) << pionowe;
        EXPECT_EQ(d.dzialki, (TDzialki{100, dzialka_Y})) << pionowe;
    }
}

// A moment beyond a float field is judged on the value as read, not on the
// infinite float, and the first such one is named with its text as typed.
TEST(WartosciCiecia, MomentPozaZakresemPola) {
    const struct {
        const char *MEdx, *MEdy;
        const char* nazwany;  // nullptr: within range
    } przypadki[] = {
        {"1e39", "0", "MEdx = '1e39' "},
        {"0", "-1e39", "MEdy = '-1e39' "},
        {"1e39", "2e39", "MEdx = '1e39' "},
        {"1e38", "-1e38", nullptr},
        {"2e38", "0", "MEdx = '2e38' "},  // a finite float, beyond the field
        // Beyond the field as typed, though its float rounds back within it.
        {"0", "1,00000001e38", "MEdy = '1,00000001e38' "},
    };
    for (const auto& p : przypadki) {
        const TPunktObliczeniowy punkt = PunktZTekstow(p.MEdx, p.MEdy);
        ASSERT_EQ(punkt.poza_zakresem.has_value(), p.nazwany != nullptr) << p.MEdx << " " << p.MEdy;
        if (p.nazwany) {
            EXPECT_TRUE(punkt.poza_zakresem->pl.starts_with(p.nazwany)) << punkt.poza_zakresem->pl;
        }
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
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, 90, 270, 600, 400);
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
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, 0, 180, 600, 400);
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
    const TCieciePionowe c = LiczCieciePionowe(ramki, p, 33, 33, 600, 400);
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

// Rings centred at (0, 60): while their radius is under 60 the ray at 90°
// meets each twice, so the near branch runs from level 1 up to the force N* at
// which the ring reaches the origin, and it closes with the far branch there.
// The ray at 270° meets only the rings that enclose the origin. Every value
// below comes from the lens itself: ring points at k + 0,5°, so a ray along
// the My axis meets the ring at R·cos 0,5° from its centre.
TEST(CieciePionowe, BlizszaGalazSoczewkiPozaOsia) {
    struct Przypadek {
        const char* opis;
        float Nd;
        // Forces of the unjoined curve of 90°: its first and its last point.
        double N_pierwszy, N_ostatni;
    };
    TSoczewka s;
    s.y_srodka = 60;
    const double Rc = s.R0 * std::cos(std::numbers::pi / 360);
    // Height above Nd at which the ring's radius along the My axis reaches 60.
    const double dN = (s.Ng - s.Nd) / std::numbers::pi * std::asin(60 / Rc);
    // Near distance 60 − Rc·sin(π·x/2500) at x = 1 and 2 kN above Nd, and the
    // straight line through them down to M = 0.
    const double b1 = 60 - Rc * std::sin(std::numbers::pi / 2500);
    const double b2 = 60 - Rc * std::sin(2 * std::numbers::pi / 2500);
    const double w_gore_od_1 = -1 / (b1 - b2) * -b1 + 1;
    // The far distance 60 + Rc·sin(…) through the same two levels.
    const double d1 = 120 - b1, d2 = 120 - b2;
    const double w_dol_od_1 = -1 / (d1 - d2) * -d1 + 1;
    const Przypadek przypadki[] = {
        // Below zero the near branch is written first, from N* down to level 1.
        {"near branch in tension", -500, -500 + dN, std::nan("")},
        // In compression the curve goes up the far branch first and ends with
        // the near branch continued past its lowest two levels.
        {"near branch in compression", 100, 100 + w_dol_od_1, 100 + w_gore_od_1},
    };
    for (const Przypadek& p : przypadki) {
        s.Nd = p.Nd;
        s.Ng = p.Nd + 2500;
        TTabRamka ramki = Soczewka(s);
        const TPoziomy poz = Poziomy(ramki);
        const int32_t L = poz.liczba_krokow;
        ASSERT_EQ(L, 2495) << p.opis;
        const TCieciePionowe c = LiczCieciePionowe(ramki, poz, 90, 270, 600, 400);
        // Levels lie 1 kN apart from Nd: the last one below N* and the last
        // one below the mirror image of N* at the top.
        const int32_t ostatni_blizszy = static_cast<int32_t>(std::floor(dN));
        const int32_t ostatni_przed_szczytem = static_cast<int32_t>(std::floor(2500 - dN));
        EXPECT_EQ(c.galezie1, (TGalezie{1, L - 1, 1, ostatni_blizszy})) << p.opis;
        EXPECT_EQ(c.galezie2, (TGalezie{ostatni_blizszy + 1, ostatni_przed_szczytem, L, L - 1}))
            << p.opis;
        const size_t nW = static_cast<size_t>(ostatni_blizszy);
        ASSERT_EQ(c.krzywa1.size(), (L - 1) + nW + 2) << p.opis;

        const std::vector<TPunktMN> k = BudujKrzywa(poz.poziomy_N, c.promienie1, c.galezie1, 90);
        ASSERT_EQ(k.size(), c.krzywa1.size()) << p.opis;
        EXPECT_EQ(k.front().M, 0.0f);
        EXPECT_EQ(k.back().M, 0.0f);
        EXPECT_NEAR(k.front().N, p.N_pierwszy, 0.05) << p.opis;
        if (!std::isnan(p.N_ostatni)) {
            EXPECT_NEAR(k.back().N, p.N_ostatni, 0.05) << p.opis;
        }
        // Which branch each point lies on, from the distances of the lens.
        const auto blizsza = [&](const TPunktMN& q) {
            return 60 - Rc * std::sin(std::numbers::pi * (q.N - s.Nd) / 2500);
        };
        const auto dalsza = [&](const TPunktMN& q) { return 120 - blizsza(q); };
        const bool sciskana = p.Nd > 0;
        const size_t pierwsza_blizsza = sciskana ? (L - 1) + 1 : 1;
        const size_t pierwsza_dalsza = sciskana ? 1 : nW + 1;
        for (size_t i = 0; i < nW; ++i) {
            // Written downwards, from its top level to level 1.
            const TPunktMN& q = k[pierwsza_blizsza + i];
            EXPECT_EQ(q.N, poz.poziomy_N[nW - i]) << p.opis << " " << i;
            EXPECT_NEAR(q.M, blizsza(q), 1e-5 * q.M + 1e-3) << p.opis << " " << i;
        }
        for (size_t i = 0; i + 1 < static_cast<size_t>(L); ++i) {
            const TPunktMN& q = k[pierwsza_dalsza + i];
            EXPECT_EQ(q.N, poz.poziomy_N[1 + i]) << p.opis << " " << i;
            EXPECT_NEAR(q.M, dalsza(q), 1e-5 * q.M + 1e-3) << p.opis << " " << i;
        }
    }
}

// Branch ranges and the closure test on per-level distances made by hand;
// levels 0 … 6, so L = 6 and level 6 takes no part.
TEST(CieciePionowe, GalezieZPoziomow) {
    constexpr float _ = -1;
    struct Przypadek {
        const char* opis;
        std::array<float, 7> dalszy, blizszy;
        TGalezie przed_domknieciem, po_domknieciu;
    } przypadki[] = {
        {"one near run closing at the top",
         {_, 50, 80, 90, 80, 32, _},
         {_, 30, 20, 15, _, _, _},
         {1, 5, 1, 3},
         {1, 5, 1, 3}},
        {"one near run closing at the bottom",
         {_, 20, 80, 90, 80, 50, _},
         {_, 10, 20, 23, _, _, _},
         {1, 5, 1, 3},
         {1, 5, 1, 3}},
        {"a gap ends the far branch",
         {_, 50, _, 90, 80, 32, _},
         {_, _, _, _, _, _, _},
         {1, 1, 6, 5},
         {1, 1, 6, 5}},
        {"no near run closes: dropped",
         {_, 50, 80, 90, 80, 50, _},
         {_, 30, 20, 15, _, _, _},
         {1, 5, 1, 3},
         {1, 5, 6, 5}},
        {"a difference of exactly 5 closes",
         {_, 50, 80, 90, 80, 35, _},
         {_, 30, 20, 15, _, _, _},
         {1, 5, 1, 3},
         {1, 5, 1, 3}},
        {"a longer second run replaces the first",
         {40, 50, 80, 90, 80, 58, _},
         {2, _, 60, 62, 64, _, _},
         {0, 5, 2, 4},
         {0, 5, 2, 4}},
        {"a second run of the same length does not",
         {4, 50, 80, 90, 80, 50, _},
         {2, 1, _, 62, 64, _, _},
         {0, 5, 0, 1},
         {0, 5, 0, 1}},
        {"a shorter second run does not",
         {4, 50, 80, 90, 80, 50, _},
         {2, 1, 3, _, 64, _, _},
         {0, 5, 0, 2},
         {0, 5, 0, 2}},
        {"no crossing at all",
         {_, _, _, _, _, _, _},
         {_, _, _, _, _, _, _},
         {6, 5, 6, 5},
         {6, 5, 6, 5}},
    };
    for (const Przypadek& p : przypadki) {
        std::vector<TPromienie> pr(7);
        for (size_t l = 0; l < pr.size(); ++l) pr[l] = {p.dalszy[l], p.blizszy[l]};
        TGalezie g = WyznaczGalezie(pr);
        EXPECT_EQ(g, p.przed_domknieciem) << p.opis;
        TestDomkniecia(pr, g);
        EXPECT_EQ(g, p.po_domknieciu) << p.opis;
    }
}

// Curves built from hand-made branches, every end point worked out on paper:
// ext(v, e, e′) is the straight line through levels e and e′ taken to M = 0.
// Far branch on levels 1 … 5: 50, 80, 90, 80, 32; near branch on levels
// 1 … 3: 30, 20, 15 (or level 2 alone: 20).
TEST(CieciePionowe, KrzywaZGalezi) {
    constexpr float _ = -1;
    const std::vector<TPromienie> pr = {{_, _},  {50, 30}, {80, 20}, {90, 15},
                                        {80, _}, {32, _},  {_, _}};
    const std::vector<float> rozciaganie = {-200, -100, 0, 100, 200, 300, 400};
    const std::vector<float> sciskanie = {100, 200, 300, 400, 500, 600, 700};
    struct Przypadek {
        const char* opis;
        const std::vector<float>* P;
        TGalezie g;
        std::vector<TPunktMN> krzywa;
    } przypadki[] = {
        // From where the near branch, continued up past its top, reaches the
        // axis (15 − 5·3 at 100 + 100·3), down it, up the far branch.
        {"near branch below zero",
         &rozciaganie,
         {1, 5, 1, 3},
         {{0, 400},
          {15, 100},
          {20, 0},
          {30, -100},
          {50, -100},
          {80, 0},
          {90, 100},
          {80, 200},
          {32, 300},
          {0, 300 + 100.0f * 32 / 48}}},
        // One near level: the curve starts where the far branch, continued
        // down past level 2, reaches the axis.
        {"one near level below zero",
         &rozciaganie,
         {1, 5, 2, 2},
         {{0, -100 - 100.0f * 50 / 30},
          {20, 0},
          {50, -100},
          {80, 0},
          {90, 100},
          {80, 200},
          {32, 300},
          {0, 300 + 100.0f * 32 / 48}}},
        // Up the far branch, down the near one, and on to where the near
        // branch, continued past level 2 from level 1, reaches the axis.
        {"near branch in compression",
         &sciskanie,
         {1, 5, 1, 3},
         {{0, 200 - 100.0f * 50 / 30},
          {50, 200},
          {80, 300},
          {90, 400},
          {80, 500},
          {32, 600},
          {15, 400},
          {20, 300},
          {30, 200},
          {0, 500}}},
        {"one near level in compression",
         &sciskanie,
         {1, 5, 2, 2},
         {{0, 200 - 100.0f * 50 / 30},
          {50, 200},
          {80, 300},
          {90, 400},
          {80, 500},
          {32, 600},
          {20, 300},
          {0, 600 + 100.0f * 32 / 48}}},
        {"no near branch",
         &sciskanie,
         {1, 5, 6, 5},
         {{0, 200 - 100.0f * 50 / 30},
          {50, 200},
          {80, 300},
          {90, 400},
          {80, 500},
          {32, 600},
          {0, 600 + 100.0f * 32 / 48}}},
    };
    for (const Przypadek& p : przypadki) {
        const std::vector<TPunktMN> k = BudujKrzywa(*p.P, pr, p.g, 7);
        ASSERT_EQ(k.size(), p.krzywa.size()) << p.opis;
        for (size_t i = 0; i < k.size(); ++i) {
            EXPECT_EQ(k[i].M, p.krzywa[i].M) << p.opis << " point " << i;
            EXPECT_NEAR(k[i].N, p.krzywa[i].N, 1e-3) << p.opis << " point " << i;
        }
    }
}

// The plane through the N axis and a curve drawn at θ: the points krzywa[s]
// and krzywa[2s] (s = size / 3) at (M·cos θ, M·sin θ, N) give the normal
// (M1·N2 − M2·N1)·(sin θ, −cos θ, 0). Here M1·N2 − M2·N1 = 200·1000 − 100·0.
TEST(CieciePionowe, NormalnaPlaszczyzny) {
    const std::vector<TPunktMN> krzywa = {{999, 1},    {888, 2}, {200, 0}, {777, 3},
                                          {100, 1000}, {666, 4}, {555, 5}};
    struct Przypadek {
        int32_t kat;
        TWektor3 normalna;
    } przypadki[] = {
        {0, {0, -200000, 0}},   {5, {17431.149f, -199238.94f, 0}},
        {90, {200000, 0, 0}},   {185, {-17431.149f, 199238.94f, 0}},
        {270, {-200000, 0, 0}}, {315, {-141421.36f, -141421.36f, 0}},
    };
    for (const Przypadek& p : przypadki) {
        const TWektor3 n = Normalna(krzywa, p.kat);
        EXPECT_NEAR(n.x, p.normalna.x, 0.05) << p.kat;
        EXPECT_NEAR(n.y, p.normalna.y, 0.05) << p.kat;
        EXPECT_NEAR(n.z, p.normalna.z, 0.05) << p.kat;
    }
}

TEST(CieciePionowe, Bledy) {
    // Every ring lies left of the My axis: a ray at 0 degrees meets none.
    TSoczewka lewa;
    lewa.x_srodka = -1000;
    TTabRamka ramki = Soczewka(lewa);
    const TPoziomy p = Poziomy(ramki);
    EXPECT_TRUE(Rzuca<TBladCiecia>([&] { LiczCieciePionowe(ramki, p, 0, 180, 600, 400); },
                                   {"direction 0°", "close the curve"}, {"kierunku 0°"}));

    // A ring that zigzags across the 45-degree ray 359 times.
    TTabRamka zygzak = Soczewka({});
    TPoziomy z = Poziomy(zygzak);
    for (int32_t j = 0; j < liczba_ramek; ++j) {
        z.Pierscien(700)[j] = {100.0f + j, 100.0f + j + (j % 2 ? 1.0f : -1.0f)};
    }
    EXPECT_TRUE(Rzuca<TBladCiecia>([&] { LiczCieciePionowe(zygzak, z, 45, 180, 600, 400); },
                                   {"direction 45°", "more than 50", "N = 200 kN"},
                                   {"kierunku 45°", "więcej niż 50"}));
}

// The data window's default rectangle with four bars.
TEST(CieciaCzterechPretow, PoziomeIPionowe) {
    TTabRamka& ramki = PowierzchniaCzterechPretow();
    const TPoziomy p = Poziomy(ramki);
    LiczCieciePoziome(ramki, Zakres(p), 1200, 600, 400);
    EXPECT_NEAR(ramki[0]->Mx_N, 0.0f, 0.05);
    EXPECT_NEAR(ramki[0]->My_N, 443.3f, 0.05);
    EXPECT_NEAR(ramki[90]->My_N, 0.0f, 0.05);

    const TCieciePionowe c = LiczCieciePionowe(ramki, p, 5, 185, 600, 400);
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
