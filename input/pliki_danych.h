#pragma once
// Section data files: everything entered for one cross-section, saved and
// loaded as field texts in a line-oriented text form (Windows-1250) or in an
// XML form (saved in UTF-8, loaded in whatever encoding the file declares).
// Values are never parsed here except the shape kind and the bar count.

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/komunikat.h"
#include "engine/model.h"
#include "engine/przekazanie.h"

// One section's input as the data window holds it. Texts are UTF-8.
// The ten value texts come from TWartosciPrzekroju, in file order.
struct TDanePrzekroju : TWartosciPrzekroju {
    int32_t rodzaj_belki = 0;  // index of the shape tab: 0 rectangle, 1 T, 2 I
    int32_t liczba_pretow = 0;                          // bars in use; only these are saved
    std::array<TWierszPreta, max_liczba_pretow> prety;  // prety[0] is bar 1

    bool operator==(const TDanePrzekroju&) const = default;
};

// A data file that cannot be saved or loaded because of what it holds (or
// would hold). The message, in both languages, names the file, the line or
// element where it is known, and what is wrong. Failures to open, read or
// write the file itself come as TBladPliku (common/plik.h).
class TBladDanych : public TBlad {
  public:
    explicit TBladDanych(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
};

// File-type entries of the file dialogs, 1-based; any other entry stands for
// "all files".
constexpr int filtr_tekst = 1;
constexpr int filtr_xml = 2;

enum class TFormaPliku { tekst, xml };

// The form a data file's bytes are in: XML when the first character after an
// optional byte-order mark and white space is '<', as an XML declaration or
// a root element begins; the text form otherwise (it begins with the kind's
// digits). UTF-16 is recognised with or without its mark.
TFormaPliku FormaZTresci(std::string_view bajty);

// Where a save of dialog entry `indeks_filtra` goes, and in which form.
struct TPlikDoZapisu {
    std::string nazwa;
    TFormaPliku forma = TFormaPliku::tekst;
};
// A name with no extension, or with the other form's (.xml for the text
// form, any letter case), gets the entry's own (.txt or .xml); any other name
// is kept. With "all files" the name is kept and decides: .xml is the XML
// form, anything else the text form.
TPlikDoZapisu PlikDoZapisu(const std::string& nazwa_pliku, int indeks_filtra);

// Saves under the name and in the form PlikDoZapisu gives, and returns that
// name. A failed save leaves any previous file of that name as it was.
std::string ZapiszDane(const std::string& nazwa_pliku, int indeks_filtra,
                       const TDanePrzekroju& dane);

// Loads in the form the content is in (FormaZTresci), whatever the file's
// name or the dialog entry it was chosen with, overwriting the fields of
// `dane` in file order: after a failure the fields read so far keep their
// new texts. Bars beyond the count read keep their old texts.
void WczytajDane(const std::string& nazwa_pliku, TDanePrzekroju& dane);

void ZapiszTekst(const std::string& nazwa_pliku, const TDanePrzekroju& dane);
void WczytajTekst(const std::string& nazwa_pliku, TDanePrzekroju& dane);
void ZapiszXML(const std::string& nazwa_pliku, const TDanePrzekroju& dane);
void WczytajXML(const std::string& nazwa_pliku, TDanePrzekroju& dane);

// The bytes of each form, and the readers of bytes; `nazwa_pliku` only names
// the file in messages.
std::string BajtyTekstu(const TDanePrzekroju& dane, const std::string& nazwa_pliku);
void WczytajTekstZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                         TDanePrzekroju& dane);
std::string BajtyXML(const TDanePrzekroju& dane, const std::string& nazwa_pliku);
void WczytajXMLZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                       TDanePrzekroju& dane);
