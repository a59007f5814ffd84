#pragma once
// The worked T-section of the data files, shared by the tests that save it.

#include "input/pliki_danych.h"

// The worked T-section: kind 1, two bars of 3,14 cm².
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
