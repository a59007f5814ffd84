#pragma once
// Conversion between texts and numbers with the decimal comma, independent of
// any C or system locale, and the fixed number formats used in files and
// drawings.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "lang/komunikat.h"

// A text that should have been a number and is not. The message quotes the
// text as messages show it (Zacytuj), cut after krotki_cytat characters.
class TBladKonwersji : public TBlad {
  public:
    explicit TBladKonwersji(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
};

// Real number text: optional blanks (space, tab), optional sign, digits with an
// optional decimal comma and fraction (one side of the comma may be empty, not
// both), optional exponent (e or E, optional sign, digits), optional blanks.
// A decimal point, "inf", "nan", hex and digit grouping are not numbers.
// The value is the text's value rounded once to extended precision, tiny values
// included (they may become subnormal or a signed zero).
// Strict form: throws TBladKonwersji (also for a value beyond the extended range).
long double TekstNaRzeczywista(std::string_view tekst);
// Lenient form: the given default for anything that is not a number.
long double TekstNaRzeczywista(std::string_view tekst, long double domyslna);

// Integer text: optional blanks, optional sign, digits, optional blanks;
// the value must fit a 32-bit signed integer.
// Strict form throws TBladKonwersji; lenient form gives the default.
int32_t TekstNaCalkowita(std::string_view tekst);
int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna);

// Pixel rounding: to the nearest integer, a half to the even neighbour
// (assumes the default round-to-nearest mode). Values beyond the int range are
// clamped to it; NaN gives 0.
int ZaokraglijPiksel(double wartosc);

// Fixed-decimal format like printf("%*.*f") with the decimal comma: right
// aligned in at least `szerokosc` characters, `miejsca` decimals. The exact
// binary value is rounded; an exact tie goes away from zero, and a value that
// rounds to zero carries no minus sign. A negative width means no padding and
// negative decimals count as none. NaN and infinities give "NAN", "INF", "-INF".
std::string FormatujStale(double wartosc, int szerokosc, int miejsca);

inline std::string Formatuj8_2(float wartosc) {
    return FormatujStale(wartosc, 8, 2);
}
inline std::string Formatuj10_2(float wartosc) {
    return FormatujStale(wartosc, 10, 2);
}
inline std::string Formatuj6_4(float wartosc) {
    return FormatujStale(wartosc, 6, 4);
}

// General format: rounded to 15 significant digits (an exact tie to even), no
// trailing zeros, the decimal comma; scientific ("1,5E20", "1E-6") when the
// rounded number's integer part has more than 15 digits or its magnitude is
// below 0,00001. Zero of either sign is "0"; NaN and infinities give "NAN",
// "INF", "-INF".
std::string FormatujOgolnie(long double wartosc);
