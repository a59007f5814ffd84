#pragma once
// The picture formats the program saves, chosen by the file name's ending,
// and the name a picture dialog's choice gives.

#include <string>
#include <string_view>
#include <vector>

// "PNG" for .png, "BMP" for .bmp, "JPEG" for .jpg and .jpeg (any letter
// case); nullptr for any other name.
const char* FormatObrazu(const std::string& nazwa_pliku);

inline bool ZnanyFormatObrazu(const std::string& nazwa_pliku) {
    return FormatObrazu(nazwa_pliku) != nullptr;
}

// The quality value a picture of `format` (as FormatObrazu names it) is
// written with: JPEG at 95; any other format at its writer's default, which
// for PNG is compressed (a quality near 100 would store PNG uncompressed).
int JakoscObrazu(const char* format);

// The extensions one entry of a dialog's filter offers, in its order and
// without "*.": "PNG Image (*.png)" gives {"png"}, "All (*.gif *.bmp)"
// {"gif", "bmp"}, "All files (*)" none.
std::vector<std::string> RozszerzeniaWpisu(std::string_view wpis);

// The name a picture is saved under when the dialog gave `nazwa_pliku` with
// entry `indeks_wpisu` (1-based) of `filtr` (entries between ";;") chosen. A
// name whose extension the filter offers anywhere (any letter case) keeps it;
// any other name gets the chosen entry's extension, or `domyslne` when that
// entry offers several or none.
std::string NazwaObrazu(const std::string& nazwa_pliku, std::string_view filtr, int indeks_wpisu,
                        std::string_view domyslne);
