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

// What an integer field holds, for a message.
const TKomunikat opis_rodzaju{"rodzaj przekroju", "the shape kind"};
const TKomunikat opis_liczby{"liczba prętów", "the number of bars"};

// An integer field. Throws TBladDanych "<miejsce>the number of bars '4a' is
// not an integer." for anything else; nullopt for an integer beyond 32 bits.
std::optional<int32_t> CalkowitaZPliku(std::string_view tekst, const TKomunikat& miejsce,
                                       const TKomunikat& co) {
    try {
        return TekstNaCalkowita(tekst);
    } catch (const TBladKonwersji&) {
        if (MaPostacCalkowitej(tekst)) return std::nullopt;
        if (BezOdstepow(tekst).empty()) {
            throw TBladDanych(Zdanie(miejsce, co.pl + " to pusty tekst, a nie liczba całkowita.",
                                     co.en + " is an empty text, not an integer."));
        }
        throw TBladDanych(Zdanie(miejsce,
                                 co.pl + " " + Cytat(tekst) + " nie jest liczbą całkowitą.",
                                 co.en + " " + Cytat(tekst) + " is not an integer."));
    }
}

}  // namespace

TKomunikat MiejsceWPliku(const std::string& nazwa_pliku, long wiersz, std::string_view element) {
    TKomunikat miejsce{"Plik " + CytatNazwy(nazwa_pliku), "File " + CytatNazwy(nazwa_pliku)};
    if (wiersz > 0) {
        miejsce.pl += ", wiersz " + std::to_string(wiersz);
        miejsce.en += ", line " + std::to_string(wiersz);
    }
    if (!element.empty()) {
        miejsce.pl += ", element " + Cytat(element);
        miejsce.en += ", element " + Cytat(element);
    }
    return Zdanie(miejsce, ": ", ": ");
}

TKomunikat ZapisPliku(const std::string& nazwa_pliku) {
    return {"Nie można zapisać pliku " + CytatNazwy(nazwa_pliku) + ": ",
            "Cannot save file " + CytatNazwy(nazwa_pliku) + ": "};
}

TKomunikat Zdanie(const TKomunikat& poczatek, const std::string& pl, const std::string& en) {
    return {poczatek.pl + pl, poczatek.en + en};
}

TKomunikat OpisPola(const char* nazwa, int32_t nr_preta) {
    TKomunikat opis{std::string("pole '") + nazwa + "'", std::string("the field '") + nazwa + "'"};
    if (nr_preta > 0) {
        opis.pl += " pręta " + std::to_string(nr_preta);
        opis.en += " of bar " + std::to_string(nr_preta);
    }
    return opis;
}

void SprawdzLiczbePretowDoZapisu(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    if (dane.liczba_pretow < 0 || dane.liczba_pretow > max_liczba_pretow) {
        const std::string liczba = std::to_string(dane.liczba_pretow);
        const std::string najwiecej = std::to_string(max_liczba_pretow);
        throw TBladDanych(
            Zdanie(ZapisPliku(nazwa_pliku),
                   "liczba prętów " + liczba + " jest poza zakresem od 0 do " + najwiecej + ".",
                   "the number of bars " + liczba + " is outside 0 to " + najwiecej + "."));
    }
}

int32_t SprawdzonyRodzaj(std::string_view tekst, const TKomunikat& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce, opis_rodzaju);
    if (!wartosc) {
        throw TBladDanych(Zdanie(miejsce,
                                 opis_rodzaju.pl + " " + Liczba(tekst) + " jest poza zakresem.",
                                 opis_rodzaju.en + " " + Liczba(tekst) + " is out of range."));
    }
    return *wartosc;
}

int32_t SprawdzonaLiczbaPretow(std::string_view tekst, const TKomunikat& miejsce) {
    const std::optional<int32_t> wartosc = CalkowitaZPliku(tekst, miejsce, opis_liczby);
    if (!wartosc || *wartosc < najmniejsza_liczba_pretow || *wartosc > najwieksza_liczba_pretow) {
        const std::string od = std::to_string(najmniejsza_liczba_pretow);
        const std::string az_do = std::to_string(najwieksza_liczba_pretow);
        throw TBladDanych(Zdanie(
            miejsce,
            opis_liczby.pl + " " + Liczba(tekst) + " jest poza zakresem od " + od + " do " + az_do +
                ".",
            opis_liczby.en + " " + Liczba(tekst) + " is outside " + od + " to " + az_do + "."));
    }
    return *wartosc;
}

int32_t OgraniczonaLiczbaPretow(int32_t wartosc) {
    return std::clamp(wartosc, int32_t{0}, max_liczba_pretow);
}

void ZaDuzoPretow(int32_t wartosc, const TKomunikat& miejsce) {
    const std::string liczba = std::to_string(wartosc);
    const std::string najwiecej = std::to_string(max_liczba_pretow);
    throw TBladDanych(Zdanie(miejsce,
                             opis_liczby.pl + " " + liczba + " jest większa niż " + najwiecej + ".",
                             opis_liczby.en + " " + liczba + " is more than " + najwiecej + "."));
}
