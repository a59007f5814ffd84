#pragma once
// Hand-over of the data window's field texts to the section model.

#include <array>
#include <cstdint>
#include <string>

#include "common/liczby.h"
#include "engine/model.h"
#include "engine/powody.h"

// One bar row as typed: centre X, Y [m] and area [cm²].
struct TWierszPreta {
    std::string X, Y, pole;

    bool operator==(const TWierszPreta&) const = default;
};

// The ten value texts the data files store, in file order; the data file's
// record and the window's fields share them (engine/opis_pol.h describes
// each).
struct TWartosciPrzekroju {
    std::string fck, wsp, bd1, h, bs, t1, bd2, t2, fyd, Es;

    bool operator==(const TWartosciPrzekroju&) const = default;
};

// The field texts as the user typed them, in the data window's own terms, so
// that the window and the headless tool hand over the same way.
struct TPolaPrzekroju : TWartosciPrzekroju {
    int32_t rodzaj = prostokat;
    bool srodek_ciezkosci = false;  // the X axis anchored at the centroid
    std::string podzX, podzY, liczba_pretow;
    std::array<TWierszPreta, max_liczba_pretow> prety;
};

// The data window's initial texts: rectangle 0,4 × 0,6, fck 50, wsp 1,4,
// fyd 435, Es 200, 50 × 100 cells, no bars.
TPolaPrzekroju PolaPoczatkowe();

// TGlobal::PrzekazDane converts and checks every value its shape reads; only
// when all pass is the model replaced and its depths and cells rebuilt. On
// refusal it returns false, fills `powod` (when given) and leaves the model as
// it was. Every text is converted strictly: one that is not a number in the
// program's form is refused, naming the field and the text ("Field h: '0.8'
// is not a valid number.", "Bar 3, field Y: 'NaN' is not a valid number."),
// never replaced by a default.
