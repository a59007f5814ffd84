#include "view3d/rysunek3d.h"

#include "engine/model.h"
#include "view3d/kreslenie.h"

namespace {

void RysujOs(Canvas& c, const TRzutowanie& rzut, TPunktRzutu os, int32_t z, const char* nazwa) {
    const TPiksel koniec = rzut.KoniecOsi(os, z);
    Przesun(c, rzut.Poczatek());
    Linia(c, koniec);
    c.Tekst(koniec.x, koniec.y, nazwa);
}

TOsie RysujOsie(Canvas& c, const TRzutowanie& rzut, const TWidok& w) {
    const TOsie osie = rzut.Osie();
    c.UstawPioro(kolory::czarny, 2);
    c.UstawCzcionke(false);
    RysujOs(c, rzut, osie.osX, w.zi, "Mx");
    RysujOs(c, rzut, osie.osY, w.zj, "My");
    RysujOs(c, rzut, osie.osN, w.zk, "N");
    return osie;
}

void RysujPoludnik(Canvas& c, const TRzutowanie& rzut, const TRamka& ramka) {
    const TPunkt* punkty = ramka.punkty.data();
    Przesun(c, rzut.Piksel(punkty[0]));
    for (int32_t j = 1; j < liczba_stanow; ++j) Linia(c, rzut.Piksel(punkty[j]));
}

void RysujPierscien(Canvas& c, const TRzutowanie& rzut, const TTabRamka& ramki, int32_t p) {
    Przesun(c, rzut.Piksel(ramki[0]->punkty[p]));
    for (int32_t k = 1; k < liczba_ramek; ++k) Linia(c, rzut.Piksel(ramki[k]->punkty[p]));
    Linia(c, rzut.Piksel(ramki[0]->punkty[p]));
}

}  // namespace

TRzutowanie RozpocznijRysunek(Canvas& c, const TWidok& widok) {
    WypelnijBialym(c);
    const TRzutowanie rzut(widok, c.Szerokosc(), c.Wysokosc());
    RysujOsie(c, rzut, widok);
    return rzut;
}

void CzyscObrazy(Canvas& wykres, Canvas& przekroj) {
    WypelnijBialym(wykres);
    WypelnijBialym(przekroj);
}

TOsie RysujOsie(Canvas& c, const TWidok& widok) {
    return RysujOsie(c, TRzutowanie(widok, c.Szerokosc(), c.Wysokosc()), widok);
}

void RysujPowierzchnie(Canvas& c, const TTabRamka& ramki, const TWidok& widok) {
    const TRzutowanie rzut = RozpocznijRysunek(c, widok);
    c.UstawPioro(kolory::niebieski, 1);
    for (int32_t i = 0; i < liczba_ramek; i += krok_poludnikow) RysujPoludnik(c, rzut, *ramki[i]);
    c.UstawPioro(kolory::czerwony, 1);
    for (int32_t p = pierwszy_pierscien; p <= ostatni_pierscien; p += krok_pierscieni) {
        RysujPierscien(c, rzut, ramki, p);
    }
}
