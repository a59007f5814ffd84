#pragma once
// The values of the cut edits, each read once from its text where the
// window takes it, with the number the program uses for a text that is not
// one. The cut, the design check and the diagram take only these numbers.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "cuts/ciecia.h"
#include "lang/komunikat.h"

// Defaults of the design moments [kNm] and of the tick spacings [kNm; kN].
constexpr float domyslny_MEdx = 50;
constexpr float domyslny_MEdy = 60;
constexpr float domyslna_dzialka = 100;
// The vertical diagram's N axis [kN].
constexpr float domyslna_dzialka_N = 1000;

// Tick spacings of a cut diagram [kNm; kN for the vertical cut's N].
struct TDzialki {
    float X = domyslna_dzialka;
    float Y = domyslna_dzialka;
    bool operator==(const TDzialki&) const = default;
};

// The spacings a diagram of the kind starts with, and falls back to.
constexpr TDzialki DzialkiPoczatkowe(bool pionowe) {
    return {domyslna_dzialka, pionowe ? domyslna_dzialka_N : domyslna_dzialka};
}

// The spacings of the two tick edits, read as floats; a text that is not a
// number gives the kind's starting spacing.
TDzialki DzialkiZTekstow(std::string_view X, std::string_view Y, bool pionowe);

// The design point of the horizontal cut as its edits give it.
struct TPunktObliczeniowy {
    // As floats, the type of every value of the surface: a moment beyond a
    // float is infinite here.
    TMomenty M{domyslny_MEdx, domyslny_MEdy};
    // Set when a moment lies beyond what a float field holds: names it with
    // its text as typed; the design check is skipped and no point is drawn.
    std::optional<TKomunikat> poza_zakresem;
};

// The design moments from their texts: 50 and 60 when not numbers.
TPunktObliczeniowy PunktZTekstow(std::string_view MEdx, std::string_view MEdy);

// The texts of the cut edits as typed.
struct TTekstyCiecia {
    std::string sila, MEdx, MEdy, kat1, kat2, dzialka_X, dzialka_Y;
};

struct TWartosciCiecia {
    double sila = domyslna_sila_ciecia;  // [kN]
    TPunktObliczeniowy punkt;
    int32_t kat1 = domyslny_kat1, kat2 = domyslny_kat2;  // [°] 0 … 359
    TDzialki dzialki;
};

// Every edit read once; `pionowe` for the tick spacings of the vertical diagram.
TWartosciCiecia CzytajWartosciCiecia(const TTekstyCiecia& teksty, bool pionowe);
