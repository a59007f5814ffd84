#include "cuts/format10_2.h"

#include <cmath>
#include <cstdint>

#include "common/liczby.h"

void DopiszFormat10_2(std::string& cel, float wartosc) {
    // A float has 24 significant bits and 100 needs 5, so the hundredths are
    // exact in double and rounding them is rounding the exact binary value.
    const double setne = std::fabs(static_cast<double>(wartosc) * 100.0);
    if (!(setne < 0x1p63)) {  // beyond int64, NaN and infinities: rare enough for the slow path
        cel += Formatuj10_2(wartosc);
        return;
    }
    const auto obciete = static_cast<uint64_t>(static_cast<int64_t>(setne));
    // The fraction is exact: it has no more significant bits than `setne`.
    const bool wGore = setne - static_cast<double>(obciete) >= 0.5;
    uint64_t reszta = obciete + (wGore ? 1 : 0);
    const bool zero = reszta == 0;

    // Built backwards from the last decimal; 2^63 has 19 digits.
    char bufor[32];
    char* const koniec = bufor + sizeof bufor;
    char* p = koniec;
    *--p = static_cast<char>('0' + reszta % 10);
    reszta /= 10;
    *--p = static_cast<char>('0' + reszta % 10);
    reszta /= 10;
    *--p = ',';
    do {
        *--p = static_cast<char>('0' + reszta % 10);
        reszta /= 10;
    } while (reszta != 0);
    if (wartosc < 0 && !zero) *--p = '-';

    const auto dlugosc = static_cast<size_t>(koniec - p);
    if (dlugosc < 10) cel.append(10 - dlugosc, ' ');
    cel.append(p, dlugosc);
}
