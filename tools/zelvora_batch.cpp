// Headless computation of a section's resistance surface: reads a section
// file, hands it over, computes all meridians in parallel, resamples them and
// prints a short summary; optionally writes the M-N result file.

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/liczby.h"
#include "cuts/zapis_mn.h"
#include "engine/obliczenia.h"
#include "engine/przekazanie.h"
#include "input/pliki_danych.h"
#include "tools/argumenty.h"
#include "view3d/poziomy.h"

namespace {

// Bad input or a failed file operation: exit status 1 with one line.
class TBladWejscia : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The ten value texts, as the data file's record and the hand-over name them.
constexpr std::pair<std::string TDanePrzekroju::*, std::string TPolaPrzekroju::*> pola_wartosci[] =
    {
        {&TDanePrzekroju::fck, &TPolaPrzekroju::fck}, {&TDanePrzekroju::wsp, &TPolaPrzekroju::wsp},
        {&TDanePrzekroju::bd1, &TPolaPrzekroju::bd1}, {&TDanePrzekroju::h, &TPolaPrzekroju::h},
        {&TDanePrzekroju::bs, &TPolaPrzekroju::bs},   {&TDanePrzekroju::t1, &TPolaPrzekroju::t1},
        {&TDanePrzekroju::bd2, &TPolaPrzekroju::bd2}, {&TDanePrzekroju::t2, &TPolaPrzekroju::t2},
        {&TDanePrzekroju::fyd, &TPolaPrzekroju::fyd}, {&TDanePrzekroju::Es, &TPolaPrzekroju::Es},
};

// The data window's record as the initial section shows it.
TDanePrzekroju DanePoczatkowe() {
    const TPolaPrzekroju p = PolaPoczatkowe();
    TDanePrzekroju d;
    d.rodzaj_belki = p.rodzaj;
    for (auto [dane, pole] : pola_wartosci) d.*dane = p.*pole;
    d.liczba_pretow = 0;
    return d;
}

TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TArgumenty& a) {
    TPolaPrzekroju p;
    p.rodzaj = d.rodzaj_belki;
    p.srodek_ciezkosci = a.srodek_ciezkosci;
    for (auto [dane, pole] : pola_wartosci) p.*pole = d.*dane;
    p.podzX = a.podzX;
    p.podzY = a.podzY;
    p.liczba_pretow = std::to_string(d.liczba_pretow);
    for (int i = 0; i < d.liczba_pretow; ++i) {
        p.prety[i] = {d.prety[i].X, d.prety[i].Y, d.prety[i].pole};
    }
    return p;
}

TDanePrzekroju CzytajPrzekroj(const TArgumenty& a) {
    TDanePrzekroju d = DanePoczatkowe();
    if (a.plik) WczytajDane(*a.plik, FormaPliku(a) == TForma::xml ? 2 : 1, d);
    return d;
}

void Przekaz(const TPolaPrzekroju& pola, int jezyk) {
    TPowod powod;
    if (!TGlobal::PrzekazDane(pola, &powod)) throw TBladWejscia(powod.Tekst(jezyk));
}

// Progress on a terminal only; the workers just count, the main thread prints.
void Oblicz(TTabRamka& ramki) {
    std::atomic<int> wykonane{0};
    TObliczenia::TUstawienia u;
    u.krok_paska = [&wykonane] { ++wykonane; };
    TObliczenia obliczenia(ramki, u);
    obliczenia.Start();
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    while (!obliczenia.Zakonczone()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (terminal) std::fprintf(stderr, "\r%d / %d", wykonane.load(), liczba_ramek);
    }
    if (terminal) std::fprintf(stderr, "\r%*s\r", 12, "");
    obliczenia.Czekaj();
    if (auto blad = obliczenia.Blad()) throw TBladWejscia(*blad);
    if (!obliczenia.Kompletne()) throw TBladWejscia("the computation did not finish");
}

void Podsumuj(const TPoziomy& p, double sekundy, int jezyk) {
    const bool pl = jezyk == 0;
    std::printf("Nmin = %s kN\n", FormatujStale(p.Nmin, 0, 2).c_str());
    std::printf("Nmax = %s kN\n", FormatujStale(p.Nmax, 0, 2).c_str());
    std::printf("%s %d\n", pl ? "liczba poziomów:" : "levels:", p.liczba_krokow + 1);
    std::printf("%s %s s\n",
                pl ? "czas obliczeń:" : "computation time:", FormatujStale(sekundy, 0, 2).c_str());
}

int Uruchom(const TArgumenty& a) {
    Przekaz(PolaZDanych(CzytajPrzekroj(a), a), a.jezyk);
    const auto start = std::chrono::steady_clock::now();
    TTabRamka ramki;
    Oblicz(ramki);
    TPoziomy poziomy;
    WyznaczPoziomy(ramki, poziomy);
    const double sekundy =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    if (a.plik_mn) ZapiszMN(*a.plik_mn, ramki);
    Podsumuj(poziomy, sekundy, a.jezyk);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    TArgumenty a;
    try {
        a = CzytajArgumenty(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const TBladUzycia& e) {
        std::fprintf(stderr, "zelvora-batch: %s\n%s", e.what(), tekst_uzycia);
        return 2;
    }
    if (a.pomoc) {
        std::fputs(tekst_uzycia, stdout);
        return 0;
    }
    try {
        return Uruchom(a);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "zelvora-batch: %s\n", e.what());
        return 1;
    }
}
