#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "tests/wspolne/kanwa_zapisujaca.h"
#include "view3d/rysunek3d.h"
#include "view3d/rzutowanie.h"
#include "view3d/widok.h"

namespace {

using TZapis = std::vector<std::string>;

TWidok Widok(int32_t alfa, int32_t beta) {
    TWidok w;
    w.alfa = StopnieNaRadiany(alfa);
    w.beta = StopnieNaRadiany(beta);
    return w;
}

TEST(WidokStan, PozycjeSuwakowWRadianach) {
    const struct {
        int32_t stopnie;
        float radiany;
    } przypadki[] = {
        {0, 0.0f},
        {90, 1.5707963705062866f},
        {95, 1.6580628156661987f},
        {120, 2.094395160675049f},
        {180, 3.1415927410125732f},
        {360, 6.2831854820251465f},
    };
    for (const auto& p : przypadki) EXPECT_EQ(StopnieNaRadiany(p.stopnie), p.radiany) << p.stopnie;
}

TEST(WidokStan, WartosciPoczatkowe) {
    const TWidok w;
    EXPECT_EQ(w.alfa, 1.6580628156661987f);
    EXPECT_EQ(w.beta, 2.094395160675049f);
    EXPECT_EQ(w.zi, 5);
    EXPECT_EQ(w.zj, 5);
    EXPECT_EQ(w.zk, 10);
    const TSkale s = Skale(w);
    EXPECT_EQ(s.zi, 5);
    EXPECT_EQ(s.zj, 5);
    EXPECT_EQ(s.zk, 10);
}

// The start-up view on a 600 × 800 picture, origin (300, 600): the Mx axis
// ends at (−125, +19), My at (−217, −11), N at (0, −498) from the origin.
TEST(RysujOsie, WidokPoczatkowy) {
    TKanwaZapisujaca c(600, 800);
    RysujOsie(c, TWidok{});
    // clang-format off
    const TZapis oczekiwane = {
        "pioro 0 0 0 2", "czcionka zwykla",
        "przesun 300 600", "linia 175 619", "tekst 175 619 Mx [kNm]",
        "przesun 300 600", "linia 83 589",  "tekst 83 589 My [kNm]",
        "przesun 300 600", "linia 300 102", "tekst 300 102 N [kN]",
    };
    // clang-format on
    EXPECT_EQ(c.Zapis(), oczekiwane);
}

// The axes reach 1000 kNm along Mx and My and 10 000 kN along N: those
// surface points land on the axis ends.
TEST(Rzutowanie, PunktyNaKoncachOsi) {
    const TRzutowanie rzut(TWidok{}, 600, 800);
    const struct {
        TPunkt punkt;
        TPiksel piksel;
    } przypadki[] = {
        {{0, 0, 0}, {300, 600}},
        {{1000, 0, 0}, {175, 619}},
        {{0, 1000, 0}, {83, 589}},
        {{0, 0, 10000}, {300, 102}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(rzut.Piksel(p.punkt), p.piksel)
            << p.punkt.Mx << " " << p.punkt.My << " " << p.punkt.N;
    }
}

// The origin lies at half the width and three quarters of the height, both
// truncated; the pixels per unit do not change with the picture.
TEST(Rzutowanie, PoczatekZRozmiaruObrazu) {
    const struct {
        int W, H;
        TPiksel poczatek;
    } przypadki[] = {
        {600, 800, {300, 600}}, {1000, 400, {500, 300}}, {301, 7, {150, 5}},
        {1, 1, {0, 0}},         {0, 0, {0, 0}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PoczatekObrazu(p.W, p.H), p.poczatek) << p.W << " × " << p.H;
        EXPECT_EQ(TRzutowanie(TWidok{}, p.W, p.H).Piksel(TPunkt{}), p.poczatek);
    }

    TKanwaZapisujaca c(1000, 400);
    RysujOsie(c, TWidok{});
    const TZapis linie = c.Tylko("linia");
    EXPECT_EQ(linie, (TZapis{"linia 375 319", "linia 283 289", "linia 500 -198"}));
    EXPECT_EQ(c.Tylko("przesun").front(), "przesun 500 300");
}

// alfa = 0 looks down the N axis: the N axis shrinks to the origin and N no
// longer moves a point.
TEST(RysujOsie, WidokZGoryZwijaOsN) {
    const TWidok w = Widok(0, 120);
    EXPECT_EQ(KierunkiOsi(w).osN, (TPunktRzutu{0, 0}));
    TKanwaZapisujaca c(600, 800);
    RysujOsie(c, w);
    // clang-format off
    const TZapis oczekiwane = {
        "pioro 0 0 0 2", "czcionka zwykla",
        "przesun 300 600", "linia 175 383", "tekst 175 383 Mx [kNm]",
        "przesun 300 600", "linia 83 725",  "tekst 83 725 My [kNm]",
        "przesun 300 600", "linia 300 600", "tekst 300 600 N [kN]",
    };
    // clang-format on
    EXPECT_EQ(c.Zapis(), oczekiwane);

    const TRzutowanie rzut(w, 600, 800);
    for (float N : {-500.0f, 0.0f, 5000.0f}) {
        EXPECT_EQ(rzut.Piksel(TPunkt{100, 60, N}), rzut.Piksel(TPunkt{100, 60, 0})) << N;
    }

    // A full turn gives the same picture within rounding.
    TKanwaZapisujaca pelny_obrot(600, 800);
    RysujOsie(pelny_obrot, Widok(360, 120));
    EXPECT_EQ(pelny_obrot.Zapis(), oczekiwane);
}

// alfa = 90° looks horizontally: height shows N only.
TEST(RysujOsie, WidokZBoku) {
    const TWidok w = Widok(90, 120);
    TKanwaZapisujaca c(600, 800);
    RysujOsie(c, w);
    EXPECT_EQ(c.Tylko("linia"), (TZapis{"linia 175 600", "linia 83 600", "linia 300 100"}));
    const TRzutowanie rzut(w, 600, 800);
    EXPECT_EQ(rzut.Piksel(TPunkt{1000, 1000, 0}), (TPiksel{-42, 600}));
    EXPECT_EQ(rzut.Piksel(TPunkt{1000, 1000, 10000}), (TPiksel{-42, 100}));
}

// A pixel coordinate halfway between two goes to the even one.
TEST(Rzutowanie, RemisyDoParzystego) {
    TWidok w = Widok(0, 0);
    w.zi = w.zj = 1;
    const TRzutowanie rzut(w, 400, 400);  // origin (200, 300), 0,05 pixel per kNm
    const struct {
        TPunkt punkt;
        TPiksel piksel;
    } przypadki[] = {
        {{10, 0, 0}, {200, 300}},  {{30, 0, 0}, {202, 300}},  {{-10, 0, 0}, {200, 300}},
        {{-30, 0, 0}, {198, 300}}, {{0, 10, 0}, {200, 300}},  {{0, 30, 0}, {200, 298}},
        {{0, -10, 0}, {200, 300}}, {{0, -30, 0}, {200, 302}}, {{12, 0, 0}, {201, 300}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(rzut.Piksel(p.punkt), p.piksel) << p.punkt.Mx << " " << p.punkt.My;
    }
}

// Coordinates far beyond the picture are held at ±1 000 000 pixels.
TEST(Rzutowanie, PikseleOgraniczone) {
    const struct {
        TPunkt punkt;
        int32_t z;
        TPiksel piksel;
    } przypadki[] = {
        {{19'000'000, 0, 0}, 1, {950'200, 300}},  // 0,05 · 19 000 000 + 200: inside
        {{20'000'000, 0, 0}, 1, {1'000'000, 300}}, {{1e30f, 0, 0}, 1, {1'000'000, 300}},
        {{-1e30f, 0, 0}, 1, {-1'000'000, 300}},    {{0, 1e30f, 0}, 1, {200, -1'000'000}},
        {{0, -1e30f, 0}, 1, {200, 1'000'000}},
    };
    for (const auto& p : przypadki) {
        TWidok w = Widok(0, 0);
        w.zi = w.zj = p.z;
        EXPECT_EQ(TRzutowanie(w, 400, 400).Piksel(p.punkt), p.piksel)
            << p.punkt.Mx << " " << p.punkt.My;
    }
    // 20 · 3e38 overflows the float to ∞; turned by the start-up view it
    // points left and down.
    TWidok w;
    w.zi = 20;
    EXPECT_EQ(TRzutowanie(w, 600, 800).Piksel(TPunkt{3e38f, 0, 0}),
              (TPiksel{-1'000'000, 1'000'000}));

    EXPECT_EQ(OgraniczPiksel(std::numeric_limits<int>::max()), granica_piksela);
    EXPECT_EQ(OgraniczPiksel(std::numeric_limits<int>::min()), -granica_piksela);
    EXPECT_EQ(OgraniczPiksel(-999'999), -999'999);
}

TEST(WidokCzyscObrazy, ObaObrazyBiale) {
    TKanwaZapisujaca wykres(303, 558), przekroj(200, 558);
    CzyscObrazy(wykres, przekroj);
    EXPECT_EQ(wykres.Zapis(), (TZapis{"pedzel 255 255 255", "prostokat 0 0 303 558"}));
    EXPECT_EQ(przekroj.Zapis(), (TZapis{"pedzel 255 255 255", "prostokat 0 0 200 558"}));
}

}  // namespace
