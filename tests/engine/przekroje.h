#pragma once
// Sections the engine tests compute with, given as the data window's texts.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/model.h"
#include "engine/przekazanie.h"
#include "engine/ramka.h"

struct TPretTekst {
    std::string X, Y, pole;
};

inline TPolaPrzekroju PolaPrzekroju(int32_t rodzaj, std::vector<TPretTekst> prety = {}) {
    TPolaPrzekroju p = PolaPoczatkowe();
    p.rodzaj = rodzaj;
    p.liczba_pretow = std::to_string(prety.size());
    for (size_t i = 0; i < prety.size(); ++i) {
        p.prety[i] = {prety[i].X, prety[i].Y, prety[i].pole};
    }
    return p;
}

// The data window's default rectangle with four bars of 3,14 cm² at (±0,15; ±0,25).
inline TPolaPrzekroju CzteryPrety() {
    return PolaPrzekroju(prostokat, {{"-0,15", "0,25", "3,14"},
                                     {"0,15", "0,25", "3,14"},
                                     {"-0,15", "-0,25", "3,14"},
                                     {"0,15", "-0,25", "3,14"}});
}

// The data window's T-section (0,4 × 0,6, web 0,2, flange 0,1) with two bars
// of 3,14 cm² at the bottom and two of 1,13 cm² in the flange.
inline TPolaPrzekroju CzteryPretyWTeowniku() {
    return PolaPrzekroju(teownik, {{"-0,05", "-0,27", "3,14"},
                                   {"0,05", "-0,27", "3,14"},
                                   {"-0,17", "0,27", "1,13"},
                                   {"0,17", "0,27", "1,13"}});
}

inline void Przekaz(const TPolaPrzekroju& pola) {
    TPowod powod;
    if (!TGlobal::PrzekazDane(pola, &powod)) throw std::runtime_error("refused: " + powod.en);
}

// One meridian of the current section, created, prepared and computed.
template <class TRodzaj = TRamka>
std::unique_ptr<TRamka> Meridian(int32_t kat) {
    auto r = std::make_unique<TRodzaj>(kat);
    r->Przygotuj();
    r->Oblicz();
    return r;
}
