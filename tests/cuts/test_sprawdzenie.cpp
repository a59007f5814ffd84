#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "cuts/sprawdzenie.h"
#include "tests/cuts/powierzchnie.h"
#include "tests/engine/powierzchnia.h"
#include "tests/wspolne/wyjatki.h"

namespace {

// A square of side 200 centred at (cx, 0), counterclockwise.
std::vector<TMomenty> Kwadrat(float cx = 0) {
    return {{cx - 100, -100}, {cx + 100, -100}, {cx + 100, 100}, {cx - 100, 100}};
}

TEST(Sprawdzenie, PunktyZnaneRecznie) {
    struct Przypadek {
        const char* opis;
        float cx;
        double MEdx, MEdy;
        bool wewnatrz;
        double eta;  // negative: none
    } przypadki[] = {
        {"on the Mx axis, inside", 0, 50, 0, true, 0.5},
        {"on the My axis, outside", 0, 0, -150, false, 1.5},
        {"exactly on the curve", 0, 100, 0, true, 1.0},
        {"on a corner", 0, 100, 100, true, 1.0},
        {"diagonal, inside", 0, 50, 50, true, 0.5},
        {"zero moments", 0, 0, 0, true, 0.0},
        {"curve not around the origin, point inside", 150, 100, 0, true, -1},
        {"curve not around the origin, point outside", 150, -10, 0, false, -1},
        {"origin on the curve", 100, 50, 0, true, -1},
    };
    for (const auto& p : przypadki) {
        const std::vector<TMomenty> k = Kwadrat(p.cx);
        const TWynikSprawdzenia w = SprawdzPunkt(k, p.MEdx, p.MEdy);
        EXPECT_EQ(w.wewnatrz, p.wewnatrz) << p.opis;
        if (p.eta < 0) {
            EXPECT_FALSE(w.eta.has_value()) << p.opis;
        } else {
            ASSERT_TRUE(w.eta.has_value()) << p.opis;
            EXPECT_NEAR(*w.eta, p.eta, 1e-12) << p.opis;
        }
    }
    // Clockwise order changes nothing.
    std::vector<TMomenty> k = Kwadrat();
    std::reverse(k.begin(), k.end());
    EXPECT_TRUE(SprawdzPunkt(k, 50, 50).wewnatrz);
    EXPECT_NEAR(*SprawdzPunkt(k, 0, 80).eta, 0.8, 1e-12);
}

// Meridians that do not reach the force repeat a point: a segment of no
// length holds that one point, not the whole plane.
TEST(Sprawdzenie, PowtorzonePunkty) {
    std::vector<TMomenty> k;
    for (const TMomenty& m : Kwadrat()) k.insert(k.end(), 3, m);
    struct Przypadek {
        double MEdx, MEdy;
        bool wewnatrz;
        double eta;
    } przypadki[] = {
        {50, 0, true, 0.5}, {0, 150, false, 1.5}, {100, 100, true, 1.0}, {300, -300, false, 3.0}};
    for (const Przypadek& p : przypadki) {
        const TWynikSprawdzenia w = SprawdzPunkt(k, p.MEdx, p.MEdy);
        EXPECT_EQ(w.wewnatrz, p.wewnatrz) << p.MEdx << " " << p.MEdy;
        ASSERT_TRUE(w.eta.has_value()) << p.MEdx << " " << p.MEdy;
        EXPECT_NEAR(*w.eta, p.eta, 1e-12) << p.MEdx << " " << p.MEdy;
    }
}

// The first meeting counts: a curve with a notch reaching in along +Mx.
TEST(Sprawdzenie, PierwszeSpotkanieZKrzywa) {
    const std::vector<TMomenty> wciecie = {{-100, -100}, {100, -100}, {100, -10}, {40, 0},
                                           {100, 10},    {100, 100},  {-100, 100}};
    const TWynikSprawdzenia w = SprawdzPunkt(wciecie, 80, 0);
    EXPECT_FALSE(w.wewnatrz);
    EXPECT_NEAR(*w.MRd, 40, 1e-12);
    EXPECT_NEAR(*w.eta, 2.0, 1e-12);
}

TEST(Sprawdzenie, PrzypadkiObciazenia) {
    TTabRamka ramki = Soczewka({});
    const TPoziomy p = Poziomy(ramki);
    // At 750 kN the ring is a circle of radius 300.
    const std::vector<TPrzypadekObciazenia> przypadki = {
        {750, 150, 0, 1},   // η 0,5
        {750, 0, 270, 2},   // η 0,9
        {750, -200, 0, 3},  // η 0,67
        {-490, 0, 0, 4},    // force refused: too little above Nmin
        {5000, 0, 0, 5},    // force beyond the surface
    };
    const std::vector<TWynikPrzypadku> w = SprawdzPrzypadki(ramki, Zakres(p), przypadki);
    ASSERT_EQ(w.size(), przypadki.size());
    EXPECT_NEAR(*w[0].wynik.eta, 0.5, 2e-4);
    EXPECT_NEAR(*w[1].wynik.eta, 0.9, 2e-4);
    EXPECT_TRUE(w[1].wynik.wewnatrz);
    for (int i : {3, 4}) {
        EXPECT_FALSE(w[i].sila_w_zakresie) << i;
        EXPECT_FALSE(w[i].wynik.wewnatrz) << i;
        EXPECT_FALSE(w[i].wynik.eta.has_value()) << i;
    }
    // A case outside without η governs over every case with one.
    EXPECT_EQ(PrzypadekDecydujacy(w), 3);
    EXPECT_EQ(PrzypadekDecydujacy(std::span(w).first(3)), 1);
    EXPECT_EQ(PrzypadekDecydujacy(std::span<const TWynikPrzypadku>{}), -1);
}

TEST(Sprawdzenie, CzteryPretyNaOsiMy) {
    TTabRamka& ramki = PowierzchniaCzterechPretow();
    TPoziomy p;
    WyznaczPoziomy(ramki, p);
    LiczCieciePoziome(ramki, p, "1200", 600, 400);
    const std::vector<TMomenty> k = KrzywaCieciaPoziomego(ramki);
    // My of the resistance at 1200 kN is about 443,3 kNm.
    const TWynikSprawdzenia w = SprawdzPunkt(k, 0, 400);
    EXPECT_TRUE(w.wewnatrz);
    EXPECT_NEAR(*w.MRd, 443.3, 0.1);
    EXPECT_NEAR(*w.eta, 400 / 443.3, 1e-3);
    EXPECT_FALSE(SprawdzPunkt(k, 0, 450).wewnatrz);
}

TEST(Sprawdzenie, PlikObciazen) {
    const std::string tekst =
        "\xEF\xBB\xBF# N;MEdx;MEdy\r\n"
        "1200;50;60\r\n"
        "\r\n"
        "  -300,5 ; -12,25;0  \n"
        "   # a comment after blanks\n"
        "1e3;0;1E2";
    const std::vector<TPrzypadekObciazenia> p = CzytajPrzypadki(tekst, "obc.txt");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].N, 1200);
    EXPECT_EQ(p[0].MEdy, 60);
    EXPECT_EQ(p[0].wiersz, 2);
    EXPECT_EQ(p[1].N, -300.5);
    EXPECT_EQ(p[1].MEdx, -12.25);
    EXPECT_EQ(p[1].wiersz, 4);
    EXPECT_EQ(p[2].N, 1000);
    EXPECT_EQ(p[2].wiersz, 6);
    EXPECT_TRUE(CzytajPrzypadki("", "pusty.txt").empty());

    struct Zly {
        const char* wiersz;
        const char* w_komunikacie;
    } zle[] = {
        {"1200;50", "'1200;50'"},
        {"1;2;3;4", "'1;2;3;4'"},
        {"1200.5;0;0", "'1200.5;0;0'"},
        {"a;b;c", "'a;b;c'"},
        {";;", "';;'"},
        {"nan;0;0", "'nan;0;0'"},
        {"1e999;0;0", "'1e999;0;0'"},
        {"1;2;\x1b[2J", "'1;2;\\x1b[2J'"},
    };
    for (const Zly& z : zle) {
        const std::string plik = "100;0;0\n" + std::string(z.wiersz) + "\n";
        EXPECT_TRUE(Rzuca<TBlad>(
            [&] { CzytajPrzypadki(plik, "obc.txt"); },
            {"Load file 'obc.txt', line 2: ", z.w_komunikacie, "is not three numbers N;MEdx;MEdy."},
            {"Plik obciążeń 'obc.txt', wiersz 2: "}))
            << z.wiersz;
    }
}

}  // namespace
