#include "common/format_obrazu.h"

#include <algorithm>
#include <cctype>
#include <string_view>

namespace {

bool KonczySie(const std::string& nazwa, std::string_view koncowka) {
    if (nazwa.size() < koncowka.size()) return false;
    return std::equal(koncowka.rbegin(), koncowka.rend(), nazwa.rbegin(), [](char a, char b) {
        return a == std::tolower(static_cast<unsigned char>(b));
    });
}

}  // namespace

const char* FormatObrazu(const std::string& nazwa_pliku) {
    if (KonczySie(nazwa_pliku, ".png")) return "PNG";
    if (KonczySie(nazwa_pliku, ".bmp")) return "BMP";
    if (KonczySie(nazwa_pliku, ".jpg") || KonczySie(nazwa_pliku, ".jpeg")) return "JPEG";
    return nullptr;
}
