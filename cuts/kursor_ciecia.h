#pragma once
// The values under a pixel of a cut diagram: the inverse of the mapping the
// diagrams draw with, for the text that follows the cursor.

#include <cstdint>
#include <string>

#include "cuts/rysunek_ciecia.h"
#include "lang/komunikat.h"

// Horizontal diagram: (Mx, My) [kNm]; vertical diagram: (M, N) [kNm, kN],
// M negative left of the N axis as the tick numbers there are.
struct TWartosciKursora {
    double A = 0, B = 0;
    bool operator==(const TWartosciKursora&) const = default;
};

TWartosciKursora WartosciPoziomego(int x, int y, int32_t x0, int32_t y0, const TSkale& skale,
                                   TPowiekszenie powiekszenie);
TWartosciKursora WartosciPionowego(int x, int y, int32_t x0, int32_t y0, const TSkale& skale,
                                   TPowiekszenie powiekszenie);

// "Mx = 120,5 kNm  My = -40,2 kNm" or "M = 200,0 kNm  N = 1500,0 kN".
std::string OpisKursora(bool pionowy, TWartosciKursora w, TJezyk jezyk);
