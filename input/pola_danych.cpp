#include "input/pola_danych.h"

#include <algorithm>
#include <optional>

#include "common/liczby.h"
#include "input/utf8.h"

namespace {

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
    if (!tekst.empty() && (tekst.front() == '+' || tekst.front() == '-')) tekst.remove_prefix(1);
    return !tekst.empty() &&
           std::all_of(tekst.begin(), tekst.end(), [](char z) { return z >= '0' && z <= '9'; });
}

// A number for a message: unquoted, cut short like a quoted text.
std::string Liczba(std::string_view tekst) {
    const std::string cytat = Cytat(BezOdstepow(tekst));
    return cytat.substr(1, cytat.size() - 2);
}

// An integer field. Throws TBladDanych "<miejsce>'4a' is not an integer." for
// anything else; nullopt for an integer beyond 32 bits.
std::optional<int32_t> CalkowitaZPliku(std::string_view tekst, const std::string& miejsce) {
    try {
        return TekstNaCalkowita(tekst);
    } catch (const TBladKonwersji&) {
        if (MaPostacCalkowitej(tekst)) return std::nullopt;
        if (BezOdstepow(tekst).empty()) {
            throw TBladDanych(miejsce + "an empty text is not an integer.");
        }
        throw TBladDanych(miejsce + Cytat(tekst) + " is not an integer.");
    }
}

}  // namespace

std::string OpisPola(const char* nazwa, int32_t nr_preta) {
    std::string opis = std::string("the field '") + nazwa + "'";
    if (nr_preta > 0) opis += " of bar " + std::to_string(nr_preta);
    return opis;
}

void SprawdzLiczbePretowDoZapisu(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    if (dane.liczba_pretow < 0 || dane.liczba_pretow > max_pretow_w_pliku) {
        throw TBladDanych("Cannot save file '" + nazwa_pliku + "': the number of bars " +
                          std::to_string(dane.liczba_pretow) + " is outside 0 to " +
                          std::to_string(max_pretow_w_pliku) + ".");
    }
}

int32_t SprawdzonyRodzaj(std::string_view tekst, const std::string& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce);
    if (!wartosc) {
        throw TBladDanych(miejsce + "the shape kind " + Liczba(tekst) + " is out of range.");
    }
    return *wartosc;
}

int32_t SprawdzonaLiczbaPretow(std::string_view tekst, const std::string& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce);
    if (!wartosc || *wartosc < najmniejsza_liczba_pretow || *wartosc > najwieksza_liczba_pretow) {
        throw TBladDanych(miejsce + "the number of bars " + Liczba(tekst) + " is outside " +
                          std::to_string(najmniejsza_liczba_pretow) + " to " +
                          std::to_string(najwieksza_liczba_pretow) + ".");
    }
    return *wartosc;
}

int32_t OgraniczonaLiczbaPretow(int32_t wartosc) {
    return std::clamp(wartosc, int32_t{0}, max_pretow_w_pliku);
}

void ZaDuzoPretow(int32_t wartosc, const std::string& miejsce) {
    throw TBladDanych(miejsce + "the number of bars " + std::to_string(wartosc) + " is more than " +
                      std::to_string(max_pretow_w_pliku) + ".");
}
