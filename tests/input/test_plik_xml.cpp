// The XML reader as a conforming parser: it refuses whatever is not
// well-formed XML and every DOCTYPE before a field changes, honours the
// encoding a file declares, and reads texts as XML defines them.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input/plik_xml.h"
#include "tests/input/rekordy.h"
#include "tests/wspolne/wyjatki.h"

namespace {

const std::string nazwa = "teownik.xml";

// The T-section as the program saves it, one element a line:
//  1 declaration, 2 <dane_zelvora>, 3 rodzaj_belki, 4 comment, 5 fck, 6 wsp,
//  7 bd1, 8 h, 9 bs, 10 t1, 11 bd2, 12 t2, 13 fyd, 14 Es, 15 liczba_pretow,
//  16 pret_nr_1, 17 pret_nr_2, 18 </dane_zelvora>.
std::string XmlTeownika() {
    return BajtyXML(Teownik(), nazwa);
}

// `tekst` with its first `co` replaced; the test fails when there is none.
std::string Zamien(std::string tekst, const std::string& co, const std::string& na) {
    const size_t poz = tekst.find(co);
    if (poz == std::string::npos) {
        ADD_FAILURE() << "no '" << co << "' to replace";
        return tekst;
    }
    return tekst.replace(poz, co.size(), na);
}

// The T-section's file with a DOCTYPE declaration as its line 2.
std::string ZDoctype(const std::string& doctype) {
    return Zamien(XmlTeownika(), "\r\n<dane_zelvora>", "\r\n" + doctype + "\r\n<dane_zelvora>");
}

// ---------------------------------------------------------------------------
// Refused files. The message names the file and the line, says what is wrong
// in the reader's words and, for XML that is not well-formed, libxml2's; it
// stays short and on one line; the record is left as it was and nothing is
// printed.

struct TOdrzucony {
    const char* opis;
    std::string bajty;
    long wiersz;
    TKomunikat co;          // what the reader says after the line
    const char* przyczyna;  // what libxml2 says after it, nullptr when nothing
};

const TKomunikat niepoprawny{"to nie jest poprawny XML: ", "not well-formed XML: "};
const TKomunikat doctype{"deklaracja DOCTYPE jest niedozwolona w pliku danych przekroju.",
                         "a DOCTYPE declaration is not allowed in a section data file."};

std::vector<TOdrzucony> Odrzucone() {
    const std::string xml = XmlTeownika();
    return {
        {"znak NUL jako odwolanie", Zamien(xml, "<h>0,6</h>", "<h>3&#0;5</h>"), 8, niepoprawny,
         "invalid xmlChar value 0"},
        {"znak sterujacy jako odwolanie", Zamien(xml, "<fyd>435", "<fyd>4&#1;35"), 13, niepoprawny,
         "invalid xmlChar value 1"},
        {"U+FFFE jako odwolanie", Zamien(xml, "<Es>200", "<Es>&#xFFFE;"), 14, niepoprawny,
         "invalid xmlChar value 65534"},
        {"nieznana encja", Zamien(xml, "<bs>0,3", "<bs>&foo;"), 9, niepoprawny,
         "Entity 'foo' not defined"},
        {"encja bez srednika", Zamien(xml, "<t1>0,12", "<t1>&amp"), 10, niepoprawny,
         "EntityRef: expecting ';'"},
        {"< w wartosci atrybutu", Zamien(xml, "pole=\"3,14\"", "pole=\"3<14\""), 16, niepoprawny,
         "Unescaped '<' not allowed in attributes values"},
        {"powtorzony atrybut", Zamien(xml, "X=\"0,1\"", "X=\"0,1\" X=\"0,2\""), 17, niepoprawny,
         "Attribute X redefined"},
        {"drugi element glowny", xml + "<dane_zelvora/>\r\n", 19, niepoprawny,
         "Extra content at the end of the document"},
        {"tekst po elemencie glownym", xml + "0,5", 19, niepoprawny,
         "Extra content at the end of the document"},
        {"niedomkniety element", Zamien(xml, "<h>0,6</h>", "<h>0,6"), 18, niepoprawny,
         "Opening and ending tag mismatch: h line 8 and dane_zelvora"},
        // libxml2 quotes the name; the message is cut short.
        {"dluga nazwa elementu",
         Zamien(xml, "<h>0,6</h>", "<h>0,6</" + std::string(1000, 'h') + ">"), 8, niepoprawny,
         "Opening and ending tag mismatch: h line 8 and hhhhhhhh"},
        {"deklaracja nie na poczatku", " " + xml, 1, niepoprawny,
         "XML declaration allowed only at the start of the document"},
        {"pusty plik", "", 1, niepoprawny, "Document is empty"},
        {"zly UTF-8", Zamien(xml, "<h>0,6", "<h>0,\xFF"), 8, niepoprawny,
         "Input is not proper UTF-8, indicate encoding ! Bytes: 0xFF 0x3C 0x2F 0x68"},
        {"nieznane kodowanie", Zamien(xml, "UTF-8", "x-zelvora"), 1, niepoprawny,
         "Unsupported encoding x-zelvora"},
        // 0x81 has no character in Windows-1250: the conversion fails in the
        // middle of the file.
        {"bajt bez znaku w Windows-1250",
         Zamien(Zamien(xml, "UTF-8", "windows-1250"), "<h>0,6", "<h>\x81"), 8, niepoprawny,
         "input conversion failed due to input error, bytes 0x81"},

        // No DOCTYPE, whatever it would declare; none is read or expanded.
        {"DOCTYPE bez deklaracji", ZDoctype("<!DOCTYPE dane_zelvora>"), 2, doctype, nullptr},
        {"DOCTYPE z encja",
         Zamien(ZDoctype("<!DOCTYPE dane_zelvora [<!ENTITY x \"31\">]>"), "<fck>30", "<fck>&x;"), 2,
         doctype, nullptr},
        {"DOCTYPE z encja zewnetrzna",
         Zamien(ZDoctype("<!DOCTYPE dane_zelvora [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>"),
                "<fck>30", "<fck>&x;"),
         2, doctype, nullptr},
        {"DOCTYPE z encja parametryczna",
         ZDoctype("<!DOCTYPE dane_zelvora [<!ENTITY % p SYSTEM \"file:///etc/hostname\"> %p;]>"), 2,
         doctype, nullptr},
        {"DTD z sieci", ZDoctype("<!DOCTYPE dane_zelvora SYSTEM \"http://127.0.0.1:9/d.dtd\">"), 2,
         doctype, nullptr},
        {"encje zagniezdzone",
         Zamien(ZDoctype("<!DOCTYPE dane_zelvora [<!ENTITY a \"aaaaaaaaaa\">"
                         "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">"
                         "<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">"
                         "<!ENTITY d \"&c;&c;&c;&c;&c;&c;&c;&c;&c;&c;\">]>"),
                "<fck>30", "<fck>&d;&d;&d;&d;&d;&d;&d;&d;&d;&d;"),
         2, doctype, nullptr},
    };
}

TEST(PlikXML, OdrzucaNiepoprawnyIDoctype) {
    for (const TOdrzucony& p : Odrzucone()) {
        SCOPED_TRACE(p.opis);
        TDanePrzekroju d = Stary();
        testing::internal::CaptureStderr();
        const auto sprawdz_komunikat = [&](const TBladDanych& e) {
            const std::string w = std::to_string(p.wiersz);
            const TKomunikat poczatek{"Plik '" + nazwa + "', wiersz " + w + ": " + p.co.pl,
                                      "File '" + nazwa + "', line " + w + ": " + p.co.en};
            if (p.przyczyna == nullptr) {
                EXPECT_EQ(e.Komunikat(), poczatek);
            } else {
                // Then libxml2's own words and a full stop.
                const auto sprawdz = [&](const std::string& tekst, const std::string& poczatek_) {
                    EXPECT_EQ(tekst.rfind(poczatek_, 0), 0u) << tekst;
                    EXPECT_NE(tekst.find(p.przyczyna, poczatek_.size()), std::string::npos)
                        << tekst;
                    EXPECT_EQ(tekst.back(), '.') << tekst;
                };
                sprawdz(e.Komunikat().pl, poczatek.pl);
                sprawdz(e.Komunikat().en, poczatek.en);
            }
            for (const std::string& tekst : {e.Komunikat().pl, e.Komunikat().en}) {
                EXPECT_EQ(tekst.find_first_of("\r\n"), std::string::npos) << tekst;
                EXPECT_LT(tekst.size(), 300u) << tekst;
            }
        };
        EXPECT_TRUE(RzucaTaki<TBladDanych>([&] { WczytajXMLZBajtow(p.bajty, nazwa, d); },
                                           sprawdz_komunikat));
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(d, Stary());
    }
}

// ---------------------------------------------------------------------------
// Encodings. The file is the T-section with Polish letters in fck and in Y of
// bar 1, written in the encoding its declaration names; the record gets them
// in UTF-8.

const std::string polskie = "ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
const std::u16string polskie_utf16 = u"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ";
// The letters that the two code pages put at different bytes (ą ś ź Ą Ś Ź)
// show which one was used.
const std::string polskie_1250 =
    "\xB9\xE6\xEA\xB3\xF1\xF3\x9C\x9F\xBF \xA5\xC6\xCA\xA3\xD1\xD3\x8C\x8F\xAF";
const std::string polskie_8859_2 =
    "\xB1\xE6\xEA\xB3\xF1\xF3\xB6\xBC\xBF \xA1\xC6\xCA\xA3\xD1\xD3\xA6\xAC\xAF";

// The file with `kodowanie` declared and '@' where the Polish letters go.
std::string Szablon(const std::string& kodowanie) {
    std::string xml = Zamien(XmlTeownika(), "encoding=\"UTF-8\"", "encoding=\"" + kodowanie + "\"");
    xml = Zamien(xml, "<fck>30</fck>", "<fck>@</fck>");
    return Zamien(xml, "Y=\"-0,25\"", "Y=\"@\"");
}

std::string W8Bitach(const std::string& szablon, const std::string& litery) {
    std::string bajty;
    for (const char znak : szablon) bajty += znak == '@' ? litery : std::string(1, znak);
    return bajty;
}

// The ASCII template and the letters as UTF-16 code units, byte-order mark
// first.
std::string WUtf16(const std::string& szablon, bool big_endian) {
    std::u16string jednostki = u"\uFEFF";
    for (const char znak : szablon) {
        if (znak == '@') {
            jednostki += polskie_utf16;
        } else {
            jednostki += static_cast<char16_t>(static_cast<unsigned char>(znak));
        }
    }
    std::string bajty;
    for (const char16_t j : jednostki) {
        const char starszy = static_cast<char>(j >> 8);
        const char mlodszy = static_cast<char>(j & 0xFF);
        bajty += big_endian ? std::string{starszy, mlodszy} : std::string{mlodszy, starszy};
    }
    return bajty;
}

TEST(PlikXML, KodowanieZDeklaracji) {
    const struct {
        const char* opis;
        std::string bajty;
    } przypadki[] = {
        {"windows-1250", W8Bitach(Szablon("windows-1250"), polskie_1250)},
        {"ISO-8859-2", W8Bitach(Szablon("ISO-8859-2"), polskie_8859_2)},
        {"UTF-16LE ze znacznikiem", WUtf16(Szablon("UTF-16"), false)},
        {"UTF-16BE ze znacznikiem", WUtf16(Szablon("UTF-16"), true)},
        {"UTF-8 ze znacznikiem", "\xEF\xBB\xBF" + W8Bitach(Szablon("UTF-8"), polskie)},
    };
    TDanePrzekroju oczekiwane = Stary();
    UstawTeownik(oczekiwane);
    oczekiwane.fck = polskie;
    oczekiwane.prety[0].Y = polskie;
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDanePrzekroju d = Stary();
        WczytajXMLZBajtow(p.bajty, nazwa, d);
        EXPECT_EQ(d, oczekiwane);
    }
}

// ---------------------------------------------------------------------------
// Texts as XML defines them: a character reference gives its character, tab,
// LF and CR included; a CDATA section is text; a line end in content reads as
// LF; white space in an attribute value becomes a space, a reference to it
// does not. Names match only as written, prefix included.

TEST(PlikXML, TekstyJakWXml) {
    const struct {
        const char* opis;
        std::string co, na;
        std::function<void(TDanePrzekroju&)> zmiany;
    } przypadki[] = {
        {"odwolania do znakow", "<fck>30", "<fck>a&#9;b&#10;c&#13;d&#x20AC;&#322;",
         [](TDanePrzekroju& d) { d.fck = "a\tb\nc\rd€ł"; }},
        {"encje predefiniowane", "<fck>30", "<fck>&amp;&lt;&gt;&quot;&apos;",
         [](TDanePrzekroju& d) { d.fck = "&<>\"'"; }},
        {"sekcje CDATA", "<fck>30", "<fck>1<![CDATA[,]]>5<![CDATA[<&>]]>",
         [](TDanePrzekroju& d) { d.fck = "1,5<&>"; }},
        {"konce wierszy w tresci", "<fck>30", "<fck>a\r\nb\rc\n",
         [](TDanePrzekroju& d) { d.fck = "a\nb\nc\n"; }},
        {"same odstepy", "<h>0,6", "<h>  \t", [](TDanePrzekroju& d) { d.h = "  \t"; }},
        {"pusty element", "<bs>0,3</bs>", "<bs/>", [](TDanePrzekroju& d) { d.bs = ""; }},
        {"odwolania w atrybucie", "X=\"-0,1\"", "X=\"a&#9;b&#10;c&#13;d\"",
         [](TDanePrzekroju& d) { d.prety[0].X = "a\tb\nc\rd"; }},
        {"odstepy w atrybucie", "X=\"-0,1\"", "X=\"a\tb\r\nc\nd  e\"",
         [](TDanePrzekroju& d) { d.prety[0].X = "a b c d  e"; }},
        {"encje w atrybucie", "X=\"-0,1\"", "X='&lt;&amp;&quot;\"&apos;'",
         [](TDanePrzekroju& d) { d.prety[0].X = "<&\"\"'"; }},
        {"pusty atrybut", "pole=\"3,14\"/>\r\n  <pret_nr_2", "pole=\"\"/>\r\n  <pret_nr_2",
         [](TDanePrzekroju& d) { d.prety[0].pole = ""; }},
        {"element z prefiksem to inna nazwa", "<fck>30</fck>",
         "<x:fck xmlns:x=\"urn:x\">9</x:fck><fck>30</fck>", [](TDanePrzekroju&) {}},
        {"atrybut z prefiksem to inna nazwa", "<pret_nr_1 X=\"-0,1\"",
         "<pret_nr_1 xmlns:p=\"urn:p\" p:X=\"9\" X=\"-0,1\"", [](TDanePrzekroju&) {}},
        {"domyslna przestrzen nazw", "<dane_zelvora>", "<dane_zelvora xmlns=\"urn:zelvora\">",
         [](TDanePrzekroju&) {}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDanePrzekroju d = Stary();
        WczytajXMLZBajtow(Zamien(XmlTeownika(), p.co, p.na), nazwa, d);
        TDanePrzekroju oczekiwane = Stary();
        UstawTeownik(oczekiwane);
        p.zmiany(oczekiwane);
        EXPECT_EQ(d, oczekiwane);
    }
}

// A prefixed element or attribute is not the one the reader asks for.
TEST(PlikXML, NazwaZPrefiksemNieWystarcza) {
    const struct {
        const char* opis;
        std::string bajty;
        std::string en;  // the English message after "File 'teownik.xml'"
    } przypadki[] = {
        {"element", Zamien(XmlTeownika(), "<fck>30</fck>", "<x:fck xmlns:x=\"urn:x\">30</x:fck>"),
         ", line 2: the element 'dane_zelvora' has no child element 'fck'."},
        {"atrybut", Zamien(XmlTeownika(), " pole=\"3,14\"", " xmlns:p=\"urn:p\" p:pole=\"3,14\""),
         ", line 16, element 'pret_nr_1': bar 1 has no attribute 'pole'."},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TDanePrzekroju d;
        EXPECT_TRUE(RzucaTaki<TBladDanych>([&] { WczytajXMLZBajtow(p.bajty, nazwa, d); },
                                           [&](const TBladDanych& e) {
                                               EXPECT_EQ(e.Komunikat().en,
                                                         "File '" + nazwa + "'" + p.en);
                                           }));
    }
}

}  // namespace
