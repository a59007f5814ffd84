// The window program's command line.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/argumenty_okna.h"

namespace {

// Each row gives the arguments and the expected section file, loads file and help flag; an empty
// optional means no such file. The rows cover --loads as a separate word or with =, in either
// order, -- ending the options, and a lone - read as a name.
TEST(ArgumentyOkna, PlikiIOpcje) {
    const struct {
        const char* opis;
        std::vector<std::string> argumenty;
        std::optional<std::string> przekroj, obciazenia;
        bool pomoc;
    } przypadki[] = {
        {"nothing", {}, {}, {}, false},
        {"a section file", {"a.txt"}, "a.txt", {}, false},
        {"a section and its loads", {"a.txt", "--loads", "o.txt"}, "a.txt", "o.txt", false},
        {"loads first, with =", {"--loads=o.txt", "a.xml"}, "a.xml", "o.txt", false},
        {"after --, a name that starts with -", {"--", "-a.txt"}, "-a.txt", {}, false},
        {"help", {"--help"}, {}, {}, true},
        {"a lone dash is a name", {"-"}, "-", {}, false},
    };
    // Each expectation is tagged with its row's description, so a failure names its case.
    for (const auto& p : przypadki) {
        const TArgumentyOkna a = CzytajArgumentyOkna(p.argumenty);
        EXPECT_EQ(a.plik_przekroju, p.przekroj) << p.opis;
        EXPECT_EQ(a.plik_obciazen, p.obciazenia) << p.opis;
        EXPECT_EQ(a.pomoc, p.pomoc) << p.opis;
    }
}

// Each command line must throw TBlad whose Polish text starts with the given beginning; reaching
// ADD_FAILURE means nothing was thrown.
TEST(ArgumentyOkna, Odrzucone) {
    const struct {
        const char* opis;
        std::vector<std::string> argumenty;
        const char* poczatek;
    } przypadki[] = {
        {"an unknown option, quoted",
         {"--lods", "o.txt"},
         "Wiersz poleceń: nieznana opcja '--lods'."},
        {"--loads without its file", {"a.txt", "--loads"}, "Wiersz poleceń: opcja --loads wymaga"},
        {"--loads= without its file", {"--loads="}, "Wiersz poleceń: opcja --loads wymaga"},
        {"two sections", {"a.txt", "b.txt"}, "Wiersz poleceń: 'b.txt' – podano już"},
        {"two load files", {"--loads", "o.txt", "--loads", "p.txt"}, "Wiersz poleceń: 'p.txt'"},
        {"a control character is shown, not copied",
         {"--x\x1b"},
         "Wiersz poleceń: nieznana opcja '--x\\x1b'"},
    };
    // The last row expects the escape byte written into the message as the four characters \x1b
    // rather than copied.
    for (const auto& p : przypadki) {
        try {
            CzytajArgumentyOkna(p.argumenty);
            ADD_FAILURE() << p.opis;
        } catch (const TBlad& e) {
            EXPECT_TRUE(e.Tekst(jezyk_polski).starts_with(p.poczatek))
                << p.opis << ": " << e.Tekst(jezyk_polski);
            // The usage follows the reason.
            EXPECT_TRUE(e.Tekst(jezyk_angielski).ends_with(UzycieOkna().en)) << p.opis;
        }
    }
}

}  // namespace
