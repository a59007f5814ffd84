/*
 * Tests CzytajArgumenty, which turns a list of command-line words into a TArgumenty or throws
 * TBladUzycia, and TekstUzycia, which gives the usage text in a chosen language. Each test builds
 * its own argument vectors and calls the parser directly, so no state is shared between cases. The
 * valid-use tests check parsed fields and defaults. The refusal tests check that each error
 * carries an English and a Polish message that differ, plus the language picked from --lang
 * wherever it stands on the line.
 */
#include <gtest/gtest.h>

#include "tests/wspolne/wyjatki.h"
#include "tools/argumenty.h"

namespace {

// Both option forms, "--opt value" and "--opt=value", are used here, followed by the defaults of
// an empty list.
TEST(Argumenty, Poprawne) {
    // The one word that is not an option becomes plik, and "20x30" splits into podzX 20 and podzY
    // 30.
    const TArgumenty a = CzytajArgumenty({"dane.txt", "--form", "xml", "--mesh", "20x30",
                                          "--centroid", "--mn=wynik.txt", "--lang", "en"});
    EXPECT_EQ(a.plik, "dane.txt");
    EXPECT_EQ(a.forma, TForma::xml);
    EXPECT_EQ(a.podzX, 20);
    EXPECT_EQ(a.podzY, 30);
    EXPECT_TRUE(a.srodek_ciezkosci);
    EXPECT_EQ(a.plik_mn, "wynik.txt");
    // Without --report, plik_raportu stays unset and tests false.
    EXPECT_FALSE(a.plik_raportu);
    EXPECT_EQ(a.jezyk, jezyk_angielski);
    EXPECT_EQ(CzytajArgumenty({"--report", "r.pdf"}).plik_raportu, "r.pdf");
    // In the "=" form the value is taken whole, even when it begins with a minus.
    EXPECT_EQ(CzytajArgumenty({"--report=-r.pdf"}).plik_raportu, "-r.pdf");

    // An empty list gives no file, a 50 × 100 mesh, Polish, and no help request.
    const TArgumenty b = CzytajArgumenty({});
    EXPECT_FALSE(b.plik);
    EXPECT_EQ(b.podzX, 50);
    EXPECT_EQ(b.podzY, 100);
    EXPECT_EQ(b.jezyk, jezyk_polski);
    EXPECT_FALSE(b.pomoc);
    EXPECT_TRUE(CzytajArgumenty({"--help"}).pomoc);
    EXPECT_TRUE(CzytajArgumenty({"-h"}).pomoc);
}

// A picture is fitted unless the fixed scale is asked for.
TEST(Argumenty, SkalaObrazu) {
    // Each case lists the scale options added to the command and the scale expected from them.
    struct Przypadek {
        std::vector<std::string> skala;
        TSkalaObrazu oczekiwana;
    } przypadki[] = {
        {{}, TSkalaObrazu::dopasowana},
        {{"--scale", "fit"}, TSkalaObrazu::dopasowana},
        {{"--scale", "fixed"}, TSkalaObrazu::stala},
        {{"--scale=fixed"}, TSkalaObrazu::stala},
        {{"--scale", "fixed", "--scale", "fit"}, TSkalaObrazu::dopasowana},  // the last counts
    };
    for (const auto& p : przypadki) {
        // Every case includes --cut-n and --picture, so the scale is always read for a cut that
        // draws a picture.
        std::vector<std::string> a = {"--cut-n", "1200", "--picture", "a.png"};
        a.insert(a.end(), p.skala.begin(), p.skala.end());
        // a.back() labels a failure with the last word, which is "a.png" when the case adds no
        // scale option.
        EXPECT_EQ(CzytajArgumenty(a).ciecia.skala, p.oczekiwana) << a.back();
    }
}

// The ends of the mesh range are accepted; leading zeros are still the number.
TEST(Argumenty, SiatkaNaGranicach) {
    // Each value is paired with the NX and NY it must give, and "1X1000" shows that an upper-case
    // separator is accepted.
    const struct {
        const char* wartosc;
        int32_t x, y;
    } przypadki[] = {
        {"1x1", 1, 1},
        {"1000x1000", 1000, 1000},
        {"1X1000", 1, 1000},
        {"0050x0100", 50, 100},
    };
    for (const auto& p : przypadki) {
        const TArgumenty a = CzytajArgumenty({"--mesh", p.wartosc});
        EXPECT_EQ(a.podzX, p.x) << p.wartosc;
        EXPECT_EQ(a.podzY, p.y) << p.wartosc;
    }
}

// After "--" and for a lone "-" the argument is a file name.
TEST(Argumenty, NazwyPlikowZMinusem) {
    // "--" makes the next word a file name even though it starts with a minus.
    EXPECT_EQ(CzytajArgumenty({"--", "-dane.txt"}).plik, "-dane.txt");
    EXPECT_EQ(CzytajArgumenty({"-"}).plik, "-");
    EXPECT_EQ(CzytajArgumenty({"--mn", "-wynik.txt"}).plik_mn, "-wynik.txt");
}

// Every refusal says what is wrong in both languages, and in the language the
// command line asks for, wherever --lang stands.
TEST(Argumenty, BledneUzycie) {
    // w_komunikacie only needs to appear somewhere in the English message, while jezyk is the
    // exact language the error must report.
    const struct {
        std::vector<std::string> argumenty;
        const char* w_komunikacie;  // English
        TJezyk jezyk;
    } przypadki[] = {
        {{"--form", "dxf"}, "'dxf'", jezyk_polski},
        {{"--form"}, "needs a value", jezyk_polski},
        {{"--mesh", "50"}, "'50'", jezyk_polski},
        {{"--mesh", "50x"}, "''", jezyk_polski},
        {{"--mesh", "-5x10"}, "'-5'", jezyk_polski},
        {{"--mesh", "+5x10"}, "'+5'", jezyk_polski},
        {{"--mesh", " 5x10"}, "' 5'", jezyk_polski},
        {{"--mesh", "5.5x10"}, "'5.5'", jezyk_polski},
        {{"--mesh", "5x5x5"}, "'5x5'", jezyk_polski},
        {{"--mesh", "0x10"}, "'0' is not a whole number from 1 to 1000", jezyk_polski},
        {{"--mesh", "1001x10"}, "'1001'", jezyk_polski},
        {{"--mesh", "10x1001"}, "down (NY) '1001'", jezyk_polski},
        {{"--mesh", "2147483648x1"}, "'2147483648'", jezyk_polski},
        {{"--mesh", "5x99999999999"}, "'99999999999'", jezyk_polski},
        {{"--mesh", "4294967346x1"}, "'4294967346'", jezyk_polski},  // 50 modulo 2^32
        {{"--centroid=no"},
         "The option --centroid takes no value, but was given 'no'.",
         jezyk_polski},
        {{"--centroid="}, "takes no value", jezyk_polski},
        {{"--help=yes"}, "takes no value", jezyk_polski},
        {{"--lang", "de"}, "'de'", jezyk_polski},
        {{"--lang=EN"}, "'EN'", jezyk_polski},
        {{"--mn"}, "needs a value", jezyk_polski},
        {{"--mn="}, "needs a file name", jezyk_polski},
        {{"--report"}, "needs a value", jezyk_polski},
        {{"--report="}, "The option --report needs a file name", jezyk_polski},
        {{"--verbose"}, "Unknown option '--verbose'", jezyk_polski},
        {{"--verbose=1"}, "Unknown option '--verbose'", jezyk_polski},
        {{"-v"}, "Unknown option '-v'", jezyk_polski},
        {{"a.txt", "b.txt"}, "Only one section file", jezyk_polski},
        // The language of the message comes from --lang, before or after.
        {{"--lang", "en", "--mesh", "0x1"}, "'0'", jezyk_angielski},
        {{"--mesh", "0x1", "--lang=en"}, "'0'", jezyk_angielski},
        {{"--fast", "--lang", "en", "--lang", "pl"}, "'--fast'", jezyk_polski},
        // The first problem is the one reported.
        {{"--form", "dxf", "--mesh", "0x0", "--lang", "en"}, "'dxf'", jezyk_angielski},
        // Control characters of the command line do not reach the terminal.
        {{"--\x1b[2J"}, "'--\\x1b[2J'", jezyk_polski},
    };
    // RzucaTaki is given the call and a check to run on the TBladUzycia it should throw, and its
    // result must be true.
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.argumenty));
        EXPECT_TRUE(RzucaTaki<TBladUzycia>(
            [&] { CzytajArgumenty(p.argumenty); },
            [&](const TBladUzycia& e) {
                EXPECT_NE(e.Komunikat().en.find(p.w_komunikacie), std::string::npos)
                    << e.Komunikat().en;
                // Because the Polish and English texts must differ, a message left untranslated
                // fails the test.
                EXPECT_NE(e.Komunikat().pl, e.Komunikat().en);
                // When --lang is given twice, the last one decides, as the "--fast" case shows by
                // expecting Polish after "en" then "pl".
                EXPECT_EQ(e.jezyk, p.jezyk);
            }));
    }
}

// An option whose value is missing, or is the next option, is named; the
// option after it is still read, --lang above all, wherever it stands. A single
// minus begins a value (a negative number, a name), not an option.
TEST(Argumenty, BrakWartosciOpcji) {
    // Here the whole English message must match exactly, because each case carries a valid --lang
    // en that is still read after the faulty option.
    const struct {
        std::vector<std::string> argumenty;
        const char* komunikat;  // English, whole
    } przypadki[] = {
        {{"--cut-n", "--lang", "en"}, "The option --cut-n needs a value."},
        {{"--loads", "--lang", "en"}, "The option --loads needs a value."},
        {{"--picture", "--lang=en"}, "The option --picture needs a value."},
        {{"--size", "--lang", "en"}, "The option --size needs a value."},
        {{"--mn", "--lang", "en"}, "The option --mn needs a value."},
        {{"--report", "--lang", "en"}, "The option --report needs a value."},
        {{"--mesh", "--lang", "en"}, "The option --mesh needs a value."},
        {{"--form", "--centroid", "--lang", "en"}, "The option --form needs a value."},
        {{"--lang", "en", "--mn", "--"}, "The option --mn needs a value."},
        {{"--lang", "en", "--mn", "-h"}, "The option --mn needs a value."},
        {{"--cut-n", "1", "--design", "5", "--lang", "en"},
         "The option --design needs two values."},
        {{"--cut-dirs", "--lang", "en", "0", "90"}, "The option --cut-dirs needs two values."},
        // A wrong value before --lang, too.
        {{"--cut-n", "x", "--lang", "en"}, "The option --cut-n: 'x' is not a number."},
        {{"--lang", "de", "--lang", "en"}, "The option --lang takes pl or en, not 'de'."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(::testing::PrintToString(p.argumenty));
        // Every case expects an English error, even when --lang comes after the missing or wrong
        // value.
        EXPECT_TRUE(RzucaTaki<TBladUzycia>([&] { CzytajArgumenty(p.argumenty); },
                                           [&](const TBladUzycia& e) {
                                               EXPECT_EQ(e.Komunikat().en, p.komunikat);
                                               EXPECT_EQ(e.jezyk, jezyk_angielski);
                                           }));
    }
    // Values beginning with a single minus are taken as values: the numbers -500, -10 and "-20,5",
    // and the file name "-wynik.txt".
    const TArgumenty a = CzytajArgumenty(
        {"--cut-n", "-500", "--design", "-10", "-20,5", "--mn", "-wynik.txt", "--lang", "en"});
    EXPECT_EQ(a.ciecia.sila, -500.0);
    ASSERT_TRUE(a.ciecia.moment);
    EXPECT_EQ(a.ciecia.moment->first, -10.0);
    // "-20,5" is read with the comma as the decimal separator, giving -20.5.
    EXPECT_EQ(a.ciecia.moment->second, -20.5);
    EXPECT_EQ(a.plik_mn, "-wynik.txt");
    EXPECT_EQ(a.jezyk, jezyk_angielski);
}

TEST(Argumenty, TekstUzyciaWObuJezykach) {
    const std::string pl = TekstUzycia(jezyk_polski), en = TekstUzycia(jezyk_angielski);
    // rfind(s, 0) == 0 holds only when the text begins with s.
    EXPECT_EQ(pl.rfind("Użycie: zelvora-batch", 0), 0u);
    EXPECT_EQ(en.rfind("Usage: zelvora-batch", 0), 0u);
    // Every option and exit status appears in both.
    for (const char* s : {"--form", "--mesh", "--centroid", "--mn", "--lang", "--help", "--scale",
                          "--report", " 0 ", " 1 ", " 2 "}) {
        // The exit statuses are searched with a space on each side, so a digit inside another
        // number or word does not count as a match.
        EXPECT_NE(pl.find(s), std::string::npos) << s;
        EXPECT_NE(en.find(s), std::string::npos) << s;
    }
}

}  // namespace
