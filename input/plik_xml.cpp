// The XML form: written by hand so that its bytes are always the same, read
// with pugixml.

#include <pugixml.hpp>

#include <cstdint>
#include <map>
#include <optional>

#include "input/pliki_danych.h"
#include "input/pola_danych.h"
#include "input/utf8.h"

namespace {

constexpr char koniec_wiersza[] = "\r\n";
constexpr char korzen[] = "dane_zelvora";
constexpr char nazwa_rodzaju[] = "rodzaj_belki";
constexpr char nazwa_liczby[] = "liczba_pretow";

std::string NazwaPreta(int32_t nr) {
    return "pret_nr_" + std::to_string(nr);
}

// ---------------------------------------------------------------------------
// Writing

// The reference written for a character in content and attributes alike, or
// nullptr for a character written as it is. Tab, LF and CR go as character
// references: written raw, a parser would turn them into spaces or line ends
// of its own.
const char* Odwolanie(char32_t znak) {
    switch (znak) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        case '"':
            return "&quot;";
        case '\t':
            return "&#9;";
        case '\n':
            return "&#10;";
        case '\r':
            return "&#13;";
        default:
            return nullptr;
    }
}

// The field text escaped; a text XML cannot hold fails the save.
std::string Ucieczka(std::string_view tekst, const char* nazwa_pola, int32_t nr_preta,
                     const std::string& nazwa_pliku) {
    const auto blad = [&](const std::string& co) {
        return TBladDanych("Cannot save file '" + nazwa_pliku +
                           "': " + OpisPola(nazwa_pola, nr_preta) + " " + co + ".");
    };
    std::string wynik;
    wynik.reserve(tekst.size());
    for (size_t poz = 0; poz < tekst.size();) {
        const size_t poczatek = poz;
        const std::optional<char32_t> znak = CzytajZnakUtf8(tekst, poz);
        if (!znak) throw blad("holds text that is not valid UTF-8");
        if (const char* odwolanie = Odwolanie(*znak)) {
            wynik += odwolanie;
        } else if (*znak < 0x20 || *znak == 0xFFFE || *znak == 0xFFFF) {
            throw blad("holds the character " + OpisZnaku(*znak) + ", which XML cannot store");
        } else {
            wynik.append(tekst.substr(poczatek, poz - poczatek));
        }
    }
    return wynik;
}

void DopiszElement(std::string& xml, const char* nazwa, const std::string& tresc) {
    xml += "  <";
    xml += nazwa;
    xml += '>';
    xml += tresc;
    xml += "</";
    xml += nazwa;
    xml += '>';
    xml += koniec_wiersza;
}

// ---------------------------------------------------------------------------
// Reading

// A depth-first walk of everything under `wezel`, without recursion: a deeply
// nested file must not exhaust the stack.
template <typename TFunkcja>
void ObejdzPotomkow(pugi::xml_node wezel, TFunkcja&& odwiedz) {
    pugi::xml_node biezacy = wezel.first_child();
    while (biezacy) {
        odwiedz(biezacy);
        if (pugi::xml_node dziecko = biezacy.first_child()) {
            biezacy = dziecko;
            continue;
        }
        while (biezacy != wezel && !biezacy.next_sibling()) biezacy = biezacy.parent();
        if (biezacy == wezel) break;
        biezacy = biezacy.next_sibling();
    }
}

// pugixml neither validates UTF-8 nor expands entities a DOCTYPE declares; a
// file that relies on either would read as something other than it says, so
// it is refused as a whole.
void SprawdzDokument(const pugi::xml_document& dokument, const std::string& nazwa_pliku) {
    ObejdzPotomkow(dokument, [&](pugi::xml_node wezel) {
        if (wezel.type() == pugi::node_doctype) {
            throw TBladDanych("File '" + nazwa_pliku +
                              "': a DOCTYPE declaration is not allowed in a section data file.");
        }
        bool poprawny = JestPoprawnymUtf8(wezel.name()) && JestPoprawnymUtf8(wezel.value());
        for (const pugi::xml_attribute atrybut : wezel.attributes()) {
            poprawny =
                poprawny && JestPoprawnymUtf8(atrybut.name()) && JestPoprawnymUtf8(atrybut.value());
        }
        if (!poprawny) {
            throw TBladDanych("File '" + nazwa_pliku +
                              "' is not well-formed XML: text that is not valid UTF-8 at offset " +
                              std::to_string(wezel.offset_debug()) + ".");
        }
    });
}

// All the text inside an element, nested elements and CDATA included.
std::string TrescTekstowa(pugi::xml_node element) {
    std::string tresc;
    ObejdzPotomkow(element, [&](pugi::xml_node wezel) {
        if (wezel.type() == pugi::node_pcdata || wezel.type() == pugi::node_cdata) {
            tresc += wezel.value();
        }
    });
    return tresc;
}

// An integer element may be laid out over lines by another program.
std::string_view BezBialychZnakow(std::string_view tekst) {
    const size_t poczatek = tekst.find_first_not_of(" \t\r\n");
    if (poczatek == std::string_view::npos) return {};
    return tekst.substr(poczatek, tekst.find_last_not_of(" \t\r\n") - poczatek + 1);
}

// The first child element of the root for each name the reader asks for,
// found in one pass however many children the root has.
class TElementy {
  public:
    TElementy(pugi::xml_node korzen_dokumentu, const std::string& nazwa_pliku)
        : nazwa_pliku_(nazwa_pliku) {
        elementy_[nazwa_rodzaju];
        for (const TPoleWartosci& p : pola_wartosci) elementy_[p.nazwa];
        elementy_[nazwa_liczby];
        for (int32_t nr = 1; nr <= max_pretow_w_pliku; ++nr) elementy_[NazwaPreta(nr)];
        for (const pugi::xml_node dziecko : korzen_dokumentu.children()) {
            if (dziecko.type() != pugi::node_element) continue;
            const auto znaleziony = elementy_.find(std::string_view(dziecko.name()));
            if (znaleziony != elementy_.end() && !znaleziony->second) znaleziony->second = dziecko;
        }
    }

    pugi::xml_node operator[](const std::string& nazwa) const {
        const pugi::xml_node element = elementy_.find(nazwa)->second;
        if (!element) {
            throw TBladDanych("File '" + nazwa_pliku_ + "': the element '" + nazwa +
                              "' is missing.");
        }
        return element;
    }

  private:
    const std::string& nazwa_pliku_;
    std::map<std::string, pugi::xml_node, std::less<>> elementy_;
};

}  // namespace

std::string BajtyXML(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    SprawdzLiczbePretowDoZapisu(dane, nazwa_pliku);
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    xml += koniec_wiersza;
    xml += std::string("<") + korzen + ">" + koniec_wiersza;
    DopiszElement(xml, nazwa_rodzaju, std::to_string(dane.rodzaj_belki));
    xml += "  <!-- 0-prostokat, 1-teownik, 2-dwuteownik -->";
    xml += koniec_wiersza;
    for (const TPoleWartosci& p : pola_wartosci) {
        DopiszElement(xml, p.nazwa, Ucieczka(dane.*p.pole, p.nazwa, 0, nazwa_pliku));
    }
    DopiszElement(xml, nazwa_liczby, std::to_string(dane.liczba_pretow));
    for (int32_t nr = 1; nr <= dane.liczba_pretow; ++nr) {
        xml += "  <" + NazwaPreta(nr);
        for (const TPolePreta& p : pola_preta) {
            xml += std::string(" ") + p.nazwa + "=\"" +
                   Ucieczka(dane.prety[nr - 1].*p.pole, p.nazwa, nr, nazwa_pliku) + "\"";
        }
        xml += "/>";
        xml += koniec_wiersza;
    }
    xml += std::string("</") + korzen + ">" + koniec_wiersza;
    return xml;
}

void WczytajXMLZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                       TDanePrzekroju& dane) {
    // Blank text is kept, or a field of spaces would read back empty; the
    // DOCTYPE is kept only to be refused.
    constexpr unsigned opcje = pugi::parse_default | pugi::parse_ws_pcdata | pugi::parse_doctype;
    pugi::xml_document dokument;
    const pugi::xml_parse_result wynik =
        dokument.load_buffer(bajty.data(), bajty.size(), opcje, pugi::encoding_auto);
    if (!wynik) {
        throw TBladDanych("File '" + nazwa_pliku + "' is not well-formed XML: " +
                          wynik.description() + " at offset " + std::to_string(wynik.offset) + ".");
    }
    SprawdzDokument(dokument, nazwa_pliku);

    pugi::xml_node korzen_dokumentu;
    for (const pugi::xml_node wezel : dokument.children()) {
        if (wezel.type() == pugi::node_element && std::string_view(wezel.name()) == korzen) {
            korzen_dokumentu = wezel;
            break;
        }
    }
    if (!korzen_dokumentu) {
        throw TBladDanych("File '" + nazwa_pliku + "': the root element '" + korzen +
                          "' is missing.");
    }
    const TElementy elementy(korzen_dokumentu, nazwa_pliku);
    const auto miejsce = [&](const char* element) {
        return "File '" + nazwa_pliku + "', element '" + element + "': ";
    };

    const std::string tekst_rodzaju = TrescTekstowa(elementy[nazwa_rodzaju]);
    dane.rodzaj_belki = SprawdzonyRodzaj(BezBialychZnakow(tekst_rodzaju), miejsce(nazwa_rodzaju));

    for (const TPoleWartosci& p : pola_wartosci) dane.*p.pole = TrescTekstowa(elementy[p.nazwa]);

    const std::string tekst_liczby = TrescTekstowa(elementy[nazwa_liczby]);
    const int32_t liczba =
        SprawdzonaLiczbaPretow(BezBialychZnakow(tekst_liczby), miejsce(nazwa_liczby));
    dane.liczba_pretow = OgraniczonaLiczbaPretow(liczba);
    for (int32_t nr = 1; nr <= liczba; ++nr) {
        if (nr > max_pretow_w_pliku) ZaDuzoPretow(liczba, miejsce(nazwa_liczby));
        const std::string nazwa_preta = NazwaPreta(nr);
        const pugi::xml_node pret = elementy[nazwa_preta];
        for (const TPolePreta& p : pola_preta) {
            const pugi::xml_attribute atrybut = pret.attribute(p.nazwa);
            if (!atrybut) {
                throw TBladDanych("File '" + nazwa_pliku + "': the element '" + nazwa_preta +
                                  "' has no attribute '" + p.nazwa + "'.");
            }
            dane.prety[nr - 1].*p.pole = atrybut.value();
        }
    }
}
