#pragma once
// The calculation report: its content, laid out on A4 pages and drawn through
// TStrony, in one language.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "cuts/tabela_przypadkow.h"
#include "engine/model.h"
#include "engine/poziomy.h"
#include "engine/ramka.h"
#include "input/dane_przekroju.h"
#include "lang/komunikat.h"
#include "raport/strony.h"
#include "view3d/widok.h"

// The section model as the engine used it (TGlobal's values).
struct TModelRaportu {
    int32_t rodzaj = 0;                                            // prostokat, teownik, dwuteownik
    float h = 0, t1 = 0, t2 = 0, bd1 = 0, bd2 = 0, bs = 0;         // [m]
    float fck = 0, wsp = 0, fcd = 0, fyd = 0, Es = 0, eps_yd = 0;  // as TGlobal holds them
    float y_sc = 0;
    bool srodek_ciezkosci = false;  // x axis used
    int32_t podzX = 0, podzY = 0;
    std::vector<TPret> prety;  // X, Y [m], area as TGlobal holds it
};
// Copies TGlobal after a hand-over.
TModelRaportu ModelZGlobal(int32_t rodzaj, bool srodek_ciezkosci);

struct TDaneRaportu {
    TJezyk jezyk = jezyk_polski;
    std::string program;                // "Zelvora N-M 0.1" (name and version)
    std::string data_czas;              // "2026-12-13 14:05", local time, made by the caller
    std::optional<std::string> plik;    // the section file's name; none: not saved
    std::optional<std::string> sha256;  // 64 lowercase hex digits of the file's bytes, with plik
    TDanePrzekroju dane;                // the fields as texts (the preview drawing)
    TModelRaportu model;
    const TTabRamka* ramki = nullptr;   // the computed meridians (read only)
    const TPoziomy* poziomy = nullptr;  // their levels (Nmin, Nmax; the vertical cuts)
    TWidok widok;  // the 3-D view (the window's, or TWidok{} in the batch tool)
    const TTabelaPrzypadkow* przypadki = nullptr;  // computed rows; null or empty: no load cases
    // Stands in for the load cases when there are none: the horizontal cut at N
    // with the design point (MEdx, MEdy) [kN, kNm].
    std::optional<double> N_ciecia, MEdx, MEdy;
};

// Draws every page of the report onto `strony`, in order. Throws TBlad (with
// nothing promised about pages already made) only for a broken promise (no
// surface).
void RysujRaport(const TDaneRaportu& dane, TStrony& strony);
