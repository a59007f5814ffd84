#include "input/dokument_xml.h"

#include <libxml/SAX2.h>
#include <libxml/parser.h>
#include <libxml/xmlerror.h>

#include <algorithm>
#include <climits>
#include <new>

#include "input/dane_przekroju.h"
#include "input/pola_danych.h"
#include "input/utf8.h"

namespace {

// What libxml2 reported while one document was parsed.
struct TRaportParsera {
    std::string komunikat;  // the first fatal error, else the first error
    bool fatalny = false;
    int wiersz = 0;  // its line, else the line of the first later error that has one
    bool doctype = false;
    int wiersz_doctype = 0;
};

// Warnings (an XML version other than 1.0, say) do not stop a load and are
// not kept. An error raised outside the parser proper (a failed conversion
// from the declared encoding) has no line; the parser's own report of it
// that follows has. No exception may leave this callback through libxml2's C
// frames: without memory for the text the load fails without libxml2's
// reason.
void ZapiszBlad(void* raport_parsera, xmlErrorPtr blad) {
    auto& raport = *static_cast<TRaportParsera*>(raport_parsera);
    if (blad == nullptr || blad->level == XML_ERR_NONE || blad->level == XML_ERR_WARNING) return;
    const bool fatalny = blad->level == XML_ERR_FATAL;
    if (raport.komunikat.empty() || (fatalny && !raport.fatalny)) {
        try {
            raport.komunikat = blad->message != nullptr ? blad->message : "";
        } catch (...) {
            raport.komunikat.clear();
        }
        raport.fatalny = fatalny;
        raport.wiersz = blad->line;
    } else if (raport.wiersz <= 0) {
        raport.wiersz = blad->line;
    }
}

// For whatever libxml2 would print without a structured report.
void PominKomunikat(void*, const char*, ...) {}

// While it lives, whatever libxml2 reports on this thread goes into `raport`
// and nothing is printed; the previous handlers come back afterwards.
class TPrzechwytBledow {
  public:
    explicit TPrzechwytBledow(TRaportParsera& raport)
        : strukturalny_(xmlStructuredError),
          kontekst_strukturalny_(xmlStructuredErrorContext),
          ogolny_(xmlGenericError),
          kontekst_ogolny_(xmlGenericErrorContext) {
        xmlSetStructuredErrorFunc(&raport, ZapiszBlad);
        xmlSetGenericErrorFunc(nullptr, PominKomunikat);
    }
    ~TPrzechwytBledow() {
        xmlSetStructuredErrorFunc(kontekst_strukturalny_, strukturalny_);
        xmlSetGenericErrorFunc(kontekst_ogolny_, ogolny_);
    }
    TPrzechwytBledow(const TPrzechwytBledow&) = delete;
    TPrzechwytBledow& operator=(const TPrzechwytBledow&) = delete;

  private:
    xmlStructuredErrorFunc strukturalny_;
    void* kontekst_strukturalny_;
    xmlGenericErrorFunc ogolny_;
    void* kontekst_ogolny_;
};

// Called when the parser has read the name of a DOCTYPE declaration, before
// its internal subset: the parse ends there, so not one entity the
// declaration could hold is declared, let alone expanded.
void ZatrzymajNaDoctype(void* kontekst, const xmlChar*, const xmlChar*, const xmlChar*) {
    auto* parser = static_cast<xmlParserCtxt*>(kontekst);
    auto& raport = *static_cast<TRaportParsera*>(parser->_private);
    raport.doctype = true;
    raport.wiersz_doctype = xmlSAX2GetLineNumber(kontekst);
    xmlStopParser(parser);
}

struct TZwolnijParser {
    void operator()(xmlParserCtxt* parser) const { xmlFreeParserCtxt(parser); }
};

// libxml2's message as the end of a sentence, on one line: without the line
// break it ends with (a message that names bytes has them on a second line),
// and cut short, as it may quote a name from the file and names can be long.
std::string OpisBledu(const std::string& komunikat) {
    std::string opis = komunikat;
    while (!opis.empty() && (opis.back() == '\n' || opis.back() == ' ')) opis.pop_back();
    for (char& znak : opis) {
        if (znak == '\n') znak = ' ';
    }
    const std::string_view poczatek = PierwszeZnaki(opis, 200);
    return Widoczny(poczatek) + (poczatek.size() < opis.size() ? "..." : ".");
}

std::string NazwaZPrefiksem(const xmlChar* nazwa, const xmlNs* przestrzen) {
    std::string wynik;
    if (przestrzen != nullptr && przestrzen->prefix != nullptr) {
        wynik = reinterpret_cast<const char*>(przestrzen->prefix);
        wynik += ':';
    }
    return wynik + reinterpret_cast<const char*>(nazwa);
}

void DopiszTekst(std::string& tresc, const xmlNode* wezel) {
    if ((wezel->type == XML_TEXT_NODE || wezel->type == XML_CDATA_SECTION_NODE) &&
        wezel->content != nullptr) {
        tresc += reinterpret_cast<const char*>(wezel->content);
    }
}

}  // namespace

TDokumentXML::TDokumentXML(std::string_view bajty, const std::string& nazwa_pliku) {
    static const bool zainicjowany = (xmlInitParser(), true);
    (void)zainicjowany;

    if (bajty.size() > static_cast<size_t>(INT_MAX)) {
        throw TBladDanych(Zdanie(MiejsceWPliku(nazwa_pliku), Komunikat(xml_za_duzy)));
    }
    const std::unique_ptr<xmlParserCtxt, TZwolnijParser> parser(xmlNewParserCtxt());
    if (!parser) throw std::bad_alloc();
    TRaportParsera raport;
    parser->_private = &raport;
    parser->sax->internalSubset = ZatrzymajNaDoctype;

    // No entity substitution, no DTD loaded, nothing from the network. Line
    // numbers beyond 65535 are kept for the messages.
    constexpr int opcje = XML_PARSE_NONET | XML_PARSE_BIG_LINES;
    {
        const TPrzechwytBledow przechwyt(raport);
        dokument_.reset(xmlCtxtReadMemory(parser.get(), bajty.data(),
                                          static_cast<int>(bajty.size()), nullptr, nullptr, opcje));
    }

    if (raport.doctype ||
        (dokument_ && (dokument_->intSubset != nullptr || dokument_->extSubset != nullptr))) {
        throw TBladDanych(
            Zdanie(MiejsceWPliku(nazwa_pliku, raport.wiersz_doctype), Komunikat(xml_z_doctype)));
    }
    if (!dokument_ || !parser->wellFormed || Korzen() == nullptr) {
        const TKomunikat miejsce = MiejsceWPliku(nazwa_pliku, raport.wiersz);
        if (raport.komunikat.empty()) {
            throw TBladDanych(Zdanie(miejsce, Komunikat(xml_niepoprawny_bez_przyczyny)));
        }
        throw TBladDanych(
            Zdanie(miejsce, Komunikat(xml_niepoprawny, {OpisBledu(raport.komunikat)})));
    }
}

std::string NazwaElementu(const xmlNode* element) {
    return NazwaZPrefiksem(element->name, element->ns);
}

std::string NazwaAtrybutu(const xmlAttr* atrybut) {
    return NazwaZPrefiksem(atrybut->name, atrybut->ns);
}

// A walk through the element's subtree without recursion.
std::string TrescTekstowa(const xmlNode* element) {
    std::string tresc;
    const xmlNode* wezel = element->children;
    while (wezel != nullptr) {
        DopiszTekst(tresc, wezel);
        if (wezel->type == XML_ELEMENT_NODE && wezel->children != nullptr) {
            wezel = wezel->children;
            continue;
        }
        while (wezel != element && wezel->next == nullptr) wezel = wezel->parent;
        if (wezel == element) break;
        wezel = wezel->next;
    }
    return tresc;
}

std::string WartoscAtrybutu(const xmlAttr* atrybut) {
    std::string wartosc;
    for (const xmlNode* wezel = atrybut->children; wezel != nullptr; wezel = wezel->next) {
        DopiszTekst(wartosc, wezel);
    }
    return wartosc;
}

long WierszElementu(const xmlNode* element) {
    return std::max(xmlGetLineNo(element), 0L);
}
