#pragma once
// The orthographic projection of the three-dimensional view: the model is
// turned by beta about the N axis and tilted by alfa, depth is dropped, and
// the two screen components are placed as pixels around the picture's origin
// at half its width and three quarters of its height.

#include "engine/ramka.h"
#include "view3d/widok.h"

// A projected point or direction, in scaled model units; y grows upward.
struct TPunktRzutu {
    float x = 0, y = 0;
    bool operator==(const TPunktRzutu&) const = default;
};

struct TPiksel {
    int x = 0, y = 0;
    bool operator==(const TPiksel&) const = default;
};

// Projected directions of the unit vectors of Mx, My and N.
struct TOsie {
    TPunktRzutu osX, osY, osN;
    bool operator==(const TOsie&) const = default;
};

// Pixels of the view: 0,05 pixel per scaled unit.
constexpr long double skala_punktow = 0.05L;
// N enters the model at a tenth, so that forces and moments share a scale.
constexpr long double skala_wstepna_N = 0.1L;
// The drawn axes reach 1000 kNm along Mx and My and 10 000 kN along N.
constexpr long double dlugosc_osi = 50;

// Pixel coordinates never leave ±granica_piksela: a point far outside the
// picture stays far outside it, and the painter's own arithmetic, fixed point
// in places, stays clear of overflow. A rounded coordinate beyond it is moved
// onto it.
constexpr int granica_piksela = 1'000'000;
int OgraniczPiksel(long long wspolrzedna);

// Origin of a picture of the given size: (W div 2, 3·H div 4).
TPiksel PoczatekObrazu(int szerokosc, int wysokosc);

// The projection of one drawing: the sines and cosines of the view's angles
// are taken once, in extended precision, and every point is formed from them
// in extended precision and kept as floats.
class TRzutowanie {
  public:
    TRzutowanie(const TWidok& widok, int szerokosc, int wysokosc);

    // A point of scaled model units (X along Mx, Y along My, Z along N).
    TPunktRzutu Rzutuj(float X, float Y, float Z) const;
    // A surface point (Mx [kNm], My [kNm], N [kN]) scaled by zi, zj and 0,1·zk.
    TPunktRzutu RzutujPunkt(const TPunkt& p) const;
    TPiksel Piksel(TPunktRzutu r) const;
    TPiksel Piksel(const TPunkt& p) const { return Piksel(RzutujPunkt(p)); }

    TOsie Osie() const;
    // End of an axis drawn from the origin along direction `os` at scale z; the
    // offset is rounded before the origin is added.
    TPiksel KoniecOsi(TPunktRzutu os, int32_t z) const;
    TPiksel Poczatek() const { return poczatek_; }

  private:
    long double sa_, ca_, sb_, cb_;
    int32_t zi_, zj_, zk_;
    TPiksel poczatek_;
};

// The projection with the view's own angles, for a single point.
TPunktRzutu Rzutuj(const TWidok& widok, float X, float Y, float Z);
TOsie KierunkiOsi(const TWidok& widok);
