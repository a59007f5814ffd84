#include <gtest/gtest.h>

#include <sys/resource.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "common/liczby.h"
#include "common/plik.h"
#include "cuts/format10_2.h"
#include "cuts/zapis_mn.h"
#include "engine/model.h"
#include "engine/obliczenia.h"
#include "tests/engine/powierzchnia.h"
#include "tests/wspolne/pliki_testowe.h"
#include "tests/wspolne/wyjatki.h"

namespace {

namespace fs = std::filesystem;

std::string Szybko(float wartosc) {
    std::string tekst;
    DopiszFormat10_2(tekst, wartosc);
    return tekst;
}

// The item of one point as the plain formatter writes it.
std::string Pozycja(const TPunkt& p) {
    return "[" + Formatuj10_2(p.Mx) + "; " + Formatuj10_2(p.My) + "; " + Formatuj10_2(p.N) + "] ";
}

// ---------------------------------------------------------------------------
// The fast field against the plain formatter, which rounds the exact decimal
// expansion.

TEST(Format10_2, JakFormatujStaleWPrzypadkachGranicznych) {
    const float inf = std::numeric_limits<float>::infinity();
    const float najwieksza = std::numeric_limits<float>::max();
    const float najmniejsza = std::numeric_limits<float>::denorm_min();
    const float przypadki[] = {
        0.0f, -0.0f, 1.0f, -1.0f, 1234.5f, -2.5f,
        // Exact ties of the second decimal: odd multiples of 1/8.
        0.125f, -0.125f, 0.375f, -0.625f, 0.875f, 2.625f, 1048575.875f, -1048575.875f,
        // Not ties, though their decimal literals look like it.
        2.675f, 9.995f, 99.995f, 0.005f, -0.005f, 0.015f, 0.045f,
        // Tiny values written as zero, with and without a minus sign.
        0.00499f, -0.00499f, -0.001f, -1e-30f, najmniejsza, -najmniejsza,
        std::numeric_limits<float>::min(), -std::numeric_limits<float>::min(),
        // Around 10 characters: the field starts to widen.
        999999.9f, -999999.9f, -999999.99f, 9999999.0f, 9999999.5f, 10000000.0f, -10000000.0f,
        8388607.5f, 16777215.0f, 16777216.0f,
        // Large values, the int64 range of the hundredths and beyond it.
        1e10f, -1e10f, 4.5035996e13f, 9.007199e13f, 9.2233715e16f, 9.223372e16f, 9.2233725e16f,
        1e17f, -1e17f, 1e20f, najwieksza, -najwieksza,
        // Not numbers.
        inf, -inf, std::numeric_limits<float>::quiet_NaN(),
        -std::numeric_limits<float>::quiet_NaN()};
    for (const float v : przypadki) {
        EXPECT_EQ(Szybko(v), Formatuj10_2(v)) << std::hexfloat << v;
    }
}

// Bit pattern by bit pattern, both signs, around the values where rounding,
// the zero sign, the field width or the int64 limit change.
TEST(Format10_2, JakFormatujStaleDlaKolejnychFloatow) {
    const float srodki[] = {0.0f,         0.005f,      0.125f,     0.995f,       9.995f,
                            99.995f,      999999.995f, 1048575.9f, 9999999.995f, 4.5036e13f,
                            9.223372e16f, 1.0e17f,     3.0e38f};
    constexpr int32_t promien = 65536;
    int bledy = 0;
    for (const float srodek : srodki) {
        const auto bity = static_cast<int64_t>(std::bit_cast<uint32_t>(srodek));
        for (int64_t b = std::max<int64_t>(bity - promien, 0);
             b <= std::min<int64_t>(bity + promien, 0x7F7FFFFF); ++b) {
            for (const uint32_t znak : {0u, 0x80000000u}) {
                const float v = std::bit_cast<float>(static_cast<uint32_t>(b) | znak);
                const std::string oczekiwany = Formatuj10_2(v);
                if (Szybko(v) != oczekiwany && ++bledy <= 10) {
                    ADD_FAILURE() << std::hexfloat << v << ": " << Szybko(v) << " instead of "
                                  << oczekiwany;
                }
            }
        }
    }
    EXPECT_EQ(bledy, 0);
}

// Random bit patterns with a fixed seed: half over the whole float range,
// half with the exponent drawn where the two decimals show (0,001 … 1e19).
TEST(Format10_2, JakFormatujStaleDlaLosowychFloatow) {
    std::mt19937 los(20240611u);
    std::uniform_int_distribution<uint32_t> wykladnik(127 - 10, 127 + 63);
    int bledy = 0;
    for (int i = 0; i < 2'000'000; ++i) {
        uint32_t bity = los();
        if (i % 2 == 1) bity = (bity & 0x807FFFFFu) | (wykladnik(los) << 23);
        const float v = std::bit_cast<float>(bity);
        const std::string oczekiwany = Formatuj10_2(v);
        if (Szybko(v) != oczekiwany && ++bledy <= 10) {
            ADD_FAILURE() << std::hexfloat << v << ": " << Szybko(v) << " instead of "
                          << oczekiwany;
        }
    }
    EXPECT_EQ(bledy, 0);
}

TEST(Format10_2, DopisujeNaKoncu) {
    std::string tekst = "[";
    DopiszFormat10_2(tekst, -2.5f);
    DopiszFormat10_2(tekst, 12345678.0f);
    EXPECT_EQ(tekst, "[     -2,5012345678,00");
}

// ---------------------------------------------------------------------------
// The file's text, from meridians filled by hand.

// A complete surface with every point at zero.
TTabRamka ZeroweRamki() {
    TTabRamka ramki;
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        ramki.push_back(std::make_unique<TRamka>(k));
        ramki.back()->punkty.assign(liczba_stanow, TPunkt{});
    }
    return ramki;
}

class TekstMN : public ::testing::Test {
  protected:
    TTabRamka ramki = ZeroweRamki();
};

// The meridian lines of a file, checked to be where the layout puts them.
std::vector<std::string> LinieMeridianow(const std::string& tekst) {
    const std::string poczatek = "\r\nzapis momentow i sily dla wszystkich ramek\r\n";
    EXPECT_EQ(tekst.substr(0, poczatek.size()), poczatek);
    std::vector<std::string> linie;
    size_t pozycja = poczatek.size();
    while (pozycja < tekst.size()) {
        const size_t koniec = tekst.find("\r\n\r\n", pozycja);
        if (koniec == std::string::npos) {
            ADD_FAILURE() << "meridian line " << linie.size() << " not followed by an empty line";
            break;
        }
        linie.push_back(tekst.substr(pozycja, koniec - pozycja));
        pozycja = koniec + 4;
    }
    return linie;
}

TEST_F(TekstMN, PunktyWKolejnosciMeridianowIIndeksow) {
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        for (int32_t j = 0; j < liczba_stanow; ++j) {
            ramki[k]->punkty[j] = {static_cast<float>(k), static_cast<float>(j) / 4,
                                   -static_cast<float>(k * 1000 + j)};
        }
    }
    const std::vector<std::string> linie = LinieMeridianow(TekstPlikuMN(ramki));
    ASSERT_EQ(linie.size(), static_cast<size_t>(liczba_ramek));
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        std::string oczekiwana;
        for (const TPunkt& p : ramki[k]->punkty) oczekiwana += Pozycja(p);
        ASSERT_EQ(linie[k], oczekiwana) << "meridian " << k;
    }
}

// One point in an otherwise zero surface; the others keep 37 characters.
TEST_F(TekstMN, PozycjaPunktu) {
    const struct {
        TPunkt punkt;
        const char* pozycja;
    } przypadki[] = {
        {{0.0f, -2.5f, 1234.5f}, "[      0,00;      -2,50;    1234,50] "},
        {{-0.0f, -0.001f, 0.125f}, "[      0,00;       0,00;       0,13] "},
        {{9999999.0f, -999999.9f, -0.125f}, "[9999999,00; -999999,88;      -0,13] "},
        // A number wider than its field widens the item.
        {{12345678.0f, 0.0f, 0.0f}, "[12345678,00;       0,00;       0,00] "},
        {{0.0f, -10000000.0f, 1e10f}, "[      0,00; -10000000,00; 10000000000,00] "},
    };
    const std::string zero = Pozycja({});
    ASSERT_EQ(zero, "[      0,00;       0,00;       0,00] ");
    const struct { int32_t k, j; } miejsca[] = {{0, 0}, {200, 250}, {359, 500}};
    for (const auto& p : przypadki) {
        for (const auto& m : miejsca) {
            SCOPED_TRACE(std::string(p.pozycja) + " at meridian " + std::to_string(m.k) +
                         ", point " + std::to_string(m.j));
            ramki[m.k]->punkty[m.j] = p.punkt;
            const std::vector<std::string> linie = LinieMeridianow(TekstPlikuMN(ramki));
            ramki[m.k]->punkty[m.j] = {};
            ASSERT_EQ(linie.size(), static_cast<size_t>(liczba_ramek));
            std::string oczekiwana;
            for (int32_t j = 0; j < liczba_stanow; ++j) oczekiwana += j == m.j ? p.pozycja : zero;
            EXPECT_EQ(linie[m.k], oczekiwana);
            EXPECT_EQ(linie[(m.k + 1) % liczba_ramek].size(), liczba_stanow * zero.size());
        }
    }
}

// A missing or incomplete meridian is the caller's fault: no file at all
// rather than one the reader miscounts.
TEST_F(TekstMN, NiepelnePowierzchnieOdrzucone) {
    const struct {
        const char* opis;
        void (*zepsuj)(TTabRamka&);
    } przypadki[] = {
        {"first meridian missing", [](TTabRamka& r) { r[0].reset(); }},
        {"last meridian missing", [](TTabRamka& r) { r[359].reset(); }},
        {"500 points", [](TTabRamka& r) { r[17]->punkty.pop_back(); }},
        {"502 points", [](TTabRamka& r) { r[200]->punkty.emplace_back(); }},
        {"no points", [](TTabRamka& r) { r[359]->punkty.clear(); }},
        {"359 meridians", [](TTabRamka& r) { r.pop_back(); }},
        {"361 meridians", [](TTabRamka& r) { r.push_back(std::make_unique<TRamka>(0)); }},
        {"no meridians", [](TTabRamka& r) { r.clear(); }},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        ramki = ZeroweRamki();
        p.zepsuj(ramki);
        EXPECT_THROW(TekstPlikuMN(ramki), TBladWewnetrzny);
    }
}

// ---------------------------------------------------------------------------
// The file of a computed surface.

class PowierzchniaMN : public ::testing::Test {
  protected:
    const TTabRamka* ramki = &PowierzchniaCzterechPretow();
};

TEST_F(PowierzchniaMN, UkladPliku) {
    const std::string tekst = TekstPlikuMN(*ramki);

    // Lines are ended by CR LF and nothing else; the file ends with a line end.
    std::vector<std::string_view> linie;
    size_t pozycja = 0;
    while (pozycja < tekst.size()) {
        const size_t koniec = tekst.find("\r\n", pozycja);
        ASSERT_NE(koniec, std::string::npos) << "text after the last line end";
        linie.emplace_back(tekst.data() + pozycja, koniec - pozycja);
        pozycja = koniec + 2;
    }
    ASSERT_EQ(linie.size(), 2u + 2u * liczba_ramek);
    EXPECT_EQ(linie[0], "");
    EXPECT_EQ(linie[1], "zapis momentow i sily dla wszystkich ramek");
    for (int32_t k = 0; k < liczba_ramek; ++k) {
        const std::string_view linia = linie[2 + 2 * k];
        EXPECT_EQ(linie[3 + 2 * k], "") << "after meridian " << k;
        ASSERT_EQ(linia.size(), 501u * 37u) << "meridian " << k;
        for (int32_t j = 0; j < liczba_stanow; ++j) {
            ASSERT_EQ(linia.substr(37u * j, 37u), Pozycja(ramki->at(k)->punkty[j]))
                << "meridian " << k << ", point " << j;
        }
    }
    for (const std::string_view linia : linie) {
        EXPECT_EQ(linia.find_first_of("\r\n"), std::string_view::npos);
    }
}

class ZapisMN : public PowierzchniaMN {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return tmp.Sciezka(nazwa); }
    size_t LiczbaPlikow() const { return tmp.Pliki().size(); }
    TKatalogTymczasowy tmp;
};

TEST_F(ZapisMN, ZastepujePoprzedniPlik) {
    const std::string nazwa = Sciezka("tolvenka.txt");
    ZapiszPlikBezpiecznie(nazwa, std::string(8'000'000, 'x'));
    ZapiszMN(nazwa, *ramki);
    EXPECT_EQ(WczytajPlik(nazwa), TekstPlikuMN(*ramki));
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

TEST_F(ZapisMN, BrakKataloguNazywaPlik) {
    const std::string nazwa = Sciezka("brak/tolvenka.txt");
    EXPECT_TRUE(Rzuca<TBladPliku>([&] { ZapiszMN(nazwa, *ramki); }, {nazwa}));
}

// The write fails part of the way (the file size limit): the previous file
// stays as it was and no partial file is left.
TEST_F(ZapisMN, NieudanyZapisZostawiaPoprzedniPlik) {
    const std::string nazwa = Sciezka("tolvenka.txt");
    ZapiszPlikBezpiecznie(nazwa, "previous surface");
    {
        TLimitRozmiaruPliku limit(1'000'000);
        EXPECT_THROW(ZapiszMN(nazwa, *ramki), TBladPliku);
    }
    EXPECT_EQ(WczytajPlik(nazwa), "previous surface");
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

// A refused surface does not touch the file.
TEST_F(ZapisMN, NiepelnaPowierzchniaNieRuszaPliku) {
    const std::string nazwa = Sciezka("tolvenka.txt");
    ZapiszPlikBezpiecznie(nazwa, "previous surface");
    TTabRamka niepelne;
    niepelne.push_back(std::make_unique<TRamka>(0));
    EXPECT_THROW(ZapiszMN(nazwa, niepelne), TBladWewnetrzny);
    EXPECT_EQ(WczytajPlik(nazwa), "previous surface");
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

}  // namespace
