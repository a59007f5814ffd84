// The text form: one field per line, CR LF after every line, Windows-1250.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "input/kodowanie_1250.h"
#include "input/plik_tekstowy.h"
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
    const auto blad = [&](TPozycja co, const std::string& znak = {}) {
        return TBladDanych(
            Zdanie(ZapisPliku(nazwa_pliku), Komunikat(co, {OpisPola(nazwa_pola, nr_preta), znak})));
    };
    if (!JestPoprawnymUtf8(tekst)) throw blad(pole_nie_utf8);
    if (tekst.find_first_of("\r\n") != std::string_view::npos) throw blad(pole_z_koncem_wiersza);
    if (const std::optional<size_t> poz = koder.Dopisz(tekst, bajty)) {
        size_t za_znakiem = *poz;
        const std::string znak = OpisZnaku(CzytajZnakUtf8(tekst, za_znakiem).value_or(0xFFFD));
        throw blad(znak_poza_kodowaniem_1250, znak);
    }
    bajty += koniec_wiersza;
}

// Bytes EF BB BF: what an editor puts in front of UTF-8 text. Read as
// Windows-1250 they would be three letters in front of the kind.
bool ZaczynaSieOdZnacznikaUtf8(std::string_view bajty) {
    return bajty.starts_with("\xEF\xBB\xBF");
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
        for (const TOpisPolaPreta& p : opis_pol_preta) {
            DopiszWiersz(bajty, koder, dane.prety[nr - 1].*p.tekst, p.nazwa, nr, nazwa_pliku);
        }
    }
    return bajty;
}

void WczytajTekstZBajtow(std::string_view bajty, const std::string& nazwa_pliku,
                         TDanePrzekroju& dane) {
    if (ZaczynaSieOdZnacznikaUtf8(bajty)) {
        throw TBladDanych(
            Zdanie(MiejsceWPliku(nazwa_pliku, 1), Komunikat(tekst_ze_znacznikiem_utf8)));
    }
    TDekoder1250 dekoduj(nazwa_pliku);
    TWiersze wiersze(bajty);

    // The kind is the first word of the file wherever it starts; a file with
    // nothing but blanks gives 0.
    int32_t rodzaj = 0;
    if (wiersze.PominZnakiDo32()) {
        const int32_t nr = wiersze.NrWiersza();
        rodzaj = SprawdzonyRodzaj(dekoduj(wiersze.Slowo(32)), MiejsceWPliku(nazwa_pliku, nr));
    }
    wiersze.Wiersz();  // anything after the kind on its line is ignored
    dane.rodzaj_belki = rodzaj;

    for (const TPoleWartosci& p : pola_wartosci) dane.*p.pole = dekoduj(wiersze.Wiersz());

    const TKomunikat miejsce_liczby = MiejsceWPliku(nazwa_pliku, wiersze.NrWiersza());
    const int32_t liczba = SprawdzonaLiczbaPretow(dekoduj(wiersze.Wiersz()), miejsce_liczby);
    dane.liczba_pretow = OgraniczonaLiczbaPretow(liczba);
    for (int32_t nr = 1; nr <= liczba; ++nr) {
        if (nr > max_liczba_pretow) ZaDuzoPretow(liczba, miejsce_liczby);
        for (const TOpisPolaPreta& p : opis_pol_preta) {
            dane.prety[nr - 1].*p.tekst = dekoduj(wiersze.Wiersz());
        }
    }
}
