#pragma once
// The cuts zelvora-batch prints: the horizontal cut with the design check, the
// vertical cut, the load cases and the picture of a cut's diagram.

#include <QImage>
#include <optional>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "cuts/sprawdzenie.h"
#include "engine/poziomy.h"
#include "tools/argumenty.h"

// What the cuts need before the computation: the design moments within what
// a float field holds, the load cases read, the picture's place checked.
// Throws TBlad.
std::vector<TPrzypadekObciazenia> PrzygotujCiecia(const TArgumentyCiecia& c);

// The surface's levels, or why there are none. The rings are made only for
// the cut that reads them; the count is known without them.
struct TWynikPoziomow {
    int32_t liczba_krokow = 0;
    TPoziomy poziomy;
    std::optional<TKomunikat> brak;
};

// What the cuts put out, made in full before any of it is written: the lines
// for stdout and the picture.
struct TWynikiWsadowe {
    std::string tekst;
    std::optional<QImage> obraz;
};

// Appends the cuts asked for to `wyniki`: their lines and the picture. Throws
// TBlad (TOdmowaSily for a force the cut refuses).
void WypiszCiecia(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  const TWynikPoziomow& poziomy, const std::vector<TPrzypadekObciazenia>& przypadki,
                  TWynikiWsadowe& wyniki);
