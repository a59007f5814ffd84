#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "raport/pisanie.h"
#include "tests/wspolne/kanwa_zapisujaca.h"

namespace {

// The recording canvas measures 6 units a character.
TEST(PisanieRaportu, Skrocony) {
    const TKanwaZapisujaca c(100, 100);
    struct {
        std::string tekst;
        int szerokosc;
        std::string wynik;
    } const przypadki[] = {
        {"abcdef", 36, "abcdef"},
        {"abcdef", 35, "abcd…"},
        // Cut between characters, never inside one.
        {"żółć gęś", 30, "żółć…"},
        {"żółć gęś", 5, "…"},
        {"", 0, ""},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Skrocony(c, p.tekst, p.szerokosc), p.wynik) << p.tekst;
}

TEST(PisanieRaportu, Zawin) {
    const auto znaki = [](std::string_view t) { return static_cast<int>(t.size()); };
    struct {
        std::string tekst;
        int szerokosc;
        std::vector<std::string> linie;
    } const przypadki[] = {
        {"ala ma kota", 11, {"ala ma kota"}},
        {"ala ma kota", 10, {"ala ma", "kota"}},
        {"ala ma kota", 3, {"ala", "ma", "kota"}},  // a long word is a line of its own
        {"  ala   ma ", 20, {"ala ma"}},
        {"", 10, {""}},
        // A message's line break parts its words; it is not lost between them.
        {"siły.\r\nNmin = 1", 40, {"siły. Nmin = 1"}},
        {"a\tb\nc", 40, {"a b c"}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(Zawin(p.tekst, p.szerokosc, znaki), p.linie) << p.tekst;
}

// A paragraph given fewer lines than it needs ends marked on its last line
// and takes no more room than it was given.
TEST(PisanieRaportu, AkapitWLiniachPlanu) {
    TKanwaZapisujaca c(2100, 2970);
    EXPECT_EQ(PiszAkapit(c, 0, 0, "aaa bbb ccc ddd", 1, 6 * 8), uklad::linia);
    const auto t = c.Tylko("tekst");
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0], "tekst 0 0 aaa bbb…");
}

TEST(PisanieRaportu, Liczby) {
    struct {
        float wartosc;
        const char* tekst;
    } const przypadki[] = {
        {0.4f, "0,4"}, {35.714287f, "35,714287"}, {-0.15f, "-0,15"}, {1e-5f, "1E-05"}, {200, "200"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(Liczba(p.wartosc), p.tekst);
    EXPECT_EQ(Dwa(1000), "1000,00");
    EXPECT_EQ(Dwa(-0.004), "0,00");
}

}  // namespace
