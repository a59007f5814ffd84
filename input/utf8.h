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

// The text in single quotes for a message, cut after a few dozen characters
// so that a huge line does not flood it.
std::string Cytat(std::string_view tekst);
