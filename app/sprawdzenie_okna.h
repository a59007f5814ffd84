#pragma once
// The line the results window adds to its memo after a horizontal cut: how
// much of the resistance the design moments use, and whether they lie within it.

#include <span>
#include <string>

#include "cuts/sprawdzenie.h"
#include "cuts/wartosci_ciecia.h"

// "MEd/MRd = 0,62 – wewnątrz" / "MEd/MRd = 0,62 – inside", "poza" /
// "outside" when the design point lies outside the cut curve.
std::string LiniaSprawdzenia(const TWynikSprawdzenia& wynik, TJezyk jezyk);

// The line for the design point of the window's edits against the horizontal
// cut's curve. A moment beyond what a float field holds is named instead, and
// the check skipped.
std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, const TPunktObliczeniowy& punkt,
                             TJezyk jezyk);
