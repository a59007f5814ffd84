/*
 * Draws the whole report. It gathers the content blocks, plans the pages from the blocks' plans
 * alone, then draws each page's fragments in order, with "k/n" at the foot.
 */
#include "raport/raport.h"

#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"

namespace {

TBloki Tresc(const TDaneRaportu& d) {
    TBloki bloki;
    DodajTytul(d, bloki);
    DodajPrzekroj(d, bloki);
    DodajMaterialy(d, bloki);
    DodajNosnosc(d, bloki);
    DodajPrzypadki(d, bloki);
    return bloki;
}

void RysujNumer(Canvas& c, size_t k, size_t n) {
    c.UstawCzcionke(false);
    const std::string numer = NumerStrony(k, n);
    Pisz(c, (szerokosc_strony - c.RozmiarTekstu(numer).szerokosc) / 2, uklad::stopka, numer);
}

}  // namespace

void RysujRaport(const TDaneRaportu& dane, TStrony& strony) {
    // Checked before any page is made, so this throw leaves nothing drawn.
    if (!dane.ramki || !dane.poziomy || dane.ramki->size() != liczba_ramek)
        throw TBlad(Komunikat(raport_bez_powierzchni));
    const TBloki bloki = Tresc(dane);
    std::vector<TBlokPlanu> plan_blokow;
    for (const TBlokRaportu& b : bloki) plan_blokow.push_back(b.plan);
    // Planning every page first gives the final n for every footer.
    const std::vector<TStronaPlanu> plan = RozlozStrony(plan_blokow, uklad::gora, uklad::dol);
    for (size_t s = 0; s < plan.size(); ++s) {
        Canvas& c = strony.NowaStrona();
        for (const TFragment& f : plan[s].fragmenty) {
            // A block split over pages is drawn once for each of its fragments.
            bloki[f.blok].rysuj(strony, c, f);
        }
        RysujNumer(c, s + 1, plan.size());
    }
}
