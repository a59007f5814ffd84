#pragma once
// The surface every drawing of the program is made on: the screen, the
// printer and a saved picture alike. Coordinates are whole pixels, growing to
// the right and downward. The operations behave as the drawings expect:
// - WypelnijProstokat fills [x1, x2) × [y1, y2) with the brush colour;
// - LiniaDo draws from the current point with the pen, the end point itself
//   not drawn, and makes the end point current;
// - Tekst writes with its top-left corner at (x, y), its box filled with the
//   brush colour;
// - Elipsa fits the box [x1, x2) × [y1, y2), outlined with the pen and filled
//   with the brush.

#include <cstdint>
#include <string>
#include <string_view>

// The box a text takes, in pixels.
struct TRozmiarTekstu {
    int szerokosc = 0, wysokosc = 0;
};

struct TKolor {
    uint8_t r = 0, g = 0, b = 0;
    bool operator==(const TKolor&) const = default;
};

namespace kolory {
constexpr TKolor czarny{0, 0, 0};
constexpr TKolor bialy{255, 255, 255};
constexpr TKolor zielony{0, 128, 0};
constexpr TKolor limonkowy{0, 255, 0};
constexpr TKolor kasztanowy{128, 0, 0};
constexpr TKolor czerwony{255, 0, 0};
constexpr TKolor niebieski{0, 0, 255};
}  // namespace kolory

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual int Szerokosc() const = 0;
    virtual int Wysokosc() const = 0;

    virtual void UstawPioro(TKolor kolor, int szerokosc) = 0;
    virtual void UstawPedzel(TKolor kolor) = 0;
    // Bold or regular text of the picture's font.
    virtual void UstawCzcionke(bool pogrubiona) = 0;

    virtual void WypelnijProstokat(int x1, int y1, int x2, int y2) = 0;
    virtual void PrzesunDo(int x, int y) = 0;
    virtual void LiniaDo(int x, int y) = 0;
    virtual void Tekst(int x, int y, const std::string& tekst) = 0;
    virtual void Elipsa(int x1, int y1, int x2, int y2) = 0;

    // The box Tekst would fill for `tekst` in the current font, so that a
    // drawing can keep its texts apart. A canvas without a font of its own
    // measures a fixed cell per character.
    virtual TRozmiarTekstu RozmiarTekstu(std::string_view tekst) const {
        int znaki = 0;
        for (unsigned char z : tekst) znaki += (z & 0xC0) != 0x80;  // UTF-8 characters
        return {komorka_znaku.szerokosc * znaki, komorka_znaku.wysokosc};
    }
    static constexpr TRozmiarTekstu komorka_znaku{6, 13};
};
