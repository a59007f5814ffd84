#pragma once
// The load cases in the three-dimensional picture: a mark per case at
// (MEdx, MEdy, N) in the projection of the surface, drawn over the surface by
// the caller, coloured as in the cut diagrams.

#include <span>

#include "common/kanwa.h"
#include "cuts/przypadki_rysunku.h"
#include "view3d/widok.h"

// Marks far outside the picture are held at the pixel limit as the surface's
// points are; a case whose projection is not a number (a value beyond a float
// once scaled, met by a zero of the view's turn) is left out rather than
// drawn somewhere it does not lie.
void RysujPrzypadki3D(Canvas& c, std::span<const TZnacznikPrzypadku> przypadki,
                      const TWidok& widok);
