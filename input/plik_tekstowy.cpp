// The text form: one field per line, CR LF after every line, Windows-1250.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "input/kodowanie_1250.h"
#include "input/pliki_danych.h"
#include "input/pola_danych.h"
#include "input/utf8.h"

namespace {

constexpr char koniec_wiersza[] = "\r\n";

// Blanks, tabs, line breaks and every other control character.
bool JestZnakiemDo32(char znak) {
    return static_cast<uint8_t>(znak) <= 32;
}

// The lines of a text file as its reader sees them: a line ends at LF, every
// CR is dropped, and past the end of the file a line reads empty.
class TWiersze {
  public:
    explicit TWiersze(std::string_view bajty) : bajty_(bajty) {}

    // The number of the line being read, counted from 1.
    int32_t NrWiersza() const { return nr_; }

    // Skips every character with a code of 32 or less; false at the end of the file.
    bool PominZnakiDo32() {
        while (poz_ < bajty_.size() && JestZnakiemDo32(bajty_[poz_])) {
            if (bajty_[poz_] == '\n') ++nr_;
            ++poz_;
        }
        return poz_ < bajty_.size();
    }

    // The next characters up to one with a code of 32 or less, at most `najwiecej`.
    std::string_view Slowo(size_t najwiecej) {
        const size_t poczatek = poz_;
        while (poz_ < bajty_.size() && poz_ - poczatek < najwiecej &&
               !JestZnakiemDo32(bajty_[poz_])) {
            ++poz_;
        }
        return bajty_.substr(poczatek, poz_ - poczatek);
    }

    // The rest of the current line; the next line becomes current.
    std::string Wiersz() {
        const size_t lf = std::min(bajty_.find('\n', poz_), bajty_.size());
        std::string wiersz(bajty_.substr(poz_, lf - poz_));
        std::erase(wiersz, '\r');
        poz_ = std::min(lf + 1, bajty_.size());
        ++nr_;
        return wiersz;
    }

  private:
    std::string_view bajty_;
    size_t poz_ = 0;
    int32_t nr_ = 1;
};

// A field text as one line: it must not break the line structure and every
// character must exist in the code page, or the file would not read back the
// same.
void DopiszWiersz(std::string& bajty, TKoder1250& koder, std::string_view tekst,
                  const char* nazwa_pola, int32_t nr_preta, const std::string& nazwa_pliku) {
    const auto blad = [&](const std::string& co) {
        return TBladDanych("Cannot save file '" + nazwa_pliku +
                           "': " + OpisPola(nazwa_pola, nr_preta) + " " + co + ".");
    };
    if (!JestPoprawnymUtf8(tekst)) throw blad("holds text that is not valid UTF-8");
    if (tekst.find_first_of("\r\n") != std::string_view::npos) {
        throw blad("holds a line break, which the text form cannot store");
    }
    if (const std::optional<size_t> poz = koder.Dopisz(tekst, bajty)) {
        size_t za_znakiem = *poz;
        const char32_t znak = CzytajZnakUtf8(tekst, za_znakiem).value_or(0xFFFD);
        throw blad("holds the character " + OpisZnaku(znak) +
                   ", which the text form cannot store; the XML form can");
    }
    bajty += koniec_wiersza;
}

}  // namespace

std::string BajtyTekstu(const TDanePrzekroju& dane, const std::string& nazwa_pliku) {
    SprawdzLiczbePretowDoZapisu(dane, nazwa_pliku);
    TKoder1250 koder(nazwa_pliku);
    std::string bajty = std::to_string(dane.rodzaj_belki) + koniec_wiersza;
    for (const TPoleWartosci& p : pola_wartosci) {
        DopiszWiersz(bajty, koder, dane.*p.pole, p.nazwa, 0, nazwa_pliku);
    }
    bajty += std::to_string(dane.liczba_pretow) + koniec_wiersza;
    for (int32_t nr = 1; nr <= dane.liczba_pretow; ++nr) {
        for (const TPolePreta& p : pola_preta) {
            DopiszWiersz(bajty, koder, dane.prety[nr - 1].*p.pole, p.nazwa, nr, nazwa_pliku);
        }
    }
    return bajty;
}

void WczytajTekstZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                         TDanePrzekroju& dane) {
    TDekoder1250 dekoduj(nazwa_pliku);
    TWiersze wiersze(bajty);
    const auto miejsce = [&](int32_t nr) {
        return "File '" + nazwa_pliku + "', line " + std::to_string(nr) + ": ";
    };

    // The kind is the first word of the file wherever it starts; a file with
    // nothing but blanks gives 0.
    int32_t rodzaj = 0;
    if (wiersze.PominZnakiDo32()) {
        const int32_t nr = wiersze.NrWiersza();
        rodzaj = SprawdzonyRodzaj(dekoduj(wiersze.Slowo(32)), miejsce(nr));
    }
    wiersze.Wiersz();  // anything after the kind on its line is ignored
    dane.rodzaj_belki = rodzaj;

    for (const TPoleWartosci& p : pola_wartosci) dane.*p.pole = dekoduj(wiersze.Wiersz());

    const int32_t nr_liczby = wiersze.NrWiersza();
    const int32_t liczba = SprawdzonaLiczbaPretow(dekoduj(wiersze.Wiersz()), miejsce(nr_liczby));
    dane.liczba_pretow = OgraniczonaLiczbaPretow(liczba);
    for (int32_t nr = 1; nr <= liczba; ++nr) {
        if (nr > max_pretow_w_pliku) ZaDuzoPretow(liczba, miejsce(nr_liczby));
        for (const TPolePreta& p : pola_preta) {
            dane.prety[nr - 1].*p.pole = dekoduj(wiersze.Wiersz());
        }
    }
}
