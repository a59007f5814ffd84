#pragma once
// The state of the three-dimensional view: the two turning angles and the
// scale factors of the Mx, My and N directions, as the view's track bars set
// them.

#include <cstdint>

#include "cuts/rysunek_ciecia.h"

// A track bar's whole-degree position in radians: the product with π/180 in
// extended precision, kept as a float.
constexpr float StopnieNaRadiany(int32_t stopnie) {
    return static_cast<float>(stopnie * 0.017453292519943295769L);
}

struct TWidok {
    float alfa = StopnieNaRadiany(95);   // tilt: 0 looks down the N axis, 90° horizontally
    float beta = StopnieNaRadiany(120);  // turn about the N axis
    int32_t zi = 5, zj = 5, zk = 10;     // scale factors of Mx, My and N
};

// The cut diagram draws at the same scales as the view.
inline TSkale Skale(const TWidok& w) {
    return {w.zi, w.zj, w.zk};
}
