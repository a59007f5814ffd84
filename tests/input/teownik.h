#pragma once
// The T-section with two bars of 3,14 cm² that the tests of the data files
// and of the tools save and load.

#include "input/dane_przekroju.h"

// Kind 1: flange 0,8 × 0,12 m, web 0,3 m, height 0,6 m, fck 30 MPa, the
// I-section-only fields at the window's defaults, two bars of 3,14 cm² at
// X = -0,1 and 0,1 m, Y = -0,25 m.
inline void UstawTeownik(TDanePrzekroju& d) {
    d.rodzaj_belki = 1;
    d.fck = "30";
    d.wsp = "1,4";
    d.bd1 = "0,8";
    d.h = "0,6";
    d.bs = "0,3";
    d.t1 = "0,12";
    d.bd2 = "0,4";
    d.t2 = "0,1";
    d.fyd = "435";
    d.Es = "200";
    d.liczba_pretow = 2;
    d.prety[0] = {"-0,1", "-0,25", "3,14"};
    d.prety[1] = {"0,1", "-0,25", "3,14"};
}
