#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "common/plik.h"
#include "tests/wspolne/pliki_testowe.h"
#include "tests/wspolne/wyjatki.h"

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
    // Every name under the folder, to show that nothing was left behind.
    std::vector<std::string> Zawartosc() const {
        std::vector<std::string> nazwy;
        for (const auto& wpis : fs::recursive_directory_iterator(katalog)) {
            nazwy.push_back(wpis.path().string());
        }
        std::sort(nazwy.begin(), nazwy.end());
        return nazwy;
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

// Files saved as one: none of them changes before Zatwierdz, whichever step
// fails; a device is written into only at ZapiszWprost, after every regular
// file's new content is complete.
TEST_F(Plik, ZapisRazem) {
    const std::string a = Sciezka("a.txt"), b = Sciezka("b.txt"), nowy = Sciezka("nowy.txt");
    ZapiszPlikBezpiecznie(a, "old a");
    ZapiszPlikBezpiecznie(b, "old b");
    const std::vector<std::string> przed = Zawartosc();
    const auto bez_zmian = [&](const char* opis) {
        EXPECT_EQ(WczytajPlik(a), "old a") << opis;
        EXPECT_EQ(WczytajPlik(b), "old b") << opis;
        EXPECT_EQ(Zawartosc(), przed) << opis;
    };
    {
        TZapisRazem z;
        z.Dodaj(a, "new a");
        z.Dodaj(nowy, "new");
        z.Dodaj(b, "new b");
        z.ZapiszWprost();
        EXPECT_EQ(WczytajPlik(a), "old a");
    }
    bez_zmian("ended without Zatwierdz");
    {
        TZapisRazem z;
        z.Dodaj(a, "new a");
        EXPECT_THROW(z.Dodaj(Sciezka("brak/b.txt"), "x"), TBladPliku);
    }
    bez_zmian("a file that cannot be written");
    {
        TZapisRazem z;
        z.Dodaj(a, "new a");
        z.Dodaj("/dev/full", "x");
        EXPECT_THROW(z.ZapiszWprost(), TBladPliku);
    }
    bez_zmian("a full device");
    {
        TZapisRazem z;
        z.Dodaj(a, "new a");
        z.Dodaj("/dev/null", "x");
        z.Dodaj(nowy, "new");
        z.ZapiszWprost();
        z.Zatwierdz();
    }
    EXPECT_EQ(WczytajPlik(a), "new a");
    EXPECT_EQ(WczytajPlik(b), "old b");
    EXPECT_EQ(WczytajPlik(nowy), "new");
    EXPECT_EQ(LiczbaPlikow(), 3u);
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
        const auto dzialanie = [&] {
            if (p.zapis) {
                ZapiszPlikBezpiecznie(p.nazwa, "x");
            } else {
                WczytajPlik(p.nazwa);
            }
        };
        EXPECT_TRUE(Rzuca<TBladPliku>(dzialanie, {"'" + p.nazwa + "'"})) << p.opis;
    }
}

// Messages in both languages, the file name quoted with its control
// characters shown as codes.
TEST_F(Plik, KomunikatyWObuJezykach) {
    const std::string nazwa = Sciezka("brak\x1b[2J/dane.txt");
    const std::string widoczna = "'" + Sciezka("brak\\x1b[2J/dane.txt") + "'";
    EXPECT_TRUE(RzucaKomunikat<TBladPliku>(
        [&] { ZapiszPlikBezpiecznie(nazwa, "x"); },
        {"Nie można zapisać pliku " + widoczna + ": nie ma takiego pliku ani folderu.",
         "Cannot write file " + widoczna + ": No such file or directory."}));
    EXPECT_TRUE(RzucaKomunikat<TBladPliku>(
        [&] { WczytajPlik(nazwa); },
        {"Nie można wczytać pliku " + widoczna + ": nie ma takiego pliku ani folderu.",
         "Cannot read file " + widoczna + ": No such file or directory."}));
}

// A link is followed and its target saved in the target's folder; the link
// stays, the target keeps its permissions, nothing is left in either folder.
TEST_F(Plik, DowiazanieProwadziDoCelu) {
    fs::create_directory(Sciezka("inny"));
    ZapiszPlikBezpiecznie(Sciezka("inny/cel.txt"), "old");
    ::chmod(Sciezka("inny/cel.txt").c_str(), 0604);
    fs::create_symlink("inny/cel.txt", Sciezka("link"));
    fs::create_symlink(Sciezka("link"), Sciezka("inny/link2"));  // absolute, to a link
    fs::create_symlink("../nowy.txt", Sciezka("inny/wiszacy"));
    const std::vector<std::string> przed = Zawartosc();
    const struct {
        const char* dowiazanie;
        const char* cel;
    } przypadki[] = {
        {"link", "inny/cel.txt"},
        {"inny/link2", "inny/cel.txt"},
        {"inny/wiszacy", "nowy.txt"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.dowiazanie);
        ZapiszPlikBezpiecznie(Sciezka(p.dowiazanie), p.dowiazanie);
        EXPECT_TRUE(fs::is_symlink(Sciezka(p.dowiazanie)));
        EXPECT_EQ(WczytajPlik(Sciezka(p.cel)), p.dowiazanie);
    }
    std::vector<std::string> oczekiwana = przed;
    oczekiwana.push_back(Sciezka("nowy.txt"));
    std::sort(oczekiwana.begin(), oczekiwana.end());
    EXPECT_EQ(Zawartosc(), oczekiwana);
    struct stat st;
    ASSERT_EQ(::stat(Sciezka("inny/cel.txt").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0604u);
}

TEST_F(Plik, PetlaDowiazan) {
    fs::create_symlink("b", Sciezka("a"));
    fs::create_symlink("a", Sciezka("b"));
    EXPECT_TRUE(
        Rzuca<TBladPliku>([&] { ZapiszPlikBezpiecznie(Sciezka("a"), "x"); }, {"symbolic links"}));
    EXPECT_TRUE(fs::is_symlink(Sciezka("a")));
    EXPECT_TRUE(fs::is_symlink(Sciezka("b")));
}

// The temporary file beside the longest name a folder takes is short.
TEST_F(Plik, NajdluzszaNazwa) {
    const std::string nazwa = Sciezka(std::string(255, 'd'));
    ZapiszPlikBezpiecznie(nazwa, "a");
    ZapiszPlikBezpiecznie(nazwa, "b");
    EXPECT_EQ(WczytajPlik(nazwa), "b");
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

// As root the owner of the replaced file stays; the mode too, after the
// change of owner that could clear it.
TEST_F(Plik, ZachowujeWlasciciela) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const std::string nazwa = Sciezka("dane.txt");
    ZapiszPlikBezpiecznie(nazwa, "a");
    ASSERT_EQ(::chown(nazwa.c_str(), 4321, 4322), 0);
    ASSERT_EQ(::chmod(nazwa.c_str(), 0660), 0);
    ZapiszPlikBezpiecznie(nazwa, "b");
    struct stat st;
    ASSERT_EQ(::stat(nazwa.c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 4321u);
    EXPECT_EQ(st.st_gid, 4322u);
    EXPECT_EQ(st.st_mode & 07777, 0660u);
}

// A FIFO is written straight into: it stays a FIFO and its reader gets the
// whole content.
TEST_F(Plik, Fifo) {
    const std::string fifo = Sciezka("fifo");
    TFifo odbiorca(fifo);
    const std::string zawartosc(300000, 'f');  // more than a pipe holds at once
    EXPECT_NO_THROW(ZapiszPlikBezpiecznie(fifo, zawartosc));
    EXPECT_EQ(odbiorca.Odbierz(), zawartosc);
    struct stat st;
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    EXPECT_EQ(LiczbaPlikow(), 1u);
}

// Device nodes made in the test's folder, so that a save that replaced them
// would harm nothing: a null device takes the content, a full one refuses it
// with its own error; both stay devices.
TEST_F(Plik, Urzadzenia) {
    const std::string null = Sciezka("null"), full = Sciezka("full");
    if (::mknod(null.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0 ||
        ::mknod(full.c_str(), S_IFCHR | 0666, ::makedev(1, 7)) != 0) {
        GTEST_SKIP() << "cannot make device nodes here";
    }
    EXPECT_NO_THROW(ZapiszPlikBezpiecznie(null, "x"));
    EXPECT_TRUE(RzucaKomunikat<TBladPliku>(
        [&] { ZapiszPlikBezpiecznie(full, "x"); },
        {"Nie można zapisać pliku '" + full + "': brak miejsca na urządzeniu.",
         "Cannot write file '" + full + "': No space left on device."}));
    for (const auto& [nazwa, numer] : {std::pair{null, ::makedev(1, 3)}, {full, ::makedev(1, 7)}}) {
        struct stat st;
        ASSERT_EQ(::lstat(nazwa.c_str(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode)) << nazwa;
        EXPECT_EQ(st.st_rdev, numer) << nazwa;
    }
    EXPECT_EQ(LiczbaPlikow(), 2u);
}

// The process's own standard output, here a regular file: the content goes
// after what was printed before, not over it, and the file is not replaced.
TEST_F(Plik, WlasneWyjscie) {
    const std::string wyjscie = Sciezka("wyjscie.txt");
    std::fflush(stdout);
    const int zachowane = ::dup(STDOUT_FILENO);
    const int fd = ::open(wyjscie.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(fd, STDOUT_FILENO);
    ::close(fd);
    struct stat przed;
    ::stat(wyjscie.c_str(), &przed);
    std::printf("printed before; ");  // still in the stream's buffer
    EXPECT_NO_THROW(ZapiszPlikBezpiecznie("/dev/stdout", "saved; "));
    EXPECT_NO_THROW(ZapiszPlikBezpiecznie(wyjscie, "by name"));
    std::fflush(stdout);
    ::dup2(zachowane, STDOUT_FILENO);
    ::close(zachowane);
    EXPECT_EQ(WczytajPlik(wyjscie), "printed before; saved; by name");
    struct stat po;
    ASSERT_EQ(::stat(wyjscie.c_str(), &po), 0);
    EXPECT_EQ(po.st_ino, przed.st_ino);
}

// A regular file reached only through an open descriptor (here a deleted
// one) has no name to save beside: it is replaced in place.
TEST_F(Plik, PlikBezNazwy) {
    const std::string nazwa = Sciezka("usuniety.txt");
    const int fd = ::open(nazwa.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::write(fd, "a longer previous content", 25), 25);
    ::unlink(nazwa.c_str());
    EXPECT_NO_THROW(ZapiszPlikBezpiecznie("/proc/self/fd/" + std::to_string(fd), "new"));
    char bufor[32] = {};
    EXPECT_EQ(::pread(fd, bufor, sizeof bufor, 0), 3);
    EXPECT_EQ(std::string(bufor), "new");
    ::close(fd);
    EXPECT_EQ(LiczbaPlikow(), 0u);
}

// The check before a long computation: it refuses what the save would refuse,
// with the same message, and creates nothing, also for a FIFO without a
// reader (which it must not open).
TEST_F(Plik, SprawdzenieMiejscaZapisu) {
    ZapiszPlikBezpiecznie(Sciezka("jest.txt"), "old");
    fs::create_directory(Sciezka("folder"));
    fs::create_symlink("brak/cel.txt", Sciezka("link_w_brak"));
    fs::create_symlink(std::string(256, 'n'), Sciezka("link_za_dlugi"));
    ASSERT_EQ(::mkfifo(Sciezka("fifo").c_str(), 0600), 0);
    const struct {
        const char* opis;
        std::string nazwa;
        std::string blad;  // the end of the English message; empty when it may be saved
    } przypadki[] = {
        {"new file", Sciezka("nowy.txt"), ""},
        {"existing file", Sciezka("jest.txt"), ""},
        {"250 characters", Sciezka(std::string(250, 'n')), ""},
        {"FIFO without a reader", Sciezka("fifo"), ""},
        {"missing folder", Sciezka("brak/m.txt"), "': No such file or directory."},
        {"a folder", Sciezka("folder"), "': Is a directory."},
        {"a file as a folder", Sciezka("jest.txt/m.txt"), "': Not a directory."},
        {"256 characters", Sciezka(std::string(256, 'n')), "': File name too long."},
        {"link into a missing folder", Sciezka("link_w_brak"),
         " (a link to '" + Sciezka("brak/cel.txt") + "'): No such file or directory."},
        {"link to a name too long", Sciezka("link_za_dlugi"), "': File name too long."},
        {"empty name", "", "'': No such file or directory."},
    };
    const std::vector<std::string> przed = Zawartosc();
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        std::string sprawdzenie, zapis;
        try {
            SprawdzMiejsceZapisu(p.nazwa);
        } catch (const TBladPliku& e) {
            sprawdzenie = e.Komunikat().en;
        }
        EXPECT_EQ(Zawartosc(), przed);
        if (p.blad.empty()) {
            EXPECT_EQ(sprawdzenie, "");
            continue;
        }
        EXPECT_TRUE(sprawdzenie.ends_with(p.blad)) << sprawdzenie;
        try {
            ZapiszPlikBezpiecznie(p.nazwa, "x");
        } catch (const TBladPliku& e) {
            zapis = e.Komunikat().en;
        }
        EXPECT_EQ(zapis, sprawdzenie);
    }
    EXPECT_EQ(WczytajPlik(Sciezka("jest.txt")), "old");
}

TEST_F(Plik, ZbytDuzyPlik) {
    const std::string nazwa = Sciezka("duzy.txt");
    ZapiszPlikBezpiecznie(nazwa, std::string(200000, 'x'));
    EXPECT_THROW(WczytajPlik(nazwa, 100000), TBladPliku);
    EXPECT_EQ(WczytajPlik(nazwa, 200000).size(), 200000u);
}

}  // namespace
