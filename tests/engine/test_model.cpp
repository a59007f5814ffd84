/*
 * Checks how TGlobal::PrzekazDane turns the data window's text fields into the shared model:
 * material values, the cell grid and its active cells, the centroid offset y_sc, the bars and the
 * ksi table. Each test builds a TPolaPrzekroju with the helpers from przekroje.h, hands it over,
 * then reads TGlobal's static members directly. The refusal tests first hand over a valid section
 * and snapshot the model with StanModelu. Every rejected hand-over must then leave that snapshot
 * equal and fill TPowod with both language texts, the field to point the user at and the 1-based
 * bar row, or 0.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "common/liczby.h"
#include "engine/model.h"
#include "engine/przekazanie.h"
#include "tests/engine/przekroje.h"
#include "tests/wspolne/wyjatki.h"

namespace {

// For the rectangle, bd1 and bd2 both come out equal to bs, t1 and y_sc stay zero, and no bars are
// given.
TEST(Przekazanie, DomyslnyProstokat) {
    Przekaz(PolaPrzekroju(prostokat));
    EXPECT_EQ(TGlobal::fcd, 35.714287f);
    EXPECT_EQ(TGlobal::eps_yd, 2.175f);
    EXPECT_EQ(TGlobal::bs, TGlobal::bd1);
    EXPECT_EQ(TGlobal::bd2, TGlobal::bd1);
    EXPECT_EQ(TGlobal::t1, 0.0f);
    EXPECT_EQ(TGlobal::y_sc, 0.0f);
    // From the corner cells, y falls by (0,297 + 0,297) / 99 = 0,006 per row and x rises by 0,392
    // / 49 = 0,008 per column, so row 0 is the top edge and column 0 the left.
    ASSERT_EQ(TGlobal::siatka.size(), 100u);
    for (const auto& wiersz : TGlobal::siatka) {
        ASSERT_EQ(wiersz.size(), 50u);
        for (const TKomorka& k : wiersz) EXPECT_TRUE(k.aktywna);
    }
    EXPECT_FLOAT_EQ(TGlobal::siatka[0][0].x, -0.196f);
    EXPECT_FLOAT_EQ(TGlobal::siatka[0][0].y, 0.297f);
    EXPECT_FLOAT_EQ(TGlobal::siatka[99][49].x, 0.196f);
    EXPECT_FLOAT_EQ(TGlobal::siatka[99][49].y, -0.297f);
    EXPECT_TRUE(TGlobal::prety.empty());
}

TEST(Przekazanie, Ksi) {
    Przekaz(PolaPrzekroju(prostokat));
    ASSERT_EQ(TGlobal::ksi.size(), 501u);
    // The interior samples equal i / 100 (ksi[250] = 2,5), while both ends are replaced: ksi[0] is
    // 0,0001 instead of 0 and ksi[500] is 5000 instead of 5.
    const std::pair<int, float> oczekiwane[] = {
        {0, 0.0001f}, {1, 0.01f}, {250, 2.5f}, {499, 4.99f}, {500, 5000.0f}};
    for (auto [i, ksi] : oczekiwane) EXPECT_EQ(TGlobal::ksi[i], ksi) << "ksi[" << i << "]";
}

TEST(Przekazanie, TeownikAktywneKolumny) {
    TPolaPrzekroju pola = PolaPrzekroju(teownik);
    pola.srodek_ciezkosci = true;
    Przekaz(pola);
    // The flange area 0,4·0,1 = 0,04 at y = 0,25 and the web 0,2·0,5 = 0,1 at y = −0,05 give (0,01
    // − 0,005) / 0,14 = 1/28, the centroid's height above mid-depth.
    EXPECT_NEAR(TGlobal::y_sc, 0.0357143f, 1e-7);
    // The flange's underside lies between row 16 (y = 0,201) and row 17 (y = 0,195), so rows 0 to
    // 16 are active across the whole width.
    EXPECT_FLOAT_EQ(TGlobal::siatka[16][0].y, 0.201f);
    EXPECT_FLOAT_EQ(TGlobal::siatka[17][0].y, 0.195f);
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 50; ++c) {
            // Below the flange only cell centres inside the 0,2-wide web count: column 13 sits at
            // x = −0,196 + 13·0,008 = −0,092 and column 36 at 0,092, while column 12 lands on the
            // edge at −0,1 and stays inactive.
            const bool w_srodniku = c >= 13 && c <= 36;
            EXPECT_EQ(TGlobal::siatka[r][c].aktywna, r <= 16 || w_srodniku)
                << "row " << r << " column " << c;
        }
    }
}

TEST(Przekazanie, OsSrodkaCiezkosci) {
    struct Przypadek {
        int32_t rodzaj;
        const char *bd2, *t2;
        bool srodek;
        float y_sc;
    } przypadki[] = {
        {teownik, "0,4", "0,1", false, 0.0f},
        {dwuteownik, "0,4", "0,1", true, 0.0f},  // equal flanges
        {dwuteownik, "0,4", "0,1", false, 0.0f},
        // only the bottom flange is wider: the centroid lies below mid-height
        // (0,2·0,1·0,25 − 0,6·0,1·0,25) / (0,12 + 0,02 + 0,06)
        {dwuteownik, "0,8", "0,1", true, -0.05f},
    };
    // Each case starts from the kind's defaults, so bd2 and t2 are the only changed dimensions,
    // and y_sc must be zero whenever srodek_ciezkosci is off.
    for (const auto& p : przypadki) {
        TPolaPrzekroju pola = PolaPrzekroju(p.rodzaj);
        pola.bd2 = p.bd2;
        pola.t2 = p.t2;
        pola.srodek_ciezkosci = p.srodek;
        Przekaz(pola);
        EXPECT_NEAR(TGlobal::y_sc, p.y_sc, 1e-7) << "kind " << p.rodzaj << " bd2 " << p.bd2;
    }
}

TEST(Przekazanie, Prety) {
    Przekaz(CzteryPrety());
    ASSERT_EQ(TGlobal::prety.size(), 4u);
    // The texts use a decimal comma, and 3,14 cm² comes back as 0,000314 m².
    EXPECT_EQ(TGlobal::prety[0].pole, 0.000314f);
    EXPECT_EQ(TGlobal::prety[0].X, -0.15f);
    EXPECT_EQ(TGlobal::prety[3].Y, -0.25f);
}

// Everything a hand-over may change, to prove that a refusal changed nothing.
auto StanModelu() {
    // Cells are flattened to x, y and aktywna as 0 or 1, and bars to X, Y and pole, so one == on
    // the tuple compares the whole model.
    std::vector<float> komorki;
    for (const auto& w : TGlobal::siatka) {
        for (const TKomorka& k : w) komorki.insert(komorki.end(), {k.x, k.y, float(k.aktywna)});
    }
    std::vector<float> prety;
    for (const TPret& p : TGlobal::prety) prety.insert(prety.end(), {p.X, p.Y, p.pole});
    return std::make_tuple(
        std::vector<float>{TGlobal::h, TGlobal::t1, TGlobal::t2, TGlobal::bd1, TGlobal::bd2,
                           TGlobal::bs, TGlobal::fck, TGlobal::fcd, TGlobal::wsp, TGlobal::fyd,
                           TGlobal::Es, TGlobal::eps_yd, TGlobal::y_sc},
        std::vector<int32_t>{TGlobal::liczba_pretow, TGlobal::podzX, TGlobal::podzY}, komorki,
        prety, TGlobal::ksi);
}

TEST(Przekazanie, OdmowaNieZmieniaModelu) {
    struct Przypadek {
        const char* opis;
        int32_t rodzaj;
        std::string TPolaPrzekroju::*pole;
        const char* tekst;
        const char* w_powodzie;  // what the English reason must name
        const char* wskazane;    // the field the data window takes the user to
    } przypadki[] = {
        {"T flange as deep as the section", teownik, &TPolaPrzekroju::t1, "0,6", "t1", "t1"},
        {"T web as wide as the flange", teownik, &TPolaPrzekroju::bs, "0,4", "bs", "bs"},
        {"I flanges within the margin of h", dwuteownik, &TPolaPrzekroju::t2, "0,499995", "t1 + t2",
         "t1"},
        {"I web as wide as the bottom flange", dwuteownik, &TPolaPrzekroju::bd2, "0,2", "bd2",
         "bs"},
        {"unknown kind", 3, &TPolaPrzekroju::h, "0,6", "kind", ""},
        {"zero height", prostokat, &TPolaPrzekroju::h, "0", "h", "h"},
        {"negative width", prostokat, &TPolaPrzekroju::bd1, "-0,4", "bd1", "bd1"},
        {"T zero web", teownik, &TPolaPrzekroju::bs, "0", "bs", "bs"},
        {"T zero flange", teownik, &TPolaPrzekroju::t1, "0", "t1", "t1"},
        {"I zero bottom flange width", dwuteownik, &TPolaPrzekroju::bd2, "0", "bd2", "bd2"},
        {"I zero bottom flange", dwuteownik, &TPolaPrzekroju::t2, "0", "t2", "t2"},
        {"height beyond the float range", prostokat, &TPolaPrzekroju::h, "1e39", "h", "h"},
        {"no cell columns", prostokat, &TPolaPrzekroju::podzX, "0", "Grid X", "podzX"},
        {"too many cell rows", prostokat, &TPolaPrzekroju::podzY, "1001", "Grid Y", "podzY"},
        {"negative bar count", prostokat, &TPolaPrzekroju::liczba_pretow, "-1", "bars",
         "liczba_pretow"},
        {"bar count above 50", prostokat, &TPolaPrzekroju::liczba_pretow, "51", "bars",
         "liczba_pretow"},
        {"zero fck", prostokat, &TPolaPrzekroju::fck, "0", "fck", "fck"},
        {"zero wsp", prostokat, &TPolaPrzekroju::wsp, "0", "wsp", "wsp"},
        {"negative fyd", prostokat, &TPolaPrzekroju::fyd, "-435", "fyd", "fyd"},
        {"zero Es", prostokat, &TPolaPrzekroju::Es, "0", "Es", "Es"},
    };
    // A valid hand-over comes first, so the snapshot holds a real four-bar model that a refusal
    // could overwrite.
    Przekaz(CzteryPrety());
    const auto przed = StanModelu();
    for (const auto& p : przypadki) {
        // Each case changes only the kind and the one field named by the member pointer, so the
        // refusal can be pinned to that field; nr_preta must stay 0 because no bar row is at
        // fault.
        TPolaPrzekroju pola = CzteryPrety();
        pola.rodzaj = p.rodzaj;
        pola.*p.pole = p.tekst;
        TPowod powod;
        EXPECT_FALSE(TGlobal::PrzekazDane(pola, &powod)) << p.opis;
        EXPECT_NE(powod.en.find(p.w_powodzie), std::string::npos) << p.opis << ": " << powod.en;
        EXPECT_FALSE(powod.pl.empty()) << p.opis;
        EXPECT_EQ(powod.pole, p.wskazane) << p.opis;
        EXPECT_EQ(powod.nr_preta, 0) << p.opis;
        EXPECT_TRUE(StanModelu() == przed) << p.opis;
    }
}

// A text that is not a number in the program's form is refused in every
// field the shape reads, never replaced by a default: the reason names the
// field and quotes the text as typed (control characters as codes, a NUL
// without cutting the message short), and the model stays as it was.
TEST(Przekazanie, TekstNieLiczbaOdrzucony) {
    using P = TPolaPrzekroju;
    // A form field has wiersz 0 and no bar member, while a bar field has no form member and a
    // 1-based row, which is also the nr_preta the reason must carry.
    const struct {
        int32_t rodzaj;
        std::string P::*pole;  // a field of the form, or none for a bar's
        int wiersz;            // the bar row, 1-based, for a bar's field
        std::string TWierszPreta::*pole_preta;
        std::string tekst;
        const char* pl;
        const char* en;
        const char* wskazane;
    } przypadki[] = {
        {prostokat, &P::h, 0, nullptr, "0.8", "Pole h: '0.8' nie jest poprawną liczbą.",
         "Field h: '0.8' is not a valid number.", "h"},
        {prostokat, &P::bd1, 0, nullptr, "", "Pole bd1: '' nie jest poprawną liczbą.",
         "Field bd1: '' is not a valid number.", "bd1"},
        {teownik, &P::bs, 0, nullptr, "-0.25", "Pole bs: '-0.25' nie jest poprawną liczbą.",
         "Field bs: '-0.25' is not a valid number.", "bs"},
        {teownik, &P::t1, 0, nullptr, "0,1 m", "Pole t1: '0,1 m' nie jest poprawną liczbą.",
         "Field t1: '0,1 m' is not a valid number.", "t1"},
        {dwuteownik, &P::bd2, 0, nullptr, "abc", "Pole bd2: 'abc' nie jest poprawną liczbą.",
         "Field bd2: 'abc' is not a valid number.", "bd2"},
        {dwuteownik, &P::t2, 0, nullptr, "0.1", "Pole t2: '0.1' nie jest poprawną liczbą.",
         "Field t2: '0.1' is not a valid number.", "t2"},
        {prostokat, &P::fck, 0, nullptr, "C30", "Pole fck: 'C30' nie jest poprawną liczbą.",
         "Field fck: 'C30' is not a valid number.", "fck"},
        {prostokat, &P::wsp, 0, nullptr, "1.4", "Pole wsp: '1.4' nie jest poprawną liczbą.",
         "Field wsp: '1.4' is not a valid number.", "wsp"},
        {prostokat, &P::fyd, 0, nullptr, "inf", "Pole fyd: 'inf' nie jest poprawną liczbą.",
         "Field fyd: 'inf' is not a valid number.", "fyd"},
        {prostokat, &P::Es, 0, nullptr, "1e99999", "Pole Es: '1e99999' jest poza zakresem liczb.",
         "Field Es: '1e99999' is out of the number range.", "Es"},
        {prostokat, &P::podzX, 0, nullptr, "abc",
         "Podział X: 'abc' nie jest poprawną liczbą całkowitą.",
         "Grid X: 'abc' is not a valid integer.", "podzX"},
        {prostokat, &P::podzY, 0, nullptr, "100,5",
         "Podział Y: '100,5' nie jest poprawną liczbą całkowitą.",
         "Grid Y: '100,5' is not a valid integer.", "podzY"},
        {prostokat, &P::liczba_pretow, 0, nullptr, "",
         "Liczba prętów: '' nie jest poprawną liczbą całkowitą.",
         "Number of bars: '' is not a valid integer.", "liczba_pretow"},
        {prostokat, nullptr, 1, &TWierszPreta::X, "",
         "Pręt 1, pole X: '' nie jest poprawną liczbą.",
         "Bar 1, field X: '' is not a valid number.", "X"},
        {prostokat, nullptr, 3, &TWierszPreta::Y, "NaN",
         "Pręt 3, pole Y: 'NaN' nie jest poprawną liczbą.",
         "Bar 3, field Y: 'NaN' is not a valid number.", "Y"},
        {prostokat, nullptr, 4, &TWierszPreta::pole, "3.14",
         "Pręt 4, pole przekroju: '3.14' nie jest poprawną liczbą.",
         "Bar 4, field pole (area): '3.14' is not a valid number.", "pole"},
        {prostokat, nullptr, 2, &TWierszPreta::Y, std::string("0,1\0\x1b[2J", 8),
         "Pręt 2, pole Y: '0,1\\0\\x1b[2J' nie jest poprawną liczbą.",
         "Bar 2, field Y: '0,1\\0\\x1b[2J' is not a valid number.", "Y"},
    };
    Przekaz(CzteryPrety());
    const auto przed = StanModelu();
    // A dot as decimal separator, units, words, inf and NaN are all refused, and an overflowing
    // exponent gets its own out-of-range wording.
    for (const auto& p : przypadki) {
        TPolaPrzekroju pola = CzteryPrety();
        pola.rodzaj = p.rodzaj;
        if (p.pole) pola.*p.pole = p.tekst;
        // Bar rows are 1-based in the cases but 0-based in prety, hence wiersz − 1.
        if (p.pole_preta) pola.prety[p.wiersz - 1].*p.pole_preta = p.tekst;
        TPowod powod;
        EXPECT_FALSE(TGlobal::PrzekazDane(pola, &powod)) << p.en;
        // The texts are compared whole; the NUL case is built with an explicit length of 8 so the
        // NUL stays in the string, and the reason must show it as \0 and the escape character as
        // \x1b.
        EXPECT_EQ(powod.pl, p.pl);
        EXPECT_EQ(powod.en, p.en);
        EXPECT_EQ(powod.pole, p.wskazane) << p.en;
        EXPECT_EQ(powod.nr_preta, p.wiersz) << p.en;
        EXPECT_TRUE(StanModelu() == przed) << p.en;
    }
}

// Only the fields the shape reads are converted: a rectangle keeps whatever
// its hidden T- and I-section fields hold, and the rows beyond the bar count
// are not read, as files saved from any tab rely on.
TEST(Przekazanie, NieczytanePolaNieSprawdzane) {
    TPolaPrzekroju pola = CzteryPrety();
    // A rectangle never reads bs, t1, bd2 or t2, and with four bars the fifth row (index 4) is not
    // read either, so this garbage must not cause a refusal.
    pola.bs = pola.t1 = pola.bd2 = pola.t2 = "x";
    pola.prety[4] = {"a", "b", "c"};
    Przekaz(pola);
    EXPECT_EQ(TGlobal::liczba_pretow, 4);
    // A T-section reads bs and t1, so they get valid texts, while bd2 and t2 still hold "x"; the
    // hand-over must pass, with bd2 taken from bd1.
    pola.rodzaj = teownik;
    pola.bs = "0,2";
    pola.t1 = "0,1";
    Przekaz(pola);
    EXPECT_EQ(TGlobal::bd2, TGlobal::bd1);
}

// A bar value beyond the float range is refused, naming the bar and the field.
TEST(Przekazanie, PretPozaZakresem) {
    TPolaPrzekroju pola = CzteryPrety();
    // 1e50 is a well-formed number that no float can hold, so the reason uses the out-of-range
    // wording without quoting the text.
    pola.prety[2].pole = "1e50";
    TPowod powod;
    EXPECT_FALSE(TGlobal::PrzekazDane(pola, &powod));
    EXPECT_EQ(powod.en, "Bar 3, field pole (area): the value is out of range.");
    EXPECT_EQ(powod.pl, "Pręt 3, pole przekroju: wartość jest poza zakresem liczb.");
    EXPECT_EQ(powod.pole, "pole");
    EXPECT_EQ(powod.nr_preta, 3);
}

}  // namespace
