#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "engine/ramka.h"
#include "engine/ramka_szybka.h"
#include "tests/engine/przekroje.h"

namespace {

template <class T>
std::unique_ptr<TRamka> Policz(int kat) {
    auto r = std::make_unique<T>(kat);
    r->Przygotuj();
    r->Oblicz();
    return r;
}

struct TRoznice {
    int rowne = 0, o_ulp = 0, wieksze = 0;
};

void Porownaj(float a, float b, TRoznice& r) {
    if (a == b) {
        ++r.rowne;
    } else if (std::nextafter(a, b) == b) {
        ++r.o_ulp;
    } else {
        ++r.wieksze;
    }
}

// The fast form must give the plain form's values: equal, or one unit in the
// last place apart where an intermediate rounded in a different precision
// lands on the other side of a float's rounding boundary.
TEST(RamkaSzybka, TeSameWartosciCoZwykla) {
    struct Przypadek {
        const char* opis;
        TPolaPrzekroju pola;
    } przypadki[] = {
        {"rectangle", CzteryPrety()},
        {"T-section, fck 60, centroid axis", PolaPrzekroju(teownik, {{"-0,05", "-0,27", "3,14"},
                                                                     {"0,05", "-0,27", "3,14"},
                                                                     {"-0,17", "0,27", "1,13"},
                                                                     {"0,17", "0,27", "1,13"}})},
        {"I-section, unequal flanges, fck 80",
         PolaPrzekroju(dwuteownik, {{"0", "-0,26", "4,91"}, {"-0,15", "0,26", "2,01"}})},
    };
    przypadki[1].pola.fck = "60";
    przypadki[1].pola.srodek_ciezkosci = true;
    przypadki[2].pola.fck = "80";
    przypadki[2].pola.bd2 = "0,3";
    przypadki[2].pola.t2 = "0,15";
    przypadki[2].pola.srodek_ciezkosci = true;
    for (auto& p : przypadki) {
        // A small mesh keeps the plain loop quick; std::string sidesteps a
        // false -Wrestrict of g++ 12 on assigning a literal here.
        p.pola.podzX = std::string("9");
        p.pola.podzY = std::string("14");
        Przekaz(p.pola);
        TRoznice r;
        for (int kat = 0; kat < liczba_ramek; ++kat) {
            const auto zwykla = Policz<TRamka>(kat), szybka = Policz<TRamkaSzybka>(kat);
            for (int i = 0; i < 501; ++i) {
                Porownaj(zwykla->punkty[i].N, szybka->punkty[i].N, r);
                Porownaj(zwykla->punkty[i].Mx, szybka->punkty[i].Mx, r);
                Porownaj(zwykla->punkty[i].My, szybka->punkty[i].My, r);
            }
            Porownaj(zwykla->N_min, szybka->N_min, r);
            Porownaj(zwykla->N_max, szybka->N_max, r);
        }
        std::printf("%s: %d values equal, %d one ulp apart, %d further apart\n", p.opis, r.rowne,
                    r.o_ulp, r.wieksze);
        EXPECT_EQ(r.wieksze, 0) << p.opis;
        EXPECT_LE(r.o_ulp, r.rowne / 100000) << p.opis;
    }
}

}  // namespace
