/*
 * Tests for the quoting helpers. Zacytuj wraps a text in single quotes after turning control
 * characters and bytes that do not start a valid UTF-8 character into escape codes, and an
 * optional limit cuts a long text with "...". Widoczny gives the same escaped text without the
 * quotes. CzytajZnakUtf8 is the decoder these rely on, and Cytat and CytatNazwy apply the message
 * limit krotki_cytat to file texts but not to file names.
 */
#include "common/cytat.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

using namespace std::string_literals;

TEST(Zacytuj, ZnakiNiewidoczneJakoKody) {
    const struct {
        const char* opis;
        // A std::string keeps the NUL inside "1\0x"s; built from a const char* it would end at the
        // zero.
        std::string tekst;
        std::string cytat;
    } przypadki[] = {
        {"plain", "0,25", "'0,25'"},
        {"empty", "", "''"},
        {"Polish letters", "zażółć gęślą", "'zażółć gęślą'"},
        {"four-byte character", "\xf0\x9f\x98\x80", "'\xf0\x9f\x98\x80'"},
        {"escape sequence", "\x1b[31mNaN", "'\\x1b[31mNaN'"},
        {"NUL in the middle", "1\0x"s, "'1\\0x'"},
        {"tab, line feed, carriage return", "a\tb\nc\rd", "'a\\tb\\nc\\rd'"},
        {"bell and DEL", "\a\x7f", "'\\x07\\x7f'"},
        {"C1 control as UTF-8", "a\xc2\x85-z\xc2\x9b", "'a\\u0085-z\\u009b'"},
        {"no-break space stays", "a\xc2\xa0z", "'a\xc2\xa0z'"},
        {"bytes of Windows-1250", "\xbf\xf3\xb3w", "'\\xbf\\xf3\\xb3w'"},
        {"lone 8-bit C1 byte", "\x9b[2J", "'\\x9b[2J'"},
        {"sequence cut short", "ab\xc5", "'ab\\xc5'"},
        {"overlong slash", "\xc0\xaf", "'\\xc0\\xaf'"},
        {"surrogate", "\xed\xa0\x80", "'\\xed\\xa0\\x80'"},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(Zacytuj(p.tekst), p.cytat) << p.opis;
        // Widoczny must equal the quote's inside, which is the expected cytat with its first and
        // last characters removed.
        EXPECT_EQ(Widoczny(p.tekst), p.cytat.substr(1, p.cytat.size() - 2)) << p.opis;
    }
}

// The cut counts characters, an escaped one as one, and never splits one.
TEST(Zacytuj, DlugiTekstUciety) {
    // With a limit of 5, six 'a' keep five and gain "...". Six two-byte Polish letters are cut
    // after five characters, not after five bytes. Six escape characters keep five \x1b codes,
    // each four bytes long but counted as one character.
    const struct {
        const char* opis;
        std::string tekst;
        std::string cytat;
    } przypadki[] = {
        {"at the limit", std::string(5, 'a'), "'aaaaa'"},
        {"one more", std::string(6, 'a'), "'aaaaa...'"},
        {"Polish letters", "żżżżżż", "'żżżżż...'"},
        {"escaped characters", std::string(6, '\x1b'), "'\\x1b\\x1b\\x1b\\x1b\\x1b...'"},
    };
    for (const auto& p : przypadki) EXPECT_EQ(Zacytuj(p.tekst, 5), p.cytat) << p.opis;
    // Without a limit argument, a 300-character text comes back whole.
    EXPECT_EQ(Zacytuj(std::string(300, 'n')), "'" + std::string(300, 'n') + "'");
}

// The one decoder the quoting and the file readers share: a valid character
// is read whole, anything else moves one byte on, so that a reader and a
// message never disagree on where a character ends.
TEST(CzytajZnakUtf8, ZnakLubJedenBajtDalej) {
    const struct {
        const char* opis;
        std::string tekst;
        std::optional<char32_t> znak;
        size_t dalej;
    } przypadki[] = {
        {"ASCII", "a", U'a', 1},
        {"NUL", "\0z"s, U'\0', 1},
        {"two bytes", "ż", U'ż', 2},
        {"three bytes", "\xe2\x82\xac", U'\u20ac', 3},
        {"four bytes", "\xf0\x9f\x98\x80", U'\U0001f600', 4},
        {"highest code point", "\xf4\x8f\xbf\xbf", U'\U0010ffff', 4},
        {"continuation byte alone",
         "\x80"
         "a",
         std::nullopt, 1},
        {"byte of Windows-1250",
         "\xbf"
         "a",
         std::nullopt, 1},
        {"cut short", "\xe2\x82", std::nullopt, 1},
        {"second byte not a continuation",
         "\xc5"
         "a",
         std::nullopt, 1},
        {"overlong slash", "\xc0\xaf", std::nullopt, 1},
        {"overlong three bytes", "\xe0\x80\xaf", std::nullopt, 1},
        {"surrogate", "\xed\xa0\x80", std::nullopt, 1},
        {"beyond U+10FFFF", "\xf4\x90\x80\x80", std::nullopt, 1},
        {"five-byte lead", "\xf8\x88\x80\x80\x80", std::nullopt, 1},
    };
    for (const auto& p : przypadki) {
        // The "<" in front and the start at poz = 1 check that decoding begins at the given offset
        // and moves poz on by the bytes used. A valid character moves it by its full length, while
        // any invalid start returns std::nullopt and moves exactly one byte, even for a lead byte
        // of a longer sequence.
        const std::string tekst = "<" + p.tekst;
        size_t poz = 1;
        EXPECT_EQ(CzytajZnakUtf8(tekst, poz), p.znak) << p.opis;
        EXPECT_EQ(poz, 1 + p.dalej) << p.opis;
    }
}

// Texts from files are cut for a message, file names never.
TEST(Cytat, KrotkiDlaTekstuCalyDlaNazwy) {
    // dlugi is one character longer than krotki_cytat, so Cytat drops exactly that character and
    // adds "...". CytatNazwy keeps it whole, and both still escape control characters.
    const std::string dlugi(krotki_cytat + 1, 'x');
    EXPECT_EQ(Cytat(dlugi), "'" + dlugi.substr(0, krotki_cytat) + "...'");
    EXPECT_EQ(Cytat("a\tb"), "'a\\tb'");
    EXPECT_EQ(CytatNazwy(dlugi), "'" + dlugi + "'");
    EXPECT_EQ(CytatNazwy("dane\x1b.txt"), "'dane\\x1b.txt'");
}

}  // namespace
