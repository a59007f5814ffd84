#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <span>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "cuts/sprawdzenie.h"
#include "tests/cuts/powierzchnie.h"
#include "tests/engine/powierzchnia.h"
#include "tests/engine/przekroje.h"
#include "tests/wspolne/wyjatki.h"

namespace {

// A square of side 200 centred at (cx, 0), counterclockwise.
std::vector<TMomenty> Kwadrat(float cx = 0) {
    return {{cx - 100, -100}, {cx + 100, -100}, {cx + 100, 100}, {cx - 100, 100}};
}

TEST(Sprawdzenie, PunktyZnaneRecznie) {
    struct Przypadek {
        const char* opis;
        float cx;
        double MEdx, MEdy;
        bool wewnatrz;
        double eta;  // negative: none
    } przypadki[] = {
        {"on the Mx axis, inside", 0, 50, 0, true, 0.5},
        {"on the My axis, outside", 0, 0, -150, false, 1.5},
        {"exactly on the curve", 0, 100, 0, true, 1.0},
        {"on a corner", 0, 100, 100, true, 1.0},
        {"diagonal, inside", 0, 50, 50, true, 0.5},
        {"zero moments", 0, 0, 0, true, 0.0},
        {"curve not around the origin, point inside", 150, 100, 0, true, -1},
        {"curve not around the origin, point outside", 150, -10, 0, false, -1},
        {"origin on the curve", 100, 50, 0, true, -1},
    };
    for (const auto& p : przypadki) {
        const std::vector<TMomenty> k = Kwadrat(p.cx);
        const TWynikSprawdzenia w = SprawdzPunkt(k, p.MEdx, p.MEdy);
        EXPECT_EQ(w.wewnatrz, p.wewnatrz) << p.opis;
        if (p.eta < 0) {
            EXPECT_FALSE(w.eta.has_value()) << p.opis;
        } else {
            ASSERT_TRUE(w.eta.has_value()) << p.opis;
            EXPECT_NEAR(*w.eta, p.eta, 1e-12) << p.opis;
        }
    }
    // Clockwise order changes nothing.
    std::vector<TMomenty> k = Kwadrat();
    std::reverse(k.begin(), k.end());
    EXPECT_TRUE(SprawdzPunkt(k, 50, 50).wewnatrz);
    EXPECT_NEAR(*SprawdzPunkt(k, 0, 80).eta, 0.8, 1e-12);
}

// Meridians that do not reach the force repeat a point: a segment of no
// length holds that one point, not the whole plane.
TEST(Sprawdzenie, PowtorzonePunkty) {
    std::vector<TMomenty> k;
    for (const TMomenty& m : Kwadrat()) k.insert(k.end(), 3, m);
    struct Przypadek {
        double MEdx, MEdy;
        bool wewnatrz;
        double eta;
    } przypadki[] = {
        {50, 0, true, 0.5}, {0, 150, false, 1.5}, {100, 100, true, 1.0}, {300, -300, false, 3.0}};
    for (const Przypadek& p : przypadki) {
        const TWynikSprawdzenia w = SprawdzPunkt(k, p.MEdx, p.MEdy);
        EXPECT_EQ(w.wewnatrz, p.wewnatrz) << p.MEdx << " " << p.MEdy;
        ASSERT_TRUE(w.eta.has_value()) << p.MEdx << " " << p.MEdy;
        EXPECT_NEAR(*w.eta, p.eta, 1e-12) << p.MEdx << " " << p.MEdy;
    }
}

// Moments up to the largest doubles: the direction and η survive where the
// moment's length itself would overflow. The square's resistance is 100 along
// the axes and 100·√2 along the diagonals.
TEST(Sprawdzenie, OgromneMomenty) {
    constexpr double max = std::numeric_limits<double>::max();
    struct Przypadek {
        double MEdx, MEdy;
        double eta;
    } przypadki[] = {
        {max, 0, max / 100},        {max, max, max / 100},  {-max, -max, max / 100},
        {-max, max / 2, max / 100}, {1e300, -1e300, 1e298}, {0, -1e-300, 1e-302},
    };
    const std::vector<TMomenty> k = Kwadrat();
    for (const Przypadek& p : przypadki) {
        const TWynikSprawdzenia w = SprawdzPunkt(k, p.MEdx, p.MEdy);
        EXPECT_EQ(w.wewnatrz, p.eta <= 1) << p.MEdx << " " << p.MEdy;
        ASSERT_TRUE(w.eta.has_value()) << p.MEdx << " " << p.MEdy;
        EXPECT_NEAR(*w.eta / p.eta, 1, 1e-12) << p.MEdx << " " << p.MEdy;
    }
    // Not a number, or infinite: outside, without η.
    for (double v : {std::numeric_limits<double>::infinity(), std::nan("")}) {
        const TWynikSprawdzenia w = SprawdzPunkt(k, v, 0);
        EXPECT_FALSE(w.wewnatrz) << v;
        EXPECT_FALSE(w.eta.has_value()) << v;
    }
}

// The first meeting counts: a curve with a notch reaching in along +Mx.
TEST(Sprawdzenie, PierwszeSpotkanieZKrzywa) {
    const std::vector<TMomenty> wciecie = {{-100, -100}, {100, -100}, {100, -10}, {40, 0},
                                           {100, 10},    {100, 100},  {-100, 100}};
    const TWynikSprawdzenia w = SprawdzPunkt(wciecie, 80, 0);
    EXPECT_FALSE(w.wewnatrz);
    EXPECT_NEAR(*w.MRd, 40, 1e-12);
    EXPECT_NEAR(*w.eta, 2.0, 1e-12);
}

TEST(Sprawdzenie, PrzypadkiObciazenia) {
    TTabRamka ramki = Soczewka({});
    const TPoziomy p = Poziomy(ramki);
    // At 750 kN the ring is a circle of radius 300.
    const std::vector<TPrzypadekObciazenia> przypadki = {
        {750, 150, 0, 1},   // η 0,5
        {750, 0, 270, 2},   // η 0,9
        {750, -200, 0, 3},  // η 0,67
        {-490, 0, 0, 4},    // force refused: too little above Nmin
        {5000, 0, 0, 5},    // force beyond the surface
    };
    const std::vector<TWynikPrzypadku> w = SprawdzPrzypadki(ramki, Zakres(p), przypadki);
    ASSERT_EQ(w.size(), przypadki.size());
    EXPECT_NEAR(*w[0].wynik.eta, 0.5, 2e-4);
    EXPECT_NEAR(*w[1].wynik.eta, 0.9, 2e-4);
    EXPECT_TRUE(w[1].wynik.wewnatrz);
    for (int i : {3, 4}) {
        EXPECT_FALSE(w[i].sila_w_zakresie) << i;
        EXPECT_FALSE(w[i].wynik.wewnatrz) << i;
        EXPECT_FALSE(w[i].wynik.eta.has_value()) << i;
    }
    // A case outside without η governs over every case with one.
    EXPECT_EQ(PrzypadekDecydujacy(w), 3);
    EXPECT_EQ(PrzypadekDecydujacy(std::span(w).first(3)), 1);
    EXPECT_EQ(PrzypadekDecydujacy(std::span<const TWynikPrzypadku>{}), -1);
}

TEST(Sprawdzenie, CzteryPretyNaOsiMy) {
    TTabRamka& ramki = PowierzchniaCzterechPretow();
    TPoziomy p;
    WyznaczPoziomy(ramki, p);
    LiczCieciePoziome(ramki, Zakres(p), 1200, 600, 400);
    const std::vector<TMomenty> k = KrzywaCieciaPoziomego(ramki);
    // My of the resistance at 1200 kN is about 443,3 kNm.
    const TWynikSprawdzenia w = SprawdzPunkt(k, 0, 400);
    EXPECT_TRUE(w.wewnatrz);
    EXPECT_NEAR(*w.MRd, 443.3, 0.1);
    EXPECT_NEAR(*w.eta, 400 / 443.3, 1e-3);
    EXPECT_FALSE(SprawdzPunkt(k, 0, 450).wewnatrz);
}

// A surface of 60 × 80 cells of fck 60 concrete, computed once per section.
TTabRamka Powierzchnia(TPolaPrzekroju pola) {
    pola.fck = "60";
    pola.podzX = "60";
    pola.podzY = "80";
    Przekaz(pola);
    TTabRamka ramki;
    TObliczenia o(ramki, {});
    o.Start();
    o.Czekaj();
    if (!o.Kompletne()) throw std::runtime_error("the test surface did not complete");
    return ramki;
}

// Blocks of meridians whose own maximum lies below N, as (first, last) in
// circular order; a block wrapping past 359 is one block.
std::vector<std::pair<int32_t, int32_t>> BlokiKrotkich(const TTabRamka& ramki, double N) {
    const auto krotki = [&](int32_t k) {
        return ramki[(k + liczba_ramek) % liczba_ramek]->N_max < N;
    };
    std::vector<std::pair<int32_t, int32_t>> bloki;
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        if (!krotki(k) || krotki(k - 1)) continue;
        int32_t koniec = k;
        while (krotki(koniec + 1)) ++koniec;
        bloki.push_back({k, koniec % liczba_ramek});
    }
    return bloki;
}

// Just below the top of the force range many meridians of an ordinary section
// do not reach the cut, in several blocks, one of them wrapping past meridian
// 0; the meridian after the last change of the scan 0 … 359 is then itself a
// short one. Each block must be closed by the meridian that follows it.
//
// Doubly symmetric: the true cut curve is symmetric about the origin, so the
// design moment and its opposite use the resistance equally.
TEST(Sprawdzenie, DwuteownikSymetrycznyPodSzczytem) {
    TTabRamka ramki = Powierzchnia(PolaPrzekroju(dwuteownik, {{"-0,15", "0,25", "3,14"},
                                                              {"0,15", "0,25", "3,14"},
                                                              {"-0,15", "-0,25", "3,14"},
                                                              {"0,15", "-0,25", "3,14"}}));
    const TZakresSil zakres = ZakresSil(ramki);
    const double N = static_cast<double>(zakres.Nmax) - 20.01;
    const auto bloki = BlokiKrotkich(ramki, N);
    ASSERT_EQ(bloki.size(), 2u);
    ASSERT_GT(bloki[1].first, bloki[1].second) << "one block wraps past meridian 0";
    LiczCieciePoziome(ramki, zakres, N, 600, 400);
    const std::vector<TMomenty> k = KrzywaCieciaPoziomego(ramki);
    for (int32_t j = 0; j < 180; ++j) {
        EXPECT_NEAR(k[j].Mx, -k[j + 180].Mx, 0.05) << j;
        EXPECT_NEAR(k[j].My, -k[j + 180].My, 0.05) << j;
    }
    for (auto [MEdx, MEdy] : {std::pair{0.0, 20.0}, {12.0, 0.0}, {5.0, 15.0}}) {
        const TWynikSprawdzenia w = SprawdzPunkt(k, MEdx, MEdy);
        const TWynikSprawdzenia przeciwny = SprawdzPunkt(k, -MEdx, -MEdy);
        ASSERT_TRUE(w.eta && przeciwny.eta) << MEdx << " " << MEdy;
        EXPECT_LT(*w.eta, 1) << MEdx << " " << MEdy;
        EXPECT_NEAR(*w.eta, *przeciwny.eta, 1e-3) << MEdx << " " << MEdy;
        EXPECT_TRUE(przeciwny.wewnatrz) << MEdx << " " << MEdy;
    }
}

// Unequal flanges and bars (the I-section of the examples): the curve is a
// small loop above the origin. The far block of short meridians closes the
// loop's bottom between its neighbours at about My = 249 kNm; taking the point
// of the wrapping block's first meridian there would cut a notch up to the
// loop's top through its middle.
TPolaPrzekroju DwuteownikNiesymetryczny() {
    TPolaPrzekroju pola = PolaPrzekroju(dwuteownik, {{"-0,2", "0,35", "2,01"},
                                                     {"0,2", "0,35", "2,01"},
                                                     {"-0,1", "-0,35", "4,91"},
                                                     {"0", "-0,35", "4,91"},
                                                     {"0,1", "-0,35", "4,91"}});
    pola.bd1 = "0,5";
    pola.h = "0,8";
    pola.t1 = "0,15";
    pola.bd2 = "0,3";
    pola.t2 = "0,12";
    return pola;
}

TEST(Sprawdzenie, DwuteownikNiesymetrycznyPodSzczytem) {
    TTabRamka ramki = Powierzchnia(DwuteownikNiesymetryczny());
    const TZakresSil zakres = ZakresSil(ramki);
    const double N = static_cast<double>(zakres.Nmax) - 20.01;
    const auto bloki = BlokiKrotkich(ramki, N);
    ASSERT_EQ(bloki.size(), 2u);
    ASSERT_GT(bloki[1].first, bloki[1].second) << "one block wraps past meridian 0";
    LiczCieciePoziome(ramki, zakres, N, 600, 400);
    const std::vector<TMomenty> k = KrzywaCieciaPoziomego(ramki);
    for (int32_t j = bloki[0].first - 1; j <= bloki[0].second + 1; ++j) {
        EXPECT_NEAR(k[j].My, 249, 1) << j;
    }
    struct Punkt {
        double MEdx, MEdy;
        bool wewnatrz;
    } punkty[] = {{0, 255, true}, {0, 300, true}, {0, 245, false}, {0, 335, false}};
    for (const Punkt& p : punkty) {
        EXPECT_EQ(SprawdzPunkt(k, p.MEdx, p.MEdy).wewnatrz, p.wewnatrz) << p.MEdy;
    }
}

// What the meridians hold of a cut: restored after a check to see that the
// check left them alone.
struct TStanCiecia {
    int32_t indeks;
    TMomenty M;
    bool operator==(const TStanCiecia&) const = default;
};

std::vector<TStanCiecia> StanCiecia(const TTabRamka& ramki) {
    std::vector<TStanCiecia> s;
    for (const auto& r : ramki) s.push_back({r->indeks, {r->Mx_N, r->My_N}});
    return s;
}

// The curve at a force from const meridians is the horizontal cut's, bit for
// bit: forces that are not floats, a point's own force, forces where short
// meridians are replaced (the lens whose meridians end lower, the I-sections
// just under the top), near either end of the range.
TEST(Sprawdzenie, KrzywaPrzySileJakCiecie) {
    TSoczewka krotka;
    krotka.Ng_meridianu = [](int32_t k) { return k % 90 < 30 ? 1500.0f : 2000.0f; };
    struct Powierzchnia_ {
        const char* opis;
        std::function<TTabRamka()> licz;
    } powierzchnie[] = {
        {"lens", [] { return Soczewka({}); }},
        {"lens with short meridians", [&] { return Soczewka(krotka); }},
        {"symmetric I-section",
         [] {
             return Powierzchnia(PolaPrzekroju(dwuteownik, {{"-0,15", "0,25", "3,14"},
                                                            {"0,15", "0,25", "3,14"},
                                                            {"-0,15", "-0,25", "3,14"},
                                                            {"0,15", "-0,25", "3,14"}}));
         }},
        {"unsymmetric I-section", [] { return Powierzchnia(DwuteownikNiesymetryczny()); }},
    };
    for (const Powierzchnia_& p : powierzchnie) {
        TTabRamka ramki = p.licz();
        const TZakresSil zakres = ZakresSil(ramki);
        const double Nmin = zakres.Nmin, Nmax = zakres.Nmax;
        const double sily[] = {Nmin + 20.01,
                               Nmin + (Nmax - Nmin) * 0.3 + 0.1,
                               ramki[7]->punkty[250].N,
                               (Nmin + Nmax) / 2 + 1e-9,
                               Nmax - 300.3,
                               Nmax - 20.01,
                               Nmax - 20};
        for (double N : sily) {
            ASSERT_TRUE(SilaWZakresie(zakres, N)) << p.opis << " " << N;
            const std::vector<TMomenty> nowa = KrzywaPrzySile(ramki, zakres, N);
            LiczCieciePoziome(ramki, zakres, N, 0, 0);
            const std::vector<TMomenty> stara = KrzywaCieciaPoziomego(ramki);
            ASSERT_EQ(nowa.size(), stara.size());
            for (size_t k = 0; k < nowa.size(); ++k) {
                // Bits, not values: -0 and 0 would pass ==.
                ASSERT_EQ(std::memcmp(&nowa[k], &stara[k], sizeof(TMomenty)), 0)
                    << p.opis << " N " << N << " meridian " << k;
            }
        }
        // A refused force: the cut's own refusal.
        for (double N : {Nmin + 20, Nmax - 19.99, Nmax + 1000}) {
            std::string stary, nowy;
            try {
                LiczCieciePoziome(ramki, zakres, N, 0, 0);
            } catch (const TOdmowaSily& e) {
                stary = e.what();
            }
            try {
                KrzywaPrzySile(ramki, zakres, N);
            } catch (const TOdmowaSily& e) {
                nowy = e.what();
            }
            EXPECT_FALSE(stary.empty()) << p.opis << " " << N;
            EXPECT_EQ(nowy, stary) << p.opis << " " << N;
        }
    }
}

// The check of load cases leaves the cut the meridians hold, the one a
// window may be showing, as it was.
TEST(Sprawdzenie, PrzypadkiNieRuszajaCiecia) {
    TTabRamka ramki = Soczewka({});
    const TZakresSil zakres = ZakresSil(ramki);
    LiczCieciePoziome(ramki, zakres, 1000, 0, 0);
    const std::vector<TStanCiecia> przed = StanCiecia(ramki);
    const std::vector<TPrzypadekObciazenia> przypadki = {{750, 150, 0, 1}, {0, 10, 10, 2}};
    const std::vector<TWynikPrzypadku> w = SprawdzPrzypadki(ramki, zakres, przypadki);
    EXPECT_NEAR(*w[0].wynik.eta, 0.5, 2e-4);
    EXPECT_TRUE(StanCiecia(ramki) == przed);
}

TEST(Sprawdzenie, PlikObciazen) {
    const std::string tekst =
        "\xEF\xBB\xBF# N;MEdx;MEdy\r\n"
        "1200;50;60\r\n"
        "\r\n"
        "  -300,5 ; -12,25;0  \n"
        "   # a comment after blanks\n"
        "1e3;0;1E2";
    const std::vector<TPrzypadekObciazenia> p = CzytajPrzypadki(tekst, "obc.txt");
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].N, 1200);
    EXPECT_EQ(p[0].MEdy, 60);
    EXPECT_EQ(p[0].wiersz, 2);
    EXPECT_EQ(p[1].N, -300.5);
    EXPECT_EQ(p[1].MEdx, -12.25);
    EXPECT_EQ(p[1].wiersz, 4);
    EXPECT_EQ(p[2].N, 1000);
    EXPECT_EQ(p[2].wiersz, 6);
    EXPECT_TRUE(CzytajPrzypadki("", "pusty.txt").empty());

    struct Zly {
        const char* wiersz;
        const char* w_komunikacie;
    } zle[] = {
        {"1200;50", "'1200;50'"},
        {"1;2;x;4", "'1;2;x;4'"},
        {"1200.5;0;0", "'1200.5;0;0'"},
        {"a;b;c", "'a;b;c'"},
        {";;", "';;'"},
        {"nan;0;0", "'nan;0;0'"},

        {"1;2;\x1b[2J", "'1;2;\\x1b[2J'"},
    };
    // Three numbers, one too large for a float field: named with its text.
    const struct {
        std::string wiersz;
        const char *en, *pl;
    } za_duze[] = {
        {"1;1,7976931348623157e308;0",
         "MEdx = '1,7976931348623157e308' is beyond ±1E38, the largest value a number field "
         "holds.",
         "MEdx = '1,7976931348623157e308' przekracza ±1E38, największą wartość, jaką mieści pole "
         "liczby."},
        {"1e999;0;0", "N = '1e999' is beyond ±1E38", "N = '1e999' przekracza ±1E38"},
        {"0;0; -1,0000001e38 ", "MEdy = '-1,0000001e38' is beyond", "MEdy = '-1,0000001e38'"},
        {"0;0;1" + std::string(300, '0') + ",5",
         "MEdy = '1000000000000000000000000000000000000000...' is beyond", "MEdy = '100"},
    };
    for (const auto& z : za_duze) {
        const std::string plik = "100;0;0\n" + z.wiersz + "\n";
        EXPECT_TRUE(Rzuca<TBlad>([&] { CzytajPrzypadki(plik, "obc.txt"); },
                                 {"Load file 'obc.txt', line 2: ", z.en},
                                 {"Plik obciążeń 'obc.txt', wiersz 2: ", z.pl}))
            << z.wiersz;
    }
    // The bound itself is taken.
    const std::vector<TPrzypadekObciazenia> granica = CzytajPrzypadki("1e38;-1E38;1e38", "g");
    ASSERT_EQ(granica.size(), 1u);
    EXPECT_EQ(granica[0].MEdx, -1e38);

    for (const Zly& z : zle) {
        const std::string plik = "100;0;0\n" + std::string(z.wiersz) + "\n";
        EXPECT_TRUE(Rzuca<TBlad>(
            [&] { CzytajPrzypadki(plik, "obc.txt"); },
            {"Load file 'obc.txt', line 2: ", z.w_komunikacie, "is not three numbers N;MEdx;MEdy."},
            {"Plik obciążeń 'obc.txt', wiersz 2: "}))
            << z.wiersz;
    }
}

// The fourth field is the case's name: the rest of the line, trimmed. Every
// line that is not skipped comes out with its texts, refused lines too.
TEST(Sprawdzenie, WierszePlikuZNazwa) {
    struct Oczekiwany {
        int32_t nr;
        const char *N, *MEdx, *MEdy, *nazwa;
        bool przypadek;
        const char* w_bledzie;
    } oczekiwane[] = {
        {2, "1200", "50", "60", "", true, ""},
        {3, "1", "2", "3", "4", true, ""},
        {4, "-300,5", "0", "1e3", "słup B2; kombinacja 3", true, ""},
        {5, "1", "2", "3", ";", true, ""},
        {6, "1", "2", "3", "", true, ""},
        {7, "1", "2", "", "", false, "line 7: '1;2' is not three numbers"},
        {8, "1.5", "0", "0", "x", false, "line 8: '1.5;0;0;x' is not three numbers"},
        {9, "0", "2e38", "0", "y", false, "line 9: MEdx = '2e38' is beyond"},
        {10, "7", "8", "9", "ostatni", true, ""},
    };
    const std::string tekst =
        "# N;MEdx;MEdy;name\r\n"
        "1200;50;60\r\n"
        "1;2;3;4\n"
        " -300,5 ; 0 ;1e3;  słup B2; kombinacja 3  \r\n"
        "1;2;3;;\n"
        "1;2;3;\n"
        "1;2\n"
        "1.5;0;0;x\n"
        "0;2e38;0;y\n"
        "7;8;9;ostatni";
    TCzytnikPrzypadkow czytnik(tekst, "obc.txt");
    TWierszPlikuObciazen w;
    for (const Oczekiwany& o : oczekiwane) {
        ASSERT_TRUE(czytnik.Nastepny(w)) << o.nr;
        EXPECT_EQ(w.nr, o.nr);
        EXPECT_EQ(w.N, o.N) << o.nr;
        EXPECT_EQ(w.MEdx, o.MEdx) << o.nr;
        EXPECT_EQ(w.MEdy, o.MEdy) << o.nr;
        EXPECT_EQ(w.nazwa, o.nazwa) << o.nr;
        EXPECT_EQ(w.przypadek.has_value(), o.przypadek) << o.nr;
        EXPECT_EQ(w.blad.has_value(), !o.przypadek) << o.nr;
        if (w.przypadek) {
            EXPECT_EQ(w.przypadek->wiersz, o.nr);
        }
        if (w.blad) {
            EXPECT_NE(w.blad->en.find(o.w_bledzie), std::string::npos) << w.blad->en;
            EXPECT_NE(w.blad->en.find("'obc.txt'"), std::string::npos) << w.blad->en;
        }
    }
    EXPECT_FALSE(czytnik.Nastepny(w));
    // The strict reader keeps the cases of the named lines and stops at the
    // first refused one.
    const std::string dobre = tekst.substr(0, tekst.find("1;2\n"));
    const std::vector<TPrzypadekObciazenia> p = CzytajPrzypadki(dobre, "obc.txt");
    ASSERT_EQ(p.size(), 5u);
    EXPECT_EQ(p[2].N, -300.5);
    EXPECT_EQ(p[2].MEdy, 1000);
    EXPECT_TRUE(Rzuca<TBlad>([&] { CzytajPrzypadki(tekst, "obc.txt"); },
                             {"Load file 'obc.txt', line 7: '1;2' is not three numbers"}));
}

TEST(Sprawdzenie, PostacPlikowaLiczby) {
    struct Przypadek {
        const char* tekst;
        const char* postac;  // nullptr: none
    } przypadki[] = {
        {"1,5", "1,5"},
        {" 1.5\t", "1,5"},
        {"-2.5e3", "-2,5e3"},
        {"12", "12"},
        {"1.000,5", nullptr},
        {"1,000.5", nullptr},
        {"1..5", nullptr},
        {"1,,5", nullptr},
        {"1.2.3", nullptr},
        {"abc", "abc"},
        {"", ""},
    };
    for (const Przypadek& p : przypadki) {
        const std::optional<std::string> w = PostacPlikowa(p.tekst);
        if (!p.postac) {
            EXPECT_FALSE(w.has_value()) << p.tekst;
        } else {
            ASSERT_TRUE(w.has_value()) << p.tekst;
            EXPECT_EQ(*w, p.postac) << p.tekst;
        }
    }
}

// The writer: numbers in the file's form, the name when there is one, with
// no control character to break the line.
TEST(Sprawdzenie, ZapisPrzypadkow) {
    struct Przypadek {
        TWierszPrzypadku wiersz;
        const char* linia;
    } przypadki[] = {
        {{"", "1200", "50", "60"}, "1200;50;60\n"},
        {{"S1", " 1.5 ", "-0,25", "1e3"}, "1,5;-0,25;1e3;S1\n"},
        {{"a\r\nb\tc", "1", "2", "3"}, "1;2;3;a  b c\n"},
        {{" ;x; ", "1", "2", "3"}, "1;2;3;;x;\n"},
        {{"\x1b[2J\x7f", "1", "2", "3"}, "1;2;3;[2J\n"},
        {{"  ", "1", "2", "3"}, "1;2;3\n"},
        {{"#", "1", "2", "3"}, "1;2;3;#\n"},
    };
    for (const Przypadek& p : przypadki) {
        EXPECT_EQ(ZapiszPrzypadki(std::span(&p.wiersz, 1)), p.linia) << p.linia;
    }
    // Written and read back: the same numbers and names.
    std::vector<TWierszPrzypadku> wiersze;
    for (const Przypadek& p : przypadki) wiersze.push_back(p.wiersz);
    const std::string plik = ZapiszPrzypadki(wiersze);
    TCzytnikPrzypadkow czytnik(plik, "zapis.txt");
    TWierszPlikuObciazen w;
    for (const TWierszPrzypadku& z : wiersze) {
        ASSERT_TRUE(czytnik.Nastepny(w)) << z.N;
        ASSERT_TRUE(w.przypadek.has_value()) << z.N;
        EXPECT_EQ(w.przypadek->N, static_cast<double>(TekstNaRzeczywista(*PostacPlikowa(z.N))));
        EXPECT_EQ(w.przypadek->MEdx,
                  static_cast<double>(TekstNaRzeczywista(*PostacPlikowa(z.MEdx))));
        EXPECT_EQ(w.nazwa, NazwaPlikowa(z.nazwa));
    }
    EXPECT_FALSE(czytnik.Nastepny(w));
    EXPECT_EQ(CzytajPrzypadki(plik, "zapis.txt").size(), wiersze.size());

    // A row that does not convert is never written: the whole file is refused.
    for (const TWierszPrzypadku& zly :
         {TWierszPrzypadku{"", "1", "x", "3"}, TWierszPrzypadku{"", "1", "2", "1,5.0"},
          TWierszPrzypadku{"", "2e38", "2", "3"}, TWierszPrzypadku{"", "1", "2", ""}}) {
        std::vector<TWierszPrzypadku> z = wiersze;
        z.push_back(zly);
        EXPECT_THROW(ZapiszPrzypadki(z), TBladWewnetrzny) << zly.N << " " << zly.MEdx;
    }
}

}  // namespace
