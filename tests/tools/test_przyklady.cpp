// The example sections shipped with the program: they load in both forms, the
// two forms hold the same section, their bytes are what the program's own
// writers write, and the hand-over accepts them as the README runs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "common/plik.h"
#include "engine/model.h"
#include "engine/powody.h"
#include "engine/przekazanie.h"
#include "input/plik_tekstowy.h"
#include "input/plik_xml.h"
#include "input/pliki_danych.h"
#include "input/pola_przekroju.h"
#include "tools/argumenty.h"

namespace {

namespace fs = std::filesystem;

const fs::path katalog_przykladow = ZELVORA_PRZYKLADY;

struct TPrzyklad {
    int32_t rodzaj;
    int32_t liczba_pretow;
    std::vector<std::string> argumenty;  // as the README runs it
};

const std::map<std::string, TPrzyklad> przyklady = {
    {"prostokat", {prostokat, 4, {}}},
    {"teownik", {teownik, 4, {"--centroid"}}},
    {"dwuteownik", {dwuteownik, 5, {}}},
};

TEST(Przyklady, KazdyPlikJestZnany) {
    std::set<std::string> pliki;
    for (const auto& wpis : fs::directory_iterator(katalog_przykladow)) {
        pliki.insert(wpis.path().filename().string());
    }
    std::set<std::string> oczekiwane;
    for (const auto& [nazwa, p] : przyklady) {
        oczekiwane.insert(nazwa + ".txt");
        oczekiwane.insert(nazwa + ".xml");
    }
    EXPECT_EQ(pliki, oczekiwane);
}

TEST(Przyklady, WczytujaSieIPrzekazuja) {
    for (const auto& [nazwa, p] : przyklady) {
        SCOPED_TRACE(nazwa);
        const std::string txt = (katalog_przykladow / (nazwa + ".txt")).string();
        const std::string xml = (katalog_przykladow / (nazwa + ".xml")).string();
        TDanePrzekroju z_tekstu = DanePoczatkowe(), z_xml = DanePoczatkowe();
        ASSERT_NO_THROW(WczytajTekst(txt, z_tekstu));
        ASSERT_NO_THROW(WczytajXML(xml, z_xml));
        EXPECT_EQ(z_tekstu, z_xml);
        EXPECT_EQ(z_tekstu.rodzaj_belki, p.rodzaj);
        EXPECT_EQ(z_tekstu.liczba_pretow, p.liczba_pretow);

        // Byte for byte what the program writes, CR LF and code page included.
        EXPECT_EQ(WczytajPlik(txt), BajtyTekstu(z_tekstu, txt));
        EXPECT_EQ(WczytajPlik(xml), BajtyXML(z_xml, xml));

        const TArgumenty a = CzytajArgumenty(p.argumenty);
        TPowod powod;
        TPolaPrzekroju okno = PolaPoczatkowe();
        okno.srodek_ciezkosci = a.srodek_ciezkosci;
        EXPECT_TRUE(TGlobal::PrzekazDane(PolaZDanych(z_tekstu, okno), &powod)) << powod.en;
        EXPECT_EQ(TGlobal::liczba_pretow, p.liczba_pretow);
        // The T-section is run about its centroid, which lies above mid-height.
        if (p.rodzaj == teownik) {
            EXPECT_GT(TGlobal::y_sc, 0.0f);
        }
    }
}

}  // namespace
