/*
 * Keeps the load-case rows as typed next to a parallel vector of their states, so that index i of
 * wiersze_ and stany_ always names the same row. Every mutator changes both vectors together and
 * bumps wersja_. Rows come in through Dodaj, Zmien, Wklej (clipboard text split into lines and
 * cells) or Importuj (a load file read by TCzytnikPrzypadkow), and each is converted at once to a
 * case or a reason. Licz later fills in results under one force range, kept in zakres_, and the
 * cell getters and both exports read texts, states and results back.
 */
#include "cuts/tabela_przypadkow.h"

#include <algorithm>

#include "common/cytat.h"
#include "common/liczby.h"
#include "lang/teksty.h"

namespace {

// Trims only spaces and tabs, so a trailing '\r' survives here; Wklej strips it from the line
// before calling this.
std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

// Always gives one more part than there are separators: an empty text gives one empty part,
// "a\t\tb" gives "a", "", "b", and a trailing separator gives an empty last part.
std::vector<std::string_view> Podziel(std::string_view tekst, char separator) {
    std::vector<std::string_view> czesci;
    for (;;) {
        const size_t p = tekst.find(separator);
        czesci.push_back(tekst.substr(0, p));
        if (p == std::string_view::npos) return czesci;
        tekst.remove_prefix(p + 1);
    }
}

// "N;MEdx;MEdy[;name]": the name is the rest of the line, as in a load file.
std::vector<std::string_view> PolaWierszaPliku(std::string_view linia) {
    std::vector<std::string_view> pola;
    // Splits at no more than three ';', so the fourth field keeps any further ';' as part of the
    // name: "1;2;3;a;b" gives "1", "2", "3", "a;b". With fewer than three ';' it returns early
    // with fewer fields, e.g. "1;2" gives 2.
    for (int i = 0; i < 3; ++i) {
        const size_t p = linia.find(';');
        pola.push_back(linia.substr(0, p));
        if (p == std::string_view::npos) return pola;
        linia.remove_prefix(p + 1);
    }
    pola.push_back(BezOdstepow(linia));
    return pola;
}

// A pasted line as a row: its texts, and why it is not one when it has
// neither 3 nor 4 cells.
struct TWklejonyWiersz {
    TWierszPrzypadku w;
    std::optional<TKomunikat> blad;
};

TWklejonyWiersz WierszWklejony(std::string_view linia) {
    // A single TAB anywhere in the line switches the whole line to cell splitting, so a load-file
    // line with a tab in its name is read as cells.
    const bool tabulatory = linia.find('\t') != std::string_view::npos;
    std::vector<std::string_view> k;
    if (tabulatory) {
        k = Podziel(linia, '\t');
    } else {
        // A load-file line keeps its name last; cells put it first.
        k = PolaWierszaPliku(linia);
        // Moves the name from last to first: N, MEdx, MEdy, name becomes name, N, MEdx, MEdy, the
        // order the four-cell branch below reads.
        if (k.size() == 4) std::rotate(k.begin(), k.begin() + 3, k.end());
    }
    TWklejonyWiersz r;
    // A missing index gives an empty text, so a line with one or two cells still fills every field
    // of the row.
    const auto tekst = [&](size_t i) { return i < k.size() ? std::string(k[i]) : std::string(); };
    // Three cells are a complete row without a name, and they carry no error.
    if (k.size() == 3) {
        r.w = {"", tekst(0), tekst(1), tekst(2)};
        return r;
    }
    // With more than four cells the first four are kept. With fewer than three, the cells fill N
    // first. Both cases then get the count error below, e.g. five TAB cells give a row from the
    // first four and the count "5".
    if (k.size() >= 4) {
        r.w = {tekst(0), tekst(1), tekst(2), tekst(3)};
    } else {
        r.w = {"", tekst(0), tekst(1), tekst(2)};
    }
    if (k.size() != 4) {
        r.blad = Komunikat(wklejony_wiersz_komorki, {Cytat(linia), std::to_string(k.size())});
    }
    return r;
}

// True only when none of the three cells converts. The first cell that does convert ends the loop
// with false. An out-of-range value also throws TBlad, so it counts as "not a number" here.
bool ZadnaLiczba(const TWierszPrzypadku& w) {
    for (const auto& [kolumna, tekst] :
         {std::pair{"N", &w.N}, {"MEdx", &w.MEdx}, {"MEdy", &w.MEdy}}) {
        try {
            WartoscKomorki(kolumna, *tekst);
            return false;
        } catch (const TBlad&) {
        }
    }
    return true;
}

// A CSV field: quoted, its quotes doubled, when it holds ';', '"' or a line
// break.
std::string PoleCSV(std::string_view tekst) {
    // Text without ';', '"', CR or LF is written unchanged. Otherwise every '"' is doubled and the
    // whole field quoted: a"b becomes "a""b".
    if (tekst.find_first_of(";\"\r\n") == std::string_view::npos) return std::string(tekst);
    std::string p = "\"";
    for (char z : tekst) {
        if (z == '"') p += '"';
        p += z;
    }
    return p + '"';
}

// A number cell for the CSV: the file's form when the row converts, so that a
// spreadsheet of the decimal comma reads it; as typed otherwise.
std::string LiczbaCSV(const std::string& tekst, bool przypadek) {
    // Only a row whose three cells all converted has its numbers rewritten into the file's form;
    // when PostacPlikowa still gives nothing, the typed text is kept.
    if (przypadek) {
        if (const std::optional<std::string> p = PostacPlikowa(tekst)) return *p;
    }
    return tekst;
}

}  // namespace

double WartoscKomorki(std::string_view kolumna, std::string_view tekst) {
    // Built before any conversion because the failure of PostacPlikowa and of the converter both
    // report it; it quotes the trimmed text.
    const TKomunikat nie_liczba =
        Komunikat(komorka_nie_liczba, {std::string(kolumna), Cytat(BezOdstepow(tekst))});
    const std::optional<std::string> postac = PostacPlikowa(tekst);
    if (!postac) throw TBlad(nie_liczba);
    // Read as long double so that the range check below sees the value before it is narrowed to
    // double.
    long double wartosc = 0;
    try {
        wartosc = TekstNaRzeczywista(*postac);
    } catch (const TBladKonwersji&) {
        throw TBlad(nie_liczba);
    }
    if (!WZakresiePola(wartosc)) throw TBlad(PozaZakresemPola(kolumna, Cytat(BezOdstepow(tekst))));
    return static_cast<double>(wartosc);
}

TStanWiersza StanWiersza(const TWierszPrzypadku& w) {
    TStanWiersza s;
    try {
        // Converted in the order N, MEdx, MEdy: the first cell that throws leaves przypadek empty
        // and sets blad to that cell's reason.
        s.przypadek = TPrzypadekObciazenia{WartoscKomorki("N", w.N), WartoscKomorki("MEdx", w.MEdx),
                                           WartoscKomorki("MEdy", w.MEdy), 0};
    } catch (const TBlad& e) {
        s.blad = e.Komunikat();
    }
    return s;
}

std::string TekstMRd(const TWynikPrzypadku& w) {
    return w.wynik.MRd ? FormatujStale(*w.wynik.MRd, 0, 2) : "-";
}

std::string TekstEta(const TWynikPrzypadku& w) {
    return w.wynik.eta ? FormatujStale(*w.wynik.eta, 0, 2) : "-";
}

TKomunikat TekstWerdyktu(const TWynikPrzypadku& w, TZakresSil zakres) {
    // A force outside the range decides the verdict before the inside/outside flag is looked at.
    if (!w.sila_w_zakresie)
        return Komunikat(werdykt_sila_poza_zakresem, {GraniceSilyCiecia(zakres)});
    return Komunikat(w.wynik.wewnatrz ? punkt_wewnatrz : punkt_poza);
}

// The one place both vectors grow, which keeps them the same length; callers bump wersja_
// themselves.
void TTabelaPrzypadkow::Dopisz(TWierszPrzypadku w, TStanWiersza s) {
    wiersze_.push_back(std::move(w));
    stany_.push_back(std::move(s));
}

void TTabelaPrzypadkow::Dodaj(TWierszPrzypadku w) {
    TStanWiersza s = StanWiersza(w);
    Dopisz(std::move(w), std::move(s));
    ++wersja_;
}

void TTabelaPrzypadkow::Zmien(size_t i, TWierszPrzypadku w) {
    // at(i) throws std::out_of_range before anything changes, and the new state carries no result,
    // so the old result is dropped.
    stany_.at(i) = StanWiersza(w);
    wiersze_[i] = std::move(w);
    ++wersja_;
}

void TTabelaPrzypadkow::Usun(size_t od, size_t liczba) {
    // Both bounds are clamped. With 5 rows, Usun(3, 10) gives od 3 and ile min(10, 2) = 2, so rows
    // 3 and 4 go. An od past the end erases nothing but still bumps wersja_.
    od = std::min(od, wiersze_.size());
    const size_t ile = std::min(liczba, wiersze_.size() - od);
    const auto o = static_cast<std::ptrdiff_t>(od), k = static_cast<std::ptrdiff_t>(od + ile);
    wiersze_.erase(wiersze_.begin() + o, wiersze_.begin() + k);
    stany_.erase(stany_.begin() + o, stany_.begin() + k);
    ++wersja_;
}

void TTabelaPrzypadkow::Wyczysc() {
    wiersze_.clear();
    stany_.clear();
    // No row keeps a result, so no force range stays with them.
    zakres_.reset();
    ++wersja_;
}

size_t TTabelaPrzypadkow::Wklej(std::string_view schowek) {
    size_t dopisane = 0;
    bool pierwsza = true;
    // A clipboard ending in '\n' gives a last empty part, which the blank check skips.
    for (std::string_view linia : Podziel(schowek, '\n')) {
        if (!linia.empty() && linia.back() == '\r') linia.remove_suffix(1);
        const std::string_view tresc = BezOdstepow(linia);
        if (tresc.empty()) continue;
        // A load file's comment, as its reader skips it.
        if (tresc.front() == '#' && linia.find('\t') == std::string_view::npos) continue;
        TWklejonyWiersz r = WierszWklejony(linia);
        // Only the first line that is neither blank nor a comment can be the header, and only when
        // its cell count was right. For example, "Nazwa\tN\tMEdx\tMEdy" has four cells with no
        // number in them and is skipped.
        const bool naglowek = pierwsza && !r.blad && ZadnaLiczba(r.w);
        pierwsza = false;
        if (naglowek) continue;
        TStanWiersza s;
        // A wrong cell count is the row's reason, and its texts are not converted.
        if (r.blad) {
            s.blad = std::move(r.blad);
        } else {
            s = StanWiersza(r.w);
        }
        Dopisz(std::move(r.w), std::move(s));
        ++dopisane;
    }
    // Bumped even when nothing was appended.
    ++wersja_;
    return dopisane;
}

// The rows are built in locals and assigned only after the reader finishes, so an exception from
// the reader leaves the table as it was.
void TTabelaPrzypadkow::Importuj(std::string_view tekst_pliku, const std::string& nazwa_pliku) {
    std::vector<TWierszPrzypadku> wiersze;
    std::vector<TStanWiersza> stany;
    TCzytnikPrzypadkow czytnik(tekst_pliku, nazwa_pliku);
    TWierszPlikuObciazen w;
    while (czytnik.Nastepny(w)) {
        wiersze.push_back(
            {std::string(w.nazwa), std::string(w.N), std::string(w.MEdx), std::string(w.MEdy)});
        // A new row has no result; zakres_ is reset below for the same reason.
        stany.push_back({w.przypadek, w.blad, std::nullopt});
    }
    wiersze_ = std::move(wiersze);
    stany_ = std::move(stany);
    zakres_.reset();
    ++wersja_;
}

std::string TTabelaPrzypadkow::Eksportuj(size_t* pominiete) const {
    std::vector<TWierszPrzypadku> dobre;
    for (size_t i = 0; i < wiersze_.size(); ++i) {
        if (stany_[i].przypadek) dobre.push_back(wiersze_[i]);
    }
    // Skipped rows are counted as all rows minus the rows kept.
    if (pominiete) *pominiete = wiersze_.size() - dobre.size();
    return ZapiszPrzypadki(dobre);
}

std::string TTabelaPrzypadkow::EksportujCSV(TJezyk jezyk) const {
    // The UTF-8 byte order mark.
    std::string csv = "\xEF\xBB\xBF";
    const TPozycja naglowki[] = {naglowek_przypadku_nazwa,  naglowek_przypadku_N,
                                 naglowek_przypadku_MEdx,   naglowek_przypadku_MEdy,
                                 naglowek_przypadku_MRd,    naglowek_przypadku_eta,
                                 naglowek_przypadku_werdykt};
    for (const TPozycja p : naglowki) {
        if (p != naglowki[0]) csv += ';';
        csv += PoleCSV(Tekst(p, jezyk));
    }
    csv += '\n';
    for (size_t i = 0; i < wiersze_.size(); ++i) {
        const TWierszPrzypadku& w = wiersze_[i];
        const bool dobry = stany_[i].przypadek.has_value();
        const std::string pola[] = {PoleCSV(w.nazwa),
                                    PoleCSV(LiczbaCSV(w.N, dobry)),
                                    PoleCSV(LiczbaCSV(w.MEdx, dobry)),
                                    PoleCSV(LiczbaCSV(w.MEdy, dobry)),
                                    MRd(i),
                                    Eta(i),
                                    PoleCSV(Werdykt(i).Tekst(jezyk))};
        for (const std::string& p : pola) {
            // Compares addresses, not texts, so equal fields still get their separator.
            if (&p != &pola[0]) csv += ';';
            csv += p;
        }
        csv += '\n';
    }
    return csv;
}

void TTabelaPrzypadkow::UsunWyniki() {
    for (TStanWiersza& s : stany_) s.wynik.reset();
    zakres_.reset();
    ++wersja_;
}

void TTabelaPrzypadkow::Licz(const TTabRamka& ramki, TZakresSil zakres, size_t od, size_t do_) {
    // Results of a different Nmin or Nmax are all dropped. With the same range, existing results
    // stay and only missing ones are computed, so consecutive chunks continue one run.
    if (zakres_ && (zakres_->Nmin != zakres.Nmin || zakres_->Nmax != zakres.Nmax)) {
        for (TStanWiersza& s : stany_) s.wynik.reset();
    }
    zakres_ = zakres;
    // Only do_ is clamped: with 100 rows, Licz(…, 40, 1000) checks rows 40 … 99, and an od at or
    // past do_ checks none.
    do_ = std::min(do_, stany_.size());
    for (size_t i = od; i < do_; ++i) {
        TStanWiersza& s = stany_[i];
        if (s.przypadek && !s.wynik) s.wynik = SprawdzPrzypadek(ramki, zakres, *s.przypadek);
    }
}

bool TTabelaPrzypadkow::Policzone() const {
    // A row that does not convert counts as done, so an empty table or one with only bad rows is
    // computed.
    return std::all_of(stany_.begin(), stany_.end(),
                       [](const TStanWiersza& s) { return !s.przypadek || s.wynik; });
}

int32_t TTabelaPrzypadkow::Decydujacy() const {
    std::vector<TWynikPrzypadku> wyniki;
    std::vector<int32_t> wiersze;
    for (size_t i = 0; i < stany_.size(); ++i) {
        if (!stany_[i].przypadek || !stany_[i].wynik) continue;
        wyniki.push_back(*stany_[i].wynik);
        wiersze.push_back(static_cast<int32_t>(i));
    }
    // The returned index points into wyniki, and wiersze maps it back to the table: with rows 0
    // and 2 computed, d = 1 gives row 2.
    const int32_t d = PrzypadekDecydujacy(wyniki);
    return d < 0 ? -1 : wiersze[static_cast<size_t>(d)];
}

std::string TTabelaPrzypadkow::MRd(size_t i) const {
    const TStanWiersza& s = stany_.at(i);
    return s.wynik ? TekstMRd(*s.wynik) : "-";
}

std::string TTabelaPrzypadkow::Eta(size_t i) const {
    const TStanWiersza& s = stany_.at(i);
    return s.wynik ? TekstEta(*s.wynik) : "-";
}

TKomunikat TTabelaPrzypadkow::Werdykt(size_t i) const {
    const TStanWiersza& s = stany_.at(i);
    // The reason wins. A result is shown only with a known range; otherwise the verdict is the
    // empty TKomunikat.
    if (s.blad) return *s.blad;
    if (s.wynik && zakres_) return TekstWerdyktu(*s.wynik, *zakres_);
    return {};
}
