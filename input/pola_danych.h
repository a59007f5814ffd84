#pragma once
// What the two forms of the data file share: the order and names of the
// fields, the integer fields and the messages about them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/opis_pol.h"
#include "input/dane_przekroju.h"
#include "lang/teksty.h"

struct TPoleWartosci {
    const char* nazwa;
    std::string TWartosciPrzekroju::*pole;
};

// The fields whose texts the files store as typed, taken from the one
// description in file order; the names are also the XML elements. The
// bars' texts are opis_pol_preta, their names the XML attributes.
inline constexpr auto pola_wartosci = [] {
    constexpr size_t liczba = [] {
        size_t n = 0;
        for (const TOpisPola& o : opis_pol) n += o.tekst_w_pliku ? 1 : 0;
        return n;
    }();
    std::array<TPoleWartosci, liczba> pola{};
    size_t i = 0;
    for (const TOpisPola& o : opis_pol) {
        // A stored field must be one of the ten values (checked by the
        // tests): the cast is only valid for those.
        if (o.tekst_w_pliku) {
            pola[i++] = {o.nazwa, static_cast<std::string TWartosciPrzekroju::*>(o.tekst)};
        }
    }
    return pola;
}();

// The count is read as a 16-bit integer before it is limited to the bar rows.
constexpr int32_t najmniejsza_liczba_pretow = -32768;
constexpr int32_t najwieksza_liczba_pretow = 32767;

// The start of a message about a data file, in both languages: "File 'a.txt':
// ", with the line when it is known (`wiersz` > 0): "File 'a.txt', line 3: ",
// and the XML element when one is given: "File 'a.xml', line 3, element
// 'fck': ".
TKomunikat MiejsceWPliku(const std::string& nazwa_pliku, long wiersz = 0,
                         std::string_view element = {});

// The start of a message about a file that cannot be saved: "Cannot save file
// 'a.txt': ".
TKomunikat ZapisPliku(const std::string& nazwa_pliku);

// "the field 'fck'", or "the field 'X' of bar 3" when `nr_preta` is given.
TKomunikat OpisPola(const char* nazwa, int32_t nr_preta = 0);

// Refuses to save a count that the bar rows cannot hold.
void SprawdzLiczbePretowDoZapisu(const TDanePrzekroju& dane, const std::string& nazwa_pliku);

// The kind as read; `miejsce` (see MiejsceWPliku) begins any message.
int32_t SprawdzonyRodzaj(std::string_view tekst, const TKomunikat& miejsce);

// The count as read: checked against the 16-bit range (the text as typed is
// named on failure), limited to the bar rows for the record.
int32_t SprawdzonaLiczbaPretow(std::string_view tekst, const TKomunikat& miejsce);
int32_t OgraniczonaLiczbaPretow(int32_t wartosc);

// The failure when bar 51 is due.
[[noreturn]] void ZaDuzoPretow(int32_t wartosc, const TKomunikat& miejsce);
