#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/opis_pol.h"
#include "input/plik_xml.h"
#include "input/pliki_danych.h"
#include "input/pola_danych.h"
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

// A number typed with a decimal point, and only such a text, has a comma
// form the hand-over reads; the comma form is the same text otherwise.
TEST(PolaPrzekroju, ZPrzecinkiemDziesietnym) {
    const std::pair<const char*, const char*> przypadki[] = {
        {"0.8", "0,8"},
        {"-0.25", "-0,25"},
        {"3.14", "3,14"},
        {".5", ",5"},
        {"5.", "5,"},
        {" +1.5e-3 ", " +1,5e-3 "},
        // Numbers already, or no number either way: left as typed.
        {"0,8", nullptr},
        {"50", nullptr},
        {"", nullptr},
        {".", nullptr},
        {"abc", nullptr},
        {"1.2.3", nullptr},
        {"1.234,5", nullptr},
        {"0.8 m", nullptr},
        {"nan.", nullptr},
        {"0x1.8p1", nullptr},
    };
    for (auto [tekst, oczekiwany] : przypadki) {
        const std::optional<std::string> wynik = ZPrzecinkiemDziesietnym(tekst);
        if (oczekiwany) {
            EXPECT_EQ(wynik, std::optional<std::string>(oczekiwany)) << tekst;
        } else {
            EXPECT_EQ(wynik, std::nullopt) << tekst;
        }
    }
}

// The files reach a stored field through the ten values alone, so each
// stored field must lie among them (checked first: the files would reach
// past their record otherwise), and each must go out under its key from its
// own text.
TEST(PolaPrzekroju, PolaZapisywaneWPlikach) {
    TPolaPrzekroju p = PolaPoczatkowe();
    const auto adres = [](const void* a) { return reinterpret_cast<std::uintptr_t>(a); };
    const std::uintptr_t wartosci = adres(static_cast<const TWartosciPrzekroju*>(&p));
    for (const TOpisPola& opis : opis_pol) {
        const std::uintptr_t pole = adres(&(p.*opis.tekst));
        const bool wsrod_wartosci =
            pole >= wartosci && pole < wartosci + sizeof(TWartosciPrzekroju);
        ASSERT_EQ(wsrod_wartosci, opis.tekst_w_pliku) << opis.nazwa;
    }
    for (const TOpisPola& opis : opis_pol) p.*opis.tekst = std::string("tekst_") + opis.nazwa;
    const std::string xml = BajtyXML(DaneZPol(p), "a.xml");
    for (const TOpisPola& opis : opis_pol) {
        const std::string element =
            std::string("<") + opis.nazwa + ">tekst_" + opis.nazwa + "</" + opis.nazwa + ">";
        EXPECT_EQ(xml.find(element) != std::string::npos, opis.tekst_w_pliku) << opis.nazwa;
    }
}

}  // namespace
