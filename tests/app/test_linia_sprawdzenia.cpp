// The memo line of the design check: the force it belongs to, MEd, MRd, η and
// the verdict, in either language.

#include <gtest/gtest.h>

#include "app/sprawdzenie_okna.h"

namespace {

// Each case is checked in both languages, with a decimal comma. For example, MEdx 120 and MEdy
// -160.04 give sqrt(14400 + 25612.8) ≈ 200.03, printed "200,0". MRd 340.44 prints "340,4" and η
// 0.5877 prints "0,59". A whole force prints bare ("1500"), a fractional one with a decimal
// ("-250,5").
TEST(LiniaSprawdzenia, SilaMEdMRdIWerdykt) {
    const struct {
        const char* opis;
        double N, MEdx, MEdy;
        // The inside flag, MRd and η; an empty MRd and η, as in the last case, give the
        // "undefined" wording in place of numbers.
        TWynikSprawdzenia wynik;
        const char *pl, *en;
    } przypadki[] = {
        {"inside: MEd is the length of (MEdx, MEdy), one decimal",
         1500,
         120,
         -160.04,
         {true, 340.44, 0.5877},
         "N = 1500: MEd = 200,0, MRd = 340,4, MEd/MRd = 0,59 – wewnątrz",
         "N = 1500: MEd = 200,0, MRd = 340,4, MEd/MRd = 0,59 – inside"},
        {"outside, a force with decimals",
         -250.5,
         0,
         900,
         {false, 600, 1.5},
         "N = -250,5: MEd = 900,0, MRd = 600,0, MEd/MRd = 1,50 – poza",
         "N = -250,5: MEd = 900,0, MRd = 600,0, MEd/MRd = 1,50 – outside"},
        {"a curve that does not enclose the origin: no MRd, no η",
         10,
         3,
         4,
         {false, {}, {}},
         "N = 10: MEd = 5,0, MEd/MRd nieokreślone, krzywa nie obejmuje początku układu – poza",
         "N = 10: MEd = 5,0, MEd/MRd undefined, the curve does not enclose the origin – outside"},
    };
    for (const auto& p : przypadki) {
        // opis names the failing case in the test output.
        EXPECT_EQ(LiniaSprawdzenia(p.N, p.MEdx, p.MEdy, p.wynik, jezyk_polski), p.pl) << p.opis;
        EXPECT_EQ(LiniaSprawdzenia(p.N, p.MEdx, p.MEdy, p.wynik, jezyk_angielski), p.en) << p.opis;
    }
}

}  // namespace
