/*
 * Tests the section data files. It checks saving a record in the text or XML form, the saved name
 * and form chosen from the dialog entry and the name, and recognising the form from content on
 * load. It also checks round trips of every field, saves that fail and leave the previous file,
 * and reading hand-written or failing files. The expected bytes are spelled out as lines in
 * tekst_teownika and xml_teownika and joined with CR LF by Polacz. Loads start from Stary(), so
 * any field a load does not touch stays visibly different. Fixture tests work on paths that
 * Sciezka builds in the fixture's temporary directory.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "common/plik.h"
#include "input/plik_tekstowy.h"
#include "input/pliki_danych.h"
#include "tests/input/rekordy.h"
#include "tests/wspolne/pliki_testowe.h"
#include "tests/wspolne/wyjatki.h"

namespace {

namespace fs = std::filesystem;

// Sets the ten value texts to one text and leaves the kind, the count and the bars alone.
void UstawTeksty(TDanePrzekroju& d, const std::string& tekst) {
    d.fck = d.wsp = d.bd1 = d.h = d.bs = d.t1 = d.bd2 = d.t2 = d.fyd = d.Es = tekst;
}

// The text form of Teownik(), one value a line: the kind, then fck, wsp, bd1, h, bs, t1, bd2, t2,
// fyd and Es, then the count, then X, Y and pole for each bar. That gives 12 + 3·2 = 18 lines.
const std::vector<std::string> tekst_teownika = {
    "1",   "30",  "1,4", "0,8",  "0,6",   "0,3",  "0,12", "0,4",   "0,1",
    "435", "200", "2",   "-0,1", "-0,25", "3,14", "0,1",  "-0,25", "3,14",
};

// The XML form of Teownik(): declaration, root, kind, comment, ten values, count, then one element
// per bar, giving 16 + 2 = 18 lines.
const std::vector<std::string> xml_teownika = {
    R"(<?xml version="1.0" encoding="UTF-8"?>)",
    "<dane_zelvora>",
    "  <rodzaj_belki>1</rodzaj_belki>",
    "  <!-- 0-prostokat, 1-teownik, 2-dwuteownik -->",
    "  <fck>30</fck>",
    "  <wsp>1,4</wsp>",
    "  <bd1>0,8</bd1>",
    "  <h>0,6</h>",
    "  <bs>0,3</bs>",
    "  <t1>0,12</t1>",
    "  <bd2>0,4</bd2>",
    "  <t2>0,1</t2>",
    "  <fyd>435</fyd>",
    "  <Es>200</Es>",
    "  <liczba_pretow>2</liczba_pretow>",
    R"(  <pret_nr_1 X="-0,1" Y="-0,25" pole="3,14"/>)",
    R"(  <pret_nr_2 X="0,1" Y="-0,25" pole="3,14"/>)",
    "</dane_zelvora>",
};

// Every line gets the ending, the last one included, so the result ends with it; an empty list
// gives an empty text.
std::string Polacz(const std::vector<std::string>& wiersze, const std::string& koniec = "\r\n") {
    std::string wynik;
    for (const std::string& w : wiersze) wynik += w + koniec;
    return wynik;
}

// The first 12 lines of the T-section's text file with another count, then
// the lines of `pretow` bars.
std::string TekstZLiczba(const std::string& liczba, int pretow) {
    std::vector<std::string> wiersze(tekst_teownika.begin(), tekst_teownika.begin() + 11);
    wiersze.push_back(liczba);
    for (int i = 1; i <= pretow; ++i) {
        const std::string n = std::to_string(i);
        wiersze.insert(wiersze.end(), {"x" + n, "y" + n, "p" + n});
    }
    return Polacz(wiersze);
}

// The T-section's XML file on one line, with another count and `pretow` bar
// elements.
std::string XmlZLiczba(const std::string& liczba, int pretow) {
    std::string xml =
        "<dane_zelvora><rodzaj_belki>1</rodzaj_belki><fck>30</fck><wsp>1,4</wsp>"
        "<bd1>0,8</bd1><h>0,6</h><bs>0,3</bs><t1>0,12</t1><bd2>0,4</bd2>"
        "<t2>0,1</t2><fyd>435</fyd><Es>200</Es><liczba_pretow>" +
        liczba + "</liczba_pretow>";
    for (int i = 1; i <= pretow; ++i) {
        const std::string n = std::to_string(i);
        xml += "<pret_nr_" + n + " X=\"x" + n + "\" Y=\"y" + n + "\" pole=\"p" + n + "\"/>";
    }
    return xml + "</dane_zelvora>";
}

// `tekst` with its first `co` replaced.
std::string Zamien(std::string tekst, const std::string& co, const std::string& na) {
    // Assumes `co` occurs: a failed find gives npos, and replace then throws std::out_of_range,
    // which fails the test.
    return tekst.replace(tekst.find(co), co.size(), na);
}

// The ten value texts of the T-section, the kind and count left alone.
void UstawTekstyTeownika(TDanePrzekroju& d) {
    // Lets a case whose kind or count differs from the T-section still expect the T-section's
    // value texts.
    const TDanePrzekroju t = Teownik();
    d.fck = t.fck, d.wsp = t.wsp, d.bd1 = t.bd1, d.h = t.h, d.bs = t.bs;
    d.t1 = t.t1, d.bd2 = t.bd2, d.t2 = t.t2, d.fyd = t.fyd, d.Es = t.Es;
}

// Bar i gets the texts "xi", "yi" and "pi", the same ones TekstZLiczba and XmlZLiczba write.
void UstawPrety(TDanePrzekroju& d, int pretow) {
    for (int i = 1; i <= pretow; ++i) {
        const std::string n = std::to_string(i);
        d.prety[i - 1] = {"x" + n, "y" + n, "p" + n};
    }
}

class PlikiDanych : public ::testing::Test {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return tmp.Sciezka(nazwa); }

    // Binary mode keeps the bytes exactly as given, with no line-end translation, so hand-made
    // contents reach the disk unchanged.
    void ZapiszSurowo(const std::string& nazwa, const std::string& bajty) const {
        std::ofstream(nazwa, std::ios::binary) << bajty;
    }

    std::vector<std::string> PlikiWKatalogu() const { return tmp.Pliki(); }

    TKatalogTymczasowy tmp;
    // Members are initialised in declaration order, so `katalog` is read from a `tmp` that is
    // already constructed; putting it above `tmp` would break that.
    const std::string katalog = tmp.Katalog();
};

// For each form, the file saved from Teownik() must match the expected lines byte for byte and
// load back into an equal record.
TEST_F(PlikiDanych, TeownikWObuFormach) {
    const struct {
        int filtr;
        const char* nazwa;
        // A reference to one of the two line lists above, which live for the whole program.
        const std::vector<std::string>& wiersze;
    } formy[] = {
        {filtr_tekst, "teownik.txt", tekst_teownika},
        {filtr_xml, "teownik.xml", xml_teownika},
    };
    for (const auto& forma : formy) {
        SCOPED_TRACE(forma.nazwa);
        const std::string plik = Sciezka(forma.nazwa);
        ZapiszDane(plik, forma.filtr, Teownik());
        EXPECT_EQ(WczytajPlik(plik), Polacz(forma.wiersze));
        TDanePrzekroju wczytane;
        WczytajDane(plik, wczytane);
        EXPECT_EQ(wczytane, Teownik());
    }
}

// Loading recognises the form from the content, whatever the name: an XML
// file under a .txt name, or a text file under .xml or no extension at all,
// load as what they are.
TEST_F(PlikiDanych, FormaZTresciNieZNazwy) {
    // Each case calls a form's own writer, not ZapiszDane, so the name cannot change the form that
    // is written.
    const struct {
        const char* nazwa;
        void (*zapisz)(const std::string&, const TDanePrzekroju&);
    } przypadki[] = {
        {"xml_jako.txt", ZapiszXML},
        {"xml_bez_rozszerzenia", ZapiszXML},
        {"tekst_jako.xml", ZapiszTekst},
        {"tekst.dat", ZapiszTekst},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const std::string plik = Sciezka(p.nazwa);
        p.zapisz(plik, Teownik());
        // The expected record is Stary() overwritten by the T-section, so bars 3 to 5 keep
        // Stary()'s texts in both.
        TDanePrzekroju d = Stary();
        WczytajDane(plik, d);
        TDanePrzekroju oczekiwane = Stary();
        UstawTeownik(oczekiwane);
        EXPECT_EQ(d, oczekiwane);
    }
}

// The content rule: '<' first, after an optional byte-order mark and white
// space, is XML; anything else is the text form.
TEST(FormaZTresci, PierwszyZnak) {
    using enum TFormaPliku;
    // Texts with NUL bytes are built with an explicit length so that the NULs stay in. After a
    // UTF-16 mark, or with no mark at all, '<' as a 16-bit unit in either byte order counts as
    // XML. A broken UTF-8 mark (EF BB) or a '<' that is only half of a unit does not count.
    const struct {
        std::string bajty;
        TFormaPliku forma;
    } przypadki[] = {
        {"<?xml version=\"1.0\"?>\r\n<dane_zelvora/>", xml},
        {"<dane_zelvora/>", xml},
        {" \t\r\n<?xml", xml},
        {"\xEF\xBB\xBF<?xml", xml},
        {"\xEF\xBB\xBF\r\n <dane_zelvora>", xml},
        {std::string("\xFF\xFE<\0?\0x\0", 8), xml},
        {std::string("\xFE\xFF\0 \0<\0?", 8), xml},
        {std::string("<\0?\0x\0m\0l\0", 10), xml},
        {std::string("\0<\0?\0x\0m\0l", 10), xml},
        {"1\r\n30\r\n", tekst},
        {" 1\r\n", tekst},
        {"", tekst},
        {" \r\n", tekst},
        {"\xEF\xBB\xBF"
         "1\r\n",
         tekst},
        {"x<?xml", tekst},
        {"\xEF\xBB<?xml", tekst},
        {std::string("\xFF\xFE"
                     "1\0",
                     4),
         tekst},
        {std::string("\xFF\xFE\x3C\x26", 4), tekst},  // U+263C, not '<'
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(FormaZTresci(p.bajty), p.forma) << ::testing::PrintToString(p.bajty);
    }
}

// The name a save goes under: the entry's own extension when the name has
// none or the other form's; any other name kept. With "all files" the name
// decides the form.
TEST(PlikDoZapisu, NazwaIForma) {
    using enum TFormaPliku;
    // With the entry 3 the case of the extension does not matter (".XmL" gives XML) and the name
    // is kept as it is. With the text entry ".XML" is swapped for ".txt", while ".Txt" is kept as
    // it is. A name that is only ".xml" counts as having no extension, "dane." gets "xml" with no
    // extra dot, and a dot in a directory name is not an extension.
    const struct {
        const char* nazwa;
        int filtr;
        const char* do_zapisu;
        TFormaPliku forma;
    } przypadki[] = {
        {"dane", filtr_tekst, "dane.txt", tekst},
        {"dane", filtr_xml, "dane.xml", xml},
        {"/k/dane.txt", filtr_xml, "/k/dane.xml", xml},
        {"/k/dane.xml", filtr_tekst, "/k/dane.txt", tekst},
        {"/k/dane.XML", filtr_tekst, "/k/dane.txt", tekst},
        {"/k/dane.Txt", filtr_tekst, "/k/dane.Txt", tekst},
        {"/k/dane.xml", filtr_xml, "/k/dane.xml", xml},
        {"/k/dane.dat", filtr_xml, "/k/dane.dat", xml},
        {"/k/dane.txt.bak", filtr_tekst, "/k/dane.txt.bak", tekst},
        {"/k/dane.", filtr_xml, "/k/dane.xml", xml},
        {"/k.d/dane", filtr_tekst, "/k.d/dane.txt", tekst},
        {"/k/.xml", filtr_tekst, "/k/.xml.txt", tekst},
        {"/k/dane.xml", 3, "/k/dane.xml", xml},
        {"/k/dane.XmL", 3, "/k/dane.XmL", xml},
        {"/k/dane.txt", 3, "/k/dane.txt", tekst},
        {"/k/dane", 3, "/k/dane", tekst},
        {"/k/dane.xml", 0, "/k/dane.xml", xml},
    };
    for (const auto& p : przypadki) {
        const TPlikDoZapisu plik = PlikDoZapisu(p.nazwa, p.filtr);
        EXPECT_EQ(plik.nazwa, p.do_zapisu) << p.nazwa << " " << p.filtr;
        EXPECT_EQ(plik.forma, p.forma) << p.nazwa << " " << p.filtr;
    }
}

// A save goes under the name PlikDoZapisu gives, and only there.
TEST_F(PlikiDanych, ZapisPodNazwaFormy) {
    // ZapiszDane returns the path it actually wrote, which must be the name PlikDoZapisu gives.
    const struct {
        const char* nazwa;
        int filtr;
        const char* zapisany;
        const std::vector<std::string>& wiersze;
    } przypadki[] = {
        {"a.txt", filtr_xml, "a.xml", xml_teownika},
        {"b.xml", filtr_tekst, "b.txt", tekst_teownika},
        {"c", filtr_xml, "c.xml", xml_teownika},
        {"d.xml", 3, "d.xml", xml_teownika},
        {"e", 3, "e", tekst_teownika},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        EXPECT_EQ(ZapiszDane(Sciezka(p.nazwa), p.filtr, Teownik()), Sciezka(p.zapisany));
        EXPECT_EQ(WczytajPlik(Sciezka(p.zapisany)), Polacz(p.wiersze));
        // The name as typed must not exist unless it is the name that was written.
        EXPECT_FALSE(fs::exists(Sciezka(p.nazwa)) && std::string(p.nazwa) != p.zapisany);
    }
}

// Bars beyond the count read keep their texts; the window hides them.
TEST_F(PlikiDanych, WczytanieDwochPretowZostawiaReszte) {
    // "teownik" has no extension, so the save goes to "teownik.txt" or "teownik.xml"; its returned
    // path is the one loaded.
    for (const int filtr : {filtr_tekst, filtr_xml}) {
        SCOPED_TRACE(filtr);
        const std::string plik = ZapiszDane(Sciezka("teownik"), filtr, Teownik());
        TDanePrzekroju d = Stary();
        WczytajDane(plik, d);
        TDanePrzekroju oczekiwane = Stary();
        UstawTeownik(oczekiwane);
        EXPECT_EQ(d, oczekiwane);
        // The count is 2, so bars 3 and 5 keep Stary()'s texts.
        EXPECT_EQ(d.prety[2].X, "sx3");
        EXPECT_EQ(d.prety[4].pole, "sp5");
    }
}

// Loading a missing file and saving into a missing directory both throw TBladPliku, checked
// against the path. The failed load leaves the record as Stary().
TEST_F(PlikiDanych, BrakPlikuLubKatalogu) {
    for (const int filtr : {filtr_tekst, filtr_xml}) {
        SCOPED_TRACE(filtr);
        const std::string brak = Sciezka("brak");
        TDanePrzekroju d = Stary();
        EXPECT_TRUE(Rzuca<TBladPliku>([&] { WczytajDane(brak, d); }, {brak}));
        EXPECT_EQ(d, Stary());
        const std::string w_braku = Sciezka("brak/dane");
        EXPECT_TRUE(Rzuca<TBladPliku>([&] { ZapiszDane(w_braku, filtr, Teownik()); }, {w_braku}));
    }
}

// ---------------------------------------------------------------------------
// Saving and loading again restores every field exactly, in each form that
// can hold it; files have 12 + 3n (text) and 16 + n (XML) lines.

struct TPrzypadekZapisu {
    const char* opis;
    // The entries the case is saved under; a record with texts the text form refuses lists only
    // filtr_xml.
    std::vector<int> formy;
    // Fills a default-constructed record; fields the lambda does not set are saved with their
    // default texts.
    std::function<void(TDanePrzekroju&)> ustaw;
};

// Gives gtest the case's description when it shows the parameter.
void PrintTo(const TPrzypadekZapisu& p, std::ostream* os) {
    *os << p.opis;
}

class ZapisIOdczyt : public PlikiDanych, public ::testing::WithParamInterface<TPrzypadekZapisu> {};

TEST_P(ZapisIOdczyt, OdtwarzaKazdePole) {
    TDanePrzekroju zapisane;
    GetParam().ustaw(zapisane);
    for (const int filtr : GetParam().formy) {
        SCOPED_TRACE(filtr);
        const std::string plik = ZapiszDane(Sciezka("dane"), filtr, zapisane);
        const std::string bajty = WczytajPlik(plik);
        size_t wierszy = 0;
        // Counts CR LF pairs only, stepping two bytes past each one; a lone LF or CR is not
        // counted.
        for (size_t p = bajty.find("\r\n"); p != std::string::npos; p = bajty.find("\r\n", p + 2)) {
            ++wierszy;
        }
        const size_t n = static_cast<size_t>(zapisane.liczba_pretow);
        // For the T-section both forms have 18 lines; with 50 bars the text form has 12 + 150 =
        // 162 lines and the XML form 16 + 50 = 66.
        EXPECT_EQ(wierszy, filtr == filtr_tekst ? 12 + 3 * n : 16 + n);
        EXPECT_EQ(bajty.substr(bajty.size() - 2), "\r\n");
        TDanePrzekroju wczytane;
        WczytajDane(plik, wczytane);
        EXPECT_EQ(wczytane, zapisane);
    }
}

// Tabs, line breaks and characters outside Windows-1250 appear only in the case saved as XML,
// because the text form refuses line breaks and such characters, as the failing saves below show.
const TPrzypadekZapisu przypadki_zapisu[] = {
    {"prostokat bez pretow",
     {filtr_tekst, filtr_xml},
     [](TDanePrzekroju& d) {
         UstawTeownik(d);
         d.rodzaj_belki = 0;
         d.liczba_pretow = 0;
         d.prety = {};
     }},
    {"puste pola",
     {filtr_tekst, filtr_xml},
     [](TDanePrzekroju& d) {
         d.liczba_pretow = 1;
         d.prety[0] = {"", "", ""};
     }},
    {"teksty jak wpisane",
     {filtr_tekst, filtr_xml},
     [](TDanePrzekroju& d) {
         UstawTeownik(d);
         d.fck = "0.4";
         d.wsp = " 1,4 ";
         d.bd1 = "abc";
         d.h = "1e3";
         d.bs = "  ";
         d.prety[1].pole = "3,14 cm";
     }},
    {"polskie litery",
     {filtr_tekst, filtr_xml},
     [](TDanePrzekroju& d) {
         UstawTeownik(d);
         // Every one of these letters has a Windows-1250 byte, so the text form can hold them as
         // well.
         UstawTeksty(d, "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ");
         d.prety[0].Y = "żółw";
     }},
    {"znaki szczegolne XML",
     {filtr_xml},
     [](TDanePrzekroju& d) {
         UstawTeownik(d);
         d.fck = "a&b<c>d\"e'f";
         d.wsp = "]]>";
         d.bd1 = "\t1\t";
         d.h = "x\ny\r\nz\r";
         d.bs = "&amp;";
         d.t1 = "中文 €";
         d.prety[0] = {"\"<&>\"", "\t\n\r", " "};
     }},
    {"50 pretow",
     {filtr_tekst, filtr_xml},
     [](TDanePrzekroju& d) {
         UstawTeownik(d);
         d.liczba_pretow = 50;
         UstawPrety(d, 50);
     }},
};

// gtest accepts only letters, digits and '_' in parameter names, so the spaces in the descriptions
// become '_'.
INSTANTIATE_TEST_SUITE_P(PlikiDanych, ZapisIOdczyt, ::testing::ValuesIn(przypadki_zapisu),
                         [](const auto& parametr) {
                             std::string nazwa = parametr.param.opis;
                             for (char& z : nazwa) {
                                 if (z == ' ') z = '_';
                             }
                             return nazwa;
                         });

// Polish letters go to the text file as Windows-1250 bytes, one per letter.
TEST_F(PlikiDanych, PolskieLiteryJakoWindows1250) {
    TDanePrzekroju d = Teownik();
    d.fck = "ąćęłńóśźż";
    d.wsp = "ĄĆĘŁŃÓŚŹŻ€";
    const std::string plik = Sciezka("polskie.txt");
    ZapiszTekst(plik, d);
    const std::string bajty = WczytajPlik(plik);
    // The text file starts with the kind "1" and CR LF, so fck starts at byte 3. The 9 letters
    // plus CR LF take 11 bytes, and the 10 characters of wsp plus CR LF take 12, giving 23; '€' is
    // one byte too.
    EXPECT_EQ(bajty.substr(3, 23),
              "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF\r\n"
              "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF\x80\r\n");
}

// ---------------------------------------------------------------------------
// A save that cannot store a field exactly fails naming the field and leaves
// the previous file as it was.

struct TPrzypadekBleduZapisu {
    const char* opis;
    int filtr;
    std::function<void(TDanePrzekroju&)> zmien;
    TKomunikat
        blad;  // the message after "Nie można zapisać pliku '<name>'" / "Cannot save file '<name>'"
};

TEST_F(PlikiDanych, NieudanyZapisZostawiaPoprzedniPlik) {
    const TPrzypadekBleduZapisu przypadki[] = {
        {"znak spoza Windows-1250",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.fck = "año"; },
         {": pole 'fck' zawiera znak 'ñ' (U+00F1), którego nie da się zapisać w pliku tekstowym; "
          "w pliku XML się da.",
          ": the field 'fck' holds the character 'ñ' (U+00F1), which the text form cannot store; "
          "the XML form can."}},
        {"chinski znak w precie",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.prety[1].Y = "1中"; },
         {": pole 'Y' pręta 2 zawiera znak '中' (U+4E2D), którego nie da się zapisać w pliku "
          "tekstowym; w pliku XML się da.",
          ": the field 'Y' of bar 2 holds the character '中' (U+4E2D), which the text form cannot "
          "store; the XML form can."}},
        {"koniec wiersza w tekscie",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.prety[1].pole = "3,\n14"; },
         {": pole 'pole' pręta 2 zawiera koniec wiersza, którego nie da się zapisać w pliku "
          "tekstowym.",
          ": the field 'pole' of bar 2 holds a line break, which the text form cannot store."}},
        {"sam CR w tekscie",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.Es = "200\r"; },
         {": pole 'Es' zawiera koniec wiersza, którego nie da się zapisać w pliku tekstowym.",
          ": the field 'Es' holds a line break, which the text form cannot store."}},
        {"znak sterujacy w XML",
         filtr_xml,
         [](TDanePrzekroju& d) { d.wsp = "1\x01"; },
         {": pole 'wsp' zawiera znak U+0001, którego nie da się zapisać w XML.",
          ": the field 'wsp' holds the character U+0001, which XML cannot store."}},
        {"znak NUL w XML",
         filtr_xml,
         [](TDanePrzekroju& d) { d.prety[0].X = std::string("a\0b", 3); },
         {": pole 'X' pręta 1 zawiera znak U+0000, którego nie da się zapisać w XML.",
          ": the field 'X' of bar 1 holds the character U+0000, which XML cannot store."}},
        {"zly UTF-8 w tekscie",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.h = "\xC4"; },
         {": pole 'h' zawiera tekst, który nie jest poprawnym UTF-8.",
          ": the field 'h' holds text that is not valid UTF-8."}},
        {"zly UTF-8 w XML",
         filtr_xml,
         [](TDanePrzekroju& d) { d.h = "\xED\xA0\x80"; },
         {": pole 'h' zawiera tekst, który nie jest poprawnym UTF-8.",
          ": the field 'h' holds text that is not valid UTF-8."}},
        {"za duzo pretow",
         filtr_tekst,
         [](TDanePrzekroju& d) { d.liczba_pretow = 51; },
         {": liczba prętów 51 jest poza zakresem od 0 do 50.",
          ": the number of bars 51 is outside 0 to 50."}},
        {"ujemna liczba pretow",
         filtr_xml,
         [](TDanePrzekroju& d) { d.liczba_pretow = -1; },
         {": liczba prętów -1 jest poza zakresem od 0 do 50.",
          ": the number of bars -1 is outside 0 to 50."}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        // A valid file is saved first in the same form, and its bytes are kept to compare against
        // after the failed save.
        const std::string plik = ZapiszDane(Sciezka("dane"), p.filtr, Teownik());
        const std::string poprzedni = WczytajPlik(plik);
        TDanePrzekroju d = Teownik();
        p.zmien(d);
        EXPECT_TRUE(
            RzucaKomunikat<TBladDanych>([&] { ZapiszDane(plik, p.filtr, d); },
                                        {"Nie można zapisać pliku '" + plik + "'" + p.blad.pl,
                                         "Cannot save file '" + plik + "'" + p.blad.en}));
        // The failed save must not touch the earlier file, not even in part.
        EXPECT_EQ(WczytajPlik(plik), poprzedni);
        // No temporary file is left beside it.
        EXPECT_EQ(PlikiWKatalogu(), std::vector<std::string>{fs::path(plik).filename().string()});
        // Removing the file keeps the directory check of the next case down to that case's own
        // file.
        fs::remove(plik);
    }
}

// ---------------------------------------------------------------------------
// Reading files written by hand or by other programs. The record starts as
// Stary(); the case says what the load changes and, for a failing load, the
// message after "Plik '<name>'" / "File '<name>'". Fields read before a
// failure keep their new texts.

struct TPrzypadekOdczytu {
    const char* opis;
    int filtr;
    std::string zawartosc;
    std::optional<TKomunikat> blad;  // none when the load succeeds
    std::function<void(TDanePrzekroju&)> zmiany;
};

// Expects the loaded record to equal Stary() exactly.
const auto bez_zmian = [](TDanePrzekroju&) {};

std::optional<TKomunikat> Blad(const std::string& pl, const std::string& en) {
    return TKomunikat{pl, en};
}

std::vector<TPrzypadekOdczytu> PrzypadkiOdczytu() {
    std::vector<std::string> z_cr_w_wierszu = tekst_teownika;
    z_cr_w_wierszu[3] = "0\r,8";  // a CR not followed by LF is dropped
    std::vector<std::string> z_dopiskiem = tekst_teownika;
    z_dopiskiem[0] = "1 abc";
    std::vector<std::string> dlugi_rodzaj = tekst_teownika;
    // 33 characters: only the first 32 zeros are read, so the kind becomes 0 and not 7.
    dlugi_rodzaj[0] = std::string(32, '0') + "7";  // only 32 characters are taken
    std::vector<std::string> polskie = tekst_teownika;
    polskie[1] = "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF";
    polskie[2] = "\xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
    // These bytes have no character in Windows-1250; the expected record shows each read as
    // U+FFFD.
    polskie[3] =
        "a\x81"
        "b\x98";  // bytes Windows-1250 leaves undefined

    // The first text cases show that LF-only line ends, a CR inside a line that is dropped, a
    // missing last line end and text after the kind all still load. In the XML case with the
    // reordered elements, order does not matter, the first 'fck' counts, 'FCK' is another name,
    // extra elements and attributes are ignored and white space around integers is allowed.
    return {
        // Text form.
        {"konce wierszy LF i samotny CR", filtr_tekst, Polacz(z_cr_w_wierszu, "\n"), std::nullopt,
         UstawTeownik},
        {"brak konca ostatniego wiersza", filtr_tekst,
         Polacz(tekst_teownika).substr(0, Polacz(tekst_teownika).size() - 2), std::nullopt,
         UstawTeownik},
        {"rodzaj z dopiskiem", filtr_tekst, Polacz(z_dopiskiem), std::nullopt, UstawTeownik},
        {"rodzaj po pustych wierszach", filtr_tekst,
         "\r\n \t\r\n  2 x\r\n" + TekstZLiczba("0", 0).substr(3), std::nullopt,
         [](TDanePrzekroju& d) {
             // The blank and white-space-only lines before the kind are passed over and "  2 x"
             // reads as 2. The 11 lines that follow have their kind line cut off, so every value
             // stays in its place.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 2;
             d.liczba_pretow = 0;
         }},
        {"rodzaj dluzszy niz 32 znaki", filtr_tekst, Polacz(dlugi_rodzaj), std::nullopt,
         [](TDanePrzekroju& d) {
             UstawTeownik(d);
             d.rodzaj_belki = 0;
         }},
        {"rodzaj nie jest liczba", filtr_tekst, "x1\r\n30\r\n",
         Blad(", wiersz 1: rodzaj przekroju 'x1' nie jest liczbą całkowitą.",
              ", line 1: the shape kind 'x1' is not an integer."),
         bez_zmian},
        {"rodzaj poza zakresem", filtr_tekst, "99999999999\r\n",
         Blad(", wiersz 1: rodzaj przekroju 99999999999 jest poza zakresem.",
              ", line 1: the shape kind 99999999999 is out of range."),
         bez_zmian},
        // Read as Windows-1250 the mark would be three letters glued to the kind.
        {"znacznik UTF-8 na poczatku", filtr_tekst, "\xEF\xBB\xBF" + Polacz(tekst_teownika),
         Blad(
             ", wiersz 1: plik wygląda na tekst UTF-8 ze znacznikiem kolejności bajtów (BOM), a "
             "plik danych przekroju w postaci tekstowej to tekst Windows-1250 bez takiego "
             "znacznika.",
             ", line 1: the file looks like UTF-8 text with a byte-order mark (BOM), but a section "
             "data file in text form is Windows-1250 text without one."),
         bez_zmian},
        {"pusty plik", filtr_tekst, "",
         Blad(", wiersz 12: liczba prętów to pusty tekst, a nie liczba całkowita.",
              ", line 12: the number of bars is an empty text, not an integer."),
         [](TDanePrzekroju& d) {
             d.rodzaj_belki = 0;
             UstawTeksty(d, "");
         }},
        {"liczba pretow ujemna", filtr_tekst, TekstZLiczba("-3", 2), std::nullopt,
         [](TDanePrzekroju& d) {
             // A negative count loads as 0, and the bars keep Stary()'s texts.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 0;
         }},
        {"liczba pretow 60", filtr_tekst, TekstZLiczba("60", 60),
         Blad(", wiersz 12: liczba prętów 60 jest większa niż 50.",
              ", line 12: the number of bars 60 is more than 50."),
         [](TDanePrzekroju& d) {
             // The load stops with an error, yet the record keeps the count capped at 50 and the
             // texts of the first 50 bars that were read.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 50;
             UstawPrety(d, 50);
         }},
        {"liczba pretow poza 16 bitami", filtr_tekst, TekstZLiczba("40000", 0),
         Blad(", wiersz 12: liczba prętów 40000 jest poza zakresem od -32768 do 32767.",
              ", line 12: the number of bars 40000 is outside -32768 to 32767."),
         [](TDanePrzekroju& d) {
             // A count that does not fit 16 bits is refused before it is stored, so the count
             // stays at Stary()'s 5.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
         }},
        {"liczba pretow nie jest liczba", filtr_tekst, TekstZLiczba("4a", 0),
         Blad(", wiersz 12: liczba prętów '4a' nie jest liczbą całkowitą.",
              ", line 12: the number of bars '4a' is not an integer."),
         [](TDanePrzekroju& d) {
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
         }},
        // Control characters in a quoted text are shown as escapes: the
        // message stays on one line.
        {"znaki sterujace w cytacie", filtr_tekst, TekstZLiczba("4\t\x01\\a\x7F", 0),
         Blad(", wiersz 12: liczba prętów '4\\t\\x01\\\\a\\x7f' nie jest liczbą całkowitą.",
              ", line 12: the number of bars '4\\t\\x01\\\\a\\x7f' is not an integer."),
         [](TDanePrzekroju& d) {
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
         }},
        {"brak wierszy pretow", filtr_tekst, TekstZLiczba("2", 1), std::nullopt,
         [](TDanePrzekroju& d) {
             // Bar lines missing at the end of the file read as empty texts.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 2;
             UstawPrety(d, 1);
             d.prety[1] = {"", "", ""};
         }},
        {"polskie litery Windows-1250", filtr_tekst, Polacz(polskie), std::nullopt,
         [](TDanePrzekroju& d) {
             UstawTeownik(d);
             d.fck = "ąćęłńóśźż";
             d.wsp = "ĄĆĘŁŃÓŚŹŻ";
             // Each undefined byte becomes U+FFFD; the letters around them stay as they are.
             d.bd1 = "a\uFFFDb\uFFFD";
         }},

        // XML form. Files that are not well-formed XML: test_plik_xml.cpp.
        {"elementy w innej kolejnosci", filtr_xml,
         "<?xml version='1.0'?>\n<!-- inny program -->\n<dane_zelvora>\n"
         "<pret_nr_2 pole='3,14' Y='-0,25' X='0,1'></pret_nr_2><Es>200</Es><fyd>435</fyd>"
         "<t2>0,1</t2><bd2>0,4</bd2><t1>0,12</t1><bs>0,3</bs><h>0,6</h><bd1>0,8</bd1>"
         "<wsp>1,4</wsp><fck>30</fck><FCK>9</FCK><fck>99</fck><inny/>"
         "<liczba_pretow>\n  2\n</liczba_pretow><rodzaj_belki> 1 </rodzaj_belki>"
         "<pret_nr_1 X='-0,1' Y='-0,25' pole='3,14' extra=''/></dane_zelvora>\n",
         std::nullopt, UstawTeownik},
        {"tresc tekstowa elementu", filtr_xml,
         Zamien(XmlZLiczba("0", 0), "<fck>30",
                "<fck>3<![CDATA[0<]]><!-- x --><b>,<i>5</i></b>&#9;"),
         std::nullopt,
         [](TDanePrzekroju& d) {
             // An element's text joins its text, its CDATA sections and the text of nested
             // elements, and leaves comments out: "3" + "0<" + "," + "5" + tab = "30<,5\t".
             UstawTekstyTeownika(d);
             d.fck = "30<,5\t";
             d.rodzaj_belki = 1;
             d.liczba_pretow = 0;
         }},
        {"brak pret_nr_2", filtr_xml, XmlZLiczba("2", 1),
         Blad(", wiersz 1: element 'dane_zelvora' nie zawiera elementu 'pret_nr_2' (pręt 2).",
              ", line 1: the element 'dane_zelvora' has no child element 'pret_nr_2' (bar 2)."),
         [](TDanePrzekroju& d) {
             // Bar 1 has already been read when bar 2 is found missing, so its texts stay.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 2;
             UstawPrety(d, 1);
         }},
        {"pret bez pola", filtr_xml,
         "<dane_zelvora><rodzaj_belki>0</rodzaj_belki><fck/><wsp/><bd1/><h/><bs/><t1/><bd2/>"
         "<t2/><fyd/><Es/><liczba_pretow>1</liczba_pretow>\n"
         "<pret_nr_1 Y=\"b\" X=\"a\" Pole=\"c\"/></dane_zelvora>",
         Blad(", wiersz 2, element 'pret_nr_1': pręt 1 nie ma atrybutu 'pole'.",
              ", line 2, element 'pret_nr_1': bar 1 has no attribute 'pole'."),
         [](TDanePrzekroju& d) {
             // Attribute names are case-sensitive, so "Pole" is not "pole". X and Y are read, in
             // any order, before the missing attribute fails the load.
             d.rodzaj_belki = 0;
             UstawTeksty(d, "");
             d.liczba_pretow = 1;
             d.prety[0].X = "a";
             d.prety[0].Y = "b";
         }},
        {"liczba pretow 60 w XML", filtr_xml, XmlZLiczba("60", 60),
         Blad(", wiersz 1, element 'liczba_pretow': liczba prętów 60 jest większa niż 50.",
              ", line 1, element 'liczba_pretow': the number of bars 60 is more than 50."),
         [](TDanePrzekroju& d) {
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 50;
             UstawPrety(d, 50);
         }},
        {"liczba pretow ujemna w XML", filtr_xml, XmlZLiczba("-32768", 1), std::nullopt,
         [](TDanePrzekroju& d) {
             // -32768 is in the 16-bit range and, being negative, loads as 0; bar 1 keeps
             // Stary()'s texts.
             UstawTekstyTeownika(d);
             d.rodzaj_belki = 1;
             d.liczba_pretow = 0;
         }},
        {"brak fck", filtr_xml, "<dane_zelvora><rodzaj_belki>2</rodzaj_belki></dane_zelvora>",
         Blad(", wiersz 1: element 'dane_zelvora' nie zawiera elementu 'fck'.",
              ", line 1: the element 'dane_zelvora' has no child element 'fck'."),
         [](TDanePrzekroju& d) { d.rodzaj_belki = 2; }},
        {"rodzaj nie jest liczba w XML", filtr_xml,
         "<dane_zelvora>\n\n<rodzaj_belki>1,0</rodzaj_belki><fck>1</fck></dane_zelvora>",
         Blad(", wiersz 3, element 'rodzaj_belki': rodzaj przekroju '1,0' nie jest liczbą "
              "całkowitą.",
              ", line 3, element 'rodzaj_belki': the shape kind '1,0' is not an integer."),
         bez_zmian},
        {"brak rodzaju", filtr_xml, "<dane_zelvora><fck>1</fck></dane_zelvora>",
         Blad(", wiersz 1: element 'dane_zelvora' nie zawiera elementu 'rodzaj_belki'.",
              ", line 1: the element 'dane_zelvora' has no child element 'rodzaj_belki'."),
         bez_zmian},
        {"rodzaj zagniezdzony nie liczy sie", filtr_xml,
         "<dane_zelvora><x><rodzaj_belki>1</rodzaj_belki></x></dane_zelvora>",
         Blad(", wiersz 1: element 'dane_zelvora' nie zawiera elementu 'rodzaj_belki'.",
              ", line 1: the element 'dane_zelvora' has no child element 'rodzaj_belki'."),
         bez_zmian},
        {"brak korzenia", filtr_xml,
         "<?xml version=\"1.0\"?>\n<Dane_zelvora><rodzaj_belki>1</rodzaj_belki></Dane_zelvora>",
         Blad(", wiersz 2: elementem głównym jest 'Dane_zelvora', a nie 'dane_zelvora'.",
              ", line 2: the root element is 'Dane_zelvora', not 'dane_zelvora'."),
         bez_zmian},
    };
}

TEST_F(PlikiDanych, Odczyt) {
    for (const TPrzypadekOdczytu& p : PrzypadkiOdczytu()) {
        SCOPED_TRACE(p.opis);
        const std::string plik = Sciezka("dane");
        // The file has no extension, so only its content can decide the form the load uses.
        ZapiszSurowo(plik, p.zawartosc);
        // The entry each case was written for is the form its content shows.
        EXPECT_EQ(FormaZTresci(p.zawartosc),
                  p.filtr == filtr_xml ? TFormaPliku::xml : TFormaPliku::tekst);
        TDanePrzekroju d = Stary();
        if (p.blad) {
            // A failing load must give the full message, the path included. The record is compared
            // in both branches, because fields read before a failure keep their new texts.
            EXPECT_TRUE(RzucaKomunikat<TBladDanych>(
                [&] { WczytajDane(plik, d); },
                {"Plik '" + plik + "'" + p.blad->pl, "File '" + plik + "'" + p.blad->en}));
        } else {
            EXPECT_NO_THROW(WczytajDane(plik, d));
        }
        TDanePrzekroju oczekiwane = Stary();
        p.zmiany(oczekiwane);
        EXPECT_EQ(d, oczekiwane);
    }
}

// A file name is shown with its control characters escaped too.
TEST(NazwaPlikuWKomunikacie, ZnakiSterujaceWidoczne) {
    // The path's LF, tab and backslash appear as \n, \t and \\, so the message stays on one line.
    TDanePrzekroju d;
    EXPECT_TRUE(RzucaKomunikat<TBladDanych>(
        [&] { WczytajTekstZBajtow("x\r\n", "dane\n\t\\1.txt", d); },
        {"Plik 'dane\\n\\t\\\\1.txt', wiersz 1: rodzaj przekroju 'x' nie jest liczbą całkowitą.",
         "File 'dane\\n\\t\\\\1.txt', line 1: the shape kind 'x' is not an integer."}));
}

}  // namespace
