/*
 * Tests TKanwaQt, a canvas that paints onto a QImage, together with ZapiszObraz and
 * ZnanyFormatObrazu. Each drawing test builds the canvas in an inner block over a fresh gray
 * picture and reads pixels only after that block has ended. Checks cover filled rectangles and
 * lines, coordinates far outside the picture, text drawn on a brush-filled box whose size matches
 * RozmiarTekstu, saving by extension, and a compact PNG.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <climits>
#include <filesystem>

#include "common/qt/kanwa_qt.h"
#include "tests/wspolne/pliki_testowe.h"
#include "tests/wspolne/wyjatki.h"

namespace {

// None of the colours the tests draw is gray, so a matching pixel can only come from the canvas.
QImage Obraz() {
    QImage obraz(200, 100, QImage::Format_RGB32);
    obraz.fill(Qt::gray);
    return obraz;
}

// The colour is compared exactly, with no tolerance, after building a QColor from the r, g and b
// fields of TKolor.
bool Kolor(const QImage& obraz, int x, int y, TKolor k) {
    return obraz.pixelColor(x, y) == QColor(k.r, k.g, k.b);
}

TEST(KanwaQt, ProstokatILinia) {
    QImage obraz = Obraz();
    {
        TKanwaQt c(obraz);
        EXPECT_EQ(c.Szerokosc(), 200);
        EXPECT_EQ(c.Wysokosc(), 100);
        c.UstawPedzel(kolory::bialy);
        // The fill covers 10…19 by 10…29, so the last two arguments act as the far corner and that
        // corner is excluded.
        c.WypelnijProstokat(10, 10, 20, 30);
        c.UstawPioro(kolory::zielony, 1);
        c.PrzesunDo(50, 50);
        c.LiniaDo(150, 50);
    }
    EXPECT_TRUE(Kolor(obraz, 10, 10, kolory::bialy));
    EXPECT_TRUE(Kolor(obraz, 19, 29, kolory::bialy));
    EXPECT_FALSE(Kolor(obraz, 20, 29, kolory::bialy));  // the right edge is not filled
    EXPECT_FALSE(Kolor(obraz, 19, 30, kolory::bialy));
    EXPECT_TRUE(Kolor(obraz, 50, 50, kolory::zielony));
    EXPECT_TRUE(Kolor(obraz, 149, 50, kolory::zielony));
    EXPECT_FALSE(Kolor(obraz, 100, 51, kolory::zielony));
}

// Points far beyond the picture: the visible part of a line keeps its
// direction, and nothing hangs or crashes.
TEST(KanwaQt, DalekiePunkty) {
    // The horizontal line runs from -INT_MAX to INT_MAX and must still cover both edges at y = 50.
    // The vertical line must reach the bottom row at 99. The ellipse and the far text only have to
    // finish without hanging or crashing.
    QImage obraz = Obraz();
    {
        TKanwaQt c(obraz);
        c.UstawPioro(kolory::czerwony, 2);
        c.PrzesunDo(-INT_MAX, 50);
        c.LiniaDo(INT_MAX, 50);
        c.PrzesunDo(100, 0);
        c.LiniaDo(100, 2000000000);
        c.Elipsa(INT_MAX - 10, INT_MAX - 10, INT_MAX, INT_MAX);
        c.Tekst(-2000000000, 5, "daleko");
    }
    EXPECT_TRUE(Kolor(obraz, 0, 50, kolory::czerwony));
    EXPECT_TRUE(Kolor(obraz, 199, 50, kolory::czerwony));
    EXPECT_TRUE(Kolor(obraz, 100, 99, kolory::czerwony));
}

TEST(KanwaQt, TekstNaPoluPedzla) {
    QImage obraz = Obraz();
    {
        TKanwaQt c(obraz);
        c.UstawPedzel(kolory::bialy);
        c.UstawPioro(kolory::czarny, 1);
        // With the brush white and the pen black, Tekst fills its box white and draws the letters
        // black. The search over 10…59 by 10…24 only needs one black pixel to prove the letters
        // were drawn.
        c.UstawCzcionke(true);
        c.Tekst(10, 10, "Mx żółć");
    }
    // The text's box is white, with black letters in it.
    EXPECT_TRUE(Kolor(obraz, 10, 10, kolory::bialy));
    bool czarny = false;
    for (int x = 10; x < 60; ++x) {
        for (int y = 10; y < 25; ++y) czarny = czarny || Kolor(obraz, x, y, kolory::czarny);
    }
    EXPECT_TRUE(czarny);
}

// The measure a drawing keeps its texts apart by is the box Tekst fills, in
// the font of the moment.
TEST(KanwaQt, RozmiarTekstuToPoleTekstu) {
    // In both fonts, the blue box Tekst fills must start at the point passed to it, (7, 9), and be
    // exactly as wide and high as RozmiarTekstu reported for the same text just before.
    for (const bool pogrubiona : {false, true}) {
        for (const char* tekst : {"-1200", "1", "Mxy", "0,000123", "żółć"}) {
            QImage obraz = Obraz();
            TRozmiarTekstu r;
            {
                TKanwaQt c(obraz);
                c.UstawCzcionke(pogrubiona);
                c.UstawPedzel(kolory::niebieski);
                r = c.RozmiarTekstu(tekst);
                c.Tekst(7, 9, tekst);
            }
            // x2 and y2 are one past the last blue pixel, so x2 - x1 and y2 - y1 are the box's
            // width and height.
            int x1 = INT_MAX, y1 = INT_MAX, x2 = -1, y2 = -1;
            for (int y = 0; y < obraz.height(); ++y) {
                for (int x = 0; x < obraz.width(); ++x) {
                    if (!Kolor(obraz, x, y, kolory::niebieski)) continue;
                    x1 = std::min(x1, x), y1 = std::min(y1, y);
                    x2 = std::max(x2, x + 1), y2 = std::max(y2, y + 1);
                }
            }
            EXPECT_EQ(x1, 7) << tekst;
            EXPECT_EQ(y1, 9) << tekst;
            EXPECT_EQ(x2 - x1, r.szerokosc) << tekst << (pogrubiona ? " bold" : "");
            EXPECT_EQ(y2 - y1, r.wysokosc) << tekst;
        }
    }
}

TEST(KanwaQt, ZapisObrazu) {
    TKatalogTymczasowy k;
    QImage obraz = Obraz();
    // The format follows the extension in either letter case, and each saved picture must load
    // back at 200 × 100.
    for (const char* nazwa : {"a.png", "b.BMP", "c.jpg", "d.jpeg"}) {
        ZapiszObraz(obraz, k.Sciezka(nazwa));
        QImage wczytany(QString::fromStdString(k.Sciezka(nazwa)));
        EXPECT_EQ(wczytany.size(), obraz.size()) << nazwa;
    }
    // A .gif is refused with a TBlad whose texts include the file name and the list of extensions
    // that can be written.
    EXPECT_TRUE(Rzuca<TBlad>([&] { ZapiszObraz(obraz, k.Sciezka("e.gif")); },
                             {"e.gif", ".png, .bmp, .jpg and .jpeg"}));
    EXPECT_FALSE(ZnanyFormatObrazu("obraz.gif"));
    EXPECT_TRUE(ZnanyFormatObrazu("OBRAZ.PNG"));
}

// A PNG is stored compressed: a 600 × 600 drawing of lines on white, over a
// megabyte of pixels, takes a few kilobytes, and reads back pixel for pixel.
TEST(KanwaQt, PngSkompresowany) {
    TKatalogTymczasowy k;
    // Filling the whole picture white first gives every pixel a known value, since a new QImage's
    // data is not initialised.
    QImage obraz(600, 600, QImage::Format_RGB32);
    {
        TKanwaQt c(obraz);
        c.UstawPedzel(kolory::bialy);
        c.WypelnijProstokat(0, 0, 600, 600);
        c.UstawPioro(kolory::zielony, 1);
        for (int i = 0; i <= 600; i += 50) {
            c.PrzesunDo(i, 0);
            c.LiniaDo(i, 600);
            c.PrzesunDo(0, i);
            c.LiniaDo(600, i);
        }
    }
    const std::string nazwa = k.Sciezka("ciecie.png");
    ZapiszObraz(obraz, nazwa);
    EXPECT_LT(std::filesystem::file_size(nazwa), 64u * 1024u);
    const QImage wczytany(QString::fromStdString(nazwa));
    // The loaded PNG may come back in another pixel format, so it is converted to RGB32 before the
    // exact comparison.
    EXPECT_EQ(wczytany.convertToFormat(QImage::Format_RGB32), obraz);
}

}  // namespace
