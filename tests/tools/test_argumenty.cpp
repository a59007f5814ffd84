#include <gtest/gtest.h>

#include "tools/argumenty.h"

namespace {

TEST(Argumenty, Poprawne) {
    const TArgumenty a = CzytajArgumenty({"dane.txt", "--form", "xml", "--mesh", "20x30",
                                          "--centroid", "--mn=wynik.txt", "--lang", "en"});
    EXPECT_EQ(a.plik, "dane.txt");
    EXPECT_EQ(a.forma, TForma::xml);
    EXPECT_EQ(a.podzX, "20");
    EXPECT_EQ(a.podzY, "30");
    EXPECT_TRUE(a.srodek_ciezkosci);
    EXPECT_EQ(a.plik_mn, "wynik.txt");
    EXPECT_EQ(a.jezyk, 1);

    const TArgumenty b = CzytajArgumenty({});
    EXPECT_FALSE(b.plik);
    EXPECT_EQ(b.podzX, "50");
    EXPECT_EQ(b.podzY, "100");
    EXPECT_EQ(b.jezyk, 0);
    EXPECT_FALSE(b.pomoc);
    EXPECT_TRUE(CzytajArgumenty({"--help"}).pomoc);
}

TEST(Argumenty, FormaPliku) {
    struct Przypadek {
        std::vector<std::string> argumenty;
        TForma forma;
    } przypadki[] = {
        {{"a.xml"}, TForma::xml},
        {{"A.XML"}, TForma::xml},
        {{"a.txt"}, TForma::tekst},
        {{"a"}, TForma::tekst},
        {{"a.xml.bak"}, TForma::tekst},
        {{"a.xml", "--form", "txt"}, TForma::tekst},
        {{"a.dat", "--form=xml"}, TForma::xml},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(FormaPliku(CzytajArgumenty(p.argumenty)), p.forma) << p.argumenty[0];
    }
}

TEST(Argumenty, BledneUzycie) {
    const std::vector<std::string> przypadki[] = {
        {"--form", "dxf"},   {"--form"},           {"--mesh", "50"},   {"--mesh", "50x"},
        {"--mesh", "-5x10"}, {"--mesh", "5.5x10"}, {"--lang", "de"},   {"--mn"},
        {"--mn="},           {"--verbose"},        {"a.txt", "b.txt"},
    };
    for (const auto& argumenty : przypadki) {
        EXPECT_THROW(CzytajArgumenty(argumenty), TBladUzycia) << argumenty[0];
    }
}

}  // namespace
