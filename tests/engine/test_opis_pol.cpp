#include <gtest/gtest.h>

#include <string>

#include "engine/model.h"
#include "engine/opis_pol.h"
#include "engine/przekazanie.h"

namespace {

// The window takes the user to the field a refusal names by the key of the
// description, so each described text must be the one the hand-over reads
// and names by that key. The I-section reads every field.
TEST(OpisPol, OdmowaNazywaOpisanePole) {
    for (const TOpisPola& opis : opis_pol) {
        TPolaPrzekroju pola = PolaPoczatkowe();
        pola.rodzaj = dwuteownik;
        pola.*opis.tekst = "x";
        TPowod powod;
        EXPECT_FALSE(TGlobal::PrzekazDane(pola, &powod)) << opis.nazwa;
        EXPECT_EQ(powod.pole, opis.nazwa);
        EXPECT_EQ(powod.nr_preta, 0) << opis.nazwa;
    }
}

TEST(OpisPol, OdmowaNazywaOpisanePolePreta) {
    for (const TOpisPolaPreta& opis : opis_pol_preta) {
        TPolaPrzekroju pola = PolaPoczatkowe();
        pola.liczba_pretow = "2";
        for (TWierszPreta& wiersz : pola.prety) {
            for (const TOpisPolaPreta& o : opis_pol_preta) wiersz.*o.tekst = o.poczatkowy;
        }
        pola.prety[1].*opis.tekst = "x";
        TPowod powod;
        EXPECT_FALSE(TGlobal::PrzekazDane(pola, &powod)) << opis.nazwa;
        EXPECT_EQ(powod.pole, opis.nazwa);
        EXPECT_EQ(powod.nr_preta, 2) << opis.nazwa;
    }
}

// The initial texts are what the window shows before anything is typed:
// OK on any tab must take them.
TEST(OpisPol, PoczatkowePrzechodzaDlaKazdegoKsztaltu) {
    for (const int32_t rodzaj : {prostokat, teownik, dwuteownik}) {
        TPolaPrzekroju pola = PolaPoczatkowe();
        pola.rodzaj = rodzaj;
        TPowod powod;
        EXPECT_TRUE(TGlobal::PrzekazDane(pola, &powod)) << rodzaj << ": " << powod.en;
    }
}

}  // namespace
