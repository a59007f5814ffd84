#pragma once
// Where the cut picture lands on the printed page: at the top-left corner of
// the printable area, each pixel widened to a whole number of printer dots so
// that the picture keeps about its size on screen.

#include <cstdint>

struct TProstokatWydruku {
    int32_t szerokosc = 0;  // [printer dots]
    int32_t wysokosc = 0;
    bool operator==(const TProstokatWydruku&) const = default;
};

// The picture's size in printer dots: each direction times the whole quotient
// of the printer's and the screen's resolution [dots per inch]. A printer
// coarser than the screen gives an empty rectangle, and so a blank page.
TProstokatWydruku ProstokatWydruku(int32_t szerokosc, int32_t wysokosc, int32_t dpi_drukarki_x,
                                   int32_t dpi_drukarki_y, int32_t dpi_ekranu_x,
                                   int32_t dpi_ekranu_y);
