#pragma once
// The "%10.2f" number field of the result files, fast enough for the hundreds
// of thousands of numbers of a whole surface.

#include <string>

// Appends the same text as Formatuj10_2(wartosc): two decimals with the decimal
// comma, right-aligned in at least 10 characters, an exact tie away from zero,
// no minus sign on a value written as zero.
void DopiszFormat10_2(std::string& cel, float wartosc);
