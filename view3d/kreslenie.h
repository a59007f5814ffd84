#pragma once
// The few canvas steps every drawing of the view repeats.

#include "common/kanwa.h"
#include "lang/komunikat.h"
#include "view3d/rzutowanie.h"
#include "view3d/widok.h"

inline void Przesun(Canvas& c, TPiksel p) {
    c.PrzesunDo(p.x, p.y);
}

inline void Linia(Canvas& c, TPiksel p) {
    c.LiniaDo(p.x, p.y);
}

inline void WypelnijBialym(Canvas& c) {
    c.UstawPedzel(kolory::bialy);
    c.WypelnijProstokat(0, 0, c.Szerokosc(), c.Wysokosc());
}

// The first step of every drawing of the view: a white picture with the axes.
// Gives the drawing's projection.
TRzutowanie RozpocznijRysunek(Canvas& c, const TWidok& widok, TJezyk jezyk);
