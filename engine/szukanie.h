#pragma once
// The moments of a computed meridian at an arbitrary axial force.

#include "engine/ramka.h"

// Sets ramka.indeks: the start of the segment whose ends bracket N (0 … 498),
// or the index of a point whose force equals N exactly (0 … 500).
void ZnajdzIndeks(TRamka& ramka, float N);

// Sets ramka.Mx_N and ramka.My_N from ramka.indeks; call after ZnajdzIndeks
// with the same N.
void InterpolujMomenty(TRamka& ramka, float N);
