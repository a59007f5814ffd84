#pragma once
// The concrete integration of one meridian, vectorised across states: each
// vector lane holds a different state of the same cell, so every state still
// adds its cells one by one in row-major order with a float rounding after
// each cell, exactly as the plain form does.

#include <cstdint>
#include <vector>

// Active cells of the section in row-major order: v in one meridian's frame,
// x and y in the section frame.
struct TKomorkiAktywne {
    std::vector<float> v, x, y;
};

// Strain of state i at v: (v − e[i])·c[i], both from the stored plane values.
struct TStanyBetonu {
    std::vector<double> e;
    std::vector<double> c;
    int32_t liczba = 0;  // states in use; the vectors are padded past it
};

struct TStaleWektorowe {
    double eps_c2;   // plateau strain
    double odwr_c2;  // 1 / eps_c2
    double fc;       // 1000·fcd [kPa]
    double n;        // exponent of the parabola
    bool kwadrat;    // n = 2
};

// Sums over the cells, per state, before the cell area is applied.
struct TSumyBetonu {
    std::vector<float> N, Mx, My;
};

// States handled together for one pass over the cells; the state vectors of
// TStanyBetonu are padded to a multiple of it.
constexpr int32_t stany_w_grupie = 32;

void CalkujBetonWektorowo(const TKomorkiAktywne& komorki, const TStanyBetonu& stany,
                          const TStaleWektorowe& stale, TSumyBetonu& sumy);
