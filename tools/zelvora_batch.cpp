// Headless computation of a section's resistance surface: reads a section
// file, hands it over, computes all meridians in parallel, resamples them and
// prints a short summary; optionally writes the M-N result file.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <ctime>
#include <exception>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "common/cytat.h"
#include "common/liczby.h"
#include "common/plik.h"
#include "common/sha256.h"
#include "cuts/tabela_przypadkow.h"
#include "cuts/zapis_mn.h"
#include "engine/obliczenia.h"
#include "engine/poziomy.h"
#include "engine/przekazanie.h"
#include "input/pliki_danych.h"
#include "input/pola_przekroju.h"
#include "lang/komunikat.h"
#include "lang/teksty.h"
#include "raport/raport.h"
#include "tools/argumenty.h"
#include "tools/ciecia_wsadowe.h"
#include "tools/obraz_wsadowy.h"

namespace {

// Exit statuses.
constexpr int kod_gotowe = 0;
constexpr int kod_bledu = 1;
constexpr int kod_uzycia = 2;

// What the command line says in place of the data window's other fields.
TPolaPrzekroju PolaOkna(const TArgumenty& a) {
    TPolaPrzekroju p = PolaPoczatkowe();
    p.srodek_ciezkosci = a.srodek_ciezkosci;
    p.podzX = std::to_string(a.podzX);
    p.podzY = std::to_string(a.podzY);
    return p;
}

// The section's fields and, when they come from a file, the file's bytes as
// the reader read them: the report names exactly those.
struct TPrzekroj {
    TDanePrzekroju dane;
    std::string bajty;
};

TPrzekroj CzytajPrzekroj(const TArgumenty& a) {
    TPrzekroj p{DanePoczatkowe(), {}};
    if (a.plik) p.bajty = WczytajDane(*a.plik, p.dane);
    return p;
}

// The hand-over knows fields and bar rows; which file they came from is
// known here.
TKomunikat WPliku(const TArgumenty& a, const TKomunikat& k) {
    if (!a.plik) return k;
    return Zdanie(Komunikat(miejsce_plik, {Zacytuj(*a.plik)}), k);
}

void Przekaz(const TPolaPrzekroju& pola, const TArgumenty& a) {
    TPowod powod;
    bool przyjete = false;
    try {
        przyjete = TGlobal::PrzekazDane(pola, &powod);
    } catch (const TBladKonwersji& e) {
        throw TBlad(WPliku(a, e.Komunikat()));
    }
    if (!przyjete) throw TBlad(WPliku(a, powod));
}

// Progress on a terminal only; the workers just count and wake the main
// thread, which prints. Without a terminal it only waits: a poll would make
// every run last up to its period longer than the computation.
void Oblicz(TTabRamka& ramki) {
    const bool terminal = ::isatty(STDERR_FILENO) != 0;
    std::atomic<int> wykonane{0};
    std::mutex mutex;
    std::condition_variable krok;
    TObliczenia::TUstawienia u;
    u.krok_paska = [&wykonane, &krok, terminal] {
        ++wykonane;
        if (terminal) krok.notify_one();
    };
    TObliczenia obliczenia(ramki, u);
    obliczenia.Start();
    if (terminal) {
        // A failed worker counts no further: the wait ends by its time limit.
        std::unique_lock<std::mutex> blokada(mutex);
        while (wykonane.load() < liczba_ramek && !obliczenia.Zakonczone()) {
            krok.wait_for(blokada, std::chrono::milliseconds(100));
            std::fprintf(stderr, "\r%d / %d", wykonane.load(), liczba_ramek);
        }
        std::fprintf(stderr, "\r%*s\r", 12, "");
    }
    obliczenia.Czekaj();
    if (auto blad = obliczenia.Blad()) {
        throw TBlad(Komunikat(obliczenia_nieudane, {*blad}));
    }
    if (!obliczenia.Kompletne()) {
        throw TBlad(Komunikat(obliczenia_nieukonczone));
    }
}

// The level count always; the rings only for the cut that reads them, since
// they take longer than everything else after the computation.
TWynikPoziomow Poziomy(TTabRamka& ramki, TZakresSil zakres, bool pierscienie) {
    TWynikPoziomow w;
    try {
        w.liczba_krokow = LiczbaKrokow(zakres);
        if (pierscienie) WyznaczPoziomy(ramki, w.poziomy);
    } catch (const TBladZakresuSil& e) {
        w.brak = e.Komunikat();
    }
    return w;
}

std::string Podsumowanie(const TZakresSil& zakres, const TWynikPoziomow& w, double sekundy,
                         TJezyk jezyk) {
    const TKomunikat poziomy =
        w.brak ? Komunikat(podsumowanie_brak_poziomow, {*w.brak})
               : Komunikat(podsumowanie_poziomy, {std::to_string(w.liczba_krokow + 1)});
    return "Nmin = " + FormatujStale(zakres.Nmin, 0, 2) +
           " kN\nNmax = " + FormatujStale(zakres.Nmax, 0, 2) + " kN\n" + poziomy.Tekst(jezyk) +
           "\n" + Komunikat(podsumowanie_czas, {FormatujStale(sekundy, 0, 2)}).Tekst(jezyk) + "\n";
}

std::string DataICzas() {
    const std::time_t teraz = std::time(nullptr);
    std::tm czas{};
    char tekst[32] = "";
    if (::localtime_r(&teraz, &czas)) std::strftime(tekst, sizeof tekst, "%Y-%m-%d %H:%M", &czas);
    return tekst;
}

// The report of the run: the load cases of --loads, checked anew into the
// table the report reads, or the horizontal cut standing in for them.
TDaneRaportu DaneRaportu(const TArgumenty& a, const TPrzekroj& p, const TTabRamka& ramki,
                         const TWynikPoziomow& poziomy, const TTabelaPrzypadkow* tabela) {
    TDaneRaportu r;
    r.jezyk = a.jezyk;
    r.program = std::string(Tekst(tytul_programu, a.jezyk)) + " " + ZELVORA_WERSJA;
    r.data_czas = DataICzas();
    if (a.plik) {
        r.plik = *a.plik;
        r.sha256 = Sha256Hex(p.bajty);
    }
    r.dane = p.dane;
    r.model = ModelZGlobal(p.dane.rodzaj_belki, a.srodek_ciezkosci);
    r.ramki = &ramki;
    r.poziomy = &poziomy.poziomy;
    r.przypadki = tabela;
    r.N_ciecia = a.ciecia.sila;
    if (a.ciecia.moment) {
        r.MEdx = a.ciecia.moment->first;
        r.MEdy = a.ciecia.moment->second;
    }
    return r;
}

// Puts `tekst` on stdout, all of it, or throws the error that stopped it.
void Wypisz(const std::string& tekst) {
    errno = 0;
    if (std::fputs(tekst.c_str(), stdout) >= 0) {
        errno = 0;
        if (std::fflush(stdout) == 0 && std::ferror(stdout) == 0) return;
    }
    const int kod = errno != 0 ? errno : EIO;
    throw TBlad(Komunikat(wyjscie_niezapisane, {OpisBleduSystemu(kod)}));
}

// Everything asked for is computed and checked before the first output is
// written; the regular files are replaced only once the rest, stdout
// included, has gone out, so a failure anywhere leaves them as they were.
int Uruchom(const TArgumenty& a) {
    const TPrzekroj przekroj = CzytajPrzekroj(a);
    Przekaz(PolaZDanych(przekroj.dane, PolaOkna(a)), a);
    // Before the computation, which may take long: a result that cannot be
    // saved is better known at once.
    if (a.plik_mn) SprawdzMiejsceZapisu(*a.plik_mn);
    if (a.plik_raportu) SprawdzMiejsceZapisu(*a.plik_raportu);
    std::string tekst_obciazen;
    const std::vector<TPrzypadekObciazenia> przypadki = PrzygotujCiecia(a.ciecia, &tekst_obciazen);
    const auto start = std::chrono::steady_clock::now();
    TTabRamka ramki;
    Oblicz(ramki);
    // The force range and the M-N file need only the meridians; the levels
    // may be refused for a range too wide to resample.
    const TZakresSil zakres = ZakresSil(ramki);
    // The report draws the vertical cuts, which read the rings.
    const TWynikPoziomow poziomy =
        Poziomy(ramki, zakres, a.ciecia.katy.has_value() || a.plik_raportu.has_value());
    const double sekundy =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    TWynikiWsadowe wyniki;
    wyniki.tekst = Podsumowanie(zakres, poziomy, sekundy, a.jezyk);
    WypiszCiecia(a.ciecia, ramki, zakres, poziomy, przypadki, wyniki);

    TZapisRazem pliki;
    if (a.plik_mn) pliki.Dodaj(*a.plik_mn, TekstPlikuMN(ramki));
    if (wyniki.rysunek) ZapiszRysunek(*wyniki.rysunek, *a.ciecia.plik_obrazu, pliki);
    if (a.plik_raportu) {
        // The report draws the vertical cuts and names the range by them.
        if (poziomy.brak) throw TBlad(Komunikat(raport_bez_poziomow, {*poziomy.brak}));
        TTabelaPrzypadkow tabela;
        if (a.ciecia.plik_obciazen) {
            tabela.Importuj(tekst_obciazen, *a.ciecia.plik_obciazen);
            tabela.Licz(ramki, zakres, 0, tabela.Liczba());
        }
        ZapiszRaport(
            DaneRaportu(a, przekroj, ramki, poziomy, a.ciecia.plik_obciazen ? &tabela : nullptr),
            *a.plik_raportu, pliki);
    }
    pliki.ZapiszWprost();
    Wypisz(wyniki.tekst);
    pliki.Zatwierdz();
    return kod_gotowe;
}

// One message on stderr, whatever it holds; its own line breaks are kept.
void Zglos(std::string tekst) {
    for (size_t p; (p = tekst.find("\r\n")) != std::string::npos;) tekst.replace(p, 2, "\n");
    std::string widoczny;
    for (size_t od = 0; od <= tekst.size();) {
        const size_t nl = std::min(tekst.find('\n', od), tekst.size());
        widoczny += BezZnakowSterujacych(std::string_view(tekst).substr(od, nl - od));
        if (nl < tekst.size()) widoczny += '\n';
        od = nl + 1;
    }
    std::fprintf(stderr, "zelvora-batch: %s\n", widoczny.c_str());
}

// What was printed must have reached its place: a full disk or a closed pipe
// behind stdout is a failure like any other file.
int ZamknijWyjscie(int kod, TJezyk jezyk) {
    errno = 0;
    const bool blad = std::fflush(stdout) != 0 || std::ferror(stdout) != 0;
    int nr = errno;
    const bool blad_zamkniecia = std::fclose(stdout) != 0;
    if (!blad && blad_zamkniecia) nr = errno;
    // A failed run has said why already, a failed stdout included.
    if ((!blad && !blad_zamkniecia) || kod != kod_gotowe) return kod;
    const TKomunikat opis = nr != 0 ? OpisBleduSystemu(nr) : OpisBleduSystemu(EIO);
    Zglos(Komunikat(wyjscie_niezapisane, {opis}).Tekst(jezyk));
    return kod_bledu;
}

}  // namespace

int main(int argc, char** argv) {
    // A closed pipe behind stdout is a write error to report, not a silent end.
    std::signal(SIGPIPE, SIG_IGN);
    TArgumenty a;
    try {
        a = CzytajArgumenty(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const TBladUzycia& e) {
        Zglos(e.Tekst(e.jezyk));
        std::fputs(TekstUzycia(e.jezyk).c_str(), stderr);
        return kod_uzycia;
    }
    int kod = kod_gotowe;
    try {
        // The help is longer than stdio's buffer: a write that fails on the
        // way is reported with its own reason, which a later flush no longer
        // knows.
        if (a.pomoc) {
            Wypisz(TekstPomocy(a.jezyk));
        } else {
            kod = Uruchom(a);
        }
    } catch (const std::exception& e) {
        Zglos(TekstBledu(e, a.jezyk));
        kod = kod_bledu;
    }
    return ZamknijWyjscie(kod, a.jezyk);
}
