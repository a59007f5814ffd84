// zelvora-batch run as a user runs it: exit status, what it prints, the files it writes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plik.h"
#include "input/pliki_danych.h"
#include "tests/input/teownik.h"
#include "tests/wspolne/pliki_testowe.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

struct TWynik {
    int kod = -1;
    std::string wyjscie, bledy;
};

class Batch : public ::testing::Test {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return tmp.Sciezka(nazwa); }

    TWynik Uruchom(std::vector<std::string> argumenty) const {
        argumenty.insert(argumenty.begin(), ZELVORA_BATCH);
        std::vector<char*> argv;
        for (std::string& a : argumenty) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string wyjscie = Sciezka("stdout"), bledy = Sciezka("stderr");
        posix_spawn_file_actions_t akcje;
        posix_spawn_file_actions_init(&akcje);
        posix_spawn_file_actions_addopen(&akcje, 1, wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        posix_spawn_file_actions_addopen(&akcje, 2, bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t pid = 0;
        TWynik w;
        if (posix_spawn(&pid, argv[0], &akcje, nullptr, argv.data(), environ) == 0) {
            int status = 0;
            ::waitpid(pid, &status, 0);
            w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&akcje);
        w.wyjscie = WczytajPlik(wyjscie);
        w.bledy = WczytajPlik(bledy);
        fs::remove(wyjscie);
        fs::remove(bledy);
        return w;
    }

    static TDanePrzekroju Teownik() {
        TDanePrzekroju d;
        UstawTeownik(d);
        return d;
    }

    TKatalogTymczasowy tmp;
};

size_t LiczbaLinii(const std::string& t) {
    return std::count(t.begin(), t.end(), '\n');
}

TEST_F(Batch, TekstIXmlDajaTenSamPlikMN) {
    ZapiszTekst(Sciezka("teownik.txt"), Teownik());
    ZapiszXML(Sciezka("teownik.xml"), Teownik());
    const TWynik t = Uruchom({Sciezka("teownik.txt"), "--mesh", "10x20", "--mn", Sciezka("t.mn")});
    const TWynik x = Uruchom({Sciezka("teownik.xml"), "--mesh", "10x20", "--mn", Sciezka("x.mn")});
    ASSERT_EQ(t.kod, 0) << t.bledy;
    ASSERT_EQ(x.kod, 0) << x.bledy;
    const std::string mn = WczytajPlik(Sciezka("t.mn"));
    EXPECT_EQ(mn.rfind("\r\nzapis momentow i sily dla wszystkich ramek\r\n", 0), 0u);
    EXPECT_EQ(LiczbaLinii(mn), 722u);
    EXPECT_EQ(mn, WczytajPlik(Sciezka("x.mn")));
    // The same summary but for the time taken.
    EXPECT_EQ(t.wyjscie.substr(0, t.wyjscie.find("czas")),
              x.wyjscie.substr(0, x.wyjscie.find("czas")));
    EXPECT_NE(t.wyjscie.find("liczba poziomów:"), std::string::npos) << t.wyjscie;
}

TEST_F(Batch, PrzekrojPoczatkowyPoAngielsku) {
    const TWynik w = Uruchom({"--mesh", "10x20", "--lang", "en"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_NE(w.wyjscie.find("Nmin = 0,00 kN\n"), std::string::npos) << w.wyjscie;
    EXPECT_NE(w.wyjscie.find("levels: "), std::string::npos) << w.wyjscie;
    EXPECT_EQ(w.bledy, "");
}

TEST_F(Batch, Pomoc) {
    const TWynik w = Uruchom({"--help"});
    EXPECT_EQ(w.kod, 0);
    EXPECT_EQ(w.wyjscie.rfind("Usage: zelvora-batch", 0), 0u) << w.wyjscie;
}

// Bad usage: status 2, the reason and the usage text. Bad input or a failed
// file: status 1 and one line naming what is wrong; no result file.
TEST_F(Batch, Bledy) {
    TDanePrzekroju zla_polka = Teownik();
    zla_polka.t1 = "0,6";
    ZapiszTekst(Sciezka("zla_polka.txt"), zla_polka);
    TDanePrzekroju zly_pret = Teownik();
    zly_pret.prety[1].pole = "3.14";
    ZapiszTekst(Sciezka("zly_pret.txt"), zly_pret);
    struct Przypadek {
        const char* opis;
        std::vector<std::string> argumenty;
        int kod;
        std::string w_bledzie;
    } przypadki[] = {
        {"unknown option", {"--fast"}, 2, "unknown option '--fast'"},
        {"malformed mesh", {"--mesh", "50"}, 2, "--mesh"},
        {"missing file", {Sciezka("brak.txt"), "--mn", Sciezka("m.mn")}, 1, Sciezka("brak.txt")},
        {"refused section",
         {Sciezka("zla_polka.txt"), "--lang", "en", "--mn", Sciezka("m.mn")},
         1,
         "flange thickness t1"},
        {"bar area with a point", {Sciezka("zly_pret.txt"), "--mn", Sciezka("m.mn")}, 1, "'3.14'"},
        {"mesh out of range", {"--mesh", "0x10", "--lang", "en"}, 1, "Grid X"},
        {"result into a missing folder",
         {"--mesh", "5x5", "--mn", Sciezka("brak/m.mn")},
         1,
         Sciezka("brak/m.mn")},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, p.kod) << p.opis << ": " << w.bledy;
        EXPECT_NE(w.bledy.find(p.w_bledzie), std::string::npos) << p.opis << ": " << w.bledy;
        if (p.kod == 1) {
            EXPECT_EQ(LiczbaLinii(w.bledy), 1u) << p.opis << ": " << w.bledy;
        } else {
            EXPECT_NE(w.bledy.find("Usage:"), std::string::npos) << p.opis;
        }
        EXPECT_FALSE(fs::exists(Sciezka("m.mn"))) << p.opis;
    }
}

}  // namespace
