/*
 * Tests the number conversions that use a decimal comma. TekstNaRzeczywista and TekstNaCalkowita
 * parse text to long double and int32_t, throwing TBladKonwersji that quotes the text unless a
 * fallback value is passed. ZaokraglijPiksel rounds to int, and FormatujStale and FormatujOgolnie
 * write fixed-decimal and 15-digit general text. The helpers build exact decimal expansions of k ·
 * 2^-n, so cases lie exactly on long double rounding boundaries. The last test repeats checks
 * under a C locale whose separator is a comma.
 */
#include "common/liczby.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "common/cytat.h"
#include "tests/wspolne/wyjatki.h"

namespace {

constexpr long double kNajwieksza = std::numeric_limits<long double>::max();
constexpr long double kNajmniejszaPodnormalna = std::numeric_limits<long double>::denorm_min();

// Decimal digits of k * 5^n. k * 5^n * 10^-n is k * 2^-n written exactly, so
// these build texts that lie exactly on (or just beside) a rounding boundary.
std::string CyfryIloczynu(uint32_t k, int n) {
    // Limbs stay below 10^9 and the largest multiplier is 5^12 = 244140625, so product plus carry
    // stays below 2^64.
    constexpr uint64_t kPodstawa = 1'000'000'000;
    std::vector<uint64_t> kawalki{k};  // base 10^9, least significant first
    auto pomnoz = [&kawalki](uint64_t mnoznik) {
        uint64_t przeniesienie = 0;
        for (uint64_t& kawalek : kawalki) {
            const uint64_t iloczyn = kawalek * mnoznik + przeniesienie;
            kawalek = iloczyn % kPodstawa;
            przeniesienie = iloczyn / kPodstawa;
        }
        for (; przeniesienie != 0; przeniesienie /= kPodstawa) {
            kawalki.push_back(przeniesienie % kPodstawa);
        }
    };
    for (; n >= 12; n -= 12) pomnoz(244'140'625);  // 5^12
    for (; n > 0; --n) pomnoz(5);
    // The top limb is written without padding and every lower limb is padded to nine digits. Here
    // i-- > 0 walks from the second-highest limb down to 0. Example: k = 3, n = 2 gives "75".
    std::string cyfry = std::to_string(kawalki.back());
    for (size_t i = kawalki.size() - 1; i-- > 0;) {
        const std::string kawalek = std::to_string(kawalki[i]);
        cyfry += std::string(9 - kawalek.size(), '0') + kawalek;
    }
    return cyfry;
}

// k * 2^-n as an exact decimal in exponent form.
std::string DokladnieKRazyDwaDoMinusN(uint32_t k, int n) {
    // For example, (3, 2) gives "75e-2", which is 0,75 = 3 · 2^-2 exactly.
    return CyfryIloczynu(k, n) + "e-" + std::to_string(n);
}

// 1 + k * 2^-64 written out with a decimal comma.
std::string JedenPlusKRazyDwaDoMinus64(uint32_t k) {
    const std::string ulamek = CyfryIloczynu(k, 64);
    // The fraction is padded to 64 digits. For k = 1, the 45 digits of 5^64 follow 19 zeros,
    // giving exactly 1 + 2^-64.
    return "1," + std::string(64 - ulamek.size(), '0') + ulamek;
}

// What both texts of the message quote of the text: the text as messages show
// it, control characters as codes, a long text cut short.
std::string CytatWKomunikacie(const std::string& tekst) {
    // TBladKonwersji's texts are expected to contain this quote, escaped and cut to krotki_cytat
    // characters.
    return Zacytuj(tekst, krotki_cytat);
}

// ---------------------------------------------------------------------------

struct TPrzypadekRzeczywistej {
    std::string tekst;
    long double wartosc;
};

TEST(TekstNaRzeczywista, ReadsValidTexts) {
    // Accepted forms include spaces and tabs around the number, an optional sign, a comma with
    // digits on at least one side, and an exponent in e or E with an optional sign and leading
    // zeros. For example, "+5,e1" is 50.
    const TPrzypadekRzeczywistej przypadki[] = {
        {"0", 0.0L},
        {"1", 1.0L},
        {"-1", -1.0L},
        {"+1", 1.0L},
        {"12,75", 12.75L},
        {" \t-1,5\t ", -1.5L},
        {",5", 0.5L},
        {"5,", 5.0L},
        {"-,25", -0.25L},
        {"+5,e1", 50.0L},
        {"1e3", 1000.0L},
        {"1E3", 1000.0L},
        {"1e+3", 1000.0L},
        {"2,5e-3", 2.5e-3L},
        {"2,5E-0003", 2.5e-3L},
        {"007,50", 7.5L},
        // Rounded once to extended precision, not through double.
        {"0,1", 0.1L},
        {"0,3333333333333333333333333", 0.3333333333333333333333333L},
        {"123456789012345678901234567890", 1.23456789012345678901234567890e29L},
        {"0,000000000000000000000000000000001e33", 1.0L},
        {"1000000000000000000000000000000e-30", 1.0L},
        // The top of the range, including a value that rounds down onto it.
        {"1,18973149535723176502e4932", kNajwieksza},
        {"1,189731495357231765053e4932", kNajwieksza},
        // Below the normal range: subnormal results, correctly rounded.
        {"1e-4950", 1e-4950L},
        {"-2e-4951", -kNajmniejszaPodnormalna},
        {"1,9e-4951", kNajmniejszaPodnormalna},
        {"3,6451995318824746025e-4951", kNajmniejszaPodnormalna},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(TekstNaRzeczywista(p.tekst), p.wartosc);
        EXPECT_EQ(TekstNaRzeczywista(p.tekst, 42.0L), p.wartosc);
    }
}

// Exact ties go to the even neighbour; any digit beyond a tie, however far out,
// moves the value up. The long texts also cross the digit count beyond which
// the reader keeps only a trace of the remaining digits.
TEST(TekstNaRzeczywista, RoundsDecimalsOnTheBoundaryExactly) {
    // The cases assume that the step of long double at 1 is 2^-63. 1 + 2^-64 is then an exact tie
    // and goes to the even 1. One nonzero digit 20000 places further out lifts it to the next
    // value. 1 + 3 · 2^-64 ties between 1 + 2^-63 and 1 + 2^-62 and goes to the even 1 + 2^-62.
    const long double jedenPlusUlp = std::nextafter(1.0L, 2.0L);
    const std::string dalekaJedynka = std::string(20000, '0') + "1";
    const TPrzypadekRzeczywistej przypadki[] = {
        {JedenPlusKRazyDwaDoMinus64(1), 1.0L},
        {JedenPlusKRazyDwaDoMinus64(1) + dalekaJedynka, jedenPlusUlp},
        {JedenPlusKRazyDwaDoMinus64(3), std::nextafter(jedenPlusUlp, 2.0L)},
        {JedenPlusKRazyDwaDoMinus64(1) + "0", 1.0L},
        // Subnormal grid: unit 2^-16445, texts at 0,5, 1,5, 2,5 and 0,5+ units.
        {DokladnieKRazyDwaDoMinusN(1, 16446), 0.0L},
        {DokladnieKRazyDwaDoMinusN(3, 16446), 2 * kNajmniejszaPodnormalna},
        {DokladnieKRazyDwaDoMinusN(5, 16446), 2 * kNajmniejszaPodnormalna},
        {CyfryIloczynu(1, 16446) + std::string(1000, '0') + "1e-" + std::to_string(16446 + 1001),
         kNajmniejszaPodnormalna},
        // Exactly representable subnormals and the smallest normal number.
        {DokladnieKRazyDwaDoMinusN(1, 16445), kNajmniejszaPodnormalna},
        {DokladnieKRazyDwaDoMinusN(7, 16445), 7 * kNajmniejszaPodnormalna},
        {DokladnieKRazyDwaDoMinusN(1, 16382), std::numeric_limits<long double>::min()},
    };
    for (const auto& p : przypadki) {
        // Only the first 40 characters go into the trace, because some texts run to thousands of
        // digits.
        SCOPED_TRACE(p.tekst.substr(0, 40));
        EXPECT_EQ(TekstNaRzeczywista(p.tekst), p.wartosc);
    }
}

TEST(TekstNaRzeczywista, KeepsTheSignOfZero) {
    // A zero result keeps the sign of the text, including zeros with huge exponents and values
    // that underflow. 1,8e-4951 is below half the smallest subnormal, so it becomes +0.
    const struct {
        const char* tekst;
        bool ujemne;
    } przypadki[] = {
        {"0", false},
        {"-0", true},
        {"-0,000e5", true},
        {"0e99999999999999999999", false},
        {"-1e-99999999999999999999", true},
        {"1,8e-4951", false},
        {"-1e-5000", true},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        const long double wartosc = TekstNaRzeczywista(p.tekst);
        EXPECT_EQ(wartosc, 0.0L);
        EXPECT_EQ(std::signbit(wartosc), p.ujemne);
    }
}

TEST(TekstNaRzeczywista, RejectsTextsThatAreNotNumbers) {
    // The rejected texts include a dot separator, digit grouping, inner spaces, inf and nan, hex,
    // suffixes, line feeds and vertical tabs. Only spaces and tabs around the number are trimmed.
    // The same texts with a fallback return it instead of throwing.
    const char* const przypadki[] = {
        "",     " ",     "\t",    ",",      "+",     "-",      "+,",     "0.5", "1.000,5",
        "1e",   "1e+",   "e5",    ",e5",    "1e1,5", "1e 5",   "--1",    "+-1", "1-",
        "1 2",  "1,2,3", "1 000", "1,5 e3", "inf",   "-inf",   "nan",    "INF", "infinity",
        "0x10", "1f",    "1\n",   "\n1",    "\v1",   "1,5e3e", "1e5\t,",
    };
    for (const char* tekst : przypadki) {
        SCOPED_TRACE(tekst);
        const std::string cytat = CytatWKomunikacie(tekst);
        EXPECT_TRUE(Rzuca<TBladKonwersji>([&] { TekstNaRzeczywista(tekst); }, {cytat}, {cytat}));
        EXPECT_EQ(TekstNaRzeczywista(tekst, -7.25L), -7.25L);
    }
}

TEST(TekstNaRzeczywista, RejectsValuesBeyondTheRange) {
    // The first text is one digit above the "…053e4932" that still rounds onto the largest value,
    // so it overflows. The others overflow through the exponent or through a 5001-digit integer
    // part.
    const std::string przypadki[] = {
        "1,189731495357231765054e4932", "1e4933", "-1e5000", "1e99999999999999999999",
        "1" + std::string(5000, '0'),
    };
    for (const std::string& tekst : przypadki) {
        SCOPED_TRACE(tekst.substr(0, 40));
        const std::string cytat = CytatWKomunikacie(tekst);
        EXPECT_TRUE(Rzuca<TBladKonwersji>([&] { TekstNaRzeczywista(tekst); }, {cytat}, {cytat}));
        EXPECT_EQ(TekstNaRzeczywista(tekst, 3.0L), 3.0L);
    }
}

// ---------------------------------------------------------------------------

TEST(TekstNaCalkowita, ReadsValidTexts) {
    // Any number of leading zeros is accepted, and "-0" gives 0. The full int32_t range is
    // readable, down to INT32_MIN.
    const struct {
        const char* tekst;
        int32_t wartosc;
    } przypadki[] = {
        {"0", 0},
        {"-0", 0},
        {"+7", 7},
        {"-42", -42},
        {" \t42\t ", 42},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"000000000000000000000000000123", 123},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(TekstNaCalkowita(p.tekst), p.wartosc);
        EXPECT_EQ(TekstNaCalkowita(p.tekst, 99), p.wartosc);
    }
}

TEST(TekstNaCalkowita, RejectsInvalidAndOutOfRangeTexts) {
    // Integers take no comma, exponent or hex. One past either end of the int32_t range is
    // refused, as it would be if it could not be stored.
    const char* const przypadki[] = {
        "",    " ",   "+",   "-",   "1,0",        "1.0",         "1e3",
        "1 2", "0x1", "12a", "--1", "2147483648", "-2147483649", "99999999999999999999999",
    };
    for (const char* tekst : przypadki) {
        SCOPED_TRACE(tekst);
        const std::string cytat = CytatWKomunikacie(tekst);
        EXPECT_TRUE(Rzuca<TBladKonwersji>([&] { TekstNaCalkowita(tekst); }, {cytat}, {cytat}));
        EXPECT_EQ(TekstNaCalkowita(tekst, -5), -5);
    }
}

// ---------------------------------------------------------------------------

TEST(ZaokraglijPiksel, RoundsHalvesToEven) {
    const struct {
        double wartosc;
        int piksel;
    } przypadki[] = {
        {0.5, 0},
        {1.5, 2},
        {2.5, 2},
        {-0.5, 0},
        {-1.5, -2},
        {-2.5, -2},
        {2.4999999, 2},
        {2.5000001, 3},
        {-2.6, -3},
        {0.49999999999999994, 0},
        {1e10, std::numeric_limits<int>::max()},
        {-1e10, std::numeric_limits<int>::min()},
        {std::numeric_limits<double>::infinity(), std::numeric_limits<int>::max()},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wartosc);
        EXPECT_EQ(ZaokraglijPiksel(p.wartosc), p.piksel);
    }
}

// ---------------------------------------------------------------------------

TEST(FormatujStale, WritesFixedDecimals) {
    const double nieskonczonosc = std::numeric_limits<double>::infinity();
    const struct {
        double wartosc;
        int szerokosc;
        int miejsca;
        const char* tekst;
    } przypadki[] = {
        {0, 10, 2, "      0,00"},
        {-2.5f, 10, 2, "     -2,50"},
        {1234.5f, 10, 2, "   1234,50"},
        {12345678901.0, 10, 2, "12345678901,00"},
        {7, 3, 0, "  7"},
        {1.5, 0, 5, "1,50000"},
        // Rounding from the exact binary value, a tie away from zero.
        {0.125f, 0, 2, "0,13"},
        {-0.125f, 0, 2, "-0,13"},
        {2.675f, 0, 2, "2,67"},
        {9.995f, 0, 2, "9,99"},
        {99.995f, 0, 2, "100,00"},
        {0.5, 0, 0, "1"},
        {2.5, 0, 0, "3"},
        {-2.5, 0, 0, "-3"},
        {0x1p-20, 0, 19, "0,0000009536743164063"},
        {0.1, 0, 20, "0,10000000000000000555"},
        // No minus sign on a value written as zero.
        {-0.001, 8, 2, "    0,00"},
        {-0.0, 6, 2, "  0,00"},
        {-0.4, 0, 0, "0"},
        {-0.005, 0, 2, "-0,01"},
        // The whole float range, digit for digit.
        {std::numeric_limits<float>::max(), 0, 2, "340282346638528859811704183484516925440,00"},
        {std::numeric_limits<float>::denorm_min(), 0, 4, "0,0000"},
        {1e-320, 0, 2, "0,00"},
        // Meaningless width and decimals.
        {1.5, -4, -1, "2"},
        {std::nan(""), 6, 2, "   NAN"},
        {nieskonczonosc, 6, 2, "   INF"},
        {-nieskonczonosc, 6, 2, "  -INF"},
        {nieskonczonosc, 0, 2, "INF"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(FormatujStale(p.wartosc, p.szerokosc, p.miejsca), p.tekst);
    }
}

TEST(FormatujStale, FixedWidthShorthands) {
    // The names give width and decimals: Formatuj8_2 pads to 8 characters with 2 decimals.
    // Formatuj6_4 still writes all of "-12,3457", which is longer than six.
    EXPECT_EQ(Formatuj8_2(3.14159f), "    3,14");
    EXPECT_EQ(Formatuj10_2(-0.125f), "     -0,13");
    EXPECT_EQ(Formatuj6_4(0.5f), "0,5000");
    EXPECT_EQ(Formatuj6_4(-12.34567f), "-12,3457");
}

// ---------------------------------------------------------------------------

TEST(FormatujOgolnie, WritesUpToFifteenSignificantDigits) {
    const long double nieskonczonosc = std::numeric_limits<long double>::infinity();
    const struct {
        long double wartosc;
        const char* tekst;
    } przypadki[] = {
        {0.0L, "0"},
        {-0.0L, "0"},
        {0.1L, "0,1"},
        {1.5L, "1,5"},
        {100.0L, "100"},
        {-0.25L, "-0,25"},
        {12345.678L, "12345,678"},
        {1.0L / 3.0L, "0,333333333333333"},
        {2.0L / 3.0L, "0,666666666666667"},
        {2.175f, "2,17499995231628"},
        // Exact ties at the 15th digit go to even.
        {562949953421312.5L, "562949953421312"},
        {562949953421313.5L, "562949953421314"},
        // Fixed form up to 15 integer digits and down to 0,00001, judged after rounding.
        {999999999999999.0L, "999999999999999"},
        {1e15L, "1E15"},
        {999999999999999.5L, "1E15"},
        {0.00001L, "0,00001"},
        {0.0000099999999999999999L, "0,00001"},
        {0.0000099999L, "9,9999E-6"},
        {1e20L, "1E20"},
        {1.5e-6L, "1,5E-6"},
        {-1e-300L, "-1E-300"},
        {123456789012345678.0L, "1,23456789012346E17"},
        {kNajwieksza, "1,18973149535723E4932"},
        {kNajmniejszaPodnormalna, "3,64519953188247E-4951"},
        {std::nan(""), "NAN"},
        {nieskonczonosc, "INF"},
        {-nieskonczonosc, "-INF"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.tekst);
        EXPECT_EQ(FormatujOgolnie(p.wartosc), p.tekst);
    }
}

// What the general format writes reads back to the same 15 digits.
TEST(FormatujOgolnie, ReadsBackThroughTekstNaRzeczywista) {
    // Writing then reading then writing again must give back the same text.
    const long double wartosci[] = {0.1L, -2.5e-7L, 1234567.125L, 6.02214076e23L, 1.0L / 7.0L};
    for (const long double wartosc : wartosci) {
        const std::string tekst = FormatujOgolnie(wartosc);
        SCOPED_TRACE(tekst);
        EXPECT_EQ(FormatujOgolnie(TekstNaRzeczywista(tekst)), tekst);
    }
}

// ---------------------------------------------------------------------------

// Under a C locale whose decimal separator is a comma, nothing changes.
// Skipped where no such locale is installed.
TEST(Liczby, IgnoreTheCLocale) {
    struct TPrzywrocLocale {
        // setlocale's returned name is copied into a std::string before the locale is changed. The
        // destructor restores it on every exit from the test, including the skip.
        std::string nazwa = std::setlocale(LC_ALL, nullptr);
        ~TPrzywrocLocale() { std::setlocale(LC_ALL, nazwa.c_str()); }
    } przywroc;
    bool ustawiony = false;
    for (const char* nazwa : {"pl_PL.UTF-8", "pl_PL.utf8", "de_DE.UTF-8", "fr_FR.UTF-8"}) {
        if (std::setlocale(LC_ALL, nazwa) != nullptr) {
            ustawiony = true;
            break;
        }
    }
    if (!ustawiony) GTEST_SKIP() << "no locale with a decimal comma";

    // With a comma locale in effect, the comma is still read and written the same way, and "0.5"
    // is still refused.
    EXPECT_EQ(TekstNaRzeczywista("1,5e-3"), 1.5e-3L);
    EXPECT_EQ(TekstNaRzeczywista("3,6451995318824746025e-4951"), kNajmniejszaPodnormalna);
    EXPECT_EQ(TekstNaRzeczywista("0.5", -1.0L), -1.0L);
    EXPECT_EQ(FormatujStale(-2.5f, 8, 3), "  -2,500");
    EXPECT_EQ(FormatujOgolnie(1.5e-6L), "1,5E-6");
    EXPECT_EQ(FormatujOgolnie(1.0L / 3.0L), "0,333333333333333");
}

}  // namespace
