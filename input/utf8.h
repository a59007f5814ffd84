#pragma once
// UTF-8 as held in memory: strict decoding and the quoting of texts in
// messages.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The character that starts at `poz`, which moves past it. A sequence that is
// not valid UTF-8 (overlong, surrogate, beyond U+10FFFF, cut short) gives
// nullopt and moves one byte on.
std::optional<char32_t> CzytajZnakUtf8(std::string_view tekst, size_t& poz);

void DopiszZnakUtf8(std::string& cel, char32_t znak);

bool JestPoprawnymUtf8(std::string_view tekst);

// "'ñ' (U+00F1)"; only the code for a character that would not show.
std::string OpisZnaku(char32_t znak);

// The text as a message can show it on one line: a backslash, a control
// character and a byte that is not valid UTF-8 are written as escapes ("\\",
// "\t", "\n", "\r", "\x01", "\xFF", "\u0085").
std::string WidoczneZnaki(std::string_view tekst);

// The first `najwiecej_znakow` characters of the text (all of a shorter one).
std::string_view PierwszeZnaki(std::string_view tekst, size_t najwiecej_znakow);

// A text read from a file, for a message: in single quotes with its invisible
// characters escaped, cut after a few dozen characters so that a huge line
// does not flood the message.
std::string Cytat(std::string_view tekst);

// A file name for a message: in single quotes with its invisible characters
// escaped, never cut.
std::string CytatNazwy(std::string_view nazwa_pliku);
