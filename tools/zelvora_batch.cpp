// Headless computation of a section's resistance surface.

#include <chrono>
#include <cstdio>
#include <exception>

#include "common/liczby.h"
#include "engine/obliczenia.h"
#include "engine/przekazanie.h"
#include "view3d/poziomy.h"

int main() {
    try {
        TPowod powod;
        if (!PrzekazDane(PolaPoczatkowe(), &powod)) {
            std::fprintf(stderr, "%s\n", powod.en.c_str());
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        TTabRamka ramki;
        TObliczenia obliczenia(ramki, {});
        obliczenia.Start();
        obliczenia.Czekaj();
        if (auto blad = obliczenia.Blad()) throw std::runtime_error(*blad);
        TPoziomy poziomy;
        WyznaczPoziomy(ramki, poziomy);
        const double sekundy =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("Nmin = %s kN\nNmax = %s kN\nlevels = %d\ntime = %s s\n",
                    Formatuj10_2(poziomy.Nmin).c_str(), Formatuj10_2(poziomy.Nmax).c_str(),
                    poziomy.liczba_krokow + 1, FormatujStale(sekundy, 0, 2).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
