// The XML form: written by hand so that its bytes are always the same, read
// with libxml2.

#include <cstdint>
#include <map>
#include <optional>

#include "input/dokument_xml.h"
#include "input/plik_xml.h"
#include "input/pola_danych.h"
#include "input/utf8.h"

namespace {

constexpr char koniec_wiersza[] = "\r\n";
// The reader rejects a document whose root element has any other name, so writer and reader must
// share this one.
constexpr char korzen[] = "dane_zelvora";
constexpr char nazwa_rodzaju[] = "rodzaj_belki";
constexpr char nazwa_liczby[] = "liczba_pretow";

// One element name per bar, shared by writer and reader so that they match: bar 3 is written and
// looked up as "pret_nr_3".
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
    // The double quote is escaped because the bar fields are written inside double-quoted
    // attributes. An apostrophe can stay raw, since no attribute here uses single quotes.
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
    const auto blad = [&](TPozycja co, const std::string& znak = {}) {
        return TBladDanych(
            Zdanie(ZapisPliku(nazwa_pliku), Komunikat(co, {OpisPola(nazwa_pola, nr_preta), znak})));
    };
    std::string wynik;
    wynik.reserve(tekst.size());
    // CzytajZnakUtf8 moves `poz` past one whole character. `poczatek` keeps its first byte, so a
    // character needing no escape is copied as its original bytes.
    for (size_t poz = 0; poz < tekst.size();) {
        const size_t poczatek = poz;
        const std::optional<char32_t> znak = CzytajZnakUtf8(tekst, poz);
        // A text that is not UTF-8 fails the save rather than being repaired, since its bytes go
        // into the file unchanged.
        if (!znak) throw blad(pole_nie_utf8);
        // The references are tried first: tab, LF and CR are below 0x20 too, and would otherwise
        // fall into the failing branch below.
        if (const char* odwolanie = Odwolanie(*znak)) {
            wynik += odwolanie;
        } else if (*znak < 0x20 || *znak == 0xFFFE || *znak == 0xFFFF) {
            throw blad(znak_poza_xml, OpisZnaku(*znak));
        } else {
            wynik.append(tekst.substr(poczatek, poz - poczatek));
        }
    }
    return wynik;
}

// One element on a line of its own, indented by two spaces. `tresc` goes in as it is, so field
// texts must already have passed through Ucieczka; the integers from std::to_string need no
// escaping.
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

// An integer element may be laid out over lines by another program.
std::string_view BezBialychZnakow(std::string_view tekst) {
    // Only these four characters count as white space here. For example "\n  2\n" gives "2", and a
    // text of nothing but white space gives an empty view.
    const size_t poczatek = tekst.find_first_not_of(" \t\r\n");
    if (poczatek == std::string_view::npos) return {};
    return tekst.substr(poczatek, tekst.find_last_not_of(" \t\r\n") - poczatek + 1);
}

// The first child element of the root for each name the reader asks for,
// found in one pass however many children the root has.
class TElementy {
  public:
    // Every name the reader can ask for is made a key mapped to nullptr before the scan. A child
    // then fills its key only while it is still empty, so the first element of a name wins. Later
    // duplicates and names that are not keys are passed over.
    TElementy(const xmlNode* korzen_dokumentu, const std::string& nazwa_pliku)
        : korzen_(korzen_dokumentu), nazwa_pliku_(nazwa_pliku) {
        elementy_[nazwa_rodzaju];
        for (const TPoleWartosci& p : pola_wartosci) elementy_[p.nazwa];
        elementy_[nazwa_liczby];
        // All bar names up to max_liczba_pretow are registered, because the bar count has not been
        // read yet when the children are scanned.
        for (int32_t nr = 1; nr <= max_liczba_pretow; ++nr) elementy_[NazwaPreta(nr)];
        // Only direct children of the root are scanned; elements nested deeper are never looked
        // at.
        for (const xmlNode* dziecko = korzen_->children; dziecko; dziecko = dziecko->next) {
            if (dziecko->type != XML_ELEMENT_NODE) continue;
            const auto znaleziony = elementy_.find(NazwaElementu(dziecko));
            if (znaleziony != elementy_.end() && !znaleziony->second) znaleziony->second = dziecko;
        }
    }

    // The element; `nr_preta` names the bar in the message when it is missing.
    const xmlNode* operator()(const std::string& nazwa, int32_t nr_preta = 0) const {
        // Only names registered in the constructor may be asked for; for them `find` always
        // reaches a key, and only its value can be null.
        const xmlNode* element = elementy_.find(nazwa)->second;
        if (element == nullptr) {
            const TKomunikat brak =
                nr_preta > 0 ? Komunikat(xml_brak_elementu_preta,
                                         {Cytat(korzen), Cytat(nazwa), std::to_string(nr_preta)})
                             : Komunikat(xml_brak_elementu, {Cytat(korzen), Cytat(nazwa)});
            // A missing element has no line of its own, so the message points at the root
            // element's line.
            throw TBladDanych(Zdanie(MiejsceWPliku(nazwa_pliku_, WierszElementu(korzen_)), brak));
        }
        return element;
    }

    // The start of a message about one of the elements.
    TKomunikat Miejsce(const xmlNode* element) const {
        return MiejsceWPliku(nazwa_pliku_, WierszElementu(element), NazwaElementu(element));
    }

  private:
    const xmlNode* korzen_;
    // A reference to the caller's string: a TElementy must not outlive the name it was built with.
    const std::string& nazwa_pliku_;
    std::map<std::string, const xmlNode*, std::less<>> elementy_;
};

// The attribute of exactly that name, or nullptr.
const xmlAttr* Atrybut(const xmlNode* element, std::string_view nazwa) {
    for (const xmlAttr* atrybut = element->properties; atrybut; atrybut = atrybut->next) {
        if (NazwaAtrybutu(atrybut) == nazwa) return atrybut;
    }
    return nullptr;
}

}  // namespace

std::string BajtyXML(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    SprawdzLiczbePretowDoZapisu(dane, nazwa_pliku);
    // The declaration says UTF-8, and that matches the content, because Ucieczka lets only valid
    // UTF-8 through and copies it byte for byte.
    std::string xml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    xml += koniec_wiersza;
    xml += std::string("<") + korzen + ">" + koniec_wiersza;
    DopiszElement(xml, nazwa_rodzaju, std::to_string(dane.rodzaj_belki));
    // The kind numbers are explained for a human reader. The reader passes over comments, because
    // TElementy keeps element nodes only.
    xml += "  <!-- 0-prostokat, 1-teownik, 2-dwuteownik -->";
    xml += koniec_wiersza;
    for (const TPoleWartosci& p : pola_wartosci) {
        DopiszElement(xml, p.nazwa, Ucieczka(dane.*p.pole, p.nazwa, 0, nazwa_pliku));
    }
    DopiszElement(xml, nazwa_liczby, std::to_string(dane.liczba_pretow));
    for (int32_t nr = 1; nr <= dane.liczba_pretow; ++nr) {
        xml += "  <" + NazwaPreta(nr);
        for (const TOpisPolaPreta& p : opis_pol_preta) {
            xml += std::string(" ") + p.nazwa + "=\"" +
                   Ucieczka(dane.prety[nr - 1].*p.tekst, p.nazwa, nr, nazwa_pliku) + "\"";
        }
        xml += "/>";
        xml += koniec_wiersza;
    }
    xml += std::string("</") + korzen + ">" + koniec_wiersza;
    return xml;
}

void WczytajXMLZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                       TDanePrzekroju& dane) {
    const TDokumentXML dokument(bajty, nazwa_pliku);
    const xmlNode* korzen_dokumentu = dokument.Korzen();
    if (NazwaElementu(korzen_dokumentu) != korzen) {
        throw TBladDanych(Zdanie(
            MiejsceWPliku(nazwa_pliku, WierszElementu(korzen_dokumentu)),
            Komunikat(xml_zly_korzen, {Cytat(NazwaElementu(korzen_dokumentu)), Cytat(korzen)})));
    }
    const TElementy elementy(korzen_dokumentu, nazwa_pliku);

    const xmlNode* element_rodzaju = elementy(nazwa_rodzaju);
    // Kept in a named string because BezBialychZnakow returns a view into it, so the text must
    // outlive that call.
    const std::string tekst_rodzaju = TrescTekstowa(element_rodzaju);
    dane.rodzaj_belki =
        SprawdzonyRodzaj(BezBialychZnakow(tekst_rodzaju), elementy.Miejsce(element_rodzaju));

    // Value fields are taken as the parser gives their content, without trimming, unlike the two
    // integers.
    for (const TPoleWartosci& p : pola_wartosci) dane.*p.pole = TrescTekstowa(elementy(p.nazwa));

    const xmlNode* element_liczby = elementy(nazwa_liczby);
    const TKomunikat miejsce_liczby = elementy.Miejsce(element_liczby);
    const std::string tekst_liczby = TrescTekstowa(element_liczby);
    const int32_t liczba = SprawdzonaLiczbaPretow(BezBialychZnakow(tekst_liczby), miejsce_liczby);
    // The stored count is the limited one, but the loop runs to the count as written. Bars up to
    // the limit are read before the check at nr = max_liczba_pretow + 1 reports the excess.
    dane.liczba_pretow = OgraniczonaLiczbaPretow(liczba);
    for (int32_t nr = 1; nr <= liczba; ++nr) {
        if (nr > max_liczba_pretow) ZaDuzoPretow(liczba, miejsce_liczby);
        // `nr` is passed so that a missing bar element is reported with its bar number.
        const xmlNode* pret = elementy(NazwaPreta(nr), nr);
        for (const TOpisPolaPreta& p : opis_pol_preta) {
            const xmlAttr* atrybut = Atrybut(pret, p.nazwa);
            // Every field of every bar must be present as an attribute; the first one missing
            // stops the load, naming the bar and the attribute.
            if (atrybut == nullptr) {
                throw TBladDanych(
                    Zdanie(elementy.Miejsce(pret),
                           Komunikat(xml_brak_atrybutu, {std::to_string(nr), Cytat(p.nazwa)})));
            }
            // The parser has already turned references such as &#10; and &amp; back into the
            // characters that Ucieczka escaped, so a saved text reads back the same.
            dane.prety[nr - 1].*p.tekst = WartoscAtrybutu(atrybut);
        }
    }
}
