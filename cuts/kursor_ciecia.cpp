#include "cuts/kursor_ciecia.h"

#include "common/liczby.h"
#include "lang/teksty.h"

namespace {

// A pixel's offset from the origin divided by the pixels per unit of the
// axis; the diagram's mapping, undone in the same extended precision.
double Wartosc(long double piksele, long double piksele_na_jednostke) {
    return static_cast<double>(piksele / piksele_na_jednostke);
}

}  // namespace

TWartosciKursora WartosciPoziomego(int x, int y, int32_t x0, int32_t y0, const TSkale& s,
                                   TPowiekszenie pw) {
    return {Wartosc(static_cast<long double>(x) - x0, 0.05L * s.zi * pw.A),
            Wartosc(static_cast<long double>(y0) - y, 0.05L * s.zj * pw.B)};
}

TWartosciKursora WartosciPionowego(int x, int y, int32_t x0, int32_t y0, const TSkale& s,
                                   TPowiekszenie pw) {
    return {Wartosc(static_cast<long double>(x) - x0, 0.05L * SkalaMomentuPionowego(s) * pw.A),
            Wartosc(static_cast<long double>(y0) - y, 0.05L * 0.1L * s.zk * pw.B)};
}

std::string OpisKursora(bool pionowy, TWartosciKursora w, TJezyk jezyk) {
    return Wypelnij(Tekst(pionowy ? kursor_pionowy : kursor_poziomy, jezyk),
                    {FormatujStale(w.A, 0, 1), FormatujStale(w.B, 0, 1)});
}
