// Which cells of the mesh are concrete: the outline of each shape kind drawn
// as rows of '#' (active) and '.' (outside), on meshes whose cell centres and
// flange levels are exact binary fractions, so that a centre can lie exactly
// on a flange-to-web level.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model.h"
#include "tests/engine/przekroje.h"

namespace {

std::vector<std::string> Obrys() {
    std::vector<std::string> wiersze;
    for (const auto& wiersz : TGlobal::siatka) {
        std::string w;
        for (const TKomorka& k : wiersz) w += k.aktywna ? '#' : '.';
        wiersze.push_back(w);
    }
    return wiersze;
}

TEST(Siatka, ObrysPrzekroju) {
    // h = 1 in 8 rows: centres ±0,0625, ±0,1875, ±0,3125, ±0,4375.
    // Flanges 0,1875 thick: the levels ±0,3125 pass through the centres of
    // rows 1 and 6, which belong to the web.
    struct Przypadek {
        const char* opis;
        int32_t rodzaj;
        const char *bd1, *bd2, *bs;
        std::vector<std::string> obrys;
    } przypadki[] = {
        {"T-section: flange bd1 in row 0 only, web bs below",
         teownik,
         "1",
         "1",
         "0,25",
         {"########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
          "...##..."}},
        {"I-section with the wider bottom flange",
         dwuteownik,
         "0,5",
         "1",
         "0,25",
         {"..####..", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
          "########"}},
        {"I-section with the wider top flange",
         dwuteownik,
         "1",
         "0,5",
         "0,25",
         {"########", "...##...", "...##...", "...##...", "...##...", "...##...", "...##...",
          "..####.."}},
        {"I-section with three different widths",
         dwuteownik,
         "0,75",
         "1",
         "0,5",
         {".######.", "..####..", "..####..", "..####..", "..####..", "..####..", "..####..",
          "########"}},
    };
    for (const auto& p : przypadki) {
        TPolaPrzekroju pola = PolaPrzekroju(p.rodzaj);
        pola.h = "1";
        pola.bd1 = p.bd1;
        pola.bd2 = p.bd2;
        pola.bs = p.bs;
        pola.t1 = "0,1875";
        pola.t2 = "0,1875";
        pola.podzX = "8";
        pola.podzY = "8";
        Przekaz(pola);
        EXPECT_EQ(Obrys(), p.obrys) << p.opis;
    }
}

}  // namespace
