// Headless computation of a section's resistance surface.

#include <chrono>
#include <cstdio>
#include <exception>
#include <memory>

#include "common/liczby.h"
#include "engine/przekazanie.h"
#include "engine/ramka.h"

namespace {

// The data window's initial section.
TPolaPrzekroju PolaPoczatkowe() {
    TPolaPrzekroju p;
    p.rodzaj = prostokat;
    p.bd1 = "0,4";
    p.h = "0,6";
    p.bs = "0,2";
    p.t1 = "0,1";
    p.bd2 = "0,4";
    p.t2 = "0,1";
    p.fck = "50";
    p.wsp = "1,4";
    p.fyd = "435";
    p.Es = "200";
    p.podzX = "50";
    p.podzY = "100";
    p.liczba_pretow = "0";
    return p;
}

}  // namespace

int main() {
    try {
        TPowod powod;
        if (!PrzekazDane(PolaPoczatkowe(), &powod)) {
            std::fprintf(stderr, "%s\n", powod.en.c_str());
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        TTabRamka ramki(liczba_ramek);
        float Nmin = 0, Nmax = 0;
        for (int32_t k = 0; k < liczba_ramek; ++k) {
            ramki[k] = std::make_unique<TRamka>(k);
            ramki[k]->Przygotuj();
            ramki[k]->Oblicz();
            if (k == 0 || ramki[k]->N_min < Nmin) Nmin = ramki[k]->N_min;
            if (k == 0 || ramki[k]->N_max > Nmax) Nmax = ramki[k]->N_max;
        }
        const double sekundy =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        std::printf("Nmin = %s kN\nNmax = %s kN\ntime = %s s\n", Formatuj10_2(Nmin).c_str(),
                    Formatuj10_2(Nmax).c_str(), FormatujStale(sekundy, 0, 2).c_str());
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
