#pragma once
// The load-case table without its window: the rows as typed, pasted or
// loaded, what each one converts to, and each one's design check against a
// finished computation, which the window shows and writes out.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cuts/sprawdzenie.h"

struct TStanWiersza {
    std::optional<TPrzypadekObciazenia> przypadek;  // all three numbers converted and in range
    std::optional<TKomunikat> blad;                 // else why not
    std::optional<TWynikPrzypadku> wynik;           // absent while not computed
};

// The value of a number cell of the column `kolumna` (N, MEdx, MEdy): the
// decimal comma or point, blanks around it trimmed, then the strict
// converter, within ±najwieksza_wartosc_pola. Throws TBlad naming the column
// and quoting the text.
double WartoscKomorki(std::string_view kolumna, std::string_view tekst);

// What a row typed or pasted converts to: the case, or the reason of its
// first cell that does not convert.
TStanWiersza StanWiersza(const TWierszPrzypadku& w);

// The cells of a result as the table shows them: two decimals with the
// decimal comma, "-" when there is none.
std::string TekstMRd(const TWynikPrzypadku& w);
std::string TekstEta(const TWynikPrzypadku& w);

// "wewnątrz" / "poza"; for a force the cut refuses, "poza" and the forces it
// accepts.
TKomunikat TekstWerdyktu(const TWynikPrzypadku& w, TZakresSil zakres);

class TTabelaPrzypadkow {
  public:
    size_t Liczba() const { return wiersze_.size(); }
    const TWierszPrzypadku& Wiersz(size_t i) const { return wiersze_.at(i); }
    const TStanWiersza& Stan(size_t i) const { return stany_.at(i); }

    void Dodaj(TWierszPrzypadku w);  // at the end
    // Converts the row anew; its result is dropped.
    void Zmien(size_t i, TWierszPrzypadku w);
    // Rows od … od + liczba − 1, as many of them as there are.
    void Usun(size_t od, size_t liczba);
    void Wyczysc();

    // Appends the rows of a block pasted from a spreadsheet or a text: lines
    // split on LF (CRLF too), cells on TAB; 4 cells are name, N, MEdx, MEdy,
    // 3 cells N, MEdx, MEdy; a line without a TAB but with ';' is read as a
    // load-file line (a '#' line is its comment); any other count gives a
    // row marked with the reason. Blank lines are skipped, and so is a first
    // line whose three number cells are none of them a number: the columns'
    // header. Gives how many rows were appended.
    size_t Wklej(std::string_view schowek);

    // Replaces every row by the lines of a load file, one row for each line
    // that is not skipped; a line the file's reader refuses is a row marked
    // with that reason (file and line).
    void Importuj(std::string_view tekst_pliku, const std::string& nazwa_pliku);

    // The load file of the rows that convert (ZapiszPrzypadki); the rows that
    // do not are left out, and their number is put in *pominiete.
    std::string Eksportuj(size_t* pominiete = nullptr) const;

    // The results as CSV for a spreadsheet: a UTF-8 BOM, a header line, then
    // a line per row (name, N, MEdx, MEdy, MRd, MEd/MRd, verdict), ';'
    // between fields and the decimal comma; a row that does not convert
    // shows its texts and the reason.
    std::string EksportujCSV(TJezyk jezyk) const;

    // The results. Every change of a row drops its result.
    void UsunWyniki();
    // Checks the rows od … do_ − 1 that convert and have no result yet, at
    // the meridians and force range of a finished computation; the
    // meridians are only read. Results of another force range are dropped
    // first: they belong to another computation.
    void Licz(const TTabRamka& ramki, TZakresSil zakres, size_t od, size_t do_);
    // Every row that converts has a result.
    bool Policzone() const;
    // The governing row, as PrzypadekDecydujacy picks it among the computed
    // rows; -1 for none.
    int32_t Decydujacy() const;
    // Grows with every change of the rows and with UsunWyniki: a run in
    // chunks started at another version is to start again.
    uint64_t Wersja() const { return wersja_; }

    // The cells of row i as the table shows them: MRd and MEd/MRd ("-"
    // before the check), and the verdict, which for a row that does not
    // convert is the reason and before the check is empty.
    std::string MRd(size_t i) const;
    std::string Eta(size_t i) const;
    TKomunikat Werdykt(size_t i) const;

  private:
    void Dopisz(TWierszPrzypadku w, TStanWiersza s);

    std::vector<TWierszPrzypadku> wiersze_;
    std::vector<TStanWiersza> stany_;
    std::optional<TZakresSil> zakres_;  // of the results there are
    uint64_t wersja_ = 0;
};
