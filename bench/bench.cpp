// Speed of the surface computation: the plain meridian loop against the fast
// one on one thread and against the full parallel computation, the fast loop
// on a T-section of ordinary (fck 50, n = 2) and of high-strength concrete
// (fck 90, a real exponent), and the resampling of the surface, all measured
// in one run.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QGuiApplication>
#include <QImage>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/qt/kanwa_qt.h"
#include "cuts/ciecia.h"
#include "cuts/sprawdzenie.h"
#include "cuts/tabela_przypadkow.h"
#include "engine/obliczenia.h"
#include "engine/poziomy.h"
#include "engine/przekazanie.h"
#include "engine/ramka.h"
#include "engine/ramka_szybka.h"
#include "tests/engine/przekroje.h"
#include "view3d/przypadki3d.h"
#include "view3d/rysunek3d.h"
#include "view3d/widok.h"

namespace {

// The four-bar rectangle at a mesh of podzX × podzY cells.
void PrzekazPrzekroj(int podzX, int podzY) {
    TPolaPrzekroju p = CzteryPrety();
    p.podzX = std::to_string(podzX);
    p.podzY = std::to_string(podzY);
    Przekaz(p);
}

// The four-bar T-section at 50 × 100 cells (or another mesh).
void PrzekazTeownik(int fck, int podzX = 50, int podzY = 100) {
    TPolaPrzekroju p = CzteryPretyWTeowniku();
    p.fck = std::to_string(fck);
    p.podzX = std::to_string(podzX);
    p.podzY = std::to_string(podzY);
    Przekaz(p);
}

double AktywneKomorki() {
    double liczba = 0;
    for (const auto& wiersz : TGlobal::siatka) {
        for (const TKomorka& k : wiersz) liczba += k.aktywna;
    }
    return liczba;
}

std::vector<int32_t> Probka(int liczba) {
    std::vector<int32_t> katy;
    for (int i = 0; i < liczba; ++i) katy.push_back(i * liczba_ramek / liczba);
    return katy;
}

template <class TRodzajRamki>
void Meridiany(benchmark::State& state, int liczba) {
    const std::vector<int32_t> katy = Probka(liczba);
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
    state.counters["cells"] = AktywneKomorki();
}

template <class TRodzajRamki>
void JedenWatek(benchmark::State& state) {
    PrzekazPrzekroj(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Meridiany<TRodzajRamki>(state, static_cast<int>(state.range(2)));
}

void Referencja(benchmark::State& state) {
    JedenWatek<TRamka>(state);
}
void Szybka(benchmark::State& state) {
    JedenWatek<TRamkaSzybka>(state);
}

// Arguments: fck, meridians in the sample.
template <class TRodzajRamki>
void Teownik(benchmark::State& state) {
    PrzekazTeownik(static_cast<int>(state.range(0)));
    Meridiany<TRodzajRamki>(state, static_cast<int>(state.range(1)));
    state.counters["fck"] = static_cast<double>(state.range(0));
}

void TeownikReferencja(benchmark::State& state) {
    Teownik<TRamka>(state);
}
void TeownikSzybka(benchmark::State& state) {
    Teownik<TRamkaSzybka>(state);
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

// A line "Nazwa:   1234 kB" of /proc/self/status, in kB; 0 where there is none.
double StatusKB(const std::string& nazwa) {
    std::ifstream status("/proc/self/status");
    std::string wiersz;
    while (std::getline(status, wiersz)) {
        if (wiersz.rfind(nazwa + ":", 0) == 0) return std::atof(wiersz.c_str() + nazwa.size() + 1);
    }
    return 0;
}

// Arguments: fck, cells across and down. The growth of the resident memory
// while the whole surface is computed in parallel: the workers' working sets
// and the points, which must not grow with the meridians computed. The peak
// is reset first (Linux: "5" to clear_refs), so earlier benchmarks do not
// count.
void PamiecRownolegle(benchmark::State& state) {
    PrzekazTeownik(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                   static_cast<int>(state.range(2)));
    double wzrost = 0;
    for (auto _ : state) {
        std::ofstream("/proc/self/clear_refs") << "5";
        const double przed = StatusKB("VmRSS");
        TTabRamka ramki;
        TObliczenia o(ramki, {});
        o.Start();
        o.Czekaj();
        wzrost = StatusKB("VmHWM") - przed;
    }
    state.counters["fck"] = static_cast<double>(state.range(0));
    state.counters["growth_MB"] = wzrost / 1024;
}

// Arguments: cells across and down. A single cell gives meridians whose forces
// repeat and fall, which the resampling cannot simply walk.
void Poziomy(benchmark::State& state) {
    PrzekazPrzekroj(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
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

// The whole zelvora-batch run on the four-bar rectangle at its default mesh,
// as a user starts it: the process, the reading of the file, the computation
// and the summary. Set against the parallel computation of the same section
// measured in the same run.
void CalyProgram(benchmark::State& state) {
    const std::string plik = std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt";
    for (auto _ : state) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            const int nic = ::open("/dev/null", O_WRONLY);
            ::dup2(nic, STDOUT_FILENO);
            ::execl(ZELVORA_BATCH, ZELVORA_BATCH, plik.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
        int status = 0;
        if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) ||
            WEXITSTATUS(status) != 0) {
            state.SkipWithError("zelvora-batch did not finish with status 0");
            return;
        }
    }
}

// The default surface, computed and resampled once for the cut benchmarks.
struct TPowierzchnia {
    TTabRamka ramki;
    TPoziomy poziomy;
};

TPowierzchnia& Powierzchnia() {
    static TPowierzchnia p = [] {
        PrzekazPrzekroj(50, 100);
        TPowierzchnia w;
        TObliczenia o(w.ramki, {});
        o.Start();
        o.Czekaj();
        WyznaczPoziomy(w.ramki, w.poziomy);
        return w;
    }();
    return p;
}

void CieciePionowe(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    for (auto _ : state) {
        const TCieciePionowe c = LiczCieciePionowe(p.ramki, p.poziomy, 5, 185, 600, 600);
        benchmark::DoNotOptimize(c.krzywa1.data());
    }
}

// 10 000 load cases spread over the force range, moments around the curve.
void PrzypadkiObciazenia(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    std::vector<TPrzypadekObciazenia> przypadki;
    for (int i = 0; i < 10000; ++i) {
        const double N = p.poziomy.Nmin + (p.poziomy.Nmax - p.poziomy.Nmin) * (i + 0.5) / 10000;
        przypadki.push_back({N, 100.0 * std::cos(i * 0.7), 300.0 * std::sin(i * 0.7), i + 1});
    }
    for (auto _ : state) {
        const auto w = SprawdzPrzypadki(p.ramki, Zakres(p.poziomy), przypadki);
        benchmark::DoNotOptimize(w.data());
    }
    state.counters["cases"] = static_cast<double>(przypadki.size());
}

// The same 10 000 cases as rows of the window's table, all checked by Licz.
void TabelaPrzypadkow(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    TTabelaPrzypadkow t;
    for (int i = 0; i < 10000; ++i) {
        const double N = p.poziomy.Nmin + (p.poziomy.Nmax - p.poziomy.Nmin) * (i + 0.5) / 10000;
        t.Dodaj({"", FormatujOgolnie(N), FormatujOgolnie(100.0 * std::cos(i * 0.7)),
                 FormatujOgolnie(300.0 * std::sin(i * 0.7))});
    }
    for (auto _ : state) {
        t.UsunWyniki();
        t.Licz(p.ramki, Zakres(p.poziomy), 0, t.Liczba());
        benchmark::DoNotOptimize(t.Decydujacy());
    }
    state.counters["rows"] = static_cast<double>(t.Liczba());
}

// The drawing of the whole surface as a repaint does it, onto a canvas that
// only counts, so the figure is the drawing's own work.
class TKanwaLiczaca : public Canvas {
  public:
    int Szerokosc() const override { return 800; }
    int Wysokosc() const override { return 600; }
    void UstawPioro(TKolor, int) override {}
    void UstawPedzel(TKolor) override {}
    void UstawCzcionke(bool) override {}
    void WypelnijProstokat(int, int, int, int) override {}
    void PrzesunDo(int x, int y) override { suma += x + y; }
    void LiniaDo(int x, int y) override { suma += x - y; }
    void Tekst(int, int, const std::string&) override {}
    void Elipsa(int x1, int y1, int x2, int y2) override { suma += x1 + y1 - x2 - y2; }
    long long suma = 0;
};

void RysowaniePowierzchni(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    TKanwaLiczaca k;
    for (auto _ : state) RysujPowierzchnie(k, p.ramki, TWidok{});
    benchmark::DoNotOptimize(k.suma);
}

// 1000 load cases spread over the force range, a tenth of them outside and
// one governing.
std::vector<TZnacznikPrzypadku> TysiacPrzypadkow(const TPowierzchnia& p) {
    std::vector<TZnacznikPrzypadku> przypadki;
    for (int i = 0; i < 1000; ++i) {
        const double N = p.poziomy.Nmin + (p.poziomy.Nmax - p.poziomy.Nmin) * (i + 0.5) / 1000;
        przypadki.push_back({static_cast<float>(N), static_cast<float>(100 * std::cos(i * 0.7)),
                             static_cast<float>(300 * std::sin(i * 0.7)), i % 10 != 0, i == 500});
    }
    return przypadki;
}

// A repaint of the surface with those cases marked over it.
void RysowaniePrzypadkow(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    const std::vector<TZnacznikPrzypadku> przypadki = TysiacPrzypadkow(p);
    TKanwaLiczaca k;
    for (auto _ : state) {
        RysujPowierzchnie(k, p.ramki, TWidok{});
        RysujPrzypadki3D(k, przypadki, TWidok{});
    }
    benchmark::DoNotOptimize(k.suma);
    state.counters["cases"] = static_cast<double>(przypadki.size());
}

// The same repaint as the window makes it: painted by Qt into the view's
// picture at its start-up size, cleared first.
void RysowaniePrzypadkowQt(benchmark::State& state) {
    TPowierzchnia& p = Powierzchnia();
    const std::vector<TZnacznikPrzypadku> przypadki = TysiacPrzypadkow(p);
    QImage obraz(303, 558, QImage::Format_RGB32);
    for (auto _ : state) {
        TKanwaQt k(obraz);
        k.UstawPedzel(kolory::bialy);
        k.WypelnijProstokat(0, 0, obraz.width(), obraz.height());
        RysujPowierzchnie(k, p.ramki, TWidok{});
        RysujPrzypadki3D(k, przypadki, TWidok{});
    }
    benchmark::DoNotOptimize(obraz.constBits());
    state.counters["cases"] = static_cast<double>(przypadki.size());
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
BENCHMARK(TeownikReferencja)
    ->Args({50, 12})
    ->Args({90, 4})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(TeownikSzybka)
    ->Args({50, 360})
    ->Args({90, 360})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK(Rownolegle)->Args({50, 100})->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(Rownolegle)
    ->Args({500, 500})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(PamiecRownolegle)
    ->Args({90, 1000, 1000})
    ->Args({90, 400, 400})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();
BENCHMARK(Poziomy)
    ->Args({50, 100})
    ->Args({1, 1})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(0.5)
    ->UseRealTime();
BENCHMARK(CalyProgram)->Unit(benchmark::kMillisecond)->MinTime(2)->UseRealTime();
BENCHMARK(CieciePionowe)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(PrzypadkiObciazenia)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(TabelaPrzypadkow)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(RysowaniePowierzchni)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(RysowaniePrzypadkow)->Unit(benchmark::kMillisecond)->MinTime(0.5);
BENCHMARK(RysowaniePrzypadkowQt)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// Collects the whole-surface time of every run, keyed by benchmark and mesh
// (or fck for the T-section), for the ratios printed at the end.
class TRaport : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            auto licznik = [&](const char* nazwa) {
                const auto it = r.counters.find(nazwa);
                return it == r.counters.end() ? 0.0 : it->second.value;
            };
            const double probka = licznik("meridians");
            const double skala = probka > 0 ? liczba_ramek / probka : 1.0;
            const double sekundy = r.real_accumulated_time / static_cast<double>(r.iterations);
            const std::string& args = r.run_name.args;
            const std::string klucz = licznik("fck") > 0
                                          ? std::to_string(static_cast<int>(licznik("fck")))
                                          : args.substr(0, args.find('/', args.find('/') + 1));
            czasy[r.run_name.function_name + " " + klucz] = sekundy * skala;
            komorki[r.run_name.function_name + " " + klucz] = licznik("cells");
            if (r.counters.count("growth_MB")) pamiec[args] = licznik("growth_MB");
        }
    }
    std::map<std::string, double> czasy, komorki, pamiec;
};

void WypiszStosunki(const TRaport& raport) {
    auto wartosc = [](const std::map<std::string, double>& m, const std::string& nazwa) {
        const auto it = m.find(nazwa);
        return it == m.end() ? 0.0 : it->second;
    };
    auto czas = [&](const std::string& nazwa) { return wartosc(raport.czasy, nazwa); };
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
    // Nanoseconds per cell and state of the whole surface, fck 90 against fck 50.
    double na_komorke[2] = {};
    for (int i = 0; i < 2; ++i) {
        const std::string fck = i == 0 ? "50" : "90";
        const double ref = czas("TeownikReferencja " + fck), szybka = czas("TeownikSzybka " + fck);
        const double komorki = wartosc(raport.komorki, "TeownikSzybka " + fck);
        if (szybka <= 0 || komorki <= 0) continue;
        na_komorke[i] = szybka / (liczba_ramek * liczba_stanow * komorki) * 1e9;
        std::printf(
            "  T-section 50/100, fck %s: fast one thread %7.3f s (%.3f ns per cell and state)",
            fck.c_str(), szybka, na_komorke[i]);
        if (ref > 0) std::printf(", reference %8.3f s: reference/fast %5.1f", ref, ref / szybka);
        std::printf("\n");
    }
    if (na_komorke[0] > 0 && na_komorke[1] > 0) {
        std::printf("  T-section, fast, fck 90 per cell / fck 50 per cell %5.2f\n",
                    na_komorke[1] / na_komorke[0]);
    }
    for (const auto& [args, mb] : raport.pamiec) {
        std::printf("  resident memory growth, parallel, T-section fck/mesh %-13s %7.1f MB\n",
                    args.c_str(), mb);
    }
    const double rown = czas("Rownolegle 50/100");
    for (auto [nazwa, opis] :
         {std::pair{"Poziomy 50/100", "resampling"}, std::pair{"Poziomy 1/1", "resampling, 1 cell"},
          std::pair{"CalyProgram ", "whole batch run"},
          std::pair{"CieciePionowe ", "vertical cut 5/185"},
          std::pair{"PrzypadkiObciazenia ", "10 000 load cases"},
          std::pair{"TabelaPrzypadkow ", "10 000 table rows"},
          std::pair{"RysowaniePowierzchni ", "drawing the surface"},
          std::pair{"RysowaniePrzypadkow ", "surface + 1000 cases"},
          std::pair{"RysowaniePrzypadkowQt ", "the same painted by Qt"}}) {
        const double t = czas(nazwa);
        if (t <= 0 || rown <= 0) continue;
        std::printf("  %-20s %8.4f s = %.3f of the parallel computation (mesh 50/100)\n", opis, t,
                    t / rown);
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Painting text needs the fonts of a GUI application; no display is used.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication aplikacja(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRaport raport;
    benchmark::RunSpecifiedBenchmarks(&raport);
    benchmark::Shutdown();
    WypiszStosunki(raport);
    return 0;
}
