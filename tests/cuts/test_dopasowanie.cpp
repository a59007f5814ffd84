#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "cuts/dopasowanie.h"
#include "cuts/rysunek_ciecia.h"
#include "tests/wspolne/kanwa_zapisujaca.h"

namespace {

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(Dzialka125, NajmniejszaNieMniejszaOd) {
    struct Przypadek {
        double najmniej;
        std::optional<double> dzialka;
    } przypadki[] = {
        {160, 200},
        {100, 100},
        {100.000001, 200},
        {200.5, 500},
        {7, 10},
        {1, 1},
        {0.148, 0.2},
        {0.3, 0.5},
        {1e-7, 1e-7},
        {2.5e-7, 5e-7},
        {1.48e9, 2e9},
        {5e30, 5e30},
        {0, std::nullopt},
        {-3, std::nullopt},
        {inf, std::nullopt},
        {nan, std::nullopt},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Dzialka125(p.najmniej), p.dzialka) << p.najmniej;
    }
}

std::vector<TMomenty> Prostokat(float lewo, float prawo, float dol, float gora) {
    std::vector<TMomenty> k(liczba_ramek);
    for (int i = 0; i < liczba_ramek; ++i) {
        const int c = i / 90;
        k[i] = c == 0   ? TMomenty{prawo, gora}
               : c == 1 ? TMomenty{lewo, gora}
               : c == 2 ? TMomenty{lewo, dol}
                        : TMomenty{prawo, dol};
    }
    return k;
}

// Hand-worked: a point v lies 0,05 · z · v · m pixels from the origin, and the
// farthest takes 0,9 of the room on its side; the tick spacing is the least of
// 1, 2, 5 · 10^n that puts lines 40 pixels apart.
TEST(DopasowanieCieciaPoziomego, Tabela) {
    struct Przypadek {
        const char* opis;
        std::vector<TMomenty> krzywa;
        std::optional<TMomenty> punkt;
        int W, H, x0, y0;
        TSkale s;
        double m, X, Y;
    } przypadki[] = {
        // 0,25 · 1000 = 250 pixels each way, room 300: m = 270 / 250; 40 / 0,27 = 148
        {"symmetric",
         Prostokat(-1000, 1000, -1000, 1000),
         {},
         600,
         600,
         300,
         300,
         {},
         1.08,
         200,
         200},
        // the design point reaches 750 pixels: m = 270 / 750; 40 / 0,09 = 444
        {"design point",
         Prostokat(-1000, 1000, -1000, 1000),
         TMomenty{3000, 0},
         600,
         600,
         300,
         300,
         {},
         0.36,
         500,
         500},
        {"design point inside",
         Prostokat(-1000, 1000, -1000, 1000),
         TMomenty{50, 60},
         600,
         600,
         300,
         300,
         {},
         1.08,
         200,
         200},
        // one side binds: 4000 · 0,25 = 1000 pixels right
        {"off centre",
         Prostokat(-100, 4000, -50, 80),
         {},
         600,
         600,
         300,
         300,
         {},
         0.27,
         1000,
         1000},
        // a narrow picture binds across: room 90 · 0,9 / 250
        {"narrow", Prostokat(-1000, 1000, -1000, 1000), {}, 180, 600, 90, 300, {}, 0.324, 500, 500},
        // ±1 kNm: 270 pixels a kNm; 40 / 270 = 0,148
        {"small", Prostokat(-1, 1, -1, 1), {}, 600, 600, 300, 300, {}, 1080, 0.2, 0.2},
        // zi 10, zj 5: one m for both, so the shape stays; 0,5 · 1000 binds
        {"unequal scales",
         Prostokat(-1000, 1000, -1000, 1000),
         {},
         600,
         600,
         300,
         300,
         {10, 5, 10},
         0.54,
         200,
         500},
        // a far design point shrinks the curve to a dot but stays in the picture
        {"far point",
         Prostokat(-1000, 1000, -1000, 1000),
         TMomenty{1e10f, 1e10f},
         600,
         600,
         300,
         300,
         {},
         270 / 2.5e9,
         2e9,
         2e9},
        // nothing to fit: the view's own scale, spacing by the same rule (40 / 0,25)
        {"empty", {}, {}, 600, 600, 300, 300, {}, 1, 200, 200},
        {"all at the origin",
         Prostokat(0, 0, 0, 0),
         TMomenty{0, 0},
         600,
         600,
         300,
         300,
         {},
         1,
         200,
         200},
        // points beyond a float are left out
        {"infinite point",
         Prostokat(-1000, 1000, -1000, 1000),
         TMomenty{static_cast<float>(inf), 0},
         600,
         600,
         300,
         300,
         {},
         1.08,
         200,
         200},
        // origin in a corner: only the sides with room bound m (0,9 · 1 / 250)
        {"one pixel",
         Prostokat(-1000, 1000, -1000, 1000),
         {},
         1,
         1,
         0,
         0,
         {},
         0.0036,
         50000,
         50000},
    };
    for (const auto& p : przypadki) {
        const TDopasowanie d = DopasujCieciePoziome(p.krzywa, p.punkt, p.x0, p.y0, p.W, p.H, p.s);
        EXPECT_NEAR(d.powiekszenie.A, p.m, p.m * 1e-9) << p.opis;
        EXPECT_EQ(d.powiekszenie.B, d.powiekszenie.A) << p.opis;
        EXPECT_EQ(d.dzialka_X, p.X) << p.opis;
        EXPECT_EQ(d.dzialka_Y, p.Y) << p.opis;
    }
}

TEST(DopasowanieCieciaPionowego, Tabela) {
    TCieciePionowe zwykle;
    zwykle.krzywa1 = {{0, -2000}, {500, 5000}, {0, 20000}};
    zwykle.krzywa2 = {{0, -2000}, {400, 5000}, {0, 20000}};
    TCieciePionowe puste;
    struct Przypadek {
        const char* opis;
        const TCieciePionowe& ciecie;
        int W, H, x0, y0;
        TSkale s;
        double A, B, X, Y;
    } przypadki[] = {
        // zxy = √50: 500 · 0,354 = 177 pixels right binds A (room 300);
        // 20000 · 0,05 = 1000 pixels up binds B (room 450);
        // 40 / (0,354 · 1,527) = 74 → 100; 40 / (0,05 · 0,405) = 1975 → 2000
        {"ordinary",
         zwykle,
         600,
         600,
         300,
         450,
         {},
         270 / (500 * 0.05 * 7.0710678f),
         0.405,
         100,
         2000},
        // down binds B: 2000 · 0,05 = 100 pixels, room 30 · 0,9
        {"low origin",
         zwykle,
         600,
         600,
         300,
         570,
         {},
         270 / (500 * 0.05 * 7.0710678f),
         0.27,
         100,
         5000},
        // nothing to fit: the start-up spacings' rule at enlargement 1
        {"empty", puste, 600, 600, 300, 450, {}, 1, 1, 200, 1000},
    };
    for (const auto& p : przypadki) {
        const TDopasowanie d = DopasujCieciePionowe(p.ciecie, p.x0, p.y0, p.W, p.H, p.s);
        EXPECT_NEAR(d.powiekszenie.A, p.A, p.A * 1e-6) << p.opis;
        EXPECT_NEAR(d.powiekszenie.B, p.B, p.B * 1e-9) << p.opis;
        EXPECT_EQ(d.dzialka_X, p.X) << p.opis;
        EXPECT_EQ(d.dzialka_Y, p.Y) << p.opis;
    }
}

// The load cases drawn in a diagram are fitted with its curves: a case
// beyond them binds the enlargement, one within them changes nothing.
TEST(DopasowanieCieciaPionowego, PrzypadkiObciazenia) {
    TCieciePionowe c;
    c.krzywa1 = {{0, -2000}, {500, 5000}, {0, 20000}};
    c.krzywa2 = {{0, -2000}, {400, 5000}, {0, 20000}};
    const TDopasowanie bez = DopasujCieciePionowe(c, 300, 450, 600, 600, {});
    const struct {
        const char* opis;
        TPunktPionowy przypadek;
        double A, B;
    } przypadki[] = {
        {"within the curves", {400, 1000, 1}, bez.powiekszenie.A, bez.powiekszenie.B},
        // 1000 · 0,354 = 354 pixels right against the room of 270
        {"far right on curve 1",
         {1000, 1000, 1},
         270 / (1000 * 0.05 * 7.0710678f),
         bez.powiekszenie.B},
        {"far left on curve 2",
         {1000, 1000, 2},
         270 / (1000 * 0.05 * 7.0710678f),
         bez.powiekszenie.B},
        // 40000 · 0,05 = 2000 pixels up against the room of 405
        {"high", {100, 40000, 1}, bez.powiekszenie.A, 0.2025},
    };
    for (const auto& p : przypadki) {
        const TPunktPionowy punkty[] = {p.przypadek};
        const TDopasowanie d = DopasujCieciePionowe(c, 300, 450, 600, 600, {}, punkty);
        EXPECT_NEAR(d.powiekszenie.A, p.A, p.A * 1e-6) << p.opis;
        EXPECT_NEAR(d.powiekszenie.B, p.B, p.B * 1e-9) << p.opis;
    }
    const TZnacznikPrzypadku daleki[] = {{1200, -3000, 0, false, false}};
    const std::vector<TMomenty> krzywa = {{100, 0}, {0, 100}, {-100, 0}, {0, -100}};
    const TDopasowanie poziome = DopasujCieciePoziome(krzywa, {}, 300, 300, 600, 600, {}, daleki);
    // 3000 · 0,25 = 750 pixels left against the room of 270
    EXPECT_NEAR(poziome.powiekszenie.A, 270.0 / 750.0, 1e-9);
}

// The points a drawing drew with the given pen, as (x, y).
std::vector<std::pair<int, int>> Punkty(const TKanwaZapisujaca& c, const std::string& pioro) {
    std::vector<std::pair<int, int>> w;
    bool rysuje = false;
    for (const std::string& z : c.Zapis()) {
        if (z.rfind("pioro ", 0) == 0) rysuje = z == pioro;
        int x, y;
        if (rysuje && (std::sscanf(z.c_str(), "linia %d %d", &x, &y) == 2 ||
                       std::sscanf(z.c_str(), "przesun %d %d", &x, &y) == 2)) {
            w.push_back({x, y});
        }
    }
    return w;
}

// The fit drawn: the curve lies in the picture and reaches close to the
// edge on its binding side; the tick lines lie at least 40 pixels apart.
TEST(DopasowanieCieciaPoziomego, RysunekWypelniaObraz) {
    std::vector<TMomenty> krzywa(liczba_ramek);
    for (int i = 0; i < liczba_ramek; ++i) {
        const double a = i * M_PI / 180;
        krzywa[i] = {static_cast<float>(600 + 3800 * std::cos(a)),
                     static_cast<float>(1700 * std::sin(a))};
    }
    for (const auto& [W, H] : {std::pair{600, 600}, std::pair{200, 558}, std::pair{1200, 300}}) {
        const int x0 = W / 2, y0 = H / 2;
        const TDopasowanie d = DopasujCieciePoziome(krzywa, TMomenty{50, 60}, x0, y0, W, H, {});
        // The spacings as the tick edits show them.
        TOpisWykresu t;
        t.dzialki =
            DzialkiZTekstow(FormatujOgolnie(d.dzialka_X), FormatujOgolnie(d.dzialka_Y), false);
        TKanwaZapisujaca c(W, H);
        RysujCieciePoziome(c, krzywa, x0, y0, {}, t, d.powiekszenie);
        const auto punkty = Punkty(c, "pioro 0 128 0 2");
        ASSERT_EQ(punkty.size(), 361u);
        double wypelnienie = 0;
        for (const auto& [x, y] : punkty) {
            EXPECT_TRUE(x >= 0 && x < W && y >= 0 && y < H) << W << "x" << H;
            wypelnienie = std::max({wypelnienie, (x - x0) / double(W - x0), (x0 - x) / double(x0),
                                    (y - y0) / double(H - y0), (y0 - y) / double(y0)});
        }
        EXPECT_GT(wypelnienie, 0.85) << W << "x" << H;
        // Neighbouring vertical tick lines right of the origin.
        const auto linie = c.Tylko("linia");
        std::vector<int> xs;
        for (const std::string& l : linie) {
            int x, y;
            if (std::sscanf(l.c_str(), "linia %d %d", &x, &y) == 2 && y == H && x > x0)
                xs.push_back(x);
        }
        ASSERT_GE(xs.size(), 2u) << W << "x" << H;
        EXPECT_GE(xs[1] - xs[0], 40) << W << "x" << H;
        EXPECT_LT(xs[1] - xs[0], 100) << W << "x" << H;  // 1-2-5: never more than 2,5 × 40
    }
}

TEST(DopasowanieCieciaPionowego, RysunekWypelniaObraz) {
    TCieciePionowe ciecie;
    for (int i = 0; i <= 100; ++i) {
        const double a = i * M_PI / 100;
        const float N = static_cast<float>(9000 - 11000 * std::cos(a));
        ciecie.krzywa1.push_back({static_cast<float>(2500 * std::sin(a)), N});
        ciecie.krzywa2.push_back({static_cast<float>(1800 * std::sin(a)), N});
    }
    const int W = 500, H = 700, x0 = W / 2, y0 = 3 * H / 4;
    const TDopasowanie d = DopasujCieciePionowe(ciecie, x0, y0, W, H, {});
    const TDzialki t =
        DzialkiZTekstow(FormatujOgolnie(d.dzialka_X), FormatujOgolnie(d.dzialka_Y), true);
    TKanwaZapisujaca c(W, H);
    RysujCieciePionowe(c, ciecie, x0, y0, {}, t, d.powiekszenie);
    int prawo = 0, gora = 0;
    for (const char* pioro : {"pioro 0 255 0 2", "pioro 128 0 0 2"}) {
        for (const auto& [x, y] : Punkty(c, pioro)) {
            EXPECT_TRUE(x >= 0 && x < W && y >= 0 && y < H);
            prawo = std::max(prawo, x - x0);
            gora = std::max(gora, y0 - y);
        }
    }
    // Each axis on its own: the wider curve across, the top of N up.
    EXPECT_GT(prawo, 0.85 * (W - x0));
    EXPECT_GT(gora, 0.85 * y0);
}

}  // namespace
