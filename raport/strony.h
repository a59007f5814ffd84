#pragma once
// Where the report's pages go: a PDF writer, or a recorder in the tests. The
// report's own units are 0,1 mm.

#include "common/kanwa.h"

constexpr int szerokosc_strony = 2100, wysokosc_strony = 2970;  // A4 portrait [0,1 mm]

class TStrony {
  public:
    virtual ~TStrony() = default;
    // Starts a new page and gives its canvas: 2100 × 2970 units, white; the body
    // font is 9 pt (UstawCzcionke(true): bold of the same size); RozmiarTekstu
    // measures in units.
    virtual Canvas& NowaStrona() = 0;
    // A canvas for a drawing made for a picture of `szerokosc` × `wysokosc`
    // pixels (it reads Szerokosc()/Wysokosc() as those), shown into the box
    // [x, x + w) × [y, y + h) of the current page, scaled uniformly to fit and
    // centred, clipped to the box. Its texts are the picture font of the
    // window's drawings (8 pt at 96 dpi pixels, scaled with the drawing). Valid
    // until the next call of either function.
    virtual Canvas& Rysunek(int x, int y, int w, int h, int szerokosc, int wysokosc) = 0;
};
