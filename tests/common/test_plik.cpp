#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "common/plik.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

namespace fs = std::filesystem;

class Plik : public ::testing::Test {
  protected:
    void SetUp() override {
        char szablon[] = "/tmp/zelvora-plik-XXXXXX";
        katalog = ::mkdtemp(szablon);
    }
    void TearDown() override { fs::remove_all(katalog); }
    std::string Sciezka(const std::string& nazwa) const { return katalog + "/" + nazwa; }
    size_t LiczbaPlikow() const {
        return static_cast<size_t>(std::distance(fs::directory_iterator(katalog), {}));
    }
    std::string katalog;
};

TEST_F(Plik, ZapisIOdczyt) {
    const std::string nazwa = Sciezka("dane.txt");
    ZapiszPlikBezpiecznie(nazwa, "1\r\n30\r\n");
    EXPECT_EQ(WczytajPlik(nazwa), "1\r\n30\r\n");
    ZapiszPlikBezpiecznie(nazwa, "");
    EXPECT_EQ(WczytajPlik(nazwa), "");
    EXPECT_EQ(LiczbaPlikow(), 1u);  // no temporary file left behind
}

TEST_F(Plik, ZachowujeUprawnienia) {
    const std::string nazwa = Sciezka("dane.txt");
    ZapiszPlikBezpiecznie(nazwa, "a");
    ::chmod(nazwa.c_str(), 0640);
    ZapiszPlikBezpiecznie(nazwa, "b");
    struct stat st;
    ASSERT_EQ(::stat(nazwa.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

// A write that fails part of the way (here: the file size limit) leaves the
// previous file exactly as it was.
TEST_F(Plik, NieudanyZapisZostawiaPoprzedniPlik) {
    const std::string nazwa = Sciezka("dane.txt");
    ZapiszPlikBezpiecznie(nazwa, "previous good content");
    struct sigaction ignoruj {
    }, poprzednia{};
    ignoruj.sa_handler = SIG_IGN;
    ::sigaction(SIGXFSZ, &ignoruj, &poprzednia);
    rlimit stary{};
    ::getrlimit(RLIMIT_FSIZE, &stary);
    rlimit maly = stary;
    maly.rlim_cur = 100;
    ::setrlimit(RLIMIT_FSIZE, &maly);
    EXPECT_THROW(ZapiszPlikBezpiecznie(nazwa, std::string(1000, 'x')), TBladPliku);
    ::setrlimit(RLIMIT_FSIZE, &stary);
    ::sigaction(SIGXFSZ, &poprzednia, nullptr);
    EXPECT_EQ(WczytajPlik(nazwa), "previous good content");
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

TEST_F(Plik, BledyNazywajaPlik) {
    struct Przypadek {
        const char* opis;
        std::string nazwa;
        bool zapis;
    } przypadki[] = {
        {"missing file", Sciezka("brak.txt"), false},
        {"a folder read as a file", katalog, false},
        {"missing folder", Sciezka("brak/dane.txt"), true},
        {"a folder written as a file", katalog, true},
    };
    for (const auto& p : przypadki) {
        try {
            if (p.zapis) {
                ZapiszPlikBezpiecznie(p.nazwa, "x");
            } else {
                WczytajPlik(p.nazwa);
            }
            ADD_FAILURE() << p.opis << ": no error";
        } catch (const TBladPliku& e) {
            EXPECT_NE(std::string(e.what()).find("'" + p.nazwa + "'"), std::string::npos)
                << p.opis << ": " << e.what();
        }
    }
}

TEST_F(Plik, ZbytDuzyPlik) {
    const std::string nazwa = Sciezka("duzy.txt");
    ZapiszPlikBezpiecznie(nazwa, std::string(200000, 'x'));
    EXPECT_THROW(WczytajPlik(nazwa, 100000), TBladPliku);
    EXPECT_EQ(WczytajPlik(nazwa, 200000).size(), 200000u);
}

}  // namespace
