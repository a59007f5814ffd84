#pragma once
// Section data files: everything entered for one cross-section, saved and
// loaded as field texts in a line-oriented text form (Windows-1250) or in an
// XML form (saved in UTF-8, loaded in whatever encoding the file declares).
// Here the file is named and its form chosen; the bytes of each form are
// made and read in plik_tekstowy.h and plik_xml.h.

#include <string>
#include <string_view>

#include "input/dane_przekroju.h"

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
// new texts. Bars beyond the count read keep their old texts. Gives the
// file's bytes as read, for whoever names them (a report's digest).
std::string WczytajDane(const std::string& nazwa_pliku, TDanePrzekroju& dane);

void ZapiszTekst(const std::string& nazwa_pliku, const TDanePrzekroju& dane);
void WczytajTekst(const std::string& nazwa_pliku, TDanePrzekroju& dane);
void ZapiszXML(const std::string& nazwa_pliku, const TDanePrzekroju& dane);
void WczytajXML(const std::string& nazwa_pliku, TDanePrzekroju& dane);
