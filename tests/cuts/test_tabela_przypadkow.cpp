/*
 * Tests a table of load cases whose rows hold four typed texts (name, N, MEdx, MEdy), each
 * converted either to a case or to a bilingual reason. Rows reach the table by typing, pasting
 * clipboard text or importing a load file, and leave it by export to a load file or a CSV. Results
 * are computed in chunks against a cut surface and shown as cell texts and a verdict. A version
 * counter grows with each change, and each change drops only the results of the rows it touches.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cuts/tabela_przypadkow.h"
#include "tests/cuts/powierzchnie.h"

namespace {

// A row as the tests expect it: its texts, and either a case or a reason
// holding `w_bledzie` (English).
struct TOczekiwanyWiersz {
    TWierszPrzypadku w;
    const char* w_bledzie = nullptr;  // nullptr: the row converts
};

// Checks the row count, then each row's texts. It checks that exactly one of case and reason is
// set, as the expectation says, and that the English reason contains the expected fragment.
void SprawdzWiersze(const TTabelaPrzypadkow& t, const std::vector<TOczekiwanyWiersz>& o,
                    const std::string& opis) {
    // ASSERT, not EXPECT: a wrong count ends the check before `o[i]` or `t.Wiersz(i)` could be
    // read past its end.
    ASSERT_EQ(t.Liczba(), o.size()) << opis;
    for (size_t i = 0; i < o.size(); ++i) {
        EXPECT_EQ(t.Wiersz(i), o[i].w) << opis << " row " << i;
        const TStanWiersza& s = t.Stan(i);
        EXPECT_EQ(s.przypadek.has_value(), o[i].w_bledzie == nullptr) << opis << " row " << i;
        EXPECT_EQ(s.blad.has_value(), o[i].w_bledzie != nullptr) << opis << " row " << i;
        // Compares texts only when both sides have a reason; a reason on one side only is already
        // reported by the two checks above.
        if (s.blad && o[i].w_bledzie) {
            EXPECT_NE(s.blad->en.find(o[i].w_bledzie), std::string::npos)
                << opis << " row " << i << ": " << s.blad->en;
        }
    }
}

// Only the first line may be a header of three or four cells. Blank and '#' lines are skipped,
// cells keep their blanks, and a line of four cells puts the name first.
TEST(TabelaPrzypadkow, Wklejanie) {
    struct Przypadek {
        const char* opis;
        std::string schowek;
        std::vector<TOczekiwanyWiersz> wiersze;
    } przypadki[] = {
        {"three cells, a header, CRLF, a blank line",
         "N\tMEdx\tMEdy\r\n1200\t50\t60\r\n\r\n1,5\t2.5\t-3\r\n",
         {{{"", "1200", "50", "60"}}, {{"", "1,5", "2.5", "-3"}}}},
        {"four cells: the name first", "S1\t1200\t0\t430\n", {{{"S1", "1200", "0", "430"}}}},
        {"a header of four cells", "Nazwa\tN\tMEdx\tMEdy\nS1\t1\t2\t3", {{{"S1", "1", "2", "3"}}}},
        {"a load-file line, with its name and without",
         "1200;50;60; słup A \n7;8;9",
         {{{"słup A", "1200", "50", "60"}}, {{"", "7", "8", "9"}}}},
        {"blanks around a number", " 12 \t 3,5\t-4.25 ", {{{"", " 12 ", " 3,5", "-4.25 "}}}},
        {"a point and a comma",
         "1.000,5\t0\t0",
         {{{"", "1.000,5", "0", "0"}, "N: '1.000,5' is not a number."}}},
        {"two points", "1\t2..5\t0", {{{"", "1", "2..5", "0"}, "MEdx: '2..5' is not a number."}}},
        {"beyond a float field",
         "0\t0\t-1e39",
         {{{"", "0", "0", "-1e39"}, "MEdy = '-1e39' is beyond ±1E38"}}},
        {"two cells", "1\t2\n", {{{"", "1", "2", ""}, "'1\\t2' has 2 cells"}}},
        {"one cell", "1 2 3", {{{"", "1 2 3", "", ""}, "'1 2 3' has 1 cells"}}},
        {"five cells",
         "a\t1\t2\t3\tx",
         {{{"a", "1", "2", "3"}, "'a\\t1\\t2\\t3\\tx' has 5 cells"}}},
        {"only the first line may be a header",
         "1\t2\t3\nN\tMEdx\tMEdy",
         {{{"", "1", "2", "3"}}, {{"", "N", "MEdx", "MEdy"}, "N: 'N' is not a number."}}},
        {"a first line with one number is a row",
         "x\t1\ty",
         {{{"", "x", "1", "y"}, "N: 'x' is not a number."}}},
        {"a load file's comments", "# N;MEdx;MEdy\n1;2;3\n  # koniec\n", {{{"", "1", "2", "3"}}}},
        {"a '#' cell is no comment",
         "1\t2\t3\n#\t2\t3",
         {{{"", "1", "2", "3"}}, {{"", "#", "2", "3"}, "N: '#' is not a number."}}},
        {"blank lines only", "  \n\t\t\n\r\n", {}},
    };
    for (const Przypadek& p : przypadki) {
        TTabelaPrzypadkow t;
        // The earlier row shows that a paste appends rather than replaces.
        t.Dodaj({"stary", "1", "1", "1"});
        const uint64_t wersja = t.Wersja();
        // The return value counts the appended rows, so "blank lines only" gives 0, yet the
        // version still has to grow.
        EXPECT_EQ(t.Wklej(p.schowek), p.wiersze.size()) << p.opis;
        EXPECT_GT(t.Wersja(), wersja) << p.opis;
        std::vector<TOczekiwanyWiersz> o = {{{"stary", "1", "1", "1"}}};
        o.insert(o.end(), p.wiersze.begin(), p.wiersze.end());
        SprawdzWiersze(t, o, p.opis);
    }
    // The point is read as the comma; the strict converter decides the rest.
    TTabelaPrzypadkow t;
    // A fresh table, so row 0 is the pasted line: "1.5" and "-2,25" both convert, and "3e2" gives
    // 300.
    t.Wklej("1.5\t-2,25\t3e2");
    ASSERT_TRUE(t.Stan(0).przypadek.has_value());
    EXPECT_EQ(t.Stan(0).przypadek->N, 1.5);
    EXPECT_EQ(t.Stan(0).przypadek->MEdx, -2.25);
    EXPECT_EQ(t.Stan(0).przypadek->MEdy, 300);
}

// Import replaces the earlier row. Reasons name the file and its physical line, counting the
// comment line after the BOM and the blank line. A point is refused here ("1.5;0;0"), unlike in a
// paste. The name is all the text after the third ';', trimmed, so " ;x;y " gives ";x;y".
TEST(TabelaPrzypadkow, ImportIEksport) {
    const std::string plik =
        "\xEF\xBB\xBF# N;MEdx;MEdy;name\r\n"
        "1200;50;60;S1\r\n"
        "1.5;0;0\n"
        "\n"
        "-300,5;0,25;1e3\n"
        "1;2\n"
        "0;0;2e38;za duży\n"
        "7;8;9; ;x;y ";
    TTabelaPrzypadkow t;
    t.Dodaj({"zostanie zastąpiony", "1", "1", "1"});
    const uint64_t wersja = t.Wersja();
    t.Importuj(plik, "obc.txt");
    EXPECT_GT(t.Wersja(), wersja);
    SprawdzWiersze(t,
                   {{{"S1", "1200", "50", "60"}},
                    {{"", "1.5", "0", "0"}, "Load file 'obc.txt', line 3: '1.5;0;0' is not three"},
                    {{"", "-300,5", "0,25", "1e3"}},
                    {{"", "1", "2", ""}, "line 6: '1;2' is not three numbers"},
                    {{"za duży", "0", "0", "2e38"}, "line 7: MEdy = '2e38' is beyond"},
                    {{";x;y", "7", "8", "9"}}},
                   "import");
    EXPECT_EQ(t.Stan(2).przypadek->wiersz, 5);

    // Preset to 99 so that the check below shows Eksportuj overwrites it.
    size_t pominiete = 99;
    const std::string eksport = t.Eksportuj(&pominiete);
    // The three rows with a reason are skipped and counted.
    EXPECT_EQ(pominiete, 3u);
    // One LF-ended line per case, with no BOM and no comment. An empty name adds no ';', and the
    // name ";x;y" follows its own ';', giving "9;;x;y".
    EXPECT_EQ(eksport, "1200;50;60;S1\n-300,5;0,25;1e3\n7;8;9;;x;y\n");
    // What the batch tool reads of it: the same cases.
    EXPECT_EQ(CzytajPrzypadki(eksport, "e").size(), 3u);

    // Read back: the same rows, written again the same.
    TTabelaPrzypadkow z;
    z.Importuj(eksport, "eksport.txt");
    ASSERT_EQ(z.Liczba(), 3u);
    // `j` walks the reread rows while `i` skips the source rows that were not exported.
    for (size_t i = 0, j = 0; i < t.Liczba(); ++i) {
        if (!t.Stan(i).przypadek) continue;
        EXPECT_EQ(z.Wiersz(j), t.Wiersz(i)) << i;
        EXPECT_EQ(z.Stan(j).przypadek->N, t.Stan(i).przypadek->N) << i;
        EXPECT_EQ(z.Stan(j).przypadek->MEdy, t.Stan(i).przypadek->MEdy) << i;
        ++j;
    }
    // Export is stable: the reread table writes the same text and skips nothing.
    EXPECT_EQ(z.Eksportuj(&pominiete), eksport);
    EXPECT_EQ(pominiete, 0u);

    // Typed rows: a point written as the comma, the name without line breaks.
    TTabelaPrzypadkow w;
    w.Dodaj({"a\nb", " 1.5", "2", "3"});
    w.Dodaj({"", "x", "2", "3"});
    // The blank before " 1.5" is dropped and the point becomes a comma, the line break in the name
    // becomes a space, and the row "x" is skipped.
    EXPECT_EQ(w.Eksportuj(&pominiete), "1,5;2;3;a b\n");
    EXPECT_EQ(pominiete, 1u);
}

// A surface whose rings are circles of radius 300 at 750 kN (299,99 between
// two meridians), with the cut
// range −480 < N ≤ about 1975.
struct TTabelaNaSoczewce : ::testing::Test {
    TTabRamka ramki = Soczewka({});
    // Members initialise in declaration order, so `ramki` is built before ZakresSil reads it.
    TZakresSil zakres = ZakresSil(ramki);
};

TEST_F(TTabelaNaSoczewce, Wyniki) {
    TTabelaPrzypadkow t;
    const TWierszPrzypadku wiersze[] = {
        {"zły", "x", "0", "0"},            // 0: does not convert
        {"A", "750", "150", "0"},          // 1: η 0,5
        {"B", "750", "0", "270"},          // 2: η 0,9
        {"C", "750", "-400", "0"},         // 3: η 1,33, outside
        {"D", "5000", "0", "0"},           // 4: the force is refused
        {"E", "750.0", "0,0", "-150.00"},  // 5: η 0,5
    };
    for (const TWierszPrzypadku& w : wiersze) t.Dodaj(w);
    // A cut computed before the table, so that the check after Licz can show the table leaves
    // meridian 17's moments as they were.
    LiczCieciePoziome(ramki, zakres, 1000, 0, 0);
    const TMomenty przed = {ramki[17]->Mx_N, ramki[17]->My_N};

    // In chunks, as the window runs it.
    t.Licz(ramki, zakres, 0, 3);
    EXPECT_FALSE(t.Policzone());
    EXPECT_EQ(t.Decydujacy(), 2);
    // An end past the row count (100 against 6) computes the rest.
    t.Licz(ramki, zakres, 3, 100);
    EXPECT_TRUE(t.Policzone());
    EXPECT_TRUE((TMomenty{ramki[17]->Mx_N, ramki[17]->My_N} == przed));

    // The same results as the batch tool's check of the same cases.
    for (size_t i = 1; i < t.Liczba(); ++i) {
        // Each row with a case is checked alone by the batch tool, and η, MRd and the force
        // verdict must match exactly.
        const TWynikPrzypadku wsadowy =
            SprawdzPrzypadki(ramki, zakres, std::vector{*t.Stan(i).przypadek})[0];
        ASSERT_TRUE(t.Stan(i).wynik.has_value()) << i;
        EXPECT_EQ(t.Stan(i).wynik->wynik.eta, wsadowy.wynik.eta) << i;
        EXPECT_EQ(t.Stan(i).wynik->wynik.MRd, wsadowy.wynik.MRd) << i;
        EXPECT_EQ(t.Stan(i).wynik->sila_w_zakresie, wsadowy.sila_w_zakresie) << i;
    }
    EXPECT_FALSE(t.Stan(0).wynik.has_value());

    // Expected texts per row: decimal comma with two decimals, "-" where there is no result, and
    // the verdict compared by prefix.
    struct Komorki {
        const char *MRd, *eta, *pl, *en;
    } komorki[] = {
        {"-", "-", "N: 'x' nie jest liczbą.", "N: 'x' is not a number."},
        {"299,99", "0,50", "wewnątrz", "inside"},
        {"299,99", "0,90", "wewnątrz", "inside"},
        {"299,99", "1,33", "poza", "outside"},
        {"-", "-", "poza – siła spoza zakresu cięcia: Nmin = ", "outside – the force is beyond"},
        {"299,99", "0,50", "wewnątrz", "inside"},
    };
    for (size_t i = 0; i < t.Liczba(); ++i) {
        EXPECT_EQ(t.MRd(i), komorki[i].MRd) << i;
        EXPECT_EQ(t.Eta(i), komorki[i].eta) << i;
        // `rfind(x, 0) == 0` holds only when the verdict starts with `x`.
        EXPECT_EQ(t.Werdykt(i).pl.rfind(komorki[i].pl, 0), 0u) << i << ": " << t.Werdykt(i).pl;
        EXPECT_EQ(t.Werdykt(i).en.rfind(komorki[i].en, 0), 0u) << i << ": " << t.Werdykt(i).en;
    }
    // The refused force's reason names the accepted forces as the cut does.
    EXPECT_NE(t.Werdykt(4).en.find(GraniceSilyCiecia(zakres).en), std::string::npos);

    // Governing: the refused force, as its row of the table.
    EXPECT_EQ(t.Decydujacy(), 4);
    t.Usun(4, 1);
    EXPECT_EQ(t.Decydujacy(), 3);
    EXPECT_TRUE(t.Policzone());
}

// Every change drops the results it touches, and only those; the version
// grows with every change.
TEST_F(TTabelaNaSoczewce, ZmianyUsuwajaWyniki) {
    struct Zmiana {
        const char* opis;
        std::function<void(TTabelaPrzypadkow&)> zmien;
        // One flag per row left after the change: whether that row still has a result.
        std::vector<bool> z_wynikiem;  // of the rows afterwards
    } zmiany[] = {
        {"edit a row",
         [](TTabelaPrzypadkow& t) {
             t.Zmien(1, {"", "700", "1", "1"});
         },
         {true, false, true}},
        {"edit a row into text",
         [](TTabelaPrzypadkow& t) {
             // Editing a row into text drops its result just as a numeric edit does.
             t.Zmien(0, {"", "a", "1", "1"});
         },
         {false, true, true}},
        {"add a row",
         [](TTabelaPrzypadkow& t) {
             t.Dodaj({"", "700", "1", "1"});
         },
         {true, true, true, false}},
        {"paste", [](TTabelaPrzypadkow& t) { t.Wklej("700\t1\t1\n"); }, {true, true, true, false}},
        {"delete rows", [](TTabelaPrzypadkow& t) { t.Usun(0, 2); }, {true}},
        {"delete past the end", [](TTabelaPrzypadkow& t) { t.Usun(2, 10); }, {true, true}},
        {"drop the results", [](TTabelaPrzypadkow& t) { t.UsunWyniki(); }, {false, false, false}},
        {"import", [](TTabelaPrzypadkow& t) { t.Importuj("1;2;3\n", "f"); }, {false}},
        {"clear", [](TTabelaPrzypadkow& t) { t.Wyczysc(); }, {}},
    };
    for (const Zmiana& z : zmiany) {
        TTabelaPrzypadkow t;
        // Three rows, all computed in one chunk, so the change under test is the only reason a
        // result goes.
        t.Wklej("100\t1\t1\n200\t2\t2\n300\t3\t3");
        t.Licz(ramki, zakres, 0, 3);
        ASSERT_TRUE(t.Policzone()) << z.opis;
        const uint64_t wersja = t.Wersja();
        z.zmien(t);
        EXPECT_GT(t.Wersja(), wersja) << z.opis;
        ASSERT_EQ(t.Liczba(), z.z_wynikiem.size()) << z.opis;
        for (size_t i = 0; i < t.Liczba(); ++i) {
            EXPECT_EQ(t.Stan(i).wynik.has_value(), z.z_wynikiem[i]) << z.opis << " row " << i;
        }
    }
    // Results of another force range belong to another computation.
    TTabelaPrzypadkow t;
    t.Wklej("100\t1\t1\n200\t2\t2");
    t.Licz(ramki, zakres, 0, 2);
    TZakresSil inny = zakres;
    inny.Nmax -= 100;
    // Computing row 1 with a lowered Nmax drops row 0's result, which belonged to the old range.
    t.Licz(ramki, inny, 1, 2);
    EXPECT_FALSE(t.Stan(0).wynik.has_value());
    EXPECT_TRUE(t.Stan(1).wynik.has_value());
}

TEST_F(TTabelaNaSoczewce, CSV) {
    TTabelaPrzypadkow t;
    // The name holds a ';' and quotes, so its CSV cell must be quoted with the quotes doubled.
    t.Dodaj({"słup; \"A\"", "750.5", "150", "0"});
    t.Dodaj({"dwie\nlinie", "5000", "0", "0"});
    t.Dodaj({"zły", "1;2", "0", "0"});
    t.Dodaj({"", "750", "0", "0"});
    t.Licz(ramki, zakres, 0, 3);  // the last row stays without a result
    const std::string granice = GraniceSilyCiecia(zakres).pl;
    // The CSV has a BOM and LF line ends. Each cell with ';', '"' or a line break is quoted, and
    // typed "750.5" is written "750,5". Error rows and the uncomputed row show "-" for MRd and η,
    // and the uncomputed row's verdict is empty.
    EXPECT_EQ(t.EksportujCSV(jezyk_polski),
              "\xEF\xBB\xBF"
              "Nazwa;N [kN];MEdx [kNm];MEdy [kNm];MRd [kNm];MEd/MRd;Wynik\n"
              "\"słup; \"\"A\"\"\";750,5;150;0;299,99;0,50;wewnątrz\n"
              "\"dwie\nlinie\";5000;0;0;-;-;\"poza – siła spoza zakresu cięcia: " +
                  granice +
                  "\"\n"
                  "zły;\"1;2\";0;0;-;-;\"N: '1;2' nie jest liczbą.\"\n"
                  ";750;0;0;-;-;\n");
    const std::string en = t.EksportujCSV(jezyk_angielski);
    // Only the header's language changes in English; the numbers keep the decimal comma.
    EXPECT_EQ(en.substr(0, en.find('\n') + 1),
              "\xEF\xBB\xBFName;N [kN];MEdx [kNm];MEdy [kNm];MRd [kNm];MEd/MRd;Verdict\n");
    EXPECT_NE(en.find(";299,99;0,50;inside\n"), std::string::npos);
}

}  // namespace
