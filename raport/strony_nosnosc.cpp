// The resistance: the force range, the surface in the view's projection, and
// the two vertical cuts 0/180 and 90/270.

#include "cuts/dopasowanie.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"
#include "view3d/przypadki3d.h"
#include "view3d/rysunek3d.h"

namespace {

// The pixel sizes are those the drawings are made for; the page boxes, in units, scale them
// uniformly.
constexpr int powierzchnia_px_w = 900, powierzchnia_px_h = 600;
constexpr int powierzchnia_h = 1150;
constexpr int ciecie_px_w = 450, ciecie_px_h = 420;
// Two cuts 850 wide in the 1750-unit body leave 50 units between them.
constexpr int ciecie_w = 850, ciecie_h = 800;

void RysujPowierzchnieNosnosci(const TDaneRaportu& d, TStrony& strony, int y) {
    // The 900 × 600 picture in a 1750 × 1150 box scales by min(1,944; 1,917) = 1,917, so it is
    // about 1725 wide, centred.
    Canvas& c = strony.Rysunek(uklad::lewy, y, uklad::szerokosc, powierzchnia_h, powierzchnia_px_w,
                               powierzchnia_px_h);
    RysujPowierzchnie(c, *d.ramki, d.widok, d.jezyk);
    const std::vector<TZnacznikPrzypadku> z = ZnacznikiPrzypadkow(d.przypadki);
    // Load-case markers are drawn only when there are any.
    if (!z.empty()) RysujPrzypadki3D(c, z, d.widok);
}

// One vertical cut at its place, or why it cannot be built.
void RysujCieciePionoweRaportu(const TDaneRaportu& d, TStrony& strony, Canvas& strona, int x, int y,
                               int32_t kat1, int32_t kat2) {
    // The title is bold and cut to the cut's width; the body font is set back before the rest.
    strona.UstawCzcionke(true);
    Pisz(strona, x, y,
         Komunikat(raport_cieciepionowe, {std::to_string(kat1), std::to_string(kat2)})
             .Tekst(d.jezyk),
         ciecie_w);
    strona.UstawCzcionke(false);
    y += uklad::linia;
    TCieciePionowe ciecie;
    // If the cut cannot be built, its message takes up to four lines in the cut's place and no
    // drawing canvas is opened.
    try {
        ciecie = LiczCieciePionowe(*d.ramki, *d.poziomy, kat1, kat2, ciecie_px_w, ciecie_px_h);
    } catch (const TBladCiecia& e) {
        PiszAkapit(strona, x, y, e.Komunikat().Tekst(d.jezyk), 4, ciecie_w);
        return;
    }
    const TSkale skale = Skale(d.widok);
    const TOpisPionowego opis{
        PrzypadkiCieciaPionowego(ZnacznikiPrzypadkow(d.przypadki), kat1, kat2), d.jezyk};
    const TDopasowanie dop = DopasujCieciePionowe(ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju,
                                                  ciecie_px_w, ciecie_px_h, skale, opis.przypadki);
    // Asked for after the fitting; it replaces the surface's drawing canvas, which is not used
    // again.
    Canvas& c = strony.Rysunek(x, y, ciecie_w, ciecie_h, ciecie_px_w, ciecie_px_h);
    RysujCieciePionowe(c, ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju, skale,
                       {static_cast<float>(dop.dzialka_X), static_cast<float>(dop.dzialka_Y)},
                       dop.powiekszenie, opis);
}

}  // namespace

void DodajNosnosc(const TDaneRaportu& d, TBloki& bloki) {
    TBlokRaportu b;
    // Starts on a fresh page unless the current one is still empty.
    b.plan.od_nowej_strony = true;
    b.plan.wysokosc = 2 * uklad::linia + powierzchnia_h + uklad::odstep + uklad::linia + ciecie_h;
    // d is captured by reference, so the block must not be drawn after the data is gone;
    // RysujRaport draws within its own call.
    b.rysuj = [&d](TStrony& strony, Canvas& c, const TFragment& f) {
        c.UstawCzcionke(true);
        Pisz(c, uklad::lewy, f.y, Tekst(raport_nosnosc, d.jezyk));
        c.UstawCzcionke(false);
        Pisz(c, uklad::lewy, f.y + uklad::linia,
             Komunikat(raport_zakres_N, {Dwa(d.poziomy->Nmin), Dwa(d.poziomy->Nmax)})
                 .Tekst(d.jezyk));
        int y = f.y + 2 * uklad::linia;
        RysujPowierzchnieNosnosci(d, strony, y);
        y += powierzchnia_h + uklad::odstep;
        RysujCieciePionoweRaportu(d, strony, c, uklad::lewy, y, 0, 180);
        // The second cut ends at the right margin.
        RysujCieciePionoweRaportu(d, strony, c, uklad::prawy - ciecie_w, y, 90, 270);
    };
    bloki.push_back(std::move(b));
}
