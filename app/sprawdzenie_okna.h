#pragma once
// The line the results window adds to its memo after a horizontal cut: how
// much of the resistance the design moments use, and whether they lie within it.

#include <span>
#include <string>
#include <string_view>

#include "cuts/sprawdzenie.h"

// "MEd/MRd = 0,62 – wewnątrz" / "MEd/MRd = 0,62 – inside", "poza" /
// "outside" when the design point lies outside the cut curve.
std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, TJezyk jezyk);

// The line for the design moments as typed in the window (50 and 60 when not
// numbers) against the horizontal cut's curve. A moment beyond what a float
// field holds is named instead, and the check skipped.
std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, std::string_view tekst_MEdx,
                             std::string_view tekst_MEdy, TJezyk jezyk);
