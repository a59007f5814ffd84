// Speed of the surface computation: the plain meridian loop against the fast
// one on one thread and against the full parallel computation, and the
// resampling of the surface, all measured in one run.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/obliczenia.h"
#include "engine/przekazanie.h"
#include "engine/ramka.h"
#include "engine/ramka_szybka.h"
#include "engine/poziomy.h"

namespace {

// The data window's default rectangle with four bars of 3,14 cm² at (±0,15; ±0,25).
void PrzekazPrzekroj(int podzX, int podzY) {
    TPolaPrzekroju p = PolaPoczatkowe();
    p.podzX = std::to_string(podzX);
    p.podzY = std::to_string(podzY);
    p.liczba_pretow = std::to_string(4);
    p.prety[0] = {"-0,15", "0,25", "3,14"};
    p.prety[1] = {"0,15", "0,25", "3,14"};
    p.prety[2] = {"-0,15", "-0,25", "3,14"};
    p.prety[3] = {"0,15", "-0,25", "3,14"};
    TPowod powod;
    if (!TGlobal::PrzekazDane(p, &powod)) throw std::runtime_error(powod.en);
}

std::vector<int32_t> Probka(int liczba) {
    std::vector<int32_t> katy;
    for (int i = 0; i < liczba; ++i) katy.push_back(i * liczba_ramek / liczba);
    return katy;
}

template <class TRodzajRamki>
void JedenWatek(benchmark::State& state) {
    PrzekazPrzekroj(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const std::vector<int32_t> katy = Probka(static_cast<int>(state.range(2)));
    for (auto _ : state) {
        for (int32_t kat : katy) {
            TRodzajRamki r(kat);
            r.Przygotuj();
            r.Oblicz();
            benchmark::DoNotOptimize(r.punkty.data());
        }
    }
    // Only a sample of meridians is computed; the ratios scale it to 360.
    state.counters["meridians"] = static_cast<double>(katy.size());
}

void Referencja(benchmark::State& state) {
    JedenWatek<TRamka>(state);
}
void Szybka(benchmark::State& state) {
    JedenWatek<TRamkaSzybka>(state);
}

void Rownolegle(benchmark::State& state) {
    PrzekazPrzekroj(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TTabRamka ramki;
    for (auto _ : state) {
        TObliczenia o(ramki, {});
        o.Start();
        o.Czekaj();
    }
    state.counters["workers"] = LiczbaProcesorow();
}

void Poziomy(benchmark::State& state) {
    PrzekazPrzekroj(50, 100);
    TTabRamka ramki;
    TObliczenia o(ramki, {});
    o.Start();
    o.Czekaj();
    TPoziomy poziomy;
    for (auto _ : state) {
        WyznaczPoziomy(ramki, poziomy);
        benchmark::DoNotOptimize(poziomy.pierscienie.data());
    }
    state.counters["levels"] = poziomy.liczba_krokow + 1;
}

// Arguments: cells across, cells down, meridians in the sample.
BENCHMARK(Referencja)
    ->Args({50, 100, 24})
    ->Args({500, 500, 2})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Szybka)
    ->Args({50, 100, 360})
    ->Args({500, 500, 12})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Rownolegle)->Args({50, 100})->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(Rownolegle)
    ->Args({500, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(Poziomy)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Collects the whole-surface time of every run, keyed by benchmark and mesh,
// for the ratios printed at the end.
class TRaport : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const auto probka = r.counters.find("meridians");
            const double skala =
                probka == r.counters.end() ? 1.0 : liczba_ramek / probka->second.value;
            const double sekundy = r.real_accumulated_time / static_cast<double>(r.iterations);
            const std::string& args = r.run_name.args;
            const std::string siatka = args.substr(0, args.find('/', args.find('/') + 1));
            czasy[r.run_name.function_name + " " + siatka] = sekundy * skala;
        }
    }
    std::map<std::string, double> czasy;
};

void WypiszStosunki(const std::map<std::string, double>& czasy) {
    auto czas = [&](const std::string& nazwa) {
        const auto it = czasy.find(nazwa);
        return it == czasy.end() ? 0.0 : it->second;
    };
    std::printf("\nWhole surface (360 meridians), seconds and ratios:\n");
    for (const std::string siatka : {"50/100", "500/500"}) {
        const double ref = czas("Referencja " + siatka), szybka = czas("Szybka " + siatka),
                     rown = czas("Rownolegle " + siatka);
        if (ref <= 0 || szybka <= 0 || rown <= 0) continue;
        std::printf(
            "  mesh %-7s reference %8.3f s, fast one thread %7.3f s, parallel %7.3f s: "
            "reference/fast %5.1f, reference/parallel %5.1f\n",
            siatka.c_str(), ref, szybka, rown, ref / szybka, ref / rown);
    }
    const double poziomy = czas("Poziomy "), rown = czas("Rownolegle 50/100");
    if (poziomy > 0 && rown > 0) {
        std::printf("  resampling %.4f s = %.3f of the parallel computation (mesh 50/100)\n",
                    poziomy, poziomy / rown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRaport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    WypiszStosunki(raport.czasy);
    return 0;
}
