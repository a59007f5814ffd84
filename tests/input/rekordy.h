#pragma once
// Records the data file tests load into and compare, and how gtest shows
// them and the messages of a failed load.

#include <ostream>
#include <string>

#include "input/dane_przekroju.h"
#include "lang/komunikat.h"
#include "tests/input/teownik.h"

// Failures show the record field by field.
inline void PrintTo(const TDanePrzekroju& d, std::ostream* os) {
    *os << "{" << d.rodzaj_belki << " [" << d.fck << "|" << d.wsp << "|" << d.bd1 << "|" << d.h
        << "|" << d.bs << "|" << d.t1 << "|" << d.bd2 << "|" << d.t2 << "|" << d.fyd << "|" << d.Es
        << "] " << d.liczba_pretow;
    for (const TWierszPreta& p : d.prety) {
        if (p != TWierszPreta{}) *os << " (" << p.X << ";" << p.Y << ";" << p.pole << ")";
    }
    *os << "}";
}

inline void PrintTo(const TKomunikat& k, std::ostream* os) {
    *os << "{pl: \"" << k.pl << "\", en: \"" << k.en << "\"}";
}

inline TDanePrzekroju Teownik() {
    TDanePrzekroju d;
    UstawTeownik(d);
    return d;
}

// A record that a load overwrites: every text different from any file's, so
// whatever the load leaves alone shows.
inline TDanePrzekroju Stary() {
    TDanePrzekroju d;
    d.rodzaj_belki = 2;
    d.fck = d.wsp = d.bd1 = d.h = d.bs = d.t1 = d.bd2 = d.t2 = d.fyd = d.Es = "stary";
    d.liczba_pretow = 5;
    for (int i = 0; i < 5; ++i) {
        const std::string n = std::to_string(i + 1);
        d.prety[i] = {"sx" + n, "sy" + n, "sp" + n};
    }
    return d;
}
