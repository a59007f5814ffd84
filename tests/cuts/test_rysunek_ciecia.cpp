#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <string>
#include <utility>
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

// The tick lines of a drawing without curves: lines across the whole height
// and across the whole width, the two axes left out.
std::pair<size_t, size_t> LinieSiatki(const TKanwaZapisujaca& c) {
    size_t pionowe = 0, poziome = 0;
    const TZapis& z = c.Zapis();
    // The tick lines follow the switch to the regular font.
    const auto od = std::find(z.begin(), z.end(), "czcionka zwykla");
    for (size_t i = od - z.begin() + 1; i < z.size(); ++i) {
        int x1, y1, x2, y2;
        if (std::sscanf(z[i - 1].c_str(), "przesun %d %d", &x1, &y1) != 2) continue;
        if (std::sscanf(z[i].c_str(), "linia %d %d", &x2, &y2) != 2) continue;
        pionowe += x1 == x2 && y1 == 0 && y2 == c.Wysokosc();
        poziome += y1 == y2 && x1 == 0 && x2 == c.Szerokosc();
    }
    return {pionowe, poziome};
}

TEST(RysunekCieciaPoziomego, OsiePodzialkaIPunktObliczeniowy) {
    TKanwaZapisujaca c(600, 400);
    const std::vector<TMomenty> krzywa = Kwadrat();
    const TOpisWykresu opis;
    EXPECT_EQ(opis.dzialki.X, 100.0f);
    EXPECT_EQ(opis.dzialki.Y, 100.0f);
    RysujCieciePoziome(c, krzywa, 300, 200, {}, opis);
    // clang-format off
    const TZapis poczatek = {
        "pedzel 255 255 255",  "prostokat 0 0 600 400",
        "pioro 0 0 0 2",       "czcionka pogrubiona",
        "przesun 0 200",       "linia 600 200",       "tekst 544 205 Mx [kNm]",
        "przesun 300 0",       "linia 300 400",       "tekst 310 5 My [kNm]",
        "pioro 0 0 0 1",       "czcionka zwykla",
        // 25 pixels apart: 5 · 100 · 0,05
        "przesun 275 0",       "linia 275 400",       "tekst 265 370 -100",
        "przesun 250 0",       "linia 250 400",  // its number is too close
        "przesun 225 0",       "linia 225 400",       "tekst 215 370 -300",
    };
    // clang-format on
    EXPECT_EQ(Poczatek(c.Zapis(), poczatek.size()), poczatek);
    // Lines 25 pixels apart; a number only where it keeps 4 pixels clear of
    // every other text and lies wholly in the picture: numbers of four or more
    // characters are too wide for every step.
    // clang-format off
    const TZapis teksty_oczekiwane = {
        "tekst 544 205 Mx [kNm]", "tekst 310 5 My [kNm]",
        "tekst 265 370 -100", "tekst 215 370 -300", "tekst 165 370 -500", "tekst 115 370 -700",
        "tekst 65 370 -900",  "tekst 15 370 -1100",  // -1200 would cover -1100
        "tekst 315 370 100",  "tekst 340 370 200",  "tekst 365 370 300",  "tekst 390 370 400",
        "tekst 415 370 500",  "tekst 440 370 600",  "tekst 465 370 700",  "tekst 490 370 800",
        "tekst 515 370 900",  "tekst 540 370 1000",  // 1100 too close, 1200's line is x = W
        "tekst 30 170 100",   "tekst 30 145 200",   "tekst 30 120 300",   "tekst 30 95 400",
        "tekst 30 70 500",    "tekst 30 45 600",    "tekst 30 20 700",
        "tekst 30 0 800",  // moved down into the picture
        "tekst 30 220 -100",  "tekst 30 245 -200",  "tekst 30 270 -300",  "tekst 30 295 -400",
        "tekst 30 320 -500",  "tekst 30 345 -600",  // -700 would cover -1100
    };
    // clang-format on
    EXPECT_EQ(c.Tylko("tekst"), teksty_oczekiwane);
    // The tick lines themselves are all drawn: 12 each way across, 8 each way
    // up and down.
    EXPECT_EQ(LinieSiatki(c), std::make_pair(size_t{24}, size_t{16}));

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

// The window's edits drawn: their spacings, and their design point unless
// the check refuses one of its moments.
TEST(RysunekCieciaPoziomego, OpisZEdycji) {
    const struct {
        const char *MEdx, *MEdy;
        size_t elipsy;
    } przypadki[] = {{"50", "60", 1}, {"1e39", "60", 0}, {"50", "-1e39", 0}, {"abc", "", 1}};
    for (const auto& p : przypadki) {
        TWartosciCiecia w;
        w.punkt = PunktZTekstow(p.MEdx, p.MEdy);
        w.dzialki = {40, 0};
        const TOpisWykresu opis = OpisWykresu(w);
        EXPECT_EQ(opis.dzialki, w.dzialki) << p.MEdx << " " << p.MEdy;
        TKanwaZapisujaca c(600, 400);
        RysujCieciePoziome(c, {}, 300, 200, {}, opis);
        EXPECT_EQ(c.Tylko("elipsa").size(), p.elipsy) << p.MEdx << " " << p.MEdy;
        EXPECT_EQ(LinieSiatki(c), std::make_pair(size_t{2 * 30}, size_t{0})) << p.MEdx;
    }
}

TEST(RysunekCieciaPoziomego, Odstepy) {
    struct Przypadek {
        const char *X, *Y;
        size_t linie_pionowe, linie_poziome;
        const char* pierwsza_liczba;
    } przypadki[] = {
        {"100", "100", 24, 16, "-100"},
        {"abc", "", 24, 16, "-100"},          // not numbers: 100
        {"0", "100", 0, 16, "100"},           // no tick lines across
        {"-50", "0", 0, 0, nullptr},          // none at all
        {"1e39", "-1e39", 0, 0, nullptr},     // beyond a float: none
        {"40", "40", 2 * 30, 2 * 20, "-40"},  // 10 pixels: still every line
        // Closer steps draw every k-th line, 25 pixels or a little more apart,
        // numbered with its own multiple.
        {"39", "39", 2 * 10, 2 * 7, "-117"},    // 9,75 pixels: every 3rd
        {"8", "8", 2 * 11, 2 * 7, "-104"},      // 2 pixels: every 13th
        {"0,5", "200", 2 * 12, 8, "-100"},      // 0,125 pixel: every 200th
        {"1e-30", "1e30", 2 * 12, 0, nullptr},  // far finer; beyond the picture
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(600, 400);
        TOpisWykresu t;
        t.dzialki = DzialkiZTekstow(p.X, p.Y, false);
        RysujCieciePoziome(c, {}, 300, 200, {}, t);
        const auto [pionowe, poziome] = LinieSiatki(c);
        EXPECT_EQ(pionowe, p.linie_pionowe) << p.X << " " << p.Y;
        EXPECT_EQ(poziome, p.linie_poziome) << p.X << " " << p.Y;
        const TZapis teksty = c.Tylko("tekst");
        if (p.pierwsza_liczba) {
            ASSERT_GT(teksty.size(), 2u) << p.X << " " << p.Y;
            EXPECT_EQ(teksty[2].substr(teksty[2].rfind(' ') + 1), p.pierwsza_liczba) << p.X;
        }
    }
}

TEST(RysunekCieciaPionowego, KrokiIKrzywe) {
    TCieciePionowe ciecie;
    ciecie.krzywa1 = {{0, -500}, {100, 0}, {50, 2000}, {0, 2500}};
    ciecie.krzywa2 = {{0, -500}, {80, 1000}, {0, 2500}};
    TKanwaZapisujaca c(600, 400);
    const TDzialki d = DzialkiZTekstow("100", "abc", true);
    RysujCieciePionowe(c, ciecie, 300, 300, {}, d);
    EXPECT_EQ(d.X, 100.0f);
    EXPECT_EQ(d.Y, 1000.0f);
    const TZapis teksty = c.Tylko("tekst");
    // 100 · √50 · 0,05 ≈ 35,36 pixels across, 0,1 · 1000 · 10 · 0,05 = 50 up.
    // clang-format off
    const TZapis oczekiwane = {
        "tekst 550 305 M [kNm]", "tekst 310 5 N [kN]",
        "tekst 255 370 -100", "tekst 219 370 -200", "tekst 184 370 -300", "tekst 149 370 -400",
        "tekst 113 370 -500", "tekst 78 370 -600",  "tekst 43 370 -700",  "tekst 7 370 -800",
        "tekst 325 370 100",  "tekst 361 370 200",  "tekst 396 370 300",  "tekst 431 370 400",
        "tekst 467 370 500",  "tekst 502 370 600",  "tekst 537 370 700",  "tekst 573 370 800",
        "tekst 30 245 1000",  "tekst 30 195 2000",  "tekst 30 145 3000",  "tekst 30 95 4000",
        "tekst 30 45 5000",   "tekst 30 0 6000",  // moved into the picture
        "tekst 30 345 -1000",  // -2000's line is y = H, outside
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

namespace {

struct TNapis {
    int x1, y1, x2, y2;
    std::string tekst;
};

// Every text of a drawing with the box the canvas gives it.
std::vector<TNapis> Napisy(const TKanwaZapisujaca& c) {
    std::vector<TNapis> w;
    for (const std::string& z : c.Tylko("tekst")) {
        int x, y, n = 0;
        if (std::sscanf(z.c_str(), "tekst %d %d %n", &x, &y, &n) < 2) continue;
        const std::string tekst = z.substr(n);
        const TRozmiarTekstu r = c.RozmiarTekstu(tekst);
        w.push_back({x, y, x + r.szerokosc, y + r.wysokosc, tekst});
    }
    return w;
}

// Closer than the gap numbers keep.
bool Nachodza(const TNapis& a, const TNapis& b) {
    const int o = odstep_napisow;
    return a.x1 < b.x2 + o && b.x1 < a.x2 + o && a.y1 < b.y2 + o && b.y1 < a.y2 + o;
}

}  // namespace

// Whatever the scale and the picture, no tick number comes within the gap of
// another text, and every number lies wholly in the picture.
TEST(RysunekCiecia, LiczbyPodzialekNieNachodza) {
    struct Przypadek {
        bool pionowe;
        int W, H, x0, y0;
        TSkale skale;
        const char *X, *Y;
        size_t najmniej_liczb;  // so that the case is not met by writing none
    } przypadki[] = {
        {false, 600, 600, 300, 300, {}, "100", "100", 30},  // the batch picture at start
        {false, 200, 558, 100, 279, {}, "100", "100", 15},  // the window's picture at start
        {false, 371, 558, 185, 279, {}, "100", "100", 20},
        {false, 1000, 150, 500, 75, {1, 1, 10}, "100", "100", 10},  // every 5th line
        {false, 600, 600, 300, 300, {}, "123456,789", "0,000123", 10},
        {false, 600, 600, 300, 300, {100, 100, 10}, "1", "2", 20},
        {false, 10000, 300, 5000, 150, {}, "40", "40", 100},
        {false, 600, 600, 0, 600, {}, "100", "100", 15},  // origin in a corner
        {false, 40, 40, 20, 20, {}, "10", "10", 0},       // room for hardly anything
        {false, 3, 3, 1, 1, {}, "10", "10", 0},           // numbers wider than the picture
        {true, 600, 600, 300, 450, {}, "100", "1000", 15},
        {true, 200, 558, 100, 418, {}, "100", "1000", 10},
        {true, 600, 150, 300, 112, {}, "100", "100", 10},  // the N numbers close together
        {true, 800, 800, 400, 600, {20, 20, 100}, "10", "100", 20},
        // Origins at the edges: the names go across their axis to stay inside.
        {true, 600, 600, 595, 598, {}, "100", "1000", 10},
        {false, 300, 300, 290, 295, {}, "100", "100", 10},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(p.W, p.H);
        const TDzialki d = DzialkiZTekstow(p.X, p.Y, p.pionowe);
        if (p.pionowe) {
            RysujCieciePionowe(c, {}, p.x0, p.y0, p.skale, d);
        } else {
            TOpisWykresu opis;
            opis.dzialki = d;
            RysujCieciePoziome(c, {}, p.x0, p.y0, p.skale, opis);
        }
        const std::vector<TNapis> napisy = Napisy(c);
        ASSERT_GE(napisy.size(), 2u);
        const auto opis = ::testing::Message() << p.W << "x" << p.H << " " << p.X << " " << p.Y;
        EXPECT_GE(napisy.size() - 2, p.najmniej_liczb) << opis;
        // The two axis names come first, inside the picture when it can hold
        // them; the numbers after them.
        for (size_t i = 0; i < 2; ++i) {
            const TNapis& n = napisy[i];
            if (n.x2 - n.x1 > p.W || n.y2 - n.y1 > p.H) continue;
            EXPECT_TRUE(n.x1 >= 0 && n.y1 >= 0 && n.x2 <= p.W && n.y2 <= p.H)
                << opis << " " << n.tekst << " at " << n.x1 << " " << n.y1;
        }
        for (size_t i = 2; i < napisy.size(); ++i) {
            const TNapis& n = napisy[i];
            EXPECT_TRUE(n.x1 >= 0 && n.y1 >= 0 && n.x2 <= p.W && n.y2 <= p.H)
                << opis << " " << n.tekst;
            for (size_t j = 0; j < i; ++j) {
                EXPECT_FALSE(Nachodza(napisy[j], n))
                    << opis << ": " << napisy[j].tekst << " and " << n.tekst;
            }
        }
    }
}

// A design point far outside the picture draws its circle where it lies,
// clamped to the pixel range after the circle's size is added: never an
// arithmetic overflow (run under the sanitizer), never a box turned inside out.
TEST(RysunekCieciaPoziomego, DalekiPunktObliczeniowy) {
    constexpr int maks = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    struct Przypadek {
        const char *MEdx, *MEdy;
        int x0;
        int x1, y1, x2, y2;
    } przypadki[] = {
        {"1e10", "1e10", 300, maks, min, maks, min},
        {"-1e10", "-1e10", 300, min, maks, min, maks},
        {"3e38", "-3e38", 300, maks, maks, maks, maks},
        {"1e39", "1e39", 300, maks, min, maks, min},  // beyond a float: infinite
        // A centre 2 pixels inside the int range: only the far side is clamped.
        // 5 · 0,05 · (2^33 − 1024) + 253 = 2^31 − 3
        {"8589933568", "0", 253, maks - 7, 195, maks, 205},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(600, 400);
        TOpisWykresu t;
        t.punkt_obliczeniowy = PunktZTekstow(p.MEdx, p.MEdy).M;
        RysujCieciePoziome(c, {}, p.x0, 200, {}, t);
        const TZapis elipsy = c.Tylko("elipsa");
        ASSERT_EQ(elipsy.size(), 1u);
        int x1, y1, x2, y2;
        ASSERT_EQ(std::sscanf(elipsy[0].c_str(), "elipsa %d %d %d %d", &x1, &y1, &x2, &y2), 4);
        EXPECT_EQ(std::vector<int>({x1, y1, x2, y2}), std::vector<int>({p.x1, p.y1, p.x2, p.y2}))
            << p.MEdx << " " << p.MEdy;
    }
}

// A spacing is read as a float; its multiples are written with the digits a
// float holds, not with the float's error.
TEST(RysunekCieciaPoziomego, LiczbyBezBleduFloat) {
    struct Przypadek {
        const char* dzialka;
        TPowiekszenie powiekszenie;
        TZapis liczby;  // the first numbers right of the origin
    } przypadki[] = {
        {"0,1", {1000, 1000}, {"0,1", "0,2", "0,3", "0,4"}},
        {"0,1", {}, {"100", "200"}},                 // every 1000th line of 0,025 pixels
        {"0,3", {100, 100}, {"1,2", "2,4", "3,6"}},  // every 4th line of 7,5 pixels
        {"123456,789", {1e-4, 1e-4}, {"1111111"}},   // every 9th line of 3,09 pixels
        {"1e-20", {2e22, 2e22}, {"1E-20", "2E-20", "3E-20"}},
        {"100", {}, {"100", "200", "300"}},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(600, 400);
        TOpisWykresu t;
        t.dzialki = DzialkiZTekstow(p.dzialka, "0", false);  // no numbers up the side
        RysujCieciePoziome(c, {}, 0, 200, {}, t, p.powiekszenie);
        TZapis liczby;
        for (const TNapis& n : Napisy(c)) {
            if (n.y1 == 400 - 30 && liczby.size() < p.liczby.size()) liczby.push_back(n.tekst);
        }
        EXPECT_EQ(liczby, p.liczby) << p.dzialka;
    }
}

namespace {

// The records after the last curve's pen, in order.
TZapis PoPiorze(const TZapis& z, const std::string& pioro) {
    const auto od = std::find(z.begin(), z.end(), pioro);
    if (od == z.end()) return {};
    return TZapis(od + 1, z.end());
}

}  // namespace

// The load cases at the cut's force are marked after the curve and the design
// point, which stays as it was: a dark green filled mark inside, an orange
// one outside, the governing one larger with a black outline.
TEST(RysunekCieciaPoziomego, PrzypadkiObciazenia) {
    const std::vector<TMomenty> krzywa = {{0, 0}};
    struct Przypadek {
        bool punkt_obliczeniowy;
        TZapis oczekiwane;
    } przypadki[] = {
        // clang-format off
        {true, {"przesun 300 200", "linia 300 200", "elipsa 307 180 317 190",
                "pioro 0 100 0 1", "pedzel 0 100 0", "elipsa 322 207 328 213",
                "pioro 0 0 0 2", "pedzel 255 128 0", "elipsa 295 195 305 205"}},
        // Without a design point the cases are drawn all the same.
        {false, {"przesun 300 200", "linia 300 200",
                 "pioro 0 100 0 1", "pedzel 0 100 0", "elipsa 322 207 328 213",
                 "pioro 0 0 0 2", "pedzel 255 128 0", "elipsa 295 195 305 205"}},
        // clang-format on
    };
    for (const auto& p : przypadki) {
        TOpisWykresu opis;
        if (!p.punkt_obliczeniowy) opis.punkt_obliczeniowy.reset();
        // (100; −40) kNm: 5 · 0,05 = 0,25 pixel per kNm; N is not looked at.
        opis.przypadki = {{1200, 100, -40, true, false}, {-3000, 0, 0, false, true}};
        TKanwaZapisujaca c(600, 400);
        RysujCieciePoziome(c, krzywa, 300, 200, {}, opis);
        EXPECT_EQ(PoPiorze(c.Zapis(), "pioro 0 128 0 2"), p.oczekiwane) << p.punkt_obliczeniowy;
    }
}

// A case far outside the picture is clamped to the pixel range as the design
// point is (run under the sanitizer: no overflow on the way).
TEST(RysunekCieciaPoziomego, DalekiPrzypadek) {
    constexpr int maks = std::numeric_limits<int>::max(), min = std::numeric_limits<int>::min();
    TOpisWykresu opis;
    opis.punkt_obliczeniowy.reset();
    opis.przypadki = {{0, 3e38f, -3e38f, true, true}, {0, -1e38f, 0, false, false}};
    TKanwaZapisujaca c(600, 400);
    RysujCieciePoziome(c, {}, 300, 200, {20, 20, 20}, opis, {1e6, 1e6});
    const TZapis oczekiwane = {
        "elipsa " + std::to_string(maks) + " " + std::to_string(maks) + " " + std::to_string(maks) +
            " " + std::to_string(maks),
        "elipsa " + std::to_string(min) + " 197 " + std::to_string(min) + " 203"};
    EXPECT_EQ(c.Tylko("elipsa"), oczekiwane);
}

// The vertical diagram's cases at (|MEd|, N) on their curve's side, the
// curves themselves as before.
TEST(RysunekCieciaPionowego, PrzypadkiObciazenia) {
    TCieciePionowe ciecie;
    ciecie.krzywa1 = {{100, 0}};
    ciecie.krzywa2 = {{100, 0}};
    TOpisPionowego opis;
    opis.przypadki = {{100, 1000, 1, true, false}, {80, -500, 2, false, true}};
    TKanwaZapisujaca c(600, 400);
    RysujCieciePionowe(c, ciecie, 300, 300, {}, DzialkiPoczatkowe(true), {}, opis);
    // M · √50 · 0,05 across, N · 0,1 · 10 · 0,05 up: 100 kNm is 35,36 pixels
    // right, 80 kNm 28,28 left; 1000 kN 50 pixels up, −500 kN 25 down.
    // clang-format off
    const TZapis oczekiwane = {
        "pioro 0 255 0 2", "przesun 335 300",
        "pioro 128 0 0 2", "przesun 265 300",
        "pioro 0 100 0 1", "pedzel 0 100 0", "elipsa 332 247 338 253",
        "pioro 0 0 0 2", "pedzel 255 128 0", "elipsa 267 320 277 330",
    };
    // clang-format on
    const TZapis& z = c.Zapis();
    ASSERT_GE(z.size(), oczekiwane.size());
    EXPECT_EQ(TZapis(z.end() - oczekiwane.size(), z.end()), oczekiwane);
}
