#pragma once
// The one section model of the process: shape, materials, bars, the concrete
// cells and the relative neutral-axis depths every meridian sweeps.

#include <atomic>
#include <cstdint>
#include <vector>

#include "lang/komunikat.h"

// One reinforcing bar: centre in the section frame [m], area [m²].
struct TPret {
    float X = 0;
    float Y = 0;
    float pole = 0;
};

// One concrete cell: centre in the section frame [m]; inactive cells lie
// outside the concrete and are skipped by the integration.
struct TKomorka {
    float x = 0;
    float y = 0;
    bool aktywna = false;
};

// Shape kinds, the index of the data window's shape tab.
enum TRodzajBelki : int32_t { prostokat = 0, teownik = 1, dwuteownik = 2 };

constexpr int32_t liczba_stanow = 501;  // neutral-axis depths per meridian
constexpr int32_t max_liczba_pretow = 50;

struct TPolaPrzekroju;
struct TPowod;

// A change of the model asked for while a computation reads it: a fault of
// the caller, which must wait for the computation's end.
class TModelWUzyciu : public TBlad {
  public:
    using TBlad::TBlad;
};

// Written only on the user-interface thread; the workers of a computation read
// it without locks, so it must not change while they run: the hand-over and
// Zwolnij throw TModelWUzyciu meanwhile.
class TGlobal {
  public:
    static inline float h = 0, t1 = 0, t2 = 0, bd1 = 0, bd2 = 0, bs = 0;
    static inline float fck = 0, fcd = 0, wsp = 0, fyd = 0, Es = 0, eps_yd = 0;
    static inline float y_sc = 0;
    static inline int32_t liczba_pretow = 0;
    static inline int32_t podzX = 0, podzY = 0;
    static inline std::vector<std::vector<TKomorka>> siatka;  // [podzY][podzX], row 0 at the top
    static inline std::vector<float> ksi;
    static inline std::vector<TPret> prety;

    // The hand-over of the data window's texts (engine/przekazanie.h).
    static bool PrzekazDane(const TPolaPrzekroju& pola, TPowod* powod = nullptr);
    static void BudujKsi();
    static void BudujSiatke(int32_t rodzaj);
    static void Zwolnij();

    static float b_max() { return bd1 > bd2 ? bd1 : bd2; }

    // Computations whose workers still read the model.
    static inline std::atomic<int32_t> obliczenia_w_toku{0};
    // Throws TModelWUzyciu while a computation runs.
    static void SprawdzCzyWolny();
};
