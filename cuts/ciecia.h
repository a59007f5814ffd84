#pragma once
// Cuts of the resistance surface: the horizontal cut at one axial force (a
// closed Mx-My curve of one point per meridian) and the vertical cut along two
// moment directions (two N-M curves from the resampled rings).

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/model.h"
#include "engine/poziomy.h"
#include "engine/ramka.h"
#include "lang/komunikat.h"

// A force the horizontal cut does not accept; the message is shown as it is.
class TOdmowaSily : public TBlad {
  public:
    using TBlad::TBlad;
};

// A vertical cut that cannot be built; the message names the direction.
class TBladCiecia : public TBlad {
  public:
    using TBlad::TBlad;
};

// One point of a vertical-cut curve: M [kNm], the distance from the N axis, and N [kN].
struct TPunktMN {
    float M = 0;
    float N = 0;
    bool operator==(const TPunktMN&) const = default;
};

struct TWektor3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const TWektor3&) const = default;
};

struct TCieciePoziome {
    float N_ciecia = 0;  // [kN]
    int32_t x0_przekroju = 0, y0_przekroju = 0;
};

// First and last level of the far and of the near branch of one direction.
struct TGalezie {
    int32_t zew_od = 0, zew_do = -1, wew_od = 0, wew_do = -1;
    bool operator==(const TGalezie&) const = default;
};

struct TCieciePionowe {
    int32_t kat1 = 0, kat2 = 0;  // [°] 0 … 359
    // Per level, the farthest and nearest crossing of each direction's ray, -1 for none.
    std::vector<TPromienie> promienie1, promienie2;
    TGalezie galezie1, galezie2;
    std::vector<TPunktMN> krzywa1, krzywa2;
    // Per meridian point (meridian i, point j at i·liczba_stanow + j): 1 drawn,
    // 0 cut away.
    std::vector<uint8_t> widocznosc;
    TWektor3 normalna1, normalna2;
    int32_t x0_przekroju = 0, y0_przekroju = 0;

    uint8_t Widoczny(int32_t meridian, int32_t punkt) const {
        return widocznosc[static_cast<size_t>(meridian) * liczba_stanow + punkt];
    }
};

// Defaults of the cut edits when their texts are not numbers.
constexpr double domyslna_sila_ciecia = 1200;
constexpr int32_t domyslny_kat1 = 0;
constexpr int32_t domyslny_kat2 = 180;

// The horizontal cut keeps this far from either end of the force range [kN].
constexpr double zapas_sily_ciecia = 20;

// The force of the horizontal cut from its edit text: 1200 when not a number.
double SilaCiecia(std::string_view tekst);

// The horizontal cut at the force N [kN]. Leaves each meridian's cut point
// in its Mx_N, My_N; a meridian whose N_max lies below the force takes the
// point of the first meridian after it, in circular order, that reaches it.
// Throws TOdmowaSily, changing nothing, when the force is not within
// Nmin + 20 < N ≤ Nmax − 20; its message gives those bounds, or the range
// itself when it is narrower than the two margins.
TCieciePoziome LiczCieciePoziome(TTabRamka& ramki, TZakresSil zakres, double N, int szerokosc,
                                 int wysokosc);
// Whether the horizontal cut accepts the force N.
bool SilaWZakresie(TZakresSil zakres, double N);

// The forces the horizontal cut accepts, as its refusal tells them.
TKomunikat GraniceSilyCiecia(TZakresSil zakres);

// The horizontal cut's curve at the force N, (Mx, My) of meridians 0 … 359,
// with the arithmetic of LiczCieciePoziome, short meridians replaced alike,
// but leaving the meridians as they are: the cut they hold may be on show.
// Throws TOdmowaSily as LiczCieciePoziome does.
std::vector<TMomenty> KrzywaPrzySile(const TTabRamka& ramki, TZakresSil zakres, double N);

inline TZakresSil Zakres(const TPoziomy& p) {
    return {p.Nmin, p.Nmax};
}

// The two cut directions from their edit texts: 0 and 180 when not integers,
// negative values 0, the rest modulo 360.
int32_t KatCiecia(std::string_view tekst, int32_t domyslny);

// The vertical cut along the directions kat1 and kat2 (0 … 359, as KatCiecia
// gives them). Throws TBladCiecia when a level has more than 50 crossings or a
// branch cannot be closed; the caller's previous cut is then untouched, since
// the result is only returned.
TCieciePionowe LiczCieciePionowe(const TTabRamka& ramki, const TPoziomy& poziomy, int32_t kat1,
                                 int32_t kat2, int szerokosc, int wysokosc);

// Steps of the vertical cut, for the tests.
namespace ciecie_pionowe {

// Crossing distances of the ray at `kat` with ring i, reduced to (dalszy, blizszy).
TPromienie PromienieNaPoziomie(const TTabRamka& ramki, const TPoziomy& poziomy, int32_t kat,
                               int32_t i);

// Branch ranges of one direction from its per-level distances (levels 0 … L − 1).
TGalezie WyznaczGalezie(const std::vector<TPromienie>& promienie);

// Drops the near branch when it does not close with the far one.
void TestDomkniecia(const std::vector<TPromienie>& promienie, TGalezie& g);

// The curve of one direction. Throws TBladCiecia naming `kat` when a branch end
// has no neighbour level.
std::vector<TPunktMN> BudujKrzywa(const std::vector<float>& poziomy_N,
                                  const std::vector<TPromienie>& promienie, const TGalezie& g,
                                  int32_t kat);

// Visibility of every meridian point for the sector from kat1 to kat2.
std::vector<uint8_t> WyznaczWidocznosc(const TTabRamka& ramki, int32_t kat1, int32_t kat2);

// Normal of the vertical plane of a curve drawn at direction kat.
TWektor3 Normalna(const std::vector<TPunktMN>& krzywa, int32_t kat);

}  // namespace ciecie_pionowe
