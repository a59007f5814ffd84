#include "common/cytat.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

TEST(Zacytuj, ZnakiNiewidoczneJakoKody) {
    const struct {
        const char* opis;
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
        EXPECT_EQ(Widoczny(p.tekst), p.cytat.substr(1, p.cytat.size() - 2)) << p.opis;
    }
}

// The cut counts characters, an escaped one as one, and never splits one.
TEST(Zacytuj, DlugiTekstUciety) {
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
    EXPECT_EQ(Zacytuj(std::string(300, 'n')), "'" + std::string(300, 'n') + "'");
}

}  // namespace
