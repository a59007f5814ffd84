#pragma once
// UTF-8 as the file readers check it. The decoding itself and the quoting of
// texts in messages live in common/cytat.h, shared with the number parsing.

#include <cstddef>
#include <string>
#include <string_view>

#include "common/cytat.h"

void DopiszZnakUtf8(std::string& cel, char32_t znak);

bool JestPoprawnymUtf8(std::string_view tekst);

// "'ñ' (U+00F1)"; only the code for a character that would not show.
std::string OpisZnaku(char32_t znak);

// The first `najwiecej_znakow` characters of the text (all of a shorter one).
std::string_view PierwszeZnaki(std::string_view tekst, size_t najwiecej_znakow);
