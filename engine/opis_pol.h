#pragma once
// The section's fields, described once: the key the data files, the
// refusals and the data window know a field by, its caption, its initial
// text and how the hand-over converts it. Loading, saving, the window's
// fields, the initial texts and the refusal's focus all iterate these
// tables; only the hand-over's own checks (engine/przekazanie.cpp) name the
// fields one by one.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/przekazanie.h"
#include "lang/teksty.h"

// How the hand-over converts a field's text.
enum class TPrzeliczenie { rzeczywista, calkowita };

struct TOpisPola {
    const char* nazwa;  // key in the files and in TPowod::pole
    std::string TPolaPrzekroju::*tekst;
    TPozycja etykieta;       // the window's caption as it is created
    const char* poczatkowy;  // the window's initial text
    TPrzeliczenie przeliczenie;
    // The data files store the text as typed, in the order of this table.
    // The bar count is stored too, but as the record's number of its own.
    bool tekst_w_pliku;
};

// The file's values come first, in file order (the format fixes it).
inline constexpr std::array<TOpisPola, 13> opis_pol{{
    {"fck", &TPolaPrzekroju::fck, etykieta_fck, "50", TPrzeliczenie::rzeczywista, true},
    {"wsp", &TPolaPrzekroju::wsp, czesciowy_wspolczynnik, "1,4", TPrzeliczenie::rzeczywista, true},
    {"bd1", &TPolaPrzekroju::bd1, etykieta_b, "0,4", TPrzeliczenie::rzeczywista, true},
    {"h", &TPolaPrzekroju::h, etykieta_h, "0,6", TPrzeliczenie::rzeczywista, true},
    {"bs", &TPolaPrzekroju::bs, etykieta_bs, "0,2", TPrzeliczenie::rzeczywista, true},
    {"t1", &TPolaPrzekroju::t1, etykieta_t1, "0,1", TPrzeliczenie::rzeczywista, true},
    {"bd2", &TPolaPrzekroju::bd2, etykieta_bd2, "0,4", TPrzeliczenie::rzeczywista, true},
    {"t2", &TPolaPrzekroju::t2, etykieta_t2, "0,1", TPrzeliczenie::rzeczywista, true},
    {"fyd", &TPolaPrzekroju::fyd, etykieta_fyd, "435", TPrzeliczenie::rzeczywista, true},
    {"Es", &TPolaPrzekroju::Es, etykieta_Es, "200", TPrzeliczenie::rzeczywista, true},
    {"podzX", &TPolaPrzekroju::podzX, podzial_x_m, "50", TPrzeliczenie::calkowita, false},
    {"podzY", &TPolaPrzekroju::podzY, podzial_y_m, "100", TPrzeliczenie::calkowita, false},
    {"liczba_pretow", &TPolaPrzekroju::liczba_pretow, liczba_pretow_etykieta, "0",
     TPrzeliczenie::calkowita, false},
}};

// The position of the field `nazwa` in opis_pol, or opis_pol.size().
constexpr size_t IndeksPola(std::string_view nazwa) {
    size_t i = 0;
    while (i < opis_pol.size() && opis_pol[i].nazwa != nazwa) ++i;
    return i;
}

// A key given twice would take a refusal to the first field of that name.
static_assert([] {
    for (size_t i = 0; i < opis_pol.size(); ++i) {
        if (IndeksPola(opis_pol[i].nazwa) != i) return false;
    }
    return true;
}());

// One text of a bar row; all are real numbers.
struct TOpisPolaPreta {
    const char* nazwa;  // attribute in the XML form and key in TPowod::pole
    std::string TWierszPreta::*tekst;
    const char* poczatkowy;
};

// In file order, which is also the order of the window's columns.
inline constexpr std::array<TOpisPolaPreta, 3> opis_pol_preta{{
    {"X", &TWierszPreta::X, "0"},
    {"Y", &TWierszPreta::Y, "0"},
    {"pole", &TWierszPreta::pole, "0"},
}};
