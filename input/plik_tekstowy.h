#pragma once
// The text form of a section data file: one field per line, Windows-1250.

#include <string>
#include <string_view>

#include "input/dane_przekroju.h"

// The bytes of the text form, and their reader; `nazwa_pliku` only names the
// file in messages.
std::string BajtyTekstu(const TDanePrzekroju& dane, const std::string& nazwa_pliku);
void WczytajTekstZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                         TDanePrzekroju& dane);
