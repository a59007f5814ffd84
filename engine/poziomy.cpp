#include "engine/poziomy.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <thread>

#include "common/liczby.h"
#include "engine/szukanie.h"
#include "lang/teksty.h"

namespace {

static_assert(sizeof(TMomenty) == 8 && sizeof(TPromienie) == 8);

constexpr long double krok_N = 1.0L;  // [kN] between regular levels

// The step count, or an error the user can read when the rings cannot be made.
int32_t KrokiZakresu(float Nmin, float Nmax) {
    if (!std::isfinite(Nmin) || !std::isfinite(Nmax)) {
        throw TBladZakresuSil(
            Komunikat(zakres_sil_nieskonczony, {FormatujOgolnie(Nmin), FormatujOgolnie(Nmax)}));
    }
    const long double zakres = static_cast<long double>(Nmax) - Nmin;
    const long double kroki = std::floor(zakres / krok_N);
    // Compared in long double: the count of a huge range does not fit an int.
    const long double najwiecej_poziomow =
        std::floor(static_cast<long double>(limit_pierscieni) / (liczba_ramek * sizeof(TMomenty)));
    if (kroki + 1 > najwiecej_poziomow) {
        throw TBladZakresuSil(Komunikat(
            zakres_sil_za_duzy,
            {FormatujStale(zakres, -1, 0), FormatujStale(najwiecej_poziomow * krok_N, -1, 0)}));
    }
    return static_cast<int32_t>(kroki);
}

// The previous run's arrays are reused when they fit: a new table costs page
// faults that take longer than the lookups. One much too large is given back.
template <class V>
void Rozmiaruj(V& v, size_t n) {
    if (v.capacity() < n || v.capacity() / 2 > n) V().swap(v);  // no copy of the old content
    v.resize(n);
}

// The binary search of ZnajdzIndeks unrolled over all forces at once: what it
// answers for N is a step function of N, whatever order the points are in,
// because each comparison it makes sends the forces below a point one way and
// those above it the other. The steps, in rising N, let the rising levels walk
// through them instead of searching afresh, with the search's very answers
// also where the forces fall or repeat.
class TSchodyIndeksu {
  public:
    explicit TSchodyIndeksu(const TRamka& r)
        : p_(r.punkty.data()), liczba_(static_cast<int32_t>(r.punkty.size())) {
        constexpr float inf = std::numeric_limits<float>::infinity();
        if (liczba_ >= 3) Wezel(0, liczba_ - 1, -inf, inf, 0, false);
    }

    bool Gotowe() const { return !schody_.empty(); }

    // The search's index for N; N must not fall from one call to the next.
    int32_t Indeks(float N) {
        while (N > schody_[s_].do_) ++s_;
        return schody_[s_].indeks;
    }

  private:
    // The forces [od, do_] all get `indeks`; the steps run from −∞ to +∞.
    struct TStopien {
        float do_;
        int32_t indeks;
    };

    // The search at lo … hi for the forces [a, b] that reach it; `mid` and
    // `w_prawo` are its last probe and the way it went from there.
    void Wezel(int32_t lo, int32_t hi, float a, float b, int32_t mid, bool w_prawo) {
        if (!(a <= b)) return;
        if (hi < lo) {
            Dodaj(b, std::clamp(w_prawo ? mid : mid - 1, 0, liczba_ - 3));
            return;
        }
        const int32_t m = (lo + hi) / 2;
        const float v = p_[m].N;
        if (std::isnan(v)) {
            // Neither equal nor above: every force goes down.
            Wezel(lo, m - 1, a, b, m, false);
            return;
        }
        constexpr float inf = std::numeric_limits<float>::infinity();
        if (v > -inf) Wezel(lo, m - 1, a, std::min(b, std::nextafter(v, -inf)), m, false);
        if (a <= v && v <= b) Dodaj(v, m);
        if (v < inf) Wezel(m + 1, hi, std::max(a, std::nextafter(v, inf)), b, m, true);
    }

    void Dodaj(float do_, int32_t indeks) {
        if (!schody_.empty() && schody_.back().indeks == indeks) {
            schody_.back().do_ = do_;
        } else {
            schody_.push_back({do_, indeks});
        }
    }

    const TPunkt* p_;
    int32_t liczba_;
    std::vector<TStopien> schody_;
    size_t s_ = 0;
};

inline TMomenty Interpoluj(const TPunkt* p, int32_t i, float N) {
    TMomenty m;
    MomentyNaOdcinku(p, i, N, m.Mx, m.My);
    return m;
}

// A meridian whose forces rise strictly lets the lookup walk its points
// directly: on such a list the binary search finds the point equal to the
// force whenever there is one, and otherwise ends on the last point below it.
bool RosnieScisle(const TRamka& r) {
    for (size_t i = 1; i < r.punkty.size(); ++i) {
        if (!(r.punkty[i - 1].N < r.punkty[i].N)) return false;
    }
    return true;
}

// ZnajdzIndeks followed by InterpolujMomenty, for the rising levels of one
// meridian: a walk through the points where they rise strictly, the steps of
// the search elsewhere. k_ counts the points below the previous level; levels
// never fall, so it only moves forward.
class TKursor {
  public:
    explicit TKursor(TRamka& r)
        : r_(&r),
          p_(r.punkty.data()),
          liczba_(static_cast<int32_t>(r.punkty.size())),
          rosnie_(liczba_ >= 3 && RosnieScisle(r)) {
        if (!rosnie_) schody_.emplace(r);
    }

    TMomenty Momenty(float N) { return Interpoluj(p_, Indeks(N), N); }

  private:
    int32_t Indeks(float N) {
        if (rosnie_) {
            while (k_ < liczba_ && p_[k_].N < N) ++k_;
            if (k_ < liczba_ && p_[k_].N == N) return k_;
            return std::clamp(k_ - 1, 0, liczba_ - 3);
        }
        if (schody_->Gotowe()) return schody_->Indeks(N);
        // Too few points for a segment: the search's own answer.
        ZnajdzIndeks(*r_, N);
        return r_->indeks;
    }

    TRamka* r_;
    const TPunkt* p_;
    int32_t liczba_;
    bool rosnie_;
    int32_t k_ = 0;
    std::optional<TSchodyIndeksu> schody_;
};

// The regular levels 0 … liczba_krokow − 1 of meridians od … do_ − 1, level by
// level, so that the writes run forward through the ring table.
void WypelnijPierscienie(TTabRamka& ramki, TPoziomy& p, int32_t od, int32_t do_) {
    std::vector<TKursor> kursory;
    kursory.reserve(do_ - od);
    for (int32_t j = od; j < do_; ++j) kursory.emplace_back(*ramki[j]);
    for (int32_t i = 0; i < p.liczba_krokow; ++i) {
        const float N = p.poziomy_N[i];
        TMomenty* pierscien = p.Pierscien(i).data() + od;
        for (TKursor& k : kursory) *pierscien++ = k.Momenty(N);
    }
}

void Wypelnij(TTabRamka& ramki, TPoziomy& p, int32_t liczba_watkow) {
    const size_t liczba_poziomow = static_cast<size_t>(p.liczba_krokow) + 1;
    Rozmiaruj(p.poziomy_N, liczba_poziomow);
    Rozmiaruj(p.pierscienie, liczba_poziomow * liczba_ramek);
    Rozmiaruj(p.promienie1, liczba_poziomow);
    Rozmiaruj(p.promienie2, liczba_poziomow);

    for (int32_t i = 0; i < p.liczba_krokow; ++i) {
        // Exact for every count the memory limit lets through (below 2^24).
        p.poziomy_N[i] = p.Nmin + static_cast<float>(i);
    }
    p.poziomy_N[p.liczba_krokow] = p.Nmax;

    // Each meridian's column of the table depends on that meridian alone.
    liczba_watkow = std::clamp(liczba_watkow, 1, liczba_ramek);
    {
        std::vector<std::jthread> watki;
        for (int32_t nr = 1; nr < liczba_watkow; ++nr) {
            const TBlok b = BlokWatku(nr, liczba_watkow);
            watki.emplace_back(
                [&ramki, &p, b] { WypelnijPierscienie(ramki, p, b.pierwszy, b.ostatni + 1); });
        }
        const TBlok b = BlokWatku(0, liczba_watkow);
        WypelnijPierscienie(ramki, p, b.pierwszy, b.ostatni + 1);
    }

    // Each meridian at its own maximum, not at Nmax: the top ring joins the
    // meridians' highest points. The lookup stays in the meridians afterwards.
    const std::span<TMomenty> szczyt = p.Pierscien(p.liczba_krokow);
    for (int32_t j = 0; j < liczba_ramek; ++j) {
        TRamka& r = *ramki[j];
        ZnajdzIndeks(r, r.N_max);
        InterpolujMomenty(r, r.N_max);
        szczyt[j] = {r.Mx_N, r.My_N};
    }
}

}  // namespace

// Both start at the same point, so Nmin <= Nmax whatever the meridians hold.
TZakresSil ZakresSil(const TTabRamka& ramki) {
    TZakresSil z;
    z.Nmin = ramki[0]->punkty[0].N;
    z.Nmax = z.Nmin;
    for (int32_t j = 0; j < liczba_ramek; ++j) {
        if (z.Nmin > ramki[j]->N_min) z.Nmin = ramki[j]->N_min;
    }
    for (int32_t j = 0; j < liczba_ramek; ++j) {
        if (z.Nmax < ramki[j]->N_max) z.Nmax = ramki[j]->N_max;
    }
    return z;
}

int32_t LiczbaKrokow(const TZakresSil& z) {
    return KrokiZakresu(z.Nmin, z.Nmax);
}

void WyznaczPoziomy(TTabRamka& ramki, TPoziomy& wynik, int32_t liczba_watkow) {
    const TZakresSil z = ZakresSil(ramki);
    const int32_t liczba_krokow = LiczbaKrokow(z);
    try {
        wynik.Nmin = z.Nmin;
        wynik.Nmax = z.Nmax;
        wynik.liczba_krokow = liczba_krokow;
        Wypelnij(ramki, wynik, liczba_watkow);
    } catch (...) {
        // Out of memory or threads: a half-made result must not pass for one.
        wynik = TPoziomy{};
        throw;
    }
}
