#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cuts/rysunek_ciecia.h"
#include "tests/wspolne/kanwa_zapisujaca.h"

namespace {

using TZapis = std::vector<std::string>;

std::vector<TMomenty> Kwadrat() {
    std::vector<TMomenty> k(liczba_ramek);
    for (int i = 0; i < liczba_ramek; ++i) k[i] = {static_cast<float>(i), static_cast<float>(-i)};
    return k;
}

TZapis Poczatek(const TZapis& z, size_t n) {
    return TZapis(z.begin(), z.begin() + std::min(n, z.size()));
}

TEST(RysunekCieciaPoziomego, OsiePodzialkaIPunktObliczeniowy) {
    TKanwaZapisujaca c(600, 400);
    const std::vector<TMomenty> krzywa = Kwadrat();
    const TDzialki d = RysujCieciePoziome(c, krzywa, 300, 200, {}, {});
    EXPECT_EQ(d.X, 100.0f);
    EXPECT_EQ(d.Y, 100.0f);
    // clang-format off
    const TZapis poczatek = {
        "pedzel 255 255 255",  "prostokat 0 0 600 400",
        "pioro 0 0 0 2",       "czcionka pogrubiona",
        "przesun 0 200",       "linia 600 200",       "tekst 580 205 Mx",
        "przesun 300 0",       "linia 300 400",       "tekst 310 5 My",
        "pioro 0 0 0 1",       "czcionka zwykla",
        // 25 pixels apart: 5 · 100 · 0,05
        "przesun 275 0",       "linia 275 400",       "tekst 265 370 -100",
        "przesun 250 0",       "linia 250 400",       "tekst 240 370 -200",
    };
    // clang-format on
    EXPECT_EQ(Poczatek(c.Zapis(), poczatek.size()), poczatek);
    const TZapis teksty = c.Tylko("tekst");
    // 12 lines each way across, 8 each way up and down, after the two axis names.
    ASSERT_EQ(teksty.size(), 2u + 12 + 12 + 8 + 8);
    EXPECT_EQ(teksty[2 + 11], "tekst -10 370 -1200");
    EXPECT_EQ(teksty[2 + 12], "tekst 315 370 100");
    EXPECT_EQ(teksty[2 + 23], "tekst 590 370 1200");
    EXPECT_EQ(teksty[2 + 24], "tekst 30 170 100");
    EXPECT_EQ(teksty[2 + 31], "tekst 30 -5 800");
    EXPECT_EQ(teksty[2 + 32], "tekst 30 220 -100");
    EXPECT_EQ(teksty[2 + 39], "tekst 30 395 -800");

    // The closed curve: meridian 0, then 1 … 359, then meridian 0 again.
    const TZapis& z = c.Zapis();
    const auto krzywa_od = std::find(z.begin(), z.end(), "pioro 0 128 0 2");
    ASSERT_NE(krzywa_od, z.end());
    const TZapis krzywa_i_punkt(krzywa_od + 1, z.end());
    ASSERT_EQ(krzywa_i_punkt.size(), 361u + 1);
    EXPECT_EQ(krzywa_i_punkt[0], "przesun 300 200");
    EXPECT_EQ(krzywa_i_punkt[1], "linia 300 200");  // (1; -1) · 5 · 0,05 rounds to the origin
    EXPECT_EQ(krzywa_i_punkt[2], "linia 300 200");  // 0,5 pixel: a tie, to even
    EXPECT_EQ(krzywa_i_punkt[3], "linia 301 201");
    EXPECT_EQ(krzywa_i_punkt[359], "linia 390 290");
    EXPECT_EQ(krzywa_i_punkt[360], "linia 300 200");
    // MEdx 50, MEdy 60: the centre 312,5 is a tie and goes to 312.
    EXPECT_EQ(krzywa_i_punkt[361], "elipsa 307 180 317 190");
}

TEST(RysunekCieciaPoziomego, Odstepy) {
    struct Przypadek {
        const char *X, *Y;
        size_t linie_pionowe, linie_poziome;
        const char* pierwsza_liczba;
    } przypadki[] = {
        {"100", "100", 24, 16, "-100"},
        {"abc", "", 24, 16, "-100"},    // not numbers: 100
        {"0", "100", 0, 16, "100"},      // no tick lines across
        {"-50", "0", 0, 0, nullptr},     // none at all
        {"1e39", "-1e39", 0, 0, nullptr},  // beyond a float: none
        {"40", "40", 2 * 30, 2 * 20, "-40"},  // 10 pixels: still every line
        // Closer steps draw every k-th line, 25 pixels or a little more apart,
        // numbered with its own multiple.
        {"39", "39", 2 * 10, 2 * 7, "-117"},  // 9,75 pixels: every 3rd
        {"8", "8", 2 * 11, 2 * 7, "-104"},    // 2 pixels: every 13th
        {"0,5", "200", 2 * 12, 8, "-100"},    // 0,125 pixel: every 200th
        {"1e-30", "1e30", 2 * 12, 0, nullptr},  // far finer; beyond the picture
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(600, 400);
        TTekstyWykresu t;
        t.dzialka_X = std::string(p.X);
        t.dzialka_Y = std::string(p.Y);
        RysujCieciePoziome(c, {}, 300, 200, {}, t);
        const TZapis teksty = c.Tylko("tekst");
        EXPECT_EQ(teksty.size(), 2 + p.linie_pionowe + p.linie_poziome) << p.X << " " << p.Y;
        if (p.pierwsza_liczba && teksty.size() > 2) {
            EXPECT_EQ(teksty[2].substr(teksty[2].rfind(' ') + 1), p.pierwsza_liczba) << p.X;
        }
    }
}

TEST(RysunekCieciaPionowego, KrokiIKrzywe) {
    TCieciePionowe ciecie;
    ciecie.krzywa1 = {{0, -500}, {100, 0}, {50, 2000}, {0, 2500}};
    ciecie.krzywa2 = {{0, -500}, {80, 1000}, {0, 2500}};
    TKanwaZapisujaca c(600, 400);
    const TDzialki d = RysujCieciePionowe(c, ciecie, 300, 300, {}, {"100", "abc", "", ""});
    EXPECT_EQ(d.X, 100.0f);
    EXPECT_EQ(d.Y, 1000.0f);
    const TZapis teksty = c.Tylko("tekst");
    // 100 · √50 · 0,05 ≈ 35,36 pixels across, 0,1 · 1000 · 10 · 0,05 = 50 up.
    // clang-format off
    const TZapis oczekiwane = {
        "tekst 570 305 Mxy", "tekst 310 5 N",
        "tekst 255 370 -100", "tekst 219 370 -200", "tekst 184 370 -300", "tekst 149 370 -400",
        "tekst 113 370 -500", "tekst 78 370 -600",  "tekst 43 370 -700",  "tekst 7 370 -800",
        "tekst 325 370 100",  "tekst 361 370 200",  "tekst 396 370 300",  "tekst 431 370 400",
        "tekst 467 370 500",  "tekst 502 370 600",  "tekst 537 370 700",  "tekst 573 370 800",
        "tekst 30 245 1000",  "tekst 30 195 2000",  "tekst 30 145 3000",  "tekst 30 95 4000",
        "tekst 30 45 5000",   "tekst 30 -5 6000",
        "tekst 30 345 -1000", "tekst 30 395 -2000",
    };
    // clang-format on
    EXPECT_EQ(teksty, oczekiwane);

    const TZapis& z = c.Zapis();
    const auto lime = std::find(z.begin(), z.end(), "pioro 0 255 0 2");
    ASSERT_NE(lime, z.end());
    // M · √50 · 0,05 to the right, N · 0,1 · 10 · 0,05 up; the second curve to the left.
    const TZapis krzywe(lime, z.end());
    const TZapis oczekiwane_krzywe = {
        "pioro 0 255 0 2", "przesun 300 325", "linia 335 300", "linia 318 200", "linia 300 175",
        "pioro 128 0 0 2", "przesun 300 325", "linia 272 250", "linia 300 175",
    };
    EXPECT_EQ(krzywe, oczekiwane_krzywe);
}

}  // namespace
