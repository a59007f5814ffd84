#pragma once
// The line the results window adds to its memo after a horizontal cut: which
// force it belongs to, the design moment and the resisting moment in its
// direction, how much of the resistance it uses, and whether it lies within it.

#include <span>
#include <string>

#include "cuts/sprawdzenie.h"
#include "cuts/wartosci_ciecia.h"

// "N = 1500: MEd = 201,2, MRd = 340,4, MEd/MRd = 0,59 – wewnątrz", with
// "poza" / "outside" when the design point lies outside the cut curve, and
// MRd and η named undefined when the curve does not enclose the origin.
std::string LiniaSprawdzenia(double N, double MEdx, double MEdy, const TWynikSprawdzenia& wynik,
                             TJezyk jezyk);

// The line for the design point of the window's edits against the horizontal
// cut's curve at N. A moment beyond what a float field holds is named
// instead, and the check skipped.
std::string LiniaSprawdzenia(std::span<const TMomenty> krzywa, double N,
                             const TPunktObliczeniowy& punkt, TJezyk jezyk);
