// The preview of the section in the data window, primitive by primitive on
// the recording canvas.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/liczby.h"
#include "input/podglad_przekroju.h"
#include "input/pola_przekroju.h"
#include "lang/komunikat.h"
#include "tests/wspolne/kanwa_zapisujaca.h"
#include "tests/wspolne/wyjatki.h"

namespace {

using Zapis = std::vector<std::string>;

// The initial texts of the window with the kind given and one bar of
// 3,14 cm² in the middle.
TDanePrzekroju ZPretemWSrodku(int32_t rodzaj) {
    TDanePrzekroju d = DanePoczatkowe();
    d.rodzaj_belki = rodzaj;
    d.liczba_pretow = 1;
    d.prety[0] = {"0", "0", "3,14"};
    return d;
}

Zapis Narysuj(const TDanePrzekroju& d, int szerokosc = 358, int wysokosc = 358,
              TJezyk jezyk = jezyk_polski) {
    TKanwaZapisujaca k(szerokosc, wysokosc);
    RysujPrzekroj(d, k, jezyk);
    return k.Zapis();
}

// What every drawing of the initial box (b 0,4, h 0,6 in 358 × 358) shares:
// the clear and the pen before the outline, and after it the axes.
const Zapis czyszczenie{"pedzel 255 255 255", "prostokat 0 0 358 358"};
const Zapis osie{"przesun 179 179", "linia 358 179", "tekst 348 184 x",
                 "przesun 179 179", "linia 179 0",   "tekst 184 10 y"};
// The bar in the middle, r = 6 at K = 580.
const Zapis pret_w_srodku{"pioro 0 0 0 1", "pedzel 0 255 0", "elipsa 173 173 185 185"};

Zapis Zlacz(std::initializer_list<Zapis> czesci) {
    Zapis w;
    for (const Zapis& c : czesci) w.insert(w.end(), c.begin(), c.end());
    return w;
}

TEST(PodgladPrzekroju, PrzykladDlaKazdegoKsztaltu) {
    const struct {
        int32_t rodzaj;
        Zapis obrys_i_wymiary;  // from the pen to the dimension labels
        Zapis etykiety;
        const char* znacznik;
    } przypadki[] = {
        {prostokat,
         {"pioro 0 0 0 1", "przesun 63 5", "linia 295 5", "linia 295 353", "linia 63 353",
          "linia 63 5"},
         {},
         "PRO"},
        {teownik,
         {"pioro 0 0 0 1", "przesun 63 5", "linia 295 5", "linia 295 63", "linia 237 63",
          "linia 237 353", "linia 121 353", "linia 121 63", "linia 63 63", "linia 63 5"},
         {"tekst 154 10 bd", "tekst 73 29 t"},
         "TEO"},
        {dwuteownik,
         {"pioro 0 0 0 1", "przesun 63 5", "linia 295 5", "linia 295 63", "linia 237 63",
          "linia 237 295", "linia 295 295", "linia 295 353", "linia 63 353", "linia 63 295",
          "linia 121 295", "linia 121 63", "linia 63 63", "linia 63 5"},
         {"tekst 154 10 bd1", "tekst 154 338 bd2", "tekst 73 29 t1", "tekst 73 319 t2"},
         "DWUTEO"},
    };
    for (const auto& p : przypadki) {
        const Zapis oczekiwany = Zlacz({czyszczenie,
                                        p.obrys_i_wymiary,
                                        osie,
                                        p.etykiety,
                                        pret_w_srodku,
                                        {std::string("tekst 5 5 ") + p.znacznik}});
        EXPECT_EQ(Narysuj(ZPretemWSrodku(p.rodzaj)), oczekiwany) << "kind " << p.rodzaj;
    }
}

// The box fills whichever side limits it, and is centred on the other; a
// half pixel goes to the even neighbour.
TEST(PodgladPrzekroju, Dopasowanie) {
    const struct {
        const char* b;
        const char* h;
        int szerokosc, wysokosc;
        Zapis obrys;
    } przypadki[] = {
        // Wider than high: W = 348, H = 87, y0 = R(135,5) = 136.
        {"1,2",
         "0,3",
         358,
         358,
         {"przesun 5 136", "linia 353 136", "linia 353 223", "linia 5 223", "linia 5 136"}},
        // W = 232 in a picture one pixel wider: x0 = R(63,5) = 64.
        {"0,4",
         "0,6",
         359,
         358,
         {"przesun 64 5", "linia 296 5", "linia 296 353", "linia 64 353", "linia 64 5"}},
        // … and one pixel narrower: x0 = R(62,5) = 62.
        {"0,4",
         "0,6",
         357,
         358,
         {"przesun 62 5", "linia 294 5", "linia 294 353", "linia 62 353", "linia 62 5"}},
    };
    for (const auto& p : przypadki) {
        TDanePrzekroju d = DanePoczatkowe();
        d.bd1 = p.b;
        d.h = p.h;
        TKanwaZapisujaca k(p.szerokosc, p.wysokosc);
        RysujProstokat(d, k, jezyk_polski);
        // After the clear and the pen: the outline's move and four lines.
        const Zapis z = k.Zapis();
        ASSERT_GE(z.size(), 8u);
        EXPECT_EQ(Zapis(z.begin() + 3, z.begin() + 8), p.obrys)
            << p.b << " x " << p.h << " in " << p.szerokosc;
    }
}

// A bottom flange wider than the top one sets the scale; the web, the axis
// and a bar at X = 0 stay on the middle of the box.
TEST(PodgladPrzekroju, DwuteownikNaSzerszejPolceDolnej) {
    TDanePrzekroju d = ZPretemWSrodku(dwuteownik);
    d.bd1 = "0,3";
    d.bd2 = "0,6";
    d.bs = "0,2";
    TKanwaZapisujaca k(358, 358);
    RysujDwuteownik(d, k, jezyk_polski);
    // W = H = 348, b1 = 174, x1 = 92, s = 116, tp1 = tp2 = 58, b2 = 348.
    const Zapis obrys{"przesun 92 5",  "linia 266 5",    "linia 266 63",  "linia 237 63",
                      "linia 237 295", "linia 353 295",  "linia 353 353", "linia 5 353",
                      "linia 5 295",   "linia 121 295",  "linia 121 63",  "linia 92 63",
                      "linia 92 5",    "przesun 179 179"};
    const Zapis z = k.Zapis();
    ASSERT_GE(z.size(), 3 + obrys.size());
    EXPECT_EQ(Zapis(z.begin() + 3, z.begin() + 3 + obrys.size()), obrys);
    EXPECT_EQ(k.Tylko("elipsa"), Zapis{"elipsa 173 173 185 185"});
    // "t2" sits inside the wider bottom flange: R(92 + (174 - 348)/2) + 10 = 15.
    EXPECT_EQ(k.Tylko("tekst")[5], "tekst 15 319 t2");
}

TEST(PodgladPrzekroju, PretyIIchPola) {
    const struct {
        const char* X;
        const char* Y;
        const char* pole;
        Zapis elipsy;
    } przypadki[] = {
        {"0", "0", "3,14", {"elipsa 173 173 185 185"}},
        // 0,2 m right and 0,25 m up: px = 63 + 232 = 295, py = 5 + 29 = 34;
        // 12,57 cm² (Ø 40 mm) has r = 12.
        {"0,2", "0,25", "12,57", {"elipsa 283 22 307 46"}},
        // Outside the concrete and the picture, drawn where it lies:
        // px = 63 + R(-0,3·580) = -111, py = 5 + R(-0,7·580) = -401.
        {"-0,5", "1", "3,14", {"elipsa -117 -407 -105 -395"}},
        {"0", "0", "0", {}},
        {"0", "0", "-3,14", {}},
    };
    for (const auto& p : przypadki) {
        TDanePrzekroju d = DanePoczatkowe();
        d.liczba_pretow = 1;
        d.prety[0] = {p.X, p.Y, p.pole};
        TKanwaZapisujaca k(358, 358);
        RysujProstokat(d, k, jezyk_polski);
        EXPECT_EQ(k.Tylko("elipsa"), p.elipsy) << p.X << " " << p.Y << " " << p.pole;
        // The tag comes last whatever the bars were.
        EXPECT_EQ(k.Zapis().back(), "tekst 5 5 PRO");
    }
}

// Bars are drawn in row order up to the count; rows beyond it are not.
TEST(PodgladPrzekroju, TylkoPretyDoLiczby) {
    TDanePrzekroju d = DanePoczatkowe();
    d.liczba_pretow = 2;
    d.prety[0] = {"-0,1", "0", "3,14"};
    d.prety[1] = {"0,1", "0", "3,14"};
    d.prety[2] = {"0", "0,2", "3,14"};
    TKanwaZapisujaca k(358, 358);
    RysujProstokat(d, k, jezyk_polski);
    EXPECT_EQ(k.Tylko("elipsa"), (Zapis{"elipsa 115 173 127 185", "elipsa 231 173 243 185"}));
}

// A bar absurdly far away still gives coordinates, clamped to the int range.
TEST(PodgladPrzekroju, PretBardzoDaleko) {
    TDanePrzekroju d = DanePoczatkowe();
    d.liczba_pretow = 1;
    d.prety[0] = {"1e30", "-1e30", "1e30"};
    TKanwaZapisujaca k(358, 358);
    RysujProstokat(d, k, jezyk_polski);
    ASSERT_EQ(k.Tylko("elipsa").size(), 1u);
}

TEST(PodgladPrzekroju, ZnacznikWJezyku) {
    const struct {
        int32_t rodzaj;
        TJezyk jezyk;
        const char* znacznik;
    } przypadki[] = {
        {prostokat, jezyk_angielski, "REC"},     {teownik, jezyk_angielski, "T-SEC"},
        {dwuteownik, jezyk_angielski, "2T-SEC"}, {prostokat, jezyk_polski, "PRO"},
        {teownik, jezyk_polski, "TEO"},          {dwuteownik, jezyk_polski, "DWUTEO"},
    };
    for (const auto& p : przypadki) {
        const Zapis z = Narysuj(ZPretemWSrodku(p.rodzaj), 358, 358, p.jezyk);
        // On its lime box: the brush is still the bars' one.
        ASSERT_GE(z.size(), 3u);
        EXPECT_EQ(z[z.size() - 3], "pedzel 0 255 0");
        EXPECT_EQ(z.back(), std::string("tekst 5 5 ") + p.znacznik);
    }
}

// A text that is not a number stops the drawing after the clear, or after
// whatever was drawn before it; the message names the field.
TEST(PodgladPrzekroju, TekstyNieLiczby) {
    const struct {
        int32_t rodzaj;
        std::string TDanePrzekroju::*pole;
        const char* tekst;
        TKomunikat komunikat;
    } przypadki[] = {
        {prostokat,
         &TDanePrzekroju::h,
         "0.6",
         {"Podgląd przekroju, pole 'h': '0.6' nie jest poprawną liczbą.",
          "Section preview, field 'h': '0.6' is not a valid number."}},
        {prostokat,
         &TDanePrzekroju::bd1,
         "",
         {"Podgląd przekroju, pole 'bd1': '' nie jest poprawną liczbą.",
          "Section preview, field 'bd1': '' is not a valid number."}},
        {teownik,
         &TDanePrzekroju::bs,
         "abc",
         {"Podgląd przekroju, pole 'bs': 'abc' nie jest poprawną liczbą.",
          "Section preview, field 'bs': 'abc' is not a valid number."}},
        {dwuteownik,
         &TDanePrzekroju::t2,
         "0,1\x1b[2J",
         {"Podgląd przekroju, pole 't2': '0,1\\x1b[2J' nie jest poprawną liczbą.",
          "Section preview, field 't2': '0,1\\x1b[2J' is not a valid number."}},
    };
    for (const auto& p : przypadki) {
        TDanePrzekroju d = ZPretemWSrodku(p.rodzaj);
        d.*p.pole = p.tekst;
        TKanwaZapisujaca k(358, 358);
        EXPECT_TRUE(RzucaKomunikat<TBladKonwersji>([&] { RysujPrzekroj(d, k, jezyk_polski); },
                                                   p.komunikat));
        EXPECT_EQ(Zapis(k.Zapis().begin(), k.Zapis().begin() + 2), czyszczenie);
        EXPECT_TRUE(k.Tylko("elipsa").empty());
    }
    // The height with a point: nothing but the clear.
    TDanePrzekroju d = DanePoczatkowe();
    d.h = "0.6";
    TKanwaZapisujaca k(358, 358);
    EXPECT_THROW(RysujProstokat(d, k, jezyk_polski), TBladKonwersji);
    EXPECT_EQ(k.Zapis(), czyszczenie);
}

TEST(PodgladPrzekroju, PretNieLiczba) {
    TDanePrzekroju d = DanePoczatkowe();
    d.liczba_pretow = 3;
    d.prety[0] = {"0", "0", "3,14"};
    d.prety[1] = {"0,1", "0,1", "3.14"};
    d.prety[2] = {"0,1", "0,1", "3,14"};
    TKanwaZapisujaca k(358, 358);
    EXPECT_TRUE(RzucaKomunikat<TBladKonwersji>(
        [&] { RysujProstokat(d, k, jezyk_polski); },
        {"Podgląd przekroju, pręt 2, pole 'pole': '3.14' nie jest poprawną liczbą.",
         "Section preview, bar 2, field 'pole': '3.14' is not a valid number."}));
    // The first bar stays drawn; no tag.
    EXPECT_EQ(k.Tylko("elipsa"), Zapis{"elipsa 173 173 185 185"});
    EXPECT_EQ(k.Zapis().back(), "elipsa 173 173 185 185");
}

// A zero width or height cannot be scaled: a message after the clear,
// instead of a division by zero.
TEST(PodgladPrzekroju, ZerowyWymiar) {
    const struct {
        int32_t rodzaj;
        const char* bd1;
        const char* bd2;
        const char* h;
        TKomunikat komunikat;
    } przypadki[] = {
        {prostokat,
         "0",
         "0,4",
         "0,6",
         {"Podglądu przekroju nie można narysować: szerokość bd1 = '0' i wysokość h = '0,6' "
          "muszą być różne od zera.",
          "The section preview cannot be drawn: the width bd1 = '0' and the height h = '0,6' "
          "must both be other than zero."}},
        {teownik,
         "0,4",
         "0,4",
         "-0,0",
         {"Podglądu przekroju nie można narysować: szerokość bd1 = '0,4' i wysokość h = '-0,0' "
          "muszą być różne od zera.",
          "The section preview cannot be drawn: the width bd1 = '0,4' and the height h = '-0,0' "
          "must both be other than zero."}},
        // The I-section's box is as wide as its wider flange.
        {dwuteownik,
         "-0,1",
         "0",
         "0,6",
         {"Podglądu przekroju nie można narysować: szerokość bd2 = '0' i wysokość h = '0,6' "
          "muszą być różne od zera.",
          "The section preview cannot be drawn: the width bd2 = '0' and the height h = '0,6' "
          "must both be other than zero."}},
        // Too small for a float is zero too.
        {prostokat,
         "1e-50",
         "0,4",
         "0,6",
         {"Podglądu przekroju nie można narysować: szerokość bd1 = '1e-50' i wysokość h = "
          "'0,6' muszą być różne od zera.",
          "The section preview cannot be drawn: the width bd1 = '1e-50' and the height h = "
          "'0,6' must both be other than zero."}},
    };
    for (const auto& p : przypadki) {
        TDanePrzekroju d = ZPretemWSrodku(p.rodzaj);
        d.bd1 = p.bd1;
        d.bd2 = p.bd2;
        d.h = p.h;
        TKanwaZapisujaca k(358, 358);
        EXPECT_TRUE(RzucaKomunikat<TBlad>([&] { RysujPrzekroj(d, k, jezyk_polski); }, p.komunikat));
        EXPECT_EQ(k.Zapis(), czyszczenie);
    }
}

TEST(PodgladPrzekroju, SrodekCiezkosci) {
    const struct {
        int32_t rodzaj;
        const char* bs;
        const char* bd2;
        const char* opis;
    } przypadki[] = {
        {prostokat, "0,2", "0,4", "y_sc = 0,0000 m"},
        {teownik, "0,2", "0,4", "y_sc = 0,0357 m"},
        {dwuteownik, "0,2", "0,4", "y_sc = 0,0000 m"},
        // A wider bottom flange pulls the centroid down.
        {dwuteownik, "0,2", "0,6", "y_sc = -0,0278 m"},
        // Texts that are not numbers take the initial value of their field.
        {teownik, "abc", "0,4", "y_sc = 0,0357 m"},
        {teownik, "0.25", "0,4", "y_sc = 0,0357 m"},
        {teownik, "0,25", "0,4", "y_sc = 0,0227 m"},
    };
    for (const auto& p : przypadki) {
        TDanePrzekroju d = DanePoczatkowe();
        d.rodzaj_belki = p.rodzaj;
        d.bs = p.bs;
        d.bd2 = p.bd2;
        EXPECT_EQ(OpisSrodkaCiezkosci(WysokoscSrodkaCiezkosci(d), jezyk_polski), p.opis)
            << p.rodzaj << " " << p.bs << " " << p.bd2;
    }
}

}  // namespace
