#pragma once
// The vertical cut keeps, of every line of the surface, the part on the kept
// side of its two planes. The planes pass through the origin; where a segment
// leaves or enters the kept part it is drawn to or from its crossing with the
// plane nearer to its visible end.

#include "common/kanwa.h"
#include "cuts/ciecia.h"
#include "engine/ramka.h"
#include "view3d/rzutowanie.h"

struct TPlaszczyznyCiecia {
    TWektor3 normalna1, normalna2;
};

// Segments this nearly parallel to a plane (|n·(P − Q)| below it) cross it at P.
constexpr long double prog_rownoleglosci = 0.00001L;

// Where the line through P and Q meets the plane through the origin with
// normal n, in model units: P + t·(Q − P), t not limited to the segment.
TPunkt PrzeciecieZPlaszczyzna(const TPunkt& P, const TPunkt& Q, const TWektor3& n);

// Of the two crossings, the one nearer to A; C2 when both are as near.
const TPunkt& BlizszePrzeciecie(const TPunkt& A, const TPunkt& C1, const TPunkt& C2);

// One segment of a clipped line, from P (visible or not, the current point)
// to Q, which becomes the current point:
// both visible: a line to Q; P alone: a line to the crossing nearer to P;
// Q alone: a move to the crossing nearer to Q and a line to Q; neither: a
// move to Q.
void KrokObcinania(Canvas& c, const TRzutowanie& rzut, const TPlaszczyznyCiecia& plaszczyzny,
                   const TPunkt& P, bool widoczny_P, const TPunkt& Q, bool widoczny_Q);
