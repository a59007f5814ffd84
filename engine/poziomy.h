#pragma once
// The surface resampled into horizontal rings: for every level of a 1 kN ladder
// across the surface's force range, the moments of every meridian at that force.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/obliczenia.h"
#include "engine/ramka.h"
#include "lang/komunikat.h"

// The two moments of a meridian at one force [kNm], in the order of TPunkt.
struct TMomenty {
    float Mx;
    float My;

    friend bool operator==(const TMomenty&, const TMomenty&) = default;
};

// The vertical cut's work values of one level [kNm].
struct TPromienie {
    float dalszy;
    float blizszy;
};

// Leaves new elements uninitialised: every entry of the ring table is written
// before anyone reads it, and zeroing tens of megabytes first costs as much as
// filling them.
template <class T>
struct TBezZerowania : std::allocator<T> {
    template <class U>
    struct rebind {
        using other = TBezZerowania<U>;
    };
    TBezZerowania() = default;
    template <class U>
    TBezZerowania(const TBezZerowania<U>&) noexcept {}

    template <class U>
    void construct(U* p) noexcept {
        ::new (static_cast<void*>(p)) U;
    }
    template <class U, class... A>
    void construct(U* p, A&&... a) {
        ::new (static_cast<void*>(p)) U(std::forward<A>(a)...);
    }
};

struct TPoziomy {
    float Nmin = 0;  // [kN] the least N_min of all meridians
    float Nmax = 0;  // [kN] the greatest N_max of all meridians
    int32_t liczba_krokow = 0;
    // liczba_krokow + 1 levels [kN]: Nmin + i for i < liczba_krokow, then Nmax.
    std::vector<float> poziomy_N;
    // liczba_krokow + 1 rings of liczba_ramek entries, ring after ring; ring i
    // holds meridian j's moments at level i in entry j.
    std::vector<TMomenty, TBezZerowania<TMomenty>> pierscienie;
    // Sized to liczba_krokow + 1; the vertical cut fills them.
    std::vector<TPromienie> promienie1;
    std::vector<TPromienie> promienie2;

    std::span<TMomenty> Pierscien(int32_t i) {
        return {pierscienie.data() + static_cast<size_t>(i) * liczba_ramek, liczba_ramek};
    }
    std::span<const TMomenty> Pierscien(int32_t i) const {
        return {pierscienie.data() + static_cast<size_t>(i) * liczba_ramek, liczba_ramek};
    }
};

// A surface whose force range cannot be resampled: too wide for the memory the
// rings may take, or not a finite number. The message says which.
class TBladZakresuSil : public TBlad {
  public:
    explicit TBladZakresuSil(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
};

// The force range of a surface [kN]: the least N_min and the greatest N_max of
// its meridians. It needs nothing but the meridians' own ranges, so it is
// known also for a surface whose rings cannot be made.
struct TZakresSil {
    float Nmin = 0;
    float Nmax = 0;
};

// `ramki` must hold liczba_ramek computed meridians.
TZakresSil ZakresSil(const TTabRamka& ramki);

// The most the ring table may take: 1 GiB.
constexpr size_t limit_pierscieni = size_t{1} << 30;

// The steps of 1 kN the levels of the range `z` take (the levels are one more),
// known without making the rings. Throws TBladZakresuSil as WyznaczPoziomy does.
int32_t LiczbaKrokow(const TZakresSil& z);

// Finds the surface's force range (as ZakresSil) and the moments of every
// meridian at every level. `ramki` must hold liczba_ramek computed meridians.
// Afterwards every meridian's indeks, Mx_N and My_N hold the lookup at its own
// N_max.
// Throws TBladZakresuSil before touching `wynik` when the range is not finite
// or the rings would take more than limit_pierscieni bytes. The meridians are
// split among `liczba_watkow` threads; the result does not depend on it.
void WyznaczPoziomy(TTabRamka& ramki, TPoziomy& wynik, int32_t liczba_watkow = LiczbaProcesorow());
