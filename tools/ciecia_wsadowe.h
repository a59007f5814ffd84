#pragma once
// The cuts zelvora-batch prints: the horizontal cut with the design check, the
// vertical cut, the load cases and the picture of a cut's diagram.

#include <optional>
#include <vector>

#include "common/komunikat.h"
#include "cuts/sprawdzenie.h"
#include "engine/poziomy.h"
#include "tools/argumenty.h"

// What the cuts need before the computation: the design moments within what
// a float field holds, the load cases read, the picture's place checked.
// Throws TBlad.
std::vector<TPrzypadekObciazenia> PrzygotujCiecia(const TArgumentyCiecia& c);

// The surface's levels, or why there are none.
struct TWynikPoziomow {
    TPoziomy poziomy;
    std::optional<TKomunikat> brak;
};

// Prints the cuts asked for on stdout and saves the picture. Throws TBlad
// (TOdmowaSily for a force the cut refuses).
void WypiszCiecia(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  const TWynikPoziomow& poziomy,
                  const std::vector<TPrzypadekObciazenia>& przypadki);
