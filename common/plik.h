#pragma once
// Whole-file reading and writing with errors a user can read.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

// A file that could not be read or written. what() names the file and why.
class TBladPliku : public std::runtime_error {
  public:
    explicit TBladPliku(const std::string& komunikat) : std::runtime_error(komunikat) {}
};

// Writes `zawartosc` to a new file beside `nazwa` and renames it over `nazwa`
// only when it is complete, so a failed save leaves the previous file as it
// was. An existing file keeps its permissions.
void ZapiszPlikBezpiecznie(const std::string& nazwa, std::string_view zawartosc);

// The whole content of a file, refused when it is larger than the limit.
std::string WczytajPlik(const std::string& nazwa, size_t najwiecej_bajtow = SIZE_MAX);
