/*
 * Tests how a save dialog's choice becomes a file name. RozszerzeniaWpisu pulls the lower-case
 * extensions out of one filter entry. NazwaObrazu uses the entry chosen in filtr to add an
 * extension to a name that has none the filter offers, or the default when the entry gives no
 * single one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/format_obrazu.h"

namespace {

// The cut picture's dialog offers these types.
constexpr const char* filtr =
    "Bitmaps (*.bmp);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg);;GIF Image (*.gif);;"
    "PNG Image (*.png);;All (*.gif *.jpg *.jpeg *.bmp *.png)";
// The entries are numbered from 1 in filtr's order, so the cases pass positions as the dialog
// does; 0 and 99 lie outside the list.
enum Wpis { bmp = 1, jpg, jpeg, gif, png, wszystkie };

// Extensions come from the last bracketed group, so "(v1)" is ignored, and they are lower-cased. A
// bare "*" or an entry with no patterns yields none.
TEST(FormatObrazu, RozszerzeniaWpisu) {
    const struct {
        const char* wpis;
        std::vector<std::string> rozszerzenia;
    } przypadki[] = {
        {"PNG Image (*.png)", {"png"}},
        {"JPEG Image File (*.JPG)", {"jpg"}},
        {"All (*.gif *.jpg *.png)", {"gif", "jpg", "png"}},
        {"All files (*)", {}},
        {"no patterns", {}},
        {"Pliki (v1) (*.txt)", {"txt"}},
    };
    for (const auto& p : przypadki) EXPECT_EQ(RozszerzeniaWpisu(p.wpis), p.rozszerzenia) << p.wpis;
}

// The chosen type gives its extension to a name without one the dialog
// offers; a name with one keeps it, whichever type was chosen.
TEST(FormatObrazu, NazwaObrazu) {
    const struct {
        const char* nazwa;
        int wpis;
        const char* wynik;
    } przypadki[] = {
        {"/k/wykres", png, "/k/wykres.png"},
        {"/k/wykres", bmp, "/k/wykres.bmp"},
        {"/k/wykres", jpeg, "/k/wykres.jpeg"},
        {"/k/wykres", gif, "/k/wykres.gif"},
        {"/k/wykres", wszystkie, "/k/wykres.png"},
        {"/k/wykres.", png, "/k/wykres.png"},
        {"/k/wykres.jpg", png, "/k/wykres.jpg"},
        {"/k/wykres.PNG", jpg, "/k/wykres.PNG"},
        {"/k/wykres.bmp", wszystkie, "/k/wykres.bmp"},
        {"/k/wykres.gif", png, "/k/wykres.gif"},
        {"/k/wykres.v2", png, "/k/wykres.v2.png"},
        {"/k.d/wykres", jpg, "/k.d/wykres.jpg"},
        {"/k/wykres", 0, "/k/wykres.png"},
        {"/k/wykres", 99, "/k/wykres.png"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(NazwaObrazu(p.nazwa, filtr, p.wpis, "png"), p.wynik) << p.nazwa << " " << p.wpis;
    }
}

}  // namespace
