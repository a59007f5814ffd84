#pragma once
// Whole-file reading and writing with errors a user can read.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/komunikat.h"

// A file that could not be read or written. what() names the file and why.
class TBladPliku : public TBlad {
  public:
    explicit TBladPliku(TKomunikat komunikat) : TBlad(std::move(komunikat)) {}
    // Not yet translated: the same text in both languages.
    explicit TBladPliku(const std::string& komunikat) : TBlad({komunikat, komunikat}) {}
};

// Writes `zawartosc` to a new file beside `nazwa` and renames it over `nazwa`
// only when it is complete, so a failed save leaves the previous file as it
// was. An existing file keeps its permissions.
void ZapiszPlikBezpiecznie(const std::string& nazwa, std::string_view zawartosc);

// The whole content of a file, refused when it is larger than the limit.
std::string WczytajPlik(const std::string& nazwa, size_t najwiecej_bajtow = SIZE_MAX);
