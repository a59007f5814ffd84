#pragma once
// The XML form as libxml2 parses it: a conforming parser, so a file that is
// not well-formed is refused as a whole, and the encoding the file declares
// is honoured. Nothing is fetched from the network, no DTD is read and no
// entity one could declare is ever expanded.

#include <libxml/tree.h>

#include <memory>
#include <string>
#include <string_view>

// A parsed document; every name and text in it is UTF-8.
class TDokumentXML {
  public:
    // Throws TBladDanych naming the file and, where libxml2 knows it, the line
    // when the bytes are not well-formed XML or hold a DOCTYPE declaration.
    // libxml2 prints nothing: its messages go into the error.
    TDokumentXML(std::string_view bajty, const std::string& nazwa_pliku);

    // The document element; a well-formed document has exactly one.
    const xmlNode* Korzen() const { return xmlDocGetRootElement(dokument_.get()); }

  private:
    struct TZwolnij {
        void operator()(xmlDoc* dokument) const { xmlFreeDoc(dokument); }
    };
    std::unique_ptr<xmlDoc, TZwolnij> dokument_;
};

// The name of an element or attribute as the file spells it, with its prefix
// ("x:fck"), so that names match exactly.
std::string NazwaElementu(const xmlNode* element);
std::string NazwaAtrybutu(const xmlAttr* atrybut);

// All the text inside an element, in document order: text and CDATA sections,
// those of nested elements included; comments and processing instructions
// add nothing.
std::string TrescTekstowa(const xmlNode* element);

// The value of an attribute, normalised as XML requires.
std::string WartoscAtrybutu(const xmlAttr* atrybut);

// The line of an element's start tag; 0 when libxml2 does not know it.
long WierszElementu(const xmlNode* element);
