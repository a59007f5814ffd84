/*
 * Draws the wire model of the surface. RozpocznijRysunek clears the canvas, builds the projection
 * from its size and draws the axes; the drawing functions then add sampled meridians and rings
 * through that same projection. Pen colour and width are set on the canvas before each group of
 * lines and stay set afterwards.
 */
#include "view3d/rysunek3d.h"

#include <algorithm>
#include <string>

#include "engine/model.h"
#include "lang/teksty.h"
#include "view3d/kreslenie.h"

namespace {

// The name at the axis end, moved as little as needed to lie wholly inside
// the picture (at its top left corner when the picture is smaller).
void NazwaOsi(Canvas& c, TPiksel koniec, const std::string& nazwa) {
    const TRozmiarTekstu r = c.RozmiarTekstu(nazwa);
    // For example, with a picture 800 wide and a name 60 wide, an end at x 790 is moved to 740 and
    // one at −20 to 0.
    const int x = std::clamp(koniec.x, 0, std::max(0, c.Szerokosc() - r.szerokosc));
    const int y = std::clamp(koniec.y, 0, std::max(0, c.Wysokosc() - r.wysokosc));
    c.Tekst(x, y, nazwa);
}

void RysujOs(Canvas& c, const TRzutowanie& rzut, TPunktRzutu os, int32_t z, TPozycja nazwa,
             TJezyk jezyk) {
    // With z = 5 and a direction whose x is 1, the end lies 5·1·50 = 250 pixels right of the
    // origin.
    const TPiksel koniec = rzut.KoniecOsi(os, z);
    Przesun(c, rzut.Poczatek());
    Linia(c, koniec);
    NazwaOsi(c, koniec, Tekst(nazwa, jezyk));
}

TOsie RysujOsie(Canvas& c, const TRzutowanie& rzut, const TWidok& w, TJezyk jezyk) {
    const TOsie osie = rzut.Osie();
    c.UstawPioro(kolory::czarny, 2);
    c.UstawCzcionke(false);
    RysujOs(c, rzut, osie.osX, w.zi, os_mx_knm, jezyk);
    RysujOs(c, rzut, osie.osY, w.zj, os_my_knm, jezyk);
    RysujOs(c, rzut, osie.osN, w.zk, os_n_kn, jezyk);
    return osie;
}

void RysujPoludnik(Canvas& c, const TRzutowanie& rzut, const TRamka& ramka) {
    const TPunkt* punkty = ramka.punkty.data();
    Przesun(c, rzut.Piksel(punkty[0]));
    // Every one of the meridian's liczba_stanow points is joined, from point 0 upward.
    for (int32_t j = 1; j < liczba_stanow; ++j) Linia(c, rzut.Piksel(punkty[j]));
}

void RysujPierscien(Canvas& c, const TRzutowanie& rzut, const TTabRamka& ramki, int32_t p) {
    Przesun(c, rzut.Piksel(ramki[0]->punkty[p]));
    for (int32_t k = 1; k < liczba_ramek; ++k) Linia(c, rzut.Piksel(ramki[k]->punkty[p]));
    Linia(c, rzut.Piksel(ramki[0]->punkty[p]));
}

}  // namespace

TRzutowanie RozpocznijRysunek(Canvas& c, const TWidok& widok, TJezyk jezyk) {
    WypelnijBialym(c);
    const TRzutowanie rzut(widok, c.Szerokosc(), c.Wysokosc());
    // The axes are drawn before the projection is returned, so every later line lies over them.
    RysujOsie(c, rzut, widok, jezyk);
    return rzut;
}

void CzyscObrazy(Canvas& wykres, Canvas& przekroj) {
    WypelnijBialym(wykres);
    WypelnijBialym(przekroj);
}

TOsie RysujOsie(Canvas& c, const TWidok& widok, TJezyk jezyk) {
    // This projection is built from the same canvas size as RozpocznijRysunek's, so these axes
    // match the surface's.
    return RysujOsie(c, TRzutowanie(widok, c.Szerokosc(), c.Wysokosc()), widok, jezyk);
}

void RysujPowierzchnie(Canvas& c, const TTabRamka& ramki, const TWidok& widok, TJezyk jezyk) {
    const TRzutowanie rzut = RozpocznijRysunek(c, widok, jezyk);
    c.UstawPioro(kolory::niebieski, 1);
    for (int32_t i = 0; i < liczba_ramek; i += krok_poludnikow) RysujPoludnik(c, rzut, *ramki[i]);
    c.UstawPioro(kolory::czerwony, 1);
    for (int32_t p = pierwszy_pierscien; p <= ostatni_pierscien; p += krok_pierscieni) {
        RysujPierscien(c, rzut, ramki, p);
    }
}
