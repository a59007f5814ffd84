#pragma once
// Texts from files, from the command line and file names, shown in messages.
// Whatever such a text holds, it reaches the user's screen as visible
// characters: a control character could move the cursor, recolour or clear a
// terminal, and a NUL would cut the message short.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The character that starts at `poz`, which moves past it. A sequence that is
// not valid UTF-8 (overlong, surrogate, beyond U+10FFFF, cut short) gives
// nullopt and moves one byte on.
std::optional<char32_t> CzytajZnakUtf8(std::string_view tekst, size_t& poz);

// How many characters of a field's text a message shows before "...".
constexpr size_t krotki_cytat = 40;

// The text with every character that would not show written as a code:
// \\ for a backslash, \0, \t, \n, \r, \x1b for the other C0 controls and DEL, \u0085 for the C1
// controls, and \xNN for each byte that is not part of valid UTF-8.
// Everything else, Polish letters included, stays as it is.
std::string Widoczny(std::string_view tekst);

// The same for a whole message whose quoted parts are already visible: a
// backslash stays as it is, only what would not show is written as a code.
std::string BezZnakowSterujacych(std::string_view tekst);

// The text, made visible as above, in single quotes; after
// `najwiecej_znakow` characters it is cut off with "...".
std::string Zacytuj(std::string_view tekst, size_t najwiecej_znakow = SIZE_MAX);

// A text read from a file, for a message: quoted as above and cut after
// `krotki_cytat` characters so that a huge line does not flood the message.
std::string Cytat(std::string_view tekst);

// A file name for a message: quoted as above, never cut.
std::string CytatNazwy(std::string_view nazwa_pliku);
