// zelvora-batch run as a user runs it: exit status, what it prints, the files it writes.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include <QColor>
#include <QImage>
#include <QRect>

#include "common/plik.h"
#include "input/plik_tekstowy.h"
#include "input/pliki_danych.h"
#include "tests/input/teownik.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

namespace fs = std::filesystem;

struct TWynik {
    int kod = -1;  // exit status; -1 when ended by a signal
    std::string wyjscie, bledy;
};

struct TUruchomienie {
    std::vector<std::string> argumenty;
    // Where stdout goes; a file of the test, read back into TWynik, when empty.
    std::string wyjscie;
    // A limit of processor time: a program that starts the long computation
    // it should have refused is stopped and fails the test instead of running on.
    rlim_t sekundy_procesora = 0;
    // stdout a pipe whose reader has gone, as behind `| head` that has ended.
    bool zamkniety_potok = false;
};

class Batch : public ::testing::Test {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return tmp.Sciezka(nazwa); }

    // The test folder's files in name order, to see that a run left none behind.
    std::vector<std::string> PlikiFolderu() const {
        std::vector<std::string> p = tmp.Pliki();
        std::sort(p.begin(), p.end());
        return p;
    }

    TWynik Uruchom(TUruchomienie u) const {
        u.argumenty.insert(u.argumenty.begin(), ZELVORA_BATCH);
        std::vector<char*> argv;
        for (std::string& a : u.argumenty) argv.push_back(a.data());
        argv.push_back(nullptr);
        const std::string wyjscie = u.wyjscie.empty() ? Sciezka(".stdout") : u.wyjscie;
        const std::string bledy = Sciezka(".stderr");
        int fd_wyjscia = -1;
        if (u.zamkniety_potok) {
            int potok[2];
            if (::pipe(potok) != 0) return {};
            ::close(potok[0]);
            fd_wyjscia = potok[1];
        } else {
            fd_wyjscia = ::open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        }
        const int fd_bledow = ::open(bledy.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        TWynik w;
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::dup2(fd_wyjscia, STDOUT_FILENO);
            ::dup2(fd_bledow, STDERR_FILENO);
            // As a shell starts it, whatever this test program does with the signal.
            ::signal(SIGPIPE, SIG_DFL);
            if (u.sekundy_procesora > 0) {
                const rlimit limit{u.sekundy_procesora, u.sekundy_procesora};
                ::setrlimit(RLIMIT_CPU, &limit);
            }
            ::execv(argv[0], argv.data());
            ::_exit(127);
        }
        ::close(fd_wyjscia);
        ::close(fd_bledow);
        int status = 0;
        ::waitpid(pid, &status, 0);
        w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        if (u.wyjscie.empty() && !u.zamkniety_potok) w.wyjscie = WczytajPlik(wyjscie);
        w.bledy = WczytajPlik(bledy);
        fs::remove(Sciezka(".stdout"));
        fs::remove(bledy);
        return w;
    }
    TWynik Uruchom(std::vector<std::string> argumenty) const {
        return Uruchom(TUruchomienie{std::move(argumenty), "", 0, false});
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

// The terminal gets no control character from the program but line ends.
bool BezZnakowSterujacych(const std::string& t) {
    return std::none_of(t.begin(), t.end(), [](char z) {
        const auto b = static_cast<unsigned char>(z);
        return (b < 0x20 && b != '\n') || b == 0x7F;
    });
}

std::optional<struct stat> Stan(const std::string& nazwa) {
    struct stat st;
    if (::lstat(nazwa.c_str(), &st) != 0) return std::nullopt;
    return st;
}

bool JestUrzadzeniem(const std::string& nazwa, dev_t numer) {
    const auto st = Stan(nazwa);
    return st && S_ISCHR(st->st_mode) && st->st_rdev == numer;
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

// The content decides the form: an XML file under a text name, and a text
// file under an XML name, read as what they are, whatever --form says.
TEST_F(Batch, FormaZTresciNieZNazwy) {
    ZapiszXML(Sciezka("xml.txt"), Teownik());
    ZapiszTekst(Sciezka("tekst.xml"), Teownik());
    const TWynik wzor = Uruchom({Sciezka("xml.txt"), "--mesh", "10x20", "--mn", Sciezka("w.mn")});
    ASSERT_EQ(wzor.kod, 0) << wzor.bledy;
    const std::vector<std::vector<std::string>> przypadki = {
        {Sciezka("tekst.xml")},
        {Sciezka("xml.txt"), "--form", "txt"},
        {Sciezka("tekst.xml"), "--form=xml"},
    };
    for (std::vector<std::string> a : przypadki) {
        SCOPED_TRACE(a.back());
        a.insert(a.end(), {"--mesh", "10x20", "--mn", Sciezka("p.mn")});
        const TWynik w = Uruchom(a);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(w.wyjscie.substr(0, w.wyjscie.find("czas")),
                  wzor.wyjscie.substr(0, wzor.wyjscie.find("czas")));
        EXPECT_EQ(WczytajPlik(Sciezka("p.mn")), WczytajPlik(Sciezka("w.mn")));
    }
}

TEST_F(Batch, PodsumowanieWObuJezykach) {
    const struct {
        const char* jezyk;
        const char* poziomy;
        const char* czas;
    } przypadki[] = {
        {"pl", "liczba poziomów: ", "czas obliczeń: "},
        {"en", "levels: ", "computation time: "},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom({"--mesh", "10x20", "--lang", p.jezyk});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(w.wyjscie.rfind("Nmin = 0,00 kN\nNmax = ", 0), 0u) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(p.poziomy), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(p.czas), std::string::npos) << w.wyjscie;
        EXPECT_EQ(w.bledy, "");
    }
}

TEST_F(Batch, PomocWObuJezykach) {
    const struct {
        std::vector<std::string> argumenty;
        const char* poczatek;
    } przypadki[] = {
        {{"--help"}, "Użycie: zelvora-batch"},
        {{"-h", "--lang", "en"}, "Usage: zelvora-batch"},
        {{"--lang=en", "--help"}, "Usage: zelvora-batch"},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom(p.argumenty);
        EXPECT_EQ(w.kod, 0);
        EXPECT_EQ(w.wyjscie.rfind(p.poczatek, 0), 0u) << w.wyjscie;
        EXPECT_EQ(w.bledy, "");
    }
}

// The help says what the printed numbers mean: the sign of N, the axis each
// moment bends about, and what the summary's range is.
TEST_F(Batch, PomocMowiCoZnaczaLiczby) {
    const struct {
        const char* jezyk;
        std::vector<const char*> fragmenty;
    } przypadki[] = {
        {"pl",
         {"dodatnia przy ściskaniu", "Mx                moment [kNm] = suma sigma * x * dA",
          "pionowej osi przekroju (y)", "My                moment [kNm] = suma sigma * y * dA",
          "poziomej osi (x)", "Nmin, Nmax        w podsumowaniu"}},
        {"en",
         {"positive in compression", "Mx                moment [kNm] = sum of sigma * x * dA",
          "section's vertical axis (y)", "My                moment [kNm] = sum of sigma * y * dA",
          "horizontal axis (x)", "Nmin, Nmax        in the summary"}},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom({"--help", "--lang", p.jezyk});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        for (const char* f : p.fragmenty) {
            EXPECT_NE(w.wyjscie.find(f), std::string::npos) << p.jezyk << ": " << f;
        }
    }
}

// A force range too wide to resample still gives the M-N file and the range;
// only the levels are missing, and the summary says why.
TEST_F(Batch, ZakresZaDuzyNaPoziomy) {
    TDanePrzekroju d;
    ASSERT_NO_THROW(WczytajTekstZBajtow(
        "0\r\n50\r\n1,4\r\n10\r\n10\r\n0,2\r\n0,1\r\n0,4\r\n0,1\r\n435\r\n200\r\n0\r\n", "", d));
    ZapiszTekst(Sciezka("duzy.txt"), d);  // 10 x 10 m: about 3,6 million kN
    const struct {
        const char* jezyk;
        const char* brak;
    } przypadki[] = {
        {"pl", "liczba poziomów: niedostępna. Zakres sił powierzchni, "},
        {"en", "levels: not available. The force range of the surface, "},
    };
    for (const auto& p : przypadki) {
        const TWynik w = Uruchom(
            {Sciezka("duzy.txt"), "--mesh", "2x2", "--mn", Sciezka("m.mn"), "--lang", p.jezyk});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(w.wyjscie.rfind("Nmin = 0,00 kN\nNmax = 3", 0), 0u) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(p.brak), std::string::npos) << w.wyjscie;
        EXPECT_NE(w.wyjscie.find(" 372827 kN."), std::string::npos) << w.wyjscie;
        EXPECT_EQ(LiczbaLinii(WczytajPlik(Sciezka("m.mn"))), 722u);
        fs::remove(Sciezka("m.mn"));
    }
}

// Bad usage: status 2, the reason and the usage text, in the language asked
// for. Bad input or a failed file: status 1 and one line naming what is wrong
// and where. Either way the result file is left as it was, nothing is left
// behind, and no control character reaches the terminal.
TEST_F(Batch, Bledy) {
    TDanePrzekroju zla_polka = Teownik();
    zla_polka.t1 = "0,6";
    ZapiszTekst(Sciezka("zla_polka.txt"), zla_polka);
    TDanePrzekroju zly_pret = Teownik();
    zly_pret.prety[1].pole = "3.14";
    ZapiszTekst(Sciezka("zly_pret.txt"), zly_pret);
    TDanePrzekroju nan = Teownik();
    nan.liczba_pretow = 3;
    nan.prety[2] = {"0", "NaN", "3,14"};
    ZapiszXML(Sciezka("nan.xml"), nan);
    TDanePrzekroju sterujace = Teownik();
    sterujace.prety[0].Y = std::string("\x1b[31m-0,25\0!\x7f", 13);
    ZapiszTekst(Sciezka("sterujace.txt"), sterujace);
    // The reader's own message quotes the line.
    ZapiszPlikBezpiecznie(Sciezka("zla_liczba.txt"),
                          "1\r\n30\r\n1,4\r\n0,8\r\n0,6\r\n0,3\r\n0,12\r\n0,4\r\n0,1\r\n435\r\n"
                          "200\r\n\x1b]0;x\x07\r\n");
    fs::create_directory(Sciezka("folder"));
    const std::string mn = Sciezka("m.mn");
    const std::string brak = Sciezka("brak/m.mn");
    const std::string dlugi = Sciezka(std::string(256, 'n'));

    struct Przypadek {
        const char* opis;
        std::vector<std::string> argumenty;
        int kod;
        std::string w_bledzie;
        bool po_angielsku = false;
        std::string wyjscie = "";
    } przypadki[] = {
        {"unknown option", {"--fast", "--mn", mn}, 2, "Nieznana opcja '--fast'."},
        {"unknown option, English",
         {"--fast", "--lang", "en"},
         2,
         "Unknown option '--fast'.",
         true},
        {"language after the fault",
         {"--mesh", "0x5", "--lang=en", "--mn", mn},
         2,
         "--mesh: the number of cells across (NX) '0' is not a whole number from 1 to 1000.",
         true},
        {"mesh of 2^31", {"--mesh", "2147483648x1", "--mn", mn}, 2, "'2147483648'"},
        {"mesh beyond 32 bits", {"--mesh", "5x99999999999", "--mn", mn}, 2, "'99999999999'"},
        {"mesh of 0", {"--mesh", "0x10", "--mn", mn}, 2, "'0'"},
        {"mesh of 1001", {"--mesh", "10x1001", "--mn", mn}, 2, "'1001'"},
        {"mesh without x", {"--mesh", "50", "--mn", mn}, 2, "--mesh"},
        {"flag with a value",
         {"--centroid=no", "--mn", mn},
         2,
         "Opcja --centroid nie przyjmuje wartości, a podano 'no'."},
        {"flag with a value, English",
         {"--centroid=no", "--lang", "en"},
         2,
         "The option --centroid takes no value, but was given 'no'.",
         true},
        {"two section files", {"a.txt", "b.txt", "--lang", "en"}, 2, "Only one section file", true},
        {"missing force before --lang",
         {"--mn", mn, "--cut-n", "--lang", "en"},
         2,
         "zelvora-batch: The option --cut-n needs a value.\n",
         true},
        {"missing load file before --lang",
         {"--loads", "--lang", "en", "--mn", mn},
         2,
         "zelvora-batch: The option --loads needs a value.\n",
         true},
        {"missing M-N file name before --lang, Polish",
         {"--mn", "--lang", "pl"},
         2,
         "zelvora-batch: Opcja --mn wymaga wartości.\n"},
        {"control characters on the command line",
         {"--\x1b[2J", "--lang", "en"},
         2,
         "'--\\x1b[2J'",
         true},
        {"missing section file",
         {Sciezka("brak.txt"), "--mn", mn, "--lang", "en"},
         1,
         "Cannot read file '" + Sciezka("brak.txt") + "': No such file or directory.",
         true},
        {"missing section file, Polish",
         {Sciezka("brak.txt")},
         1,
         "Nie można wczytać pliku '" + Sciezka("brak.txt") + "'"},
        {"refused section",
         {Sciezka("zla_polka.txt"), "--lang", "en", "--mn", mn},
         1,
         "File '" + Sciezka("zla_polka.txt") + "': The flange thickness t1",
         true},
        {"bar area with a point",
         {Sciezka("zly_pret.txt"), "--lang", "en", "--mn", mn},
         1,
         "File '" + Sciezka("zly_pret.txt") +
             "': Bar 2, field pole (area): '3.14' is not a valid number.",
         true},
        {"NaN for a bar",
         {Sciezka("nan.xml"), "--mn", mn, "--lang", "en"},
         1,
         "File '" + Sciezka("nan.xml") + "': Bar 3, field Y: 'NaN' is not a valid number.",
         true},
        {"NaN for a bar, Polish",
         {Sciezka("nan.xml"), "--mn", mn},
         1,
         "Plik '" + Sciezka("nan.xml") + "': Pręt 3, pole Y: 'NaN' nie jest poprawną liczbą."},
        {"escape, NUL and DEL in a bar value",
         {Sciezka("sterujace.txt"), "--lang", "en"},
         1,
         "Bar 1, field Y: '\\x1b[31m-0,25\\0!\\x7f' is not a valid number.",
         true},
        {"control characters in the count line",
         {Sciezka("zla_liczba.txt"), "--lang", "en"},
         1,
         "line 12: the number of bars '\\x1b]0;x\\x07' is not an integer.",
         true},
        {"control characters in a file name",
         {Sciezka("brak\x1b[2J.txt"), "--lang", "en"},
         1,
         "'" + Sciezka("brak\\x1b[2J.txt") + "'",
         true},
        // The result's place is checked before the long computation begins.
        {"result into a missing folder",
         {"--mesh", "1000x1000", "--mn", brak, "--lang", "en"},
         1,
         "Cannot write file '" + brak + "': No such file or directory.",
         true},
        {"result name too long",
         {"--mesh", "1000x1000", "--mn", dlugi, "--lang", "en"},
         1,
         "File name too long.",
         true},
        {"result into a folder",
         {"--mesh", "1000x1000", "--mn", Sciezka("folder")},
         1,
         "Nie można zapisać pliku '" + Sciezka("folder") + "': to jest folder."},
        {"summary to a full disk",
         {"--mesh", "5x5", "--lang", "en"},
         1,
         "Cannot write to the standard output: No space left on device.",
         true,
         "/dev/full"},
        {"help to a full disk",
         {"--help"},
         1,
         "Nie można zapisać na standardowe wyjście: brak miejsca na urządzeniu.",
         false,
         "/dev/full"},
    };
    ZapiszPlikBezpiecznie(mn, "previous result");
    const std::vector<std::string> pliki_przed = PlikiFolderu();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        const TWynik w = Uruchom({p.argumenty, p.wyjscie, 20, false});
        EXPECT_EQ(w.kod, p.kod) << w.bledy;
        EXPECT_NE(w.bledy.find(p.w_bledzie), std::string::npos) << w.bledy;
        EXPECT_EQ(w.bledy.rfind("zelvora-batch: ", 0), 0u) << w.bledy;
        EXPECT_TRUE(BezZnakowSterujacych(w.bledy)) << w.bledy;
        if (p.kod == 1) {
            EXPECT_EQ(LiczbaLinii(w.bledy), 1u) << w.bledy;
        } else {
            EXPECT_NE(w.bledy.find(p.po_angielsku ? "\nUsage: " : "\nUżycie: "), std::string::npos)
                << w.bledy;
        }
        EXPECT_EQ(WczytajPlik(mn), "previous result");
        EXPECT_EQ(PlikiFolderu(), pliki_przed);
    }
    EXPECT_TRUE(JestUrzadzeniem("/dev/full", ::makedev(1, 7)));
}

// ---------------------------------------------------------------------------
// Where the M-N file goes.

class BatchZapis : public Batch {
  protected:
    // The M-N file of the initial section on a small mesh, as a regular file gets it.
    const std::string& WzorMN() {
        if (wzor_.empty()) {
            const TWynik w = Uruchom({"--mesh", "5x5", "--mn", Sciezka(".wzor")});
            EXPECT_EQ(w.kod, 0) << w.bledy;
            wzor_ = WczytajPlik(Sciezka(".wzor"));
            fs::remove(Sciezka(".wzor"));
        }
        return wzor_;
    }
    TWynik ZapiszDo(const std::string& nazwa) {
        return Uruchom({"--mesh", "5x5", "--mn", nazwa, "--lang", "en"});
    }

  private:
    std::string wzor_;
};

// A link is followed: its target gets the file, safely, in the target's
// folder, keeping its permissions; the link stays a link.
TEST_F(BatchZapis, Dowiazania) {
    fs::create_directory(Sciezka("inny"));
    ZapiszPlikBezpiecznie(Sciezka("inny/cel.txt"), "old");
    ::chmod(Sciezka("inny/cel.txt").c_str(), 0640);
    fs::create_symlink("inny/cel.txt", Sciezka("link"));
    fs::create_symlink("link", Sciezka("link2"));
    fs::create_symlink("nowy.txt", Sciezka("inny/wiszacy"));
    const struct {
        const char* dowiazanie;
        const char* cel;
    } przypadki[] = {
        {"link", "inny/cel.txt"},
        {"link2", "inny/cel.txt"},          // a chain of links
        {"inny/wiszacy", "inny/nowy.txt"},  // a dangling link creates its target
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dowiazanie);
        const TWynik w = ZapiszDo(Sciezka(p.dowiazanie));
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_TRUE(fs::is_symlink(Sciezka(p.dowiazanie)));
        EXPECT_EQ(WczytajPlik(Sciezka(p.cel)), WzorMN());
    }
    struct stat st;
    ASSERT_EQ(::stat(Sciezka("inny/cel.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    std::vector<std::string> inne;
    for (const auto& wpis : fs::directory_iterator(Sciezka("inny"))) {
        inne.push_back(wpis.path().filename().string());
    }
    std::sort(inne.begin(), inne.end());
    EXPECT_EQ(inne, (std::vector<std::string>{"cel.txt", "nowy.txt", "wiszacy"}));
}

// The longest name a folder takes: the temporary file beside it must not be longer.
TEST_F(BatchZapis, NajdluzszaNazwa) {
    for (const size_t dlugosc : {250u, 255u}) {
        const std::string nazwa = Sciezka(std::string(dlugosc, 'w'));
        const TWynik w = ZapiszDo(nazwa);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(WczytajPlik(nazwa), WzorMN());
        fs::remove(nazwa);
        EXPECT_TRUE(tmp.Pliki().empty());
    }
}

// /dev/stdout pipes the file: first the M-N file, then the summary after it.
// A link of the test's own to the standard output is tried first, so that a
// program that would replace /dev/stdout replaces only that link.
TEST_F(BatchZapis, StandardoweWyjscie) {
    fs::create_symlink("/proc/self/fd/1", Sciezka("wyjscie"));
    for (const std::string& nazwa :
         {Sciezka("wyjscie"), std::string("/proc/self/fd/1"), std::string("/dev/stdout")}) {
        SCOPED_TRACE(nazwa);
        const TWynik w = ZapiszDo(nazwa);
        EXPECT_EQ(w.kod, 0) << w.bledy;
        ASSERT_TRUE(fs::is_symlink(nazwa)) << "replaced";
        ASSERT_GT(w.wyjscie.size(), WzorMN().size());
        EXPECT_EQ(w.wyjscie.substr(0, WzorMN().size()), WzorMN());
        EXPECT_EQ(w.wyjscie.substr(WzorMN().size()).rfind("Nmin = ", 0), 0u);
    }
}

// A FIFO is written straight into and stays a FIFO.
TEST_F(BatchZapis, Fifo) {
    const std::string fifo = Sciezka("fifo");
    TFifo odbiorca(fifo);
    const TWynik w = ZapiszDo(fifo);
    EXPECT_EQ(odbiorca.Odbierz(), WzorMN());
    EXPECT_EQ(w.kod, 0) << w.bledy;
    const auto st = Stan(fifo);
    ASSERT_TRUE(st);
    EXPECT_TRUE(S_ISFIFO(st->st_mode));
}

// Devices are written into and stay devices: a null device takes the file,
// a full one refuses it with its own error. They are tried on nodes made in
// the test's folder first, so that a program that would replace a device
// replaces only those; the system's own devices are tried only after that.
TEST_F(BatchZapis, Urzadzenia) {
    const struct {
        const char* nazwa;
        dev_t numer;
        int kod;
        const char* w_bledzie;
    } urzadzenia[] = {
        {"null", ::makedev(1, 3), 0, ""},
        {"full", ::makedev(1, 7), 1, "': No space left on device."},
    };
    bool wlasne_wezly = true;
    for (const auto& u : urzadzenia) {
        const std::string wezel = Sciezka(u.nazwa);
        if (::mknod(wezel.c_str(), S_IFCHR | 0666, u.numer) != 0) {
            wlasne_wezly = false;
            continue;
        }
        const TWynik w = ZapiszDo(wezel);
        EXPECT_EQ(w.kod, u.kod) << u.nazwa << ": " << w.bledy;
        EXPECT_NE(w.bledy.find(u.w_bledzie), std::string::npos) << w.bledy;
        ASSERT_TRUE(JestUrzadzeniem(wezel, u.numer)) << u.nazwa << " was replaced";
    }
    ASSERT_TRUE(wlasne_wezly || ::geteuid() != 0) << "cannot make device nodes as root";
    for (const auto& u : urzadzenia) {
        const std::string urzadzenie = std::string("/dev/") + u.nazwa;
        ASSERT_TRUE(JestUrzadzeniem(urzadzenie, u.numer)) << urzadzenie;
        const TWynik w = ZapiszDo(urzadzenie);
        EXPECT_EQ(w.kod, u.kod) << urzadzenie << ": " << w.bledy;
        EXPECT_NE(w.bledy.find(u.w_bledzie), std::string::npos) << w.bledy;
        EXPECT_TRUE(JestUrzadzeniem(urzadzenie, u.numer)) << urzadzenie;
        if (u.kod == 0) {
            EXPECT_NE(w.wyjscie.find("levels: "), std::string::npos) << w.wyjscie;
        }
    }
}

}  // namespace

// ---------------------------------------------------------------------------
// The cuts, the design check and the load cases on the four-bar rectangle.

namespace {

const std::string prostokat = std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt";

std::vector<std::string> Linie(const std::string& t, const std::string& poczatek = "") {
    std::vector<std::string> w;
    for (size_t od = 0; od < t.size();) {
        const size_t nl = t.find('\n', od);
        const std::string linia = t.substr(od, nl - od);
        if (linia.rfind(poczatek, 0) == 0) w.push_back(linia);
        od = nl == std::string::npos ? t.size() : nl + 1;
    }
    return w;
}

TEST_F(Batch, CieciePoziomeIPunkt) {
    for (auto [MEdx, MEdy, linia] :
         {std::tuple{"50", "60", "eta;0,214;inside"}, std::tuple{"0", "450", "eta;1,015;outside"},
          std::tuple{"0", "0", "eta;0,000;inside"}}) {
        const TWynik w =
            Uruchom({prostokat, "--cut-n", "1200", "--design", MEdx, MEdy, "--lang", "en"});
        ASSERT_EQ(w.kod, 0) << w.bledy;
        const std::vector<std::string> linie = Linie(w.wyjscie);
        ASSERT_EQ(linie.size(), 4u + 360 + 1);
        EXPECT_EQ(linie[4], "0;0,00;443,27");  // meridian 0: My at 1200 kN
        EXPECT_EQ(linie[4 + 359].rfind("359;", 0), 0u);
        EXPECT_EQ(linie.back(), linia);
    }
}

TEST_F(Batch, SilaPozaZakresem) {
    for (auto [jezyk, tekst] :
         {std::pair{"pl", "Nieprawidłowa wartość siły.\nNmin =  -526,36; Nmax =  9031,31\n"},
          std::pair{"en", "Force value out of range.\nNmin =  -526,36; Nmax =  9031,31\n"}}) {
        const TWynik w = Uruchom({prostokat, "--cut-n", "-530", "--lang", jezyk});
        EXPECT_EQ(w.kod, 1);
        EXPECT_EQ(w.bledy, std::string("zelvora-batch: ") + tekst);
    }
}

TEST_F(Batch, CieciePionowe) {
    const TWynik w = Uruchom({prostokat, "--cut-dirs", "5", "185"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const std::vector<std::string> k1 = Linie(w.wyjscie, "1;"), k2 = Linie(w.wyjscie, "2;");
    ASSERT_GT(k1.size(), 100u);
    ASSERT_GT(k2.size(), 100u);
    // Both curves start and end on the N axis, at the same forces.
    for (const auto* k : {&k1, &k2}) {
        EXPECT_EQ(k->front().substr(0, 7), k->front()[0] + std::string(";0,00;"));
        EXPECT_EQ(k->back().substr(0, 7), k->back()[0] + std::string(";0,00;"));
    }
    EXPECT_EQ(k1.front().substr(1), k2.front().substr(1));
    EXPECT_EQ(k1.back().substr(1), k2.back().substr(1));
}

TEST_F(Batch, PrzypadkiObciazenia) {
    ZapiszPlikBezpiecznie(Sciezka("obc.txt"),
                          "# N;MEdx;MEdy\r\n1200;50;60\r\n\r\n1200;0;430\r\n3000;200;300\r\n");
    TWynik w = Uruchom({prostokat, "--loads", Sciezka("obc.txt")});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    const std::vector<std::string> linie = Linie(w.wyjscie);
    const std::vector<std::string> oczekiwane = {
        "1;1200,00;50,00;60,00;365,73;0,214;inside",
        "2;1200,00;0,00;430,00;443,27;0,970;inside",
        "3;3000,00;200,00;300,00;533,64;0,676;inside",
        "governing;2;0,970",
    };
    ASSERT_GE(linie.size(), 5u);
    EXPECT_EQ(std::vector<std::string>(linie.end() - 4, linie.end()), oczekiwane);
    // The columns are named above the cases.
    EXPECT_EQ(linie.end()[-5], "case;N;MEdx;MEdy;MRd;eta;verdict");

    // A force the cut refuses is outside and governs.
    ZapiszPlikBezpiecznie(Sciezka("obc.txt"), "1200;0;430\n-600;0;0\n");
    w = Uruchom({prostokat, "--loads", Sciezka("obc.txt")});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(Linie(w.wyjscie).back(), "governing;2;-");
    EXPECT_EQ(Linie(w.wyjscie, "2;").front(), "2;-600,00;0,00;0,00;-;-;outside");
}

// Refused before anything is computed: a processor-second limit stops a
// program that starts the computation anyway.
TEST_F(Batch, BledyOpcjiCiecia) {
    ZapiszPlikBezpiecznie(Sciezka("zle.txt"), "1200;50;60\n1200;5O;60\n");
    struct Przypadek {
        std::vector<std::string> argumenty;
        int kod;
        const char* w_bledzie;
    } przypadki[] = {
        {{"--cut-n", "abc"}, 2, "The option --cut-n: 'abc' is not a number."},
        {{"--cut-n", "1200.5"}, 2, "'1200.5' is not a number"},
        {{"--cut-n", "1e400"}, 2, "'1e400' is not a number"},
        {{"--design", "1", "2"}, 2, "The option --design needs the option --cut-n."},
        {{"--cut-n", "1", "--design", "1"}, 2, "The option --design needs two values."},
        {{"--cut-n", "1", "--design=1", "2"}, 2, "The option --design needs two values."},
        {{"--cut-dirs", "5", "x"}, 2, "The option --cut-dirs: 'x' is not a whole number."},
        {{"--cut-dirs", "5", "5,5"}, 2, "'5,5' is not a whole number."},
        {{"--cut-n", "1", "--picture", "a.gif"}, 2, "The picture 'a.gif' cannot be saved"},
        {{"--picture", "a.png"}, 2, "The option --picture needs the option --cut-n / --cut-dirs."},
        {{"--cut-n", "1", "--cut-dirs", "0", "90", "--picture", "a.png"}, 2, "not both"},
        {{"--cut-n", "1", "--picture", "a.png", "--size", "0x5"}, 2, "not '0x5'"},
        {{"--cut-n", "1", "--picture", "a.png", "--size", "600x10001"}, 2, "from 1 to 10000"},
        {{"--size", "600x600"}, 2, "The option --size needs the option --picture."},
        {{"--cut-n", "1", "--picture", "a.png", "--scale", "auto"},
         2,
         "The option --scale takes fit or fixed, not 'auto'."},
        {{"--cut-n", "1", "--scale", "fixed"}, 2, "The option --scale needs the option --picture."},
        {{"--cut-n", "1", "--picture", "a.png", "--scale"}, 2, "The option --scale needs a value."},
        {{"--loads", Sciezka("zle.txt")}, 1, "line 2: '1200;5O;60' is not three numbers"},
        {{"--loads", Sciezka("brak.txt")}, 1, "brak.txt"},
        {{"--cut-n", "1", "--picture", Sciezka("brak/a.png")}, 1, "brak/a.png"},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> a = p.argumenty;
        a.insert(a.begin(), {prostokat, "--lang", "en"});
        const TWynik w = Uruchom(TUruchomienie{a, "", 1, false});
        EXPECT_EQ(w.kod, p.kod) << p.argumenty[0] << " " << w.bledy;
        EXPECT_NE(w.bledy.find(p.w_bledzie), std::string::npos) << w.bledy;
        EXPECT_TRUE(w.wyjscie.empty()) << w.wyjscie;
    }
    EXPECT_FALSE(fs::exists(Sciezka("brak")));
}

// Every output, or none: a step that fails, whether a cut or the writing of
// any output, leaves every output file as it was and prints nothing on stdout;
// the message names what failed, in the language asked for.
TEST_F(Batch, WyjsciaAlboNic) {
    TDanePrzekroju d;
    ASSERT_NO_THROW(WczytajTekstZBajtow(
        "0\r\n50\r\n1,4\r\n10\r\n10\r\n0,2\r\n0,1\r\n0,4\r\n0,1\r\n435\r\n200\r\n0\r\n", "", d));
    const std::string duzy = Sciezka("duzy.txt");  // too wide a range for levels
    ZapiszTekst(duzy, d);
    const std::string mn = Sciezka("keep.mn"), obraz = Sciezka("keep.png");
    fs::create_symlink("/dev/full", Sciezka("full.mn"));
    fs::create_symlink("/dev/full", Sciezka("full.png"));
    const std::string pelny_mn = Sciezka("full.mn"), pelny_obraz = Sciezka("full.png");
    enum TStdout { plik, pelny, potok };
    struct Przypadek {
        const char* opis;
        std::vector<std::string> argumenty;
        TStdout wyjscie;
        std::string komunikat;  // the message after "zelvora-batch: "
    } przypadki[] = {
        {"cut force out of range",
         {prostokat, "--mn", mn, "--cut-n", "99999", "--picture", obraz, "--lang", "en"},
         plik,
         "Force value out of range.\nNmin =  -526,36; Nmax =  9031,31"},
        {"cut force out of range, Polish",
         {prostokat, "--cut-n", "99999", "--mn", mn, "--picture", obraz},
         plik,
         "Nieprawidłowa wartość siły.\nNmin =  -526,36; Nmax =  9031,31"},
        {"vertical cut without levels",
         {duzy, "--mesh", "2x2", "--mn", mn, "--cut-dirs", "0", "90", "--picture", obraz, "--lang",
          "en"},
         plik,
         "The vertical cut cannot be made, since the surface has no levels: The force range of "
         "the surface, "},
        {"M-N file on a full disk",
         {prostokat, "--mn", pelny_mn, "--cut-n", "1200", "--picture", obraz, "--lang", "en"},
         plik,
         "Cannot write file '" + pelny_mn + "': No space left on device."},
        {"picture on a full disk",
         {prostokat, "--mn", mn, "--cut-dirs", "0", "90", "--picture", pelny_obraz},
         plik,
         "Nie można zapisać pliku '" + pelny_obraz + "': brak miejsca na urządzeniu."},
        {"stdout on a full disk",
         {prostokat, "--mn", mn, "--cut-n", "1200", "--picture", obraz, "--lang", "en"},
         pelny,
         "Cannot write to the standard output: No space left on device."},
        {"stdout a closed pipe",
         {prostokat, "--mn", mn, "--cut-dirs", "0", "90", "--picture", obraz, "--lang", "en"},
         potok,
         "Cannot write to the standard output: Broken pipe."},
        {"summary to a closed pipe, Polish",
         {"--mesh", "5x5", "--mn", mn},
         potok,
         "Nie można zapisać na standardowe wyjście: przerwany potok."},
        {"M-N file through /dev/stdout to a closed pipe",
         {"--mesh", "5x5", "--mn", "/dev/stdout", "--lang", "en"},
         potok,
         "Cannot write file '/dev/stdout': Broken pipe."},
        {"help to a closed pipe",
         {"--help", "--lang", "en"},
         potok,
         "Cannot write to the standard output: Broken pipe."},
    };
    ZapiszPlikBezpiecznie(mn, "previous M-N file");
    ZapiszPlikBezpiecznie(obraz, "previous picture");
    const std::vector<std::string> pliki_przed = PlikiFolderu();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        TUruchomienie u{p.argumenty, p.wyjscie == pelny ? "/dev/full" : "", 60, p.wyjscie == potok};
        const TWynik w = Uruchom(u);
        EXPECT_EQ(w.kod, 1) << w.bledy;
        // The message, or its beginning where it goes on with the reason, and
        // nothing else.
        EXPECT_EQ(w.bledy.rfind("zelvora-batch: " + p.komunikat, 0), 0u) << w.bledy;
        EXPECT_EQ(LiczbaLinii(w.bledy), LiczbaLinii(p.komunikat) + 1) << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_EQ(WczytajPlik(mn), "previous M-N file");
        EXPECT_EQ(WczytajPlik(obraz), "previous picture");
        EXPECT_EQ(PlikiFolderu(), pliki_przed);
    }
    // The same outputs, nothing failing: all of them.
    const TWynik w = Uruchom({prostokat, "--mn", mn, "--cut-n", "1200", "--picture", obraz});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(LiczbaLinii(WczytajPlik(mn)), 722u);
    EXPECT_EQ(WczytajPlik(obraz).substr(0, 4), "\x89PNG");
    EXPECT_EQ(LiczbaLinii(w.wyjscie), 4u + 360);
}

// Design moments up to 1E38 give a number for η; beyond, what a float field
// cannot hold is refused before the computation, naming the value.
TEST_F(Batch, OgromneMomenty) {
    const TWynik liczba = Uruchom({prostokat, "--cut-n", "1200", "--design", "1e38", "-1E38"});
    ASSERT_EQ(liczba.kod, 0) << liczba.bledy;
    const std::string eta = Linie(liczba.wyjscie, "eta;").at(0);
    EXPECT_EQ(eta.substr(eta.size() - 12), ",000;outside") << eta;
    EXPECT_LT(eta.size(), 60u) << eta;

    ZapiszPlikBezpiecznie(Sciezka("duze.txt"), "1200;50;60\n1200;1e300;1e300\n");
    const std::string maks = "1,7976931348623157e308";
    struct Przypadek {
        std::vector<std::string> argumenty;
        const char *en, *pl;
    } przypadki[] = {
        {{"--cut-n", "1200", "--design", maks, maks},
         "zelvora-batch: The option --design: MEdx = 1,79769313486232E308 is beyond ±1E38, the "
         "largest value a number field holds.\n",
         "zelvora-batch: Opcja --design: MEdx = 1,79769313486232E308 przekracza ±1E38, "
         "największą wartość, jaką mieści pole liczby.\n"},
        {{"--cut-n", "1200", "--design", "0", "-1,0000001e38"},
         "The option --design: MEdy = -1,0000001E38 is beyond",
         "Opcja --design: MEdy = -1,0000001E38 przekracza"},
        {{"--loads", Sciezka("duze.txt")},
         "line 2: MEdx = '1e300' is beyond ±1E38",
         "wiersz 2: MEdx = '1e300' przekracza ±1E38"},
    };
    for (const Przypadek& p : przypadki) {
        for (const auto& [jezyk, tekst] : {std::pair{"en", p.en}, std::pair{"pl", p.pl}}) {
            std::vector<std::string> a = p.argumenty;
            a.insert(a.begin(), {prostokat, "--lang", jezyk});
            const TWynik w = Uruchom(TUruchomienie{a, "", 1});
            EXPECT_EQ(w.kod, 1) << p.argumenty[2] << " " << w.bledy;
            EXPECT_NE(w.bledy.find(tekst), std::string::npos) << w.bledy;
            EXPECT_TRUE(w.wyjscie.empty()) << w.wyjscie;
        }
    }
}

TEST_F(Batch, Obrazy) {
    struct Przypadek {
        std::vector<std::string> argumenty;
        const char* nazwa;
        std::string naglowek;
        int szerokosc, wysokosc;
    } przypadki[] = {
        {{"--cut-n", "1200", "--design", "50", "60"}, "poziomy.png", "\x89PNG", 600, 600},
        {{"--cut-dirs", "5", "185", "--size", "320x240"}, "pionowy.bmp", "BM", 320, 240},
        {{"--cut-n", "0"}, "poziomy.JPG", "\xFF\xD8\xFF", 600, 600},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> a = p.argumenty;
        a.insert(a.begin(), prostokat);
        a.insert(a.end(), {"--picture", Sciezka(p.nazwa)});
        const TWynik w = Uruchom(a);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        EXPECT_EQ(w.bledy, "");
        const std::string obraz = WczytajPlik(Sciezka(p.nazwa));
        EXPECT_EQ(obraz.substr(0, p.naglowek.size()), p.naglowek) << p.nazwa;
        if (p.naglowek == "BM") {
            const auto liczba = [&](size_t od) {
                return static_cast<int>(static_cast<unsigned char>(obraz[od]) |
                                        static_cast<unsigned char>(obraz[od + 1]) << 8);
            };
            EXPECT_EQ(liczba(18), p.szerokosc);
            EXPECT_EQ(liczba(22), p.wysokosc);
        }
    }
}

// The box of a picture's pixels of one colour; empty when there are none.
QRect Obszar(const QImage& obraz, QColor kolor) {
    QRect r;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (obraz.pixelColor(x, y) == kolor) r |= QRect(x, y, 1, 1);
        }
    }
    return r;
}

// An ordinary 0,8 × 1,2 m column: at 5000 kN its cut reaches about ±2000 kNm
// and ±3100 kNm, beyond the ±1200 kNm the window's start-up scale shows in
// 600 pixels. The picture is fitted unless the fixed scale is asked for.
TEST_F(Batch, ObrazPokazujeCiecie) {
    const std::string slup = Sciezka("slup.txt");
    ZapiszPlikBezpiecznie(slup,
                          "0\n30\n1,4\n0,8\n1,2\n0,2\n0,1\n0,4\n0,1\n435\n200\n4\n"
                          "-0,35\n0,55\n4,91\n0,35\n0,55\n4,91\n"
                          "-0,35\n-0,55\n4,91\n0,35\n-0,55\n4,91\n");
    const QColor zielony(0, 128, 0), limonkowy(0, 255, 0);
    struct Przypadek {
        std::vector<std::string> argumenty;
        QColor kolor;
        int najmniej, najwiecej;  // the curve's extent across or down, pixels
    } przypadki[] = {
        // 0,9 of the 300 pixels above and below the origin
        {{"--cut-n", "5000"}, zielony, 500, 545},
        {{"--cut-n", "5000", "--scale", "fit", "--size", "900x400"}, zielony, 330, 365},
        // the design point counts: the curve shrinks to leave it in the picture
        {{"--cut-n", "5000", "--design", "9000", "0"}, zielony, 150, 545},
        {{"--cut-n", "5000", "--scale", "fixed"}, zielony, 0, 0},  // the empty grid of old
        {{"--cut-dirs", "0", "180"}, limonkowy, 400, 600},
    };
    for (const auto& p : przypadki) {
        std::vector<std::string> a = p.argumenty;
        a.insert(a.begin(), slup);
        a.insert(a.end(), {"--picture", Sciezka("ciecie.png")});
        const TWynik w = Uruchom(a);
        ASSERT_EQ(w.kod, 0) << w.bledy;
        QImage obraz;
        ASSERT_TRUE(obraz.load(QString::fromStdString(Sciezka("ciecie.png"))));
        const QRect r = Obszar(obraz, p.kolor);
        const int zasieg = std::max(r.width(), r.height());
        EXPECT_GE(zasieg, p.najmniej) << a[1] << " " << a.back();
        EXPECT_LE(zasieg, p.najwiecej) << a[1] << " " << a.back();
    }
}

}  // namespace
