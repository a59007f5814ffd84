/*
 * Checks the integer fields of a section data file and builds the openings of messages about it.
 * CalkowitaZPliku sorts a failed conversion into three outcomes: beyond 32 bits (nullopt), empty,
 * or not an integer. SprawdzonyRodzaj and SprawdzonaLiczbaPretow add their own range checks on
 * top. Messages are two-language TKomunikat values, begun by MiejsceWPliku or ZapisPliku and
 * joined with Zdanie.
 */
#include "input/pola_danych.h"

#include <algorithm>
#include <optional>

#include "common/liczby.h"
#include "input/utf8.h"
#include "lang/teksty.h"

namespace {

// Line breaks are not trimmed.
bool JestOdstepem(char znak) {
    return znak == ' ' || znak == '\t';
}

std::string_view BezOdstepow(std::string_view tekst) {
    while (!tekst.empty() && JestOdstepem(tekst.front())) tekst.remove_prefix(1);
    while (!tekst.empty() && JestOdstepem(tekst.back())) tekst.remove_suffix(1);
    return tekst;
}

// Written like an integer, whatever its size.
bool MaPostacCalkowitej(std::string_view tekst) {
    tekst = BezOdstepow(tekst);
    // One sign may lead, but a sign alone leaves nothing and fails.
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) tekst.remove_prefix(1);
    return !tekst.empty() &&
           std::all_of(tekst.begin(), tekst.end(), [](char z) { return z >= '0' && z <= '9'; });
}

// A number for a message: unquoted, cut short like a quoted text.
std::string Liczba(std::string_view tekst) {
    const std::string cytat = Cytat(BezOdstepow(tekst));
    // Drops the first and last characters of Cytat's result, the quotes.
    return cytat.substr(1, cytat.size() - 2);
}

// An integer field. Throws TBladDanych "<miejsce>the number of bars '4a' is
// not an integer." for anything else; nullopt for an integer beyond 32 bits.
// `co` names the field (opis_rodzaju, opis_liczby_pretow).
std::optional<int32_t> CalkowitaZPliku(std::string_view tekst, const TKomunikat& miejsce,
                                       TPozycja co) {
    try {
        return TekstNaCalkowita(tekst);
    } catch (const TBladKonwersji&) {
        // An integer-shaped text whose conversion still failed is taken as too large for 32 bits.
        if (MaPostacCalkowitej(tekst)) return std::nullopt;
        // Checked after the integer form, so a text of spaces only gets the empty-text message.
        if (BezOdstepow(tekst).empty()) {
            throw TBladDanych(Zdanie(miejsce, Komunikat(calkowita_pusta, {Komunikat(co)})));
        }
        throw TBladDanych(
            Zdanie(miejsce, Komunikat(nie_jest_calkowita, {Komunikat(co), Cytat(tekst)})));
    }
}

}  // namespace

TKomunikat MiejsceWPliku(const std::string& nazwa_pliku, long wiersz, std::string_view element) {
    const std::string plik = CytatNazwy(nazwa_pliku);
    // A wiersz of 0 or below means the line is unknown, so wiersz 0 with element "fck" takes the
    // "File %1, element %2: " form.
    if (wiersz > 0 && !element.empty()) {
        return Komunikat(miejsce_plik_wiersz_element,
                         {plik, std::to_string(wiersz), Cytat(element)});
    }
    if (wiersz > 0) return Komunikat(miejsce_plik_wiersz, {plik, std::to_string(wiersz)});
    if (!element.empty()) return Komunikat(miejsce_plik_element, {plik, Cytat(element)});
    return Komunikat(miejsce_plik, {plik});
}

TKomunikat ZapisPliku(const std::string& nazwa_pliku) {
    return Komunikat(miejsce_zapisu_pliku, {CytatNazwy(nazwa_pliku)});
}

TKomunikat OpisPola(const char* nazwa, int32_t nr_preta) {
    if (nr_preta > 0) return Komunikat(opis_pola_preta, {nazwa, std::to_string(nr_preta)});
    return Komunikat(opis_pola, {nazwa});
}

void SprawdzLiczbePretowDoZapisu(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    // Refuses a count such as -1 before anything is written; the message names the range 0 to
    // max_liczba_pretow.
    if (dane.liczba_pretow < 0 || dane.liczba_pretow > max_liczba_pretow) {
        throw TBladDanych(
            Zdanie(ZapisPliku(nazwa_pliku),
                   Komunikat(calkowita_poza_przedzialem,
                             {Komunikat(opis_liczby_pretow), std::to_string(dane.liczba_pretow),
                              "0", std::to_string(max_liczba_pretow)})));
    }
}

int32_t SprawdzonyRodzaj(std::string_view tekst, const TKomunikat& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce, opis_rodzaju);
    // Any 32-bit kind passes; a wider one such as "99999999999" is refused as out of range.
    if (!wartosc) {
        throw TBladDanych(Zdanie(miejsce, Komunikat(calkowita_poza_zakresem_pliku,
                                                    {Komunikat(opis_rodzaju), Liczba(tekst)})));
    }
    return *wartosc;
}

int32_t SprawdzonaLiczbaPretow(std::string_view tekst, const TKomunikat& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce, opis_liczby_pretow);
    // Too wide and outside 16 bits share one message: "40000" gives "the number of bars 40000 is
    // outside -32768 to 32767."
    if (!wartosc || *wartosc < najmniejsza_liczba_pretow || *wartosc > najwieksza_liczba_pretow) {
        throw TBladDanych(Zdanie(miejsce, Komunikat(calkowita_poza_przedzialem,
                                                    {Komunikat(opis_liczby_pretow), Liczba(tekst),
                                                     std::to_string(najmniejsza_liczba_pretow),
                                                     std::to_string(najwieksza_liczba_pretow)})));
    }
    return *wartosc;
}

int32_t OgraniczonaLiczbaPretow(int32_t wartosc) {
    // A value of -3 becomes 0, and any count above max_liczba_pretow becomes max_liczba_pretow.
    return std::clamp(wartosc, int32_t{0}, max_liczba_pretow);
}

void ZaDuzoPretow(int32_t wartosc, const TKomunikat& miejsce) {
    // The message sets wartosc beside max_liczba_pretow as the limit.
    throw TBladDanych(Zdanie(
        miejsce,
        Komunikat(za_duzo_pretow, {std::to_string(wartosc), std::to_string(max_liczba_pretow)})));
}
