#pragma once
// The line the results window adds to its memo after a horizontal cut: how
// much of the resistance the design moments use, and whether they lie within it.

#include <string>

#include "cuts/sprawdzenie.h"

// "MEd/MRd = 0,62 – wewnątrz" / "MEd/MRd = 0,62 – inside", "poza" /
// "outside" when the design point lies outside the cut curve.
std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, int jezyk);
