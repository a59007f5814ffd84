#pragma once
// The whole surface of the four-bar default rectangle, computed once per test
// program for the tests that read a real surface.

#include <stdexcept>

#include "engine/obliczenia.h"
#include "tests/engine/przekroje.h"

inline TTabRamka& PowierzchniaCzterechPretow() {
    static TTabRamka ramki = [] {
        Przekaz(CzteryPrety());
        TTabRamka r;
        TObliczenia o(r, {});
        o.Start();
        o.Czekaj();
        if (!o.Kompletne()) throw std::runtime_error("the test surface did not complete");
        return r;
    }();
    return ramki;
}
