#pragma once
// The concrete integration of one meridian, vectorised across states: each
// vector lane holds a different state of the same cell, so every state still
// adds its cells one by one in row-major order with a float rounding after
// each cell, exactly as the plain form does.
//
// A cell in tension adds exactly nothing (σ = 0, and a sum that is never −0
// stays as it is), and a cell on the plateau adds fc without a stress law.
// Along a row of cells v runs one way, and the strain of a state never falls
// as v rises, so in each row the cells some state of a pass compresses, those
// every state of it has well inside the parabola, and those every state has
// on the plateau, are runs in the order of v: the loop skips the cells before
// the first, evaluates the law's cheaper pure forms on the second and adds
// fc on the third without any law.
//
// Strains and stresses are formed in double and rounded to floats; they equal
// the plain long double form's floats unless the double lies near the middle
// between two floats. Such lanes (and the few where the plain form itself is
// less exact) are found and given the plain form's own values.

#include <cstdint>
#include <vector>

#include "engine/materialy.h"

// Active cells of the section in row-major order: v in one meridian's frame,
// x and y in the section frame.
struct TKomorkiAktywne {
    std::vector<float> v, x, y;
    // The cells of row r are [wiersze[r], wiersze[r + 1]).
    std::vector<int32_t> wiersze;
    // Per row: 1 when v never falls along it, −1 when it never rises, 0 when
    // neither holds (then every cell of the row is evaluated).
    std::vector<int8_t> kierunek;

    // Closes the row that ends before cell `koniec`.
    void ZamknijWiersz(int32_t koniec);
};

// Strain of state i at v: (v − e[i])·c[i], both from the stored plane values.
struct TStanyBetonu {
    std::vector<double> e;
    std::vector<double> c;
    // The plain plane of each state, for strains the double product leaves
    // in doubt.
    std::vector<TPlaszczyzna> plaszczyzny;
    int32_t liczba = 0;  // states in use; e and c are padded past it
    // The v at which every plane turning about the εc2 pivot has εc2, as a
    // float: there 1 − ε/εc2 vanishes for all of them at once.
    float os = 0;
};

// The concrete law as the fast loop evaluates it.
struct TStaleWektorowe {
    TStaleBetonu beton;
    float fcd = 0;
    float eps_c2 = 2;
    double fc = 0;  // 1000·fcd [kPa], exact in double
};

TStaleWektorowe StaleWektorowe(const TStaleBetonu& s, float fcd);

// Sums over the cells, per state, before the cell area is applied.
struct TSumyBetonu {
    std::vector<float> N, Mx, My;
};

// States handled together for one pass over the cells; the state vectors of
// TStanyBetonu are padded to a multiple of it.
constexpr int32_t stany_w_grupie = 32;

void CalkujBetonWektorowo(const TKomorkiAktywne& komorki, const TStanyBetonu& stany,
                          const TStaleWektorowe& stale, TSumyBetonu& sumy);

// The stress of each strain as the fast loop computes it, to be held against
// NaprezenieBetonu.
void NaprezeniaWektorowo(const std::vector<float>& eps, const TStaleWektorowe& stale,
                         std::vector<float>& sigma);
