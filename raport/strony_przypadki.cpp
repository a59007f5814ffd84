// The load cases: their table with the governing row highlighted, a page for
// the governing case and for each case over its resistance, or, without
// cases, the horizontal cut with the design point in their place.

#include <cmath>
#include <utility>

#include "common/cytat.h"
#include "cuts/dopasowanie.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"

namespace {

// Fill behind the governing row; the same colour is passed as the text background so the cells
// don't paint white over it.
constexpr TKolor tlo_decydujacego{255, 236, 179};
constexpr int poziome_px_w = 700, poziome_px_h = 600;
// Height of the cut picture's box on the page; its width is the full uklad::szerokosc.
constexpr int poziome_h = 1500;

// The table's columns: the name and the verdict from their left edge, the
// numbers to their right edge.
struct TKolumna {
    // x is the left edge for left-aligned columns and the right edge for right-aligned ones; w is
    // the cell width.
    int x, w;
    bool do_prawej;
};
// The number columns are wide enough for their bold headings ("MEdx [kNm]").
constexpr TKolumna kolumny[] = {
    {uklad::lewy, 260, false},
    {uklad::lewy + 470, 190, true},
    {uklad::lewy + 720, 240, true},
    {uklad::lewy + 970, 240, true},
    {uklad::lewy + 1220, 240, true},
    {uklad::lewy + 1340, 110, true},
    {uklad::lewy + 1370, uklad::szerokosc - 1370, false},
};

// Cell k goes into column k, so a row may have at most as many cells as kolumny has entries
// (seven); Naglowek and Komorki each give exactly seven.
void PiszKomorki(Canvas& c, int y, const std::vector<std::string>& komorki, TKolor tlo) {
    for (size_t k = 0; k < komorki.size(); ++k) {
        const TKolumna& kol = kolumny[k];
        if (kol.do_prawej) {
            PiszDoPrawej(c, kol.x, y, komorki[k], kol.w, tlo);
        } else {
            Pisz(c, kol.x, y, komorki[k], kol.w, tlo);
        }
    }
}

// Headings in column order: name and verdict are translated, the force symbols and units are
// fixed.
std::vector<std::string> Naglowek(TJezyk j) {
    return {Tekst(raport_kolumna_nazwa, j),  "N [kN]", "MEdx [kNm]", "MEdy [kNm]", "MRd [kNm]", "η",
            Tekst(raport_kolumna_werdykt, j)};
}

// A force or moment of the row: the number converted, or the text as typed.
std::string Wartosc(const TStanWiersza& s, double TPrzypadekObciazenia::*pole,
                    const std::string& tekst) {
    // With a parsed case, the field named by the member pointer (e.g. &TPrzypadekObciazenia::N) is
    // formatted; without one, the text as typed is shown through Widoczny.
    return s.przypadek ? Dwa((*s.przypadek).*pole) : Widoczny(tekst);
}

// A case whose force the horizontal cut refuses: outside, without MRd and η.
bool SilaPozaZakresem(const TStanWiersza& s) {
    // A row without a result counts as in range here; only an existing result with sila_w_zakresie
    // false is outside.
    return s.wynik && !s.wynik->sila_w_zakresie;
}

// In the table, where a column is narrow, such a case says so briefly; its
// page gives the range.
std::vector<std::string> Komorki(const TTabelaPrzypadkow& t, size_t i, TJezyk j) {
    // MRd and η are the table's own texts; only the verdict cell is swapped for the short
    // out-of-range text.
    const TWierszPrzypadku& w = t.Wiersz(i);
    const TStanWiersza& s = t.Stan(i);
    return {Widoczny(w.nazwa),
            Wartosc(s, &TPrzypadekObciazenia::N, w.N),
            Wartosc(s, &TPrzypadekObciazenia::MEdx, w.MEdx),
            Wartosc(s, &TPrzypadekObciazenia::MEdy, w.MEdy),
            t.MRd(i),
            t.Eta(i),
            SilaPozaZakresem(s) ? Tekst(raport_werdykt_poza_zakresem, j) : t.Werdykt(i).Tekst(j)};
}

void RysujWierszPrzypadku(Canvas& c, const TTabelaPrzypadkow& t, size_t i, int y, TJezyk j) {
    // Decydujacy is compared as a signed index; a negative value (no governing case, as BlokTabeli
    // checks with dec >= 0) matches no row. The fill spans both margins, one line high, before the
    // text goes over it.
    const bool decydujacy = static_cast<int32_t>(i) == t.Decydujacy();
    if (decydujacy) {
        c.UstawPedzel(tlo_decydujacego);
        c.WypelnijProstokat(uklad::lewy, y, uklad::prawy, y + uklad::linia);
    }
    c.UstawCzcionke(decydujacy);
    PiszKomorki(c, y, Komorki(t, i, j), decydujacy ? tlo_decydujacego : kolory::bialy);
    c.UstawCzcionke(false);
}

// One entry per row, in row order, empty where the row has no result or its result has no η;
// PrzypadkiZeStrona chooses the case pages from these.
std::vector<std::optional<double>> Eta(const TTabelaPrzypadkow& t) {
    std::vector<std::optional<double>> eta;
    for (size_t i = 0; i < t.Liczba(); ++i) {
        const TStanWiersza& s = t.Stan(i);
        eta.push_back(s.wynik ? s.wynik->wynik.eta : std::nullopt);
    }
    return eta;
}

// The closing lines name the governing case or say there is none, plus the count of skipped case
// pages only when it is positive; their line counts are measured now for the planned height.
TBlokRaportu BlokTabeli(const TDaneRaportu& d, const TWyborPrzypadkow& wybor) {
    const TTabelaPrzypadkow& t = *d.przypadki;
    const TJezyk j = d.jezyk;
    std::vector<std::string> zamkniecie;
    const int32_t dec = t.Decydujacy();
    zamkniecie.push_back(
        dec >= 0 ? Komunikat(raport_decydujacy, {NazwaPrzypadku(t, static_cast<size_t>(dec), j)})
                       .Tekst(j)
                 : Tekst(raport_brak_decydujacego, j));
    if (wybor.pominiete > 0)
        zamkniecie.push_back(
            Komunikat(raport_pominiete_strony, {std::to_string(wybor.pominiete)}).Tekst(j));
    std::vector<int> linii;
    int wysokosc = uklad::odstep;
    for (const std::string& a : zamkniecie) {
        linii.push_back(LiniiAkapitu(a));
        wysokosc += linii.back() * uklad::linia;
    }
    TBlokRaportu b;
    // The header's height, a line plus 10, matches the drawing: the headings, a rule 5 under their
    // line, and the first row 10 under it.
    b.plan = {wysokosc, true, uklad::linia + 10, uklad::linia, t.Liczba(), false};
    b.rysuj = [&d, zamkniecie = std::move(zamkniecie), linii = std::move(linii)](
                  TStrony&, Canvas& c, const TFragment& f) {
        // Each fragment draws the headings and rule again, so a table split across pages keeps its
        // header.
        c.UstawCzcionke(true);
        PiszKomorki(c, f.y, Naglowek(d.jezyk), kolory::bialy);
        c.UstawCzcionke(false);
        c.UstawPioro(kolory::czarny, 2);
        c.PrzesunDo(uklad::lewy, f.y + uklad::linia + 5);
        c.LiniaDo(uklad::prawy, f.y + uklad::linia + 5);
        int y = f.y + uklad::linia + 10;
        for (size_t i = f.od; i < f.do_; ++i, y += uklad::linia)
            RysujWierszPrzypadku(c, *d.przypadki, i, y, d.jezyk);
        if (!f.zamkniecie) return;
        // Half a gap separates the last row from the closing lines.
        y += uklad::odstep / 2;
        for (size_t k = 0; k < zamkniecie.size(); ++k)
            y += PiszAkapit(c, uklad::lewy, y, zamkniecie[k], linii[k]);
    };
    return b;
}

// The horizontal cut at N with the design point, drawn into its box; its
// curve, or nothing when the cut refuses the force (said in its place).
std::optional<std::vector<TMomenty>> RysujCieciePoziomeRaportu(const TDaneRaportu& d,
                                                               TStrony& strony, Canvas& strona,
                                                               int y, double N,
                                                               std::optional<TMomenty> punkt) {
    std::vector<TMomenty> krzywa;
    try {
        // KrzywaPrzySile throws TOdmowaSily when the cut refuses N. The refusal is then written as
        // a three-line paragraph in the box's place and nothing is returned, so the caller skips
        // the check.
        krzywa = KrzywaPrzySile(*d.ramki, Zakres(*d.poziomy), N);
    } catch (const TOdmowaSily& e) {
        PiszAkapit(strona, uklad::lewy, y, e.Komunikat().Tekst(d.jezyk), 3);
        return std::nullopt;
    }
    const TSkale skale = Skale(d.widok);
    // The origin is the picture's centre, at 350, 300.
    const int x0 = poziome_px_w / 2, y0 = poziome_px_h / 2;
    TOpisWykresu opis;
    opis.punkt_obliczeniowy = punkt;
    opis.jezyk = d.jezyk;
    // The tick spacing and zoom come from fitting both the curve and the design point; the ticks
    // are narrowed to float for the chart description.
    const TDopasowanie dop =
        DopasujCieciePoziome(krzywa, punkt, x0, y0, poziome_px_w, poziome_px_h, skale);
    opis.dzialki = {static_cast<float>(dop.dzialka_X), static_cast<float>(dop.dzialka_Y)};
    Canvas& c =
        strony.Rysunek(uklad::lewy, y, uklad::szerokosc, poziome_h, poziome_px_w, poziome_px_h);
    RysujCieciePoziome(c, krzywa, x0, y0, skale, opis, dop.powiekszenie);
    return krzywa;
}

// Four lines (title, forces, check, cut heading) plus the cut's box.
constexpr int wysokosc_strony_przypadku = 4 * uklad::linia + poziome_h;

// Each case page starts on a new page. i is captured by value and d by reference.
TBlokRaportu BlokStronyPrzypadku(const TDaneRaportu& d, size_t i) {
    TBlokRaportu b;
    b.plan.wysokosc = wysokosc_strony_przypadku;
    b.plan.od_nowej_strony = true;
    b.rysuj = [&d, i](TStrony& strony, Canvas& c, const TFragment& f) {
        const TTabelaPrzypadkow& t = *d.przypadki;
        const TJezyk j = d.jezyk;
        const bool dec = static_cast<int32_t>(i) == t.Decydujacy();
        c.UstawCzcionke(true);
        Pisz(c, uklad::lewy, f.y,
             Komunikat(dec ? raport_strona_decydujacego : raport_strona_przypadku,
                       {NazwaPrzypadku(t, i, j)})
                 .Tekst(j));
        c.UstawCzcionke(false);
        // Row i must have a parsed case, since przypadek is dereferenced here without a check.
        const TPrzypadekObciazenia& p = *t.Stan(i).przypadek;
        Pisz(c, uklad::lewy, f.y + uklad::linia,
             Komunikat(raport_sily_przypadku, {Dwa(p.N), Dwa(p.MEdx), Dwa(p.MEdy)}).Tekst(j));
        // MEd is the resultant of the two moments: hypot(30, 40) gives 50.
        const std::string MEd = Dwa(std::hypot(p.MEdx, p.MEdy));
        int y = f.y + 2 * uklad::linia;
        if (SilaPozaZakresem(t.Stan(i))) {
            // No MRd nor η to state: why, and the forces the cut takes, on a line of its own.
            Pisz(c, uklad::lewy, y, Komunikat(raport_sprawdzenie_bez_MRd, {MEd}).Tekst(j));
            y += uklad::linia;
            Pisz(c, uklad::lewy, y, t.Werdykt(i).Tekst(j));
        } else {
            // In range, one line holds MEd, MRd, η and the verdict, so the cut heading lands on
            // the fourth line and the picture right below it.
            Pisz(c, uklad::lewy, y,
                 Komunikat(raport_sprawdzenie, {MEd, t.MRd(i), t.Eta(i), t.Werdykt(i)}).Tekst(j));
        }
        y += uklad::linia;
        Pisz(c, uklad::lewy, y, Komunikat(raport_cieciepoziome, {Dwa(p.N)}).Tekst(j));
        // The design point is the case's two moments as float; the returned curve is not used
        // here, since the check text comes from the table.
        RysujCieciePoziomeRaportu(d, strony, c, y + uklad::linia, p.N,
                                  TMomenty{static_cast<float>(p.MEdx), static_cast<float>(p.MEdy)});
    };
    return b;
}

// Without load cases: the cut at N_ciecia, with the design point and its check.
TBlokRaportu BlokBezPrzypadkow(const TDaneRaportu& d) {
    // Without N_ciecia there is nothing to draw: the heading (bold) and a line saying so, starting
    // on a new page.
    if (!d.N_ciecia)
        return BlokAkapitow({Tekst(raport_przypadki, d.jezyk), Tekst(raport_bez_ciecia, d.jezyk)},
                            true, true);
    TBlokRaportu b;
    b.plan.wysokosc = 4 * uklad::linia + poziome_h;
    b.plan.od_nowej_strony = true;
    b.rysuj = [&d](TStrony& strony, Canvas& c, const TFragment& f) {
        const TJezyk j = d.jezyk;
        c.UstawCzcionke(true);
        Pisz(c, uklad::lewy, f.y, Tekst(raport_przypadki, j));
        c.UstawCzcionke(false);
        Pisz(c, uklad::lewy, f.y + uklad::linia, Tekst(raport_brak_przypadkow, j));
        Pisz(c, uklad::lewy, f.y + 2 * uklad::linia,
             Komunikat(raport_cieciepoziome, {Dwa(*d.N_ciecia)}).Tekst(j));
        std::optional<TMomenty> punkt;
        // The design point exists only when both moments were given.
        if (d.MEdx && d.MEdy)
            punkt = TMomenty{static_cast<float>(*d.MEdx), static_cast<float>(*d.MEdy)};
        const auto krzywa =
            RysujCieciePoziomeRaportu(d, strony, c, f.y + 4 * uklad::linia, *d.N_ciecia, punkt);
        // The check is written only when the cut was drawn and there is a point. It goes on the
        // third line, between the cut heading and the picture. The result is built with its force
        // marked in range, since the cut accepted N, so the table's text helpers can be reused.
        if (!krzywa || !punkt) return;
        TWynikPrzypadku w;
        w.przypadek = {*d.N_ciecia, *d.MEdx, *d.MEdy, 0};
        w.sila_w_zakresie = true;
        w.wynik = SprawdzPunkt(*krzywa, *d.MEdx, *d.MEdy);
        Pisz(c, uklad::lewy, f.y + 3 * uklad::linia,
             Komunikat(raport_sprawdzenie, {Dwa(std::hypot(*d.MEdx, *d.MEdy)), TekstMRd(w),
                                            TekstEta(w), TekstWerdyktu(w, Zakres(*d.poziomy))})
                 .Tekst(j));
    };
    return b;
}

}  // namespace

// The number is 1-based. A row with no name gets the number alone; otherwise its shown name and
// the number.
std::string NazwaPrzypadku(const TTabelaPrzypadkow& t, size_t i, TJezyk jezyk) {
    const std::string nr = std::to_string(i + 1);
    const std::string& nazwa = t.Wiersz(i).nazwa;
    return (nazwa.empty() ? Komunikat(przypadek_wiersz, {nr})
                          : Komunikat(przypadek_nazwa_wiersz, {Widoczny(nazwa), nr}))
        .Tekst(jezyk);
}

// A null table gives no markers. Otherwise each row with both a parsed case and a result gets one,
// carrying its forces as float, whether it lies inside, and whether it is the governing case.
std::vector<TZnacznikPrzypadku> ZnacznikiPrzypadkow(const TTabelaPrzypadkow* t) {
    std::vector<TZnacznikPrzypadku> z;
    if (!t) return z;
    const int32_t decydujacy = t->Decydujacy();
    for (size_t i = 0; i < t->Liczba(); ++i) {
        const TStanWiersza& s = t->Stan(i);
        if (!s.przypadek || !s.wynik) continue;
        z.push_back({static_cast<float>(s.przypadek->N), static_cast<float>(s.przypadek->MEdx),
                     static_cast<float>(s.przypadek->MEdy), s.wynik->wynik.wewnatrz,
                     static_cast<int32_t>(i) == decydujacy});
    }
    return z;
}

// With no table, or an empty one, only the no-cases block is added. Otherwise come the heading,
// the table and a page for each case PrzypadkiZeStrona picks from the η values and the governing
// index. The choice is made first because the table states how many pages were skipped.
void DodajPrzypadki(const TDaneRaportu& d, TBloki& bloki) {
    if (!d.przypadki || d.przypadki->Liczba() == 0) {
        bloki.push_back(BlokBezPrzypadkow(d));
        return;
    }
    const TWyborPrzypadkow wybor = PrzypadkiZeStrona(Eta(*d.przypadki), d.przypadki->Decydujacy());
    bloki.push_back(BlokAkapitow({Tekst(raport_przypadki, d.jezyk)}, true, true));
    bloki.push_back(BlokTabeli(d, wybor));
    for (size_t i : wybor.przypadki) bloki.push_back(BlokStronyPrzypadku(d, i));
}
