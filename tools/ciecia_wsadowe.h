#pragma once
// The cuts zelvora-batch prints: the horizontal cut with the design check, the
// vertical cut, the load cases and the drawing of a cut's diagram. Painting
// it into a picture is Qt's work, done in obraz_wsadowy.h.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/kanwa.h"
#include "cuts/sprawdzenie.h"
#include "engine/poziomy.h"
#include "lang/komunikat.h"
#include "tools/argumenty.h"

// What the cuts need before the computation: the design moments within what
// a float field holds, the load cases read, the picture's place checked. The
// load file's text goes into *tekst_obciazen when asked for, so that whatever
// else reads the cases reads the same text. Throws TBlad.
std::vector<TPrzypadekObciazenia> PrzygotujCiecia(const TArgumentyCiecia& c,
                                                  std::string* tekst_obciazen = nullptr);

// The surface's levels, or why there are none. The rings are made only for
// the cut that reads them; the count is known without them.
struct TWynikPoziomow {
    int32_t liczba_krokow = 0;
    TPoziomy poziomy;
    std::optional<TKomunikat> brak;
};

// A cut's diagram ready to be drawn on a canvas of the picture's size; it
// holds everything it draws.
struct TRysunekWsadowy {
    int32_t szerokosc = 0, wysokosc = 0;
    std::function<void(Canvas&)> rysuj;
};

// What the cuts put out, made in full before any of it is written: the lines
// for stdout and the picture's drawing.
struct TWynikiWsadowe {
    std::string tekst;
    std::optional<TRysunekWsadowy> rysunek;
};

// Appends the cuts asked for to `wyniki`: their lines and the picture. Throws
// TBlad (TOdmowaSily for a force the cut refuses).
void WypiszCiecia(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  const TWynikPoziomow& poziomy, const std::vector<TPrzypadekObciazenia>& przypadki,
                  TWynikiWsadowe& wyniki);
