#pragma once
// The picture formats the program saves, chosen by the file name's ending.

#include <string>

// "PNG" for .png, "BMP" for .bmp, "JPEG" for .jpg and .jpeg (any letter
// case); nullptr for any other name.
const char* FormatObrazu(const std::string& nazwa_pliku);

inline bool ZnanyFormatObrazu(const std::string& nazwa_pliku) {
    return FormatObrazu(nazwa_pliku) != nullptr;
}
