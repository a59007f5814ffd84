/*
 * Finds where a surface segment meets either of the two cut planes through the origin, and draws
 * one clipped segment at a time for the callers that walk meridians and rings. KrokObcinania is
 * the only drawing step, and it always leaves the segment's end Q as the canvas's current point,
 * so a line's points must be fed in order after a first move. PrzeciecieZPlaszczyzna gives the
 * crossing with each plane, and BlizszePrzeciecie keeps the one nearer the visible end.
 */
#include "view3d/obcinanie.h"

#include <cmath>

#include "view3d/kreslenie.h"

namespace {

long double Iloczyn(const TWektor3& n, long double x, long double y, long double z) {
    return n.x * x + n.y * y + n.z * z;
}

long double Odleglosc(const TPunkt& A, const TPunkt& B) {
    const long double dx = static_cast<long double>(A.Mx) - B.Mx;
    const long double dy = static_cast<long double>(A.My) - B.My;
    const long double dz = static_cast<long double>(A.N) - B.N;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

float Wzdluz(float p, float q, float t) {
    return static_cast<float>(p + static_cast<long double>(t) * (static_cast<long double>(q) - p));
}

// A is the visible end of the segment; whichever plane's crossing lies nearer to it is the one
// drawn to or from.
TPunkt Przeciecie(const TPunkt& A, const TPunkt& P, const TPunkt& Q, const TPlaszczyznyCiecia& pl) {
    const TPunkt C1 = PrzeciecieZPlaszczyzna(P, Q, pl.normalna1);
    const TPunkt C2 = PrzeciecieZPlaszczyzna(P, Q, pl.normalna2);
    return BlizszePrzeciecie(A, C1, C2);
}

}  // namespace

TPunkt PrzeciecieZPlaszczyzna(const TPunkt& P, const TPunkt& Q, const TWektor3& n) {
    const float d = static_cast<float>(Iloczyn(n, static_cast<long double>(P.Mx) - Q.Mx,
                                               static_cast<long double>(P.My) - Q.My,
                                               static_cast<long double>(P.N) - Q.N));
    // From n·(P + t(Q − P)) = 0 it follows that t = n·P / n·(P − Q); for example, n = (0, 0, 1),
    // P.N = 2 and Q.N = −2 give d = 4, t = 0,5 and a crossing at N = 0.
    const float t = std::fabs(d) < prog_rownoleglosci
                        ? 0.0f
                        : static_cast<float>(Iloczyn(n, P.Mx, P.My, P.N) / d);
    return {Wzdluz(P.Mx, Q.Mx, t), Wzdluz(P.My, Q.My, t), Wzdluz(P.N, Q.N, t)};
}

const TPunkt& BlizszePrzeciecie(const TPunkt& A, const TPunkt& C1, const TPunkt& C2) {
    return Odleglosc(A, C1) < Odleglosc(A, C2) ? C1 : C2;
}

void KrokObcinania(Canvas& c, const TRzutowanie& rzut, const TPlaszczyznyCiecia& plaszczyzny,
                   const TPunkt& P, bool widoczny_P, const TPunkt& Q, bool widoczny_Q) {
    if (widoczny_P && widoczny_Q) {
        Linia(c, rzut.Piksel(Q));
    } else if (widoczny_P) {
        Linia(c, rzut.Piksel(Przeciecie(P, P, Q, plaszczyzny)));
    } else if (widoczny_Q) {
        Przesun(c, rzut.Piksel(Przeciecie(Q, P, Q, plaszczyzny)));
        Linia(c, rzut.Piksel(Q));
    } else {
        Przesun(c, rzut.Piksel(Q));
    }
}
