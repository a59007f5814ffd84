#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/beton_wektorowo.h"
#include "engine/materialy.h"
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

// The stored values of meridian `kat` in which the plain and the fast loop
// differ by as much as one bit.
int RozneBity(int kat) {
    const auto zwykla = Policz<TRamka>(kat), szybka = Policz<TRamkaSzybka>(kat);
    int rozne = 0;
    for (int i = 0; i < 501; ++i) {
        const TPunkt &a = zwykla->punkty[i], &b = szybka->punkty[i];
        for (auto [x, y] : {std::pair{a.N, b.N}, {a.Mx, b.Mx}, {a.My, b.My}}) {
            rozne += std::bit_cast<uint32_t>(x) != std::bit_cast<uint32_t>(y);
        }
    }
    return rozne;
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
        {"T-section, fck 60, centroid axis", CzteryPretyWTeowniku()},
        {"I-section, unequal flanges, fck 80",
         PolaPrzekroju(dwuteownik, {{"0", "-0,26", "4,91"}, {"-0,15", "0,26", "2,01"}})},
        {"T-section, fck 90", PolaPrzekroju(teownik, {{"-0,05", "-0,27", "3,14"},
                                                      {"0,05", "-0,27", "3,14"},
                                                      {"-0,17", "0,27", "1,13"}})},
        {"rectangle, fck 70", CzteryPrety()},
        {"I-section, equal flanges, fck 55", PolaPrzekroju(dwuteownik, {{"0,1", "-0,25", "2,01"}})},
    };
    przypadki[1].pola.fck = "60";
    przypadki[1].pola.srodek_ciezkosci = true;
    przypadki[2].pola.fck = "80";
    przypadki[2].pola.bd2 = "0,3";
    przypadki[2].pola.t2 = "0,15";
    przypadki[2].pola.srodek_ciezkosci = true;
    przypadki[3].pola.fck = "90";
    przypadki[4].pola.fck = "70";
    przypadki[5].pola.fck = "55";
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

// Meridians where a double intermediate of the fast form lies so near the
// middle between two floats that it alone would round the other way (found by
// a search): every stored value still equal, bit for bit.
TEST(RamkaSzybka, WartosciNaGranicyZaokraglenia) {
    struct Przypadek {
        const char* opis;
        TPolaPrzekroju pola;
        std::string fck, podzX, podzY;
        std::vector<int> katy;
    } przypadki[] = {
        // A moment of the bars at meridian 0, state 80.
        {"T-section, fck 70, 23 x 37",
         PolaPrzekroju(teownik, {{"-0,05", "-0,27", "3,14"}, {"0,05", "-0,27", "3,14"}}),
         "70",
         "23",
         "37",
         {0, 17, 180}},
        // A strain of the concrete exactly between two floats at meridian 0.
        {"rectangle, fck 70, 9 x 14", CzteryPrety(), "70", "9", "14", {0, 90}},
    };
    for (auto& p : przypadki) {
        p.pola.fck = p.fck;
        p.pola.podzX = p.podzX;
        p.pola.podzY = p.podzY;
        Przekaz(p.pola);
        for (int kat : p.katy) {
            EXPECT_EQ(RozneBity(kat), 0) << p.opis << ", meridian " << kat;
        }
    }
}

// Finer meshes, where the rows are long enough for runs of cells to take the
// power law's separable forms (both of them, and the general form between
// them and the plateau) across exponents from near 2 down to 1,4: every
// stored value equal, bit for bit, on meridians spread round the section.
TEST(RamkaSzybka, GestaSiatkaBitWBit) {
    struct Przypadek {
        const char* opis;
        TPolaPrzekroju pola;
        std::string fck, podzX, podzY;
    } przypadki[] = {
        {"T-section, fck 90, 25 x 50", CzteryPretyWTeowniku(), "90", "25", "50"},
        {"rectangle, fck 55, 20 x 40", CzteryPrety(), "55", "20", "40"},
        {"I-section, fck 75, 24 x 36",
         PolaPrzekroju(dwuteownik, {{"0", "-0,26", "4,91"}, {"-0,15", "0,26", "2,01"}}), "75", "24",
         "36"},
    };
    for (auto& p : przypadki) {
        p.pola.fck = p.fck;
        p.pola.podzX = p.podzX;
        p.pola.podzY = p.podzY;
        Przekaz(p.pola);
        for (int kat : {0, 31, 90, 149, 222, 315}) {
            EXPECT_EQ(RozneBity(kat), 0) << p.opis << ", meridian " << kat;
        }
    }
}

// The fast loop's concrete law gives the plain law's float, bit for bit, over
// a sweep of the floats from the smallest positive one to twice εc2, at every
// float near 0, near εc2 and near the middle of the parabola, and at strains
// whose stress lies so near the middle between two floats that double
// arithmetic alone rounds it the other way (found by a search over all
// floats); for the ordinary concretes (a square) and the high-strength ones
// (a real power).
TEST(RamkaSzybka, NaprezenieJakZwykle) {
    struct Przypadek {
        float fck;
        std::vector<float> trudne;
    } przypadki[] = {
        {12, {}},
        {23, {0x1.3a0e4ep+0f}},
        {30, {}},
        {35, {0x1.e24364p-4f}},
        {41, {0x1.610f42p-10f}},
        {46, {0x1.3a0e4ep+0f}},
        {50, {}},
        {55, {}},
        {60, {}},
        {70, {0x1.1353e8p-4f, 0x1.7986dp-2f}},
        {80, {}},
        {90, {}},
        {100, {}},
    };
    for (const Przypadek& p : przypadki) {
        const TStaleBetonu s = StaleBetonu(p.fck);
        const float fcd = p.fck / 1.4f;
        std::vector<float> eps = p.trudne;
        eps.insert(eps.end(), {-3.5f, -0.0f, 0.0f});
        const uint32_t do_ = std::bit_cast<uint32_t>(2 * s.eps_c2);
        for (uint32_t b = 1; b < do_; b += 4093) eps.push_back(std::bit_cast<float>(b));
        for (const float srodek : {0x1p-16f * s.eps_c2, s.eps_c2 / 32, s.eps_c2 / 2, s.eps_c2}) {
            const uint32_t b = std::bit_cast<uint32_t>(srodek);
            for (uint32_t k = b - 3000; k <= b + 3000; ++k) eps.push_back(std::bit_cast<float>(k));
        }
        std::vector<float> sigma;
        NaprezeniaWektorowo(eps, StaleWektorowe(s, fcd), sigma);
        int rozne = 0;
        for (size_t i = 0; i < eps.size(); ++i) {
            const float zwykle = NaprezenieBetonu(eps[i], s, fcd);
            if (std::bit_cast<uint32_t>(zwykle) == std::bit_cast<uint32_t>(sigma[i])) continue;
            if (++rozne <= 3) {
                ADD_FAILURE() << "fck " << p.fck << ", strain " << eps[i] << ": plain " << zwykle
                              << ", fast " << sigma[i];
            }
        }
        EXPECT_EQ(rozne, 0) << "fck " << p.fck << ", " << eps.size() << " strains";
    }
}

// A computed meridian keeps its points and no turned coordinates; the plain
// form still turns every cell while it computes.
TEST(RamkaSzybka, PoObliczeniuSamePunkty) {
    TPolaPrzekroju pola = CzteryPrety();
    pola.podzX = std::string("12");
    pola.podzY = std::string("20");
    Przekaz(pola);
    const struct {
        const char* opis;
        std::function<std::unique_ptr<TRamka>(int)> nowa;
    } formy[] = {
        {"plain", [](int kat) { return std::make_unique<TRamka>(kat); }},
        {"fast", [](int kat) { return std::make_unique<TRamkaSzybka>(kat); }},
    };
    for (const auto& forma : formy) {
        for (int kat : {0, 37, 90, 200}) {
            const auto r = forma.nowa(kat);
            r->Przygotuj();
            EXPECT_EQ(r->prety_uv.size(), 4u) << forma.opis << " " << kat;
            r->Oblicz();
            EXPECT_EQ(r->punkty.size(), 501u) << forma.opis << " " << kat;
            EXPECT_TRUE(r->siatka_uv.empty() && r->siatka_uv.capacity() == 0)
                << forma.opis << " " << kat;
            EXPECT_TRUE(r->prety_uv.empty() && r->prety_uv.capacity() == 0)
                << forma.opis << " " << kat;
        }
    }
    TRamka zwykla(37);
    zwykla.Przygotuj();
    ASSERT_EQ(zwykla.siatka_uv.size(), 20u);
    EXPECT_EQ(zwykla.siatka_uv[19].size(), 12u);
}

}  // namespace
