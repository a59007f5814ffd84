#pragma once
// What a section data file holds, and the error of one that cannot be saved
// or loaded. Values are never parsed here except the shape kind and the bar
// count.

#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "engine/model.h"
#include "engine/przekazanie.h"
#include "lang/komunikat.h"

// One section's input as the data window holds it. Texts are UTF-8.
// The ten value texts come from TWartosciPrzekroju, in file order.
struct TDanePrzekroju : TWartosciPrzekroju {
    int32_t rodzaj_belki = 0;   // index of the shape tab: 0 rectangle, 1 T, 2 I
    int32_t liczba_pretow = 0;  // bars in use; only these are saved
    std::array<TWierszPreta, max_liczba_pretow> prety;  // prety[0] is bar 1

    bool operator==(const TDanePrzekroju&) const = default;
};

// A data file that cannot be saved or loaded because of what it holds (or
// would hold). The message, in both languages, names the file, the line or
// element where it is known, and what is wrong. Failures to open, read or
// write the file itself come as TBladPliku (common/plik.h).
class TBladDanych : public TBlad {
  public:
    explicit TBladDanych(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
};
