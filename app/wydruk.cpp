/*
 * Computes the printed picture's size in printer dots by scaling each axis on its own by a
 * whole-number factor, with each side capped at INT32_MAX.
 */
#include "app/wydruk.h"

namespace {

int32_t Skala(int32_t dpi_drukarki, int32_t dpi_ekranu) {
    // A non-positive resolution gives a scale of 0; for example, 600 over 96 dpi gives 6.
    return dpi_ekranu > 0 && dpi_drukarki > 0 ? dpi_drukarki / dpi_ekranu : 0;
}

}  // namespace

TProstokatWydruku ProstokatWydruku(int32_t szerokosc, int32_t wysokosc, int32_t dpi_drukarki_x,
                                   int32_t dpi_drukarki_y, int32_t dpi_ekranu_x,
                                   int32_t dpi_ekranu_y) {
    // Wide products: a huge picture on a fine printer must not overflow.
    const int64_t w = static_cast<int64_t>(szerokosc) * Skala(dpi_drukarki_x, dpi_ekranu_x);
    const int64_t h = static_cast<int64_t>(wysokosc) * Skala(dpi_drukarki_y, dpi_ekranu_y);
    constexpr int64_t najwiecej = INT32_MAX;
    return {static_cast<int32_t>(w < najwiecej ? w : najwiecej),
            static_cast<int32_t>(h < najwiecej ? h : najwiecej)};
}
