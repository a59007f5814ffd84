#include <gtest/gtest.h>

#include "input/pola_przekroju.h"
#include "tests/input/rekordy.h"

namespace {

TEST(PolaPrzekroju, RekordIPolaOkna) {
    TDanePrzekroju d = Teownik();
    d.prety[4] = {"0,1", "-0,2", "2,01"};  // beyond the count: kept as the record holds it
    TPolaPrzekroju okno = PolaPoczatkowe();
    okno.podzX = "120";
    okno.podzY = "240";
    okno.srodek_ciezkosci = true;
    const TPolaPrzekroju p = PolaZDanych(d, okno);
    EXPECT_EQ(p.rodzaj, 1);
    EXPECT_EQ(p.fck, d.fck);
    EXPECT_EQ(p.bd1, d.bd1);
    EXPECT_EQ(p.Es, d.Es);
    EXPECT_EQ(p.liczba_pretow, "2");
    EXPECT_EQ(p.prety[4], d.prety[4]);
    // What the files do not hold stays as the window has it.
    EXPECT_EQ(p.podzX, "120");
    EXPECT_EQ(p.podzY, "240");
    EXPECT_TRUE(p.srodek_ciezkosci);
    EXPECT_EQ(DaneZPol(p), d);
}

TEST(PolaPrzekroju, LiczbaPretowZPola) {
    const std::pair<const char*, int32_t> przypadki[] = {
        {"7", 7}, {"0", 0}, {"50", 50}, {"60", 50}, {"-3", 0}, {"abc", 0}, {"", 0}};
    for (auto [tekst, liczba] : przypadki) {
        TPolaPrzekroju p = PolaPoczatkowe();
        p.liczba_pretow = tekst;
        EXPECT_EQ(DaneZPol(p).liczba_pretow, liczba) << tekst;
    }
}

TEST(PolaPrzekroju, Poczatkowe) {
    const TDanePrzekroju d = DanePoczatkowe();
    EXPECT_EQ(d.rodzaj_belki, 0);
    EXPECT_EQ(d.bd1, "0,4");
    EXPECT_EQ(d.h, "0,6");
    EXPECT_EQ(d.wsp, "1,4");
    EXPECT_EQ(d.liczba_pretow, 0);
}

}  // namespace
