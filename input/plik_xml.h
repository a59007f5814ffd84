#pragma once
// The XML form of a section data file: saved in UTF-8, read in whatever
// encoding the file declares.

#include <string>
#include <string_view>

#include "input/dane_przekroju.h"

// The bytes of the XML form, and their reader; `nazwa_pliku` only names the
// file in messages.
std::string BajtyXML(const TDanePrzekroju& dane, const std::string& nazwa_pliku);
void WczytajXMLZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                       TDanePrzekroju& dane);
