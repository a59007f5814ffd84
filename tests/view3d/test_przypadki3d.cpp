#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "tests/view3d/siatka.h"
#include "tests/wspolne/kanwa_zapisujaca.h"
#include "view3d/przypadki3d.h"
#include "view3d/rysunek3d.h"

namespace {

using TZapis = std::vector<std::string>;

// The start-up view on a 600 × 800 picture, origin (300, 600): 1000 kN up the
// N axis is 0,1 · 10 · 1000 · sin 95° · 0,05 = 49,8 pixels up; 200 kNm along
// Mx is 5 · 200 · 0,05 = 50 pixels along (cos 120°, −sin 120° · cos 95°) =
// (−25; +3,8). From above (alfa = beta = 0, zi = 2, zj = 1) on 400 × 400,
// origin (200, 300), Mx runs right and My up, N does not show.
TEST(RysujPrzypadki3D, ZnacznikiWRzucie) {
    struct Przypadek {
        TWidok widok;
        int W, H;
        std::vector<TZnacznikPrzypadku> przypadki;
        TZapis oczekiwane;
    } przypadki[] = {
        // clang-format off
        {TWidok{}, 600, 800,
         {{1000, 0, 0, true, false}, {0, 200, 0, false, true}, {0, 0, 0, false, false}},
         {"pioro 0 100 0 1", "pedzel 0 100 0", "elipsa 297 547 303 553",
          "pioro 0 0 0 2", "pedzel 255 128 0", "elipsa 270 599 280 609",
          "pioro 255 128 0 1", "pedzel 255 128 0", "elipsa 297 597 303 603"}},
        {WidokZGory(), 400, 400,
         {{-5000, 100, 60, true, true}, {123, -50, -40, true, false}},
         {"pioro 0 0 0 2", "pedzel 0 100 0", "elipsa 205 292 215 302",
          "pioro 0 100 0 1", "pedzel 0 100 0", "elipsa 192 299 198 305"}},
        // Nothing to mark, nothing drawn: not even a pen.
        {TWidok{}, 600, 800, {}, {}},
        // clang-format on
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(p.W, p.H);
        RysujPrzypadki3D(c, p.przypadki, p.widok);
        EXPECT_EQ(c.Zapis(), p.oczekiwane) << p.W << "x" << p.H;
    }
}

// Cases far away stop at the pixel limit the surface's points stop at, with
// the mark's size added; a case whose projection is not a number (infinity
// times a zero of the view from above) is left out. Run under the sanitizer:
// no overflow on the way.
TEST(RysujPrzypadki3D, DalekiePrzypadki) {
    TWidok duza_skala_N = WidokZGory();
    duza_skala_N.zk = 20;
    const struct {
        TWidok widok;
        TZnacznikPrzypadku przypadek;
        TZapis elipsy;
    } przypadki[] = {
        {TWidok{}, {0, 1e38f, 0, true, false}, {"elipsa -1000003 999997 -999997 1000003"}},
        {TWidok{}, {-1e38f, 0, 0, true, false}, {"elipsa 297 999997 303 1000003"}},
        {TWidok{},
         {3e38f, -3e37f, 3e37f, true, true},
         {"elipsa -1000005 -1000005 -999995 -999995"}},
        // −∞ · cos 120° − ∞ · sin 120°: no number.
        {TWidok{}, {3e38f, -3e38f, 3e38f, true, true}, {}},
        {WidokZGory(),
         {0, -1e38f, 1e38f, true, false},
         {"elipsa -1000003 -1000003 -999997 -999997"}},
        // 0,1 · 3e38 · 20 is beyond a float; seen from above it is multiplied by 0.
        {duza_skala_N, {3e38f, 0, 0, true, false}, {}},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(600, 800);
        RysujPrzypadki3D(c, {&p.przypadek, 1}, p.widok);
        EXPECT_EQ(c.Tylko("elipsa"), p.elipsy)
            << p.przypadek.N << " " << p.przypadek.MEdx << " " << p.przypadek.MEdy;
    }
}

// The axis names carry their units and stay inside the picture where an axis
// ends outside it. The window's 200 × 558 picture at start-up, origin
// (100, 418): Mx ends at (−25, 437), My at (−117, 407), N at (100, −80).
TEST(RysujOsie, NazwyWObrazie) {
    TKanwaZapisujaca c(200, 558);
    RysujOsie(c, TWidok{}, jezyk_angielski);
    const TZapis oczekiwane = {"tekst 0 437 Mx [kNm]", "tekst 0 407 My [kNm]",
                               "tekst 100 0 N [kN]"};
    EXPECT_EQ(c.Tylko("tekst"), oczekiwane);
    EXPECT_EQ(c.Tylko("linia"), (TZapis{"linia -25 437", "linia -117 407", "linia 100 -80"}));

    const struct {
        TWidok widok;
        int W, H;
    } przypadki[] = {
        {TWidok{}, 600, 800},
        {TWidok{20, 0, 20, 20, 20}, 300, 300},
        {TWidok{0, 3, 20, 1, 1}, 100, 60},
        {WidokZGory(), 400, 400},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca k(p.W, p.H);
        RysujOsie(k, p.widok);
        for (const std::string& z : k.Tylko("tekst")) {
            int x, y, n = 0;
            ASSERT_EQ(std::sscanf(z.c_str(), "tekst %d %d %n", &x, &y, &n), 2) << z;
            const TRozmiarTekstu r = k.RozmiarTekstu(z.substr(n));
            EXPECT_TRUE(x >= 0 && y >= 0 && x + r.szerokosc <= p.W && y + r.wysokosc <= p.H)
                << p.W << "x" << p.H << ": " << z;
        }
    }
}

}  // namespace
