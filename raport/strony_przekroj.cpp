// The section: its preview with its dimensions, the bars, the mesh and the x axis.

#include <utility>

#include "common/liczby.h"
#include "input/podglad_przekroju.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"

namespace {

// The preview's picture and its box on the page.
constexpr int podglad_px_w = 400, podglad_px_h = 350;
// The page box is twice the picture's pixel size in each direction: 800 × 700 on the page for a
// 400 × 350 picture.
constexpr int podglad_w = 800, podglad_h = 700;
// The bar table's columns: the right edges of the numbers.
constexpr int kolumna_nr = uklad::lewy + 100, kolumna_X = uklad::lewy + 450,
              kolumna_Y = uklad::lewy + 800, kolumna_pole = uklad::lewy + 1150;
// Each number is right-aligned in this width, ending at its column's edge; the edges are 350
// apart, so a width of 330 leaves 20 between neighbouring cells.
constexpr int szerokosc_kolumny = 330;

// Gives the dimensions printed beside the preview, in order. A T section adds t1 and bs to h and
// bd1, and a double-T also adds bd2 and t2. Any other kind, including an unknown value, gets only
// h and bd1.
std::vector<std::pair<const char*, float>> Wymiary(const TModelRaportu& m) {
    switch (m.rodzaj) {
        case teownik:
            return {{"h", m.h}, {"bd1", m.bd1}, {"t1", m.t1}, {"bs", m.bs}};
        case dwuteownik:
            return {{"h", m.h},   {"bd1", m.bd1}, {"t1", m.t1},
                    {"bs", m.bs}, {"bd2", m.bd2}, {"t2", m.t2}};
        default:
            return {{"h", m.h}, {"bd1", m.bd1}};
    }
}

// Maps a section kind to the text id of its tab name; as in Wymiary, an unknown kind falls back to
// the rectangle.
int32_t NazwaRodzaju(int32_t rodzaj) {
    switch (rodzaj) {
        case teownik:
            return zakladka_teownik;
        case dwuteownik:
            return zakladka_dwuteownik;
        default:
            return zakladka_prostokat;
    }
}

// Draws the section picture in a page box at y. If RysujPrzekroj throws TBlad, the picture is
// replaced in that place by the no-drawing message carrying the error's text, so the report is
// still produced.
void RysujPodglad(const TDaneRaportu& d, TStrony& strony, Canvas& strona, int y) {
    try {
        Canvas& c =
            strony.Rysunek(uklad::lewy, y, podglad_w, podglad_h, podglad_px_w, podglad_px_h);
        RysujPrzekroj(d.dane, c, d.jezyk);
    } catch (const TBlad& e) {
        // The preview reads the texts the way the window does; the report still
        // states the model the engine computed with.
        Pisz(strona, uklad::lewy, y, Komunikat(raport_bez_rysunku, {e.Komunikat()}).Tekst(d.jezyk),
             podglad_w);
    }
}

// Plans a heading line, the preview box and a gap. The lambda holds d by reference, so d must
// outlive the block until it is drawn.
TBlokRaportu BlokPodgladu(const TDaneRaportu& d) {
    TBlokRaportu b;
    b.plan.wysokosc = uklad::linia + podglad_h + uklad::odstep;
    b.rysuj = [&d](TStrony& strony, Canvas& c, const TFragment& f) {
        c.UstawCzcionke(true);
        const std::string rodzaj = Tekst(NazwaRodzaju(d.model.rodzaj), d.jezyk);
        Pisz(c, uklad::lewy, f.y, Komunikat(raport_przekroj, {rodzaj}).Tekst(d.jezyk));
        const int y = f.y + uklad::linia;
        // The dimensions column starts 100 to the right of the preview box and runs to the right
        // margin.
        const int x = uklad::lewy + podglad_w + 100;
        const int w = uklad::prawy - x;
        Pisz(c, x, y, Tekst(raport_wymiary, d.jezyk), w);
        c.UstawCzcionke(false);
        // k starts at 1 so the first dimension sits one line under the dimensions heading written
        // at y.
        int k = 1;
        for (const auto& [nazwa, wartosc] : Wymiary(d.model))
            Pisz(c, x, y + uklad::linia * k++, std::string(nazwa) + " = " + Liczba(wartosc), w);
        // The preview's top is level with the dimensions heading, one line under the section
        // heading.
        RysujPodglad(d, strony, c, y);
    };
    return b;
}

// The heading row is bold; the font is reset so that the bar rows drawn after it are not.
void RysujNaglowekPretow(Canvas& c, int y, TJezyk j) {
    c.UstawCzcionke(true);
    PiszDoPrawej(c, kolumna_nr, y, Tekst(raport_kolumna_nr, j), szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_X, y, "X [m]", szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_Y, y, "Y [m]", szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_pole, y, Tekst(raport_kolumna_pole, j), szerokosc_kolumny);
    c.UstawCzcionke(false);
}

// Row numbers are 1-based. The area is scaled by 10000, so a pole of 0.000314 is passed to Dwa as
// 3.14.
void RysujPret(Canvas& c, int y, size_t i, const TPret& p) {
    PiszDoPrawej(c, kolumna_nr, y, std::to_string(i + 1), szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_X, y, Liczba(p.X), szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_Y, y, Liczba(p.Y), szerokosc_kolumny);
    PiszDoPrawej(c, kolumna_pole, y, Dwa(p.pole * 10000.0L), szerokosc_kolumny);
}

// The lines after the bars: their total and ratio, the mesh, the x axis.
std::vector<std::string> Zamkniecie(const TDaneRaportu& d) {
    const TModelRaportu& m = d.model;
    const TJezyk j = d.jezyk;
    std::vector<std::string> a;
    // With no bars, a single line says so. Otherwise the areas are summed in long double, and the
    // total is stated scaled by 10000, as a percentage of PoleBetonu, and with the concrete area
    // itself. For example, a sum of 0.001256 against Ac 0.12 gives 12.56 and 1.0467.
    if (m.prety.empty()) {
        a.push_back(Tekst(raport_bez_pretow, j));
    } else {
        long double suma = 0;
        for (const TPret& p : m.prety) suma += p.pole;
        const double Ac = PoleBetonu(m);
        a.push_back(Komunikat(raport_suma_pretow, {Dwa(suma * 10000.0L), Dwa(100.0L * suma / Ac),
                                                   FormatujStale(Ac, -1, 4)})
                        .Tekst(j));
    }
    a.push_back(
        Komunikat(raport_siatka, {std::to_string(m.podzX), std::to_string(m.podzY)}).Tekst(j));
    // The axis text depends on srodek_ciezkosci; either way y_sc is printed with FormatujStale(…,
    // -1, 4).
    const char* os = Tekst(m.srodek_ciezkosci ? os_w_srodku_ciezkosci : os_w_polowie_wysokosci, j);
    a.push_back(Komunikat(raport_os_x, {os, FormatujStale(m.y_sc, -1, 4)}).Tekst(j));
    return a;
}

// The closing lines' line counts are measured once, here, so the planned height (gap plus their
// lines) and the drawing agree. The bars are planned as a table, one line per row, with a header
// line only when there are bars.
TBlokRaportu BlokPretow(const TDaneRaportu& d) {
    std::vector<std::string> zamkniecie = Zamkniecie(d);
    int wysokosc = uklad::odstep;
    std::vector<int> linii;
    for (const std::string& a : zamkniecie) {
        linii.push_back(LiniiAkapitu(a));
        wysokosc += linii.back() * uklad::linia;
    }
    TBlokRaportu b;
    b.plan.tabela = true;
    b.plan.wiersze = d.model.prety.size();
    b.plan.naglowek = b.plan.wiersze > 0 ? uklad::linia : 0;
    b.plan.wiersz = uklad::linia;
    b.plan.wysokosc = wysokosc;
    b.rysuj = [&d, zamkniecie = std::move(zamkniecie), linii = std::move(linii)](
                  TStrony&, Canvas& c, const TFragment& f) {
        int y = f.y;
        // Every fragment that has bars draws the header at its top, so a table split across pages
        // repeats it.
        if (!d.model.prety.empty()) {
            RysujNaglowekPretow(c, y, d.jezyk);
            y += uklad::linia;
        }
        // Only rows f.od up to, but not including, f.do_ belong to this fragment. i is the bar's
        // index in the model, so numbering continues across pages.
        for (size_t i = f.od; i < f.do_; ++i, y += uklad::linia)
            RysujPret(c, y, i, d.model.prety[i]);
        // Only the fragment flagged zamkniecie writes the closing lines; PiszAkapit returns the
        // height it used, which moves y down.
        if (!f.zamkniecie) return;
        for (size_t k = 0; k < zamkniecie.size(); ++k)
            y += PiszAkapit(c, uklad::lewy, y, zamkniecie[k], linii[k]);
    };
    return b;
}

}  // namespace

double PoleBetonu(const TModelRaportu& m) {
    const long double h = m.h, bs = m.bs;
    switch (m.rodzaj) {
        case teownik:
            return static_cast<double>(bs * h + (m.bd1 - bs) * m.t1);
        case dwuteownik:
            return static_cast<double>(bs * h + (m.bd1 - bs) * m.t1 + (m.bd2 - bs) * m.t2);
        default:
            return static_cast<double>(static_cast<long double>(m.bd1) * h);
    }
}

// Blocks appear in the order they are pushed, so the preview comes before the bar table.
void DodajPrzekroj(const TDaneRaportu& d, TBloki& bloki) {
    bloki.push_back(BlokPodgladu(d));
    bloki.push_back(BlokPretow(d));
}
