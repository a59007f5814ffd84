#include "common/plik.h"

#include <fcntl.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <optional>
#include <utility>

#include "common/cytat.h"
#include "lang/teksty.h"

namespace {

// ---------------------------------------------------------------------------
// Messages.

TKomunikat BladZapisu(const std::string& nazwa, const std::string& sciezka, int kod) {
    const TWartosc plik =
        !sciezka.empty() && sciezka != nazwa
            ? TWartosc(Komunikat(plik_przez_dowiazanie, {Zacytuj(nazwa), Zacytuj(sciezka)}))
            : TWartosc(Zacytuj(nazwa));
    return Komunikat(nie_mozna_zapisac_pliku, {plik, OpisBleduSystemu(kod)});
}

[[noreturn]] void ZglosZapis(const std::string& nazwa, const std::string& sciezka, int kod) {
    throw TBladPliku(BladZapisu(nazwa, sciezka, kod));
}

[[noreturn]] void ZglosOdczyt(const std::string& nazwa, int kod) {
    throw TBladPliku(Komunikat(nie_mozna_wczytac_pliku, {Zacytuj(nazwa), OpisBleduSystemu(kod)}));
}

// ---------------------------------------------------------------------------
// Names.

std::string Katalog(const std::string& nazwa) {
    const size_t ukosnik = nazwa.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    return ukosnik == 0 ? "/" : nazwa.substr(0, ukosnik);
}

// The name a chain of symbolic links ends at, whether or not a file of that
// name exists yet; the name itself when it is not a link.
std::string KoniecDowiazan(const std::string& nazwa) {
    constexpr int najwiecej_dowiazan = 40;  // as the system itself follows
    std::string sciezka = nazwa;
    for (int i = 0; i < najwiecej_dowiazan; ++i) {
        struct stat st;
        if (::lstat(sciezka.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return sciezka;
        std::string cel(PATH_MAX, '\0');
        const ssize_t n = ::readlink(sciezka.c_str(), cel.data(), cel.size());
        if (n < 0) ZglosZapis(nazwa, "", errno);
        if (static_cast<size_t>(n) >= cel.size()) ZglosZapis(nazwa, "", ENAMETOOLONG);
        cel.resize(static_cast<size_t>(n));
        sciezka = !cel.empty() && cel.front() == '/' ? cel : Katalog(sciezka) + "/" + cel;
    }
    ZglosZapis(nazwa, "", ELOOP);
}

// ---------------------------------------------------------------------------
// What a name stands for.

enum class TRodzajCelu {
    nowy,      // nothing there yet
    zwykly,    // a regular file
    strumien,  // this process's standard output or error
    inny,      // a device, a FIFO: written straight into
};

struct TCel {
    TRodzajCelu rodzaj = TRodzajCelu::nowy;
    std::string sciezka;  // where a new or regular file really is, links followed
    struct stat st {};    // zwykly: the file being replaced
    int deskryptor = -1;  // strumien: 1 or 2
};

bool TenSamPlik(const struct stat& a, const struct stat& b) {
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

TCel ZnajdzCel(const std::string& nazwa) {
    if (nazwa.empty()) ZglosZapis(nazwa, "", ENOENT);
    TCel cel;
    struct stat st;
    if (::stat(nazwa.c_str(), &st) != 0) {
        if (errno != ENOENT) ZglosZapis(nazwa, "", errno);
        cel.rodzaj = TRodzajCelu::nowy;
        cel.sciezka = KoniecDowiazan(nazwa);
        return cel;
    }
    for (const int fd : {STDOUT_FILENO, STDERR_FILENO}) {
        struct stat strumien;
        if (::fstat(fd, &strumien) == 0 && TenSamPlik(strumien, st)) {
            cel.rodzaj = TRodzajCelu::strumien;
            cel.deskryptor = fd;
            return cel;
        }
    }
    if (S_ISDIR(st.st_mode)) ZglosZapis(nazwa, "", EISDIR);
    cel.sciezka = nazwa;
    cel.rodzaj = TRodzajCelu::inny;
    if (!S_ISREG(st.st_mode)) return cel;
    // A name only the system can follow (/proc/self/fd/N) does not lead to a
    // name of the file: it is written straight into like a device.
    const std::string sciezka = KoniecDowiazan(nazwa);
    struct stat koniec;
    if (::stat(sciezka.c_str(), &koniec) != 0 || !TenSamPlik(koniec, st)) return cel;
    cel.rodzaj = TRodzajCelu::zwykly;
    cel.sciezka = sciezka;
    cel.st = st;
    return cel;
}

// ---------------------------------------------------------------------------
// Writing.

// Writes everything; 0 or the errno of the failure.
int ZapiszWszystko(int fd, std::string_view zawartosc) {
    while (!zawartosc.empty()) {
        const ssize_t n = ::write(fd, zawartosc.data(), zawartosc.size());
        if (n > 0) {
            zawartosc.remove_prefix(static_cast<size_t>(n));
        } else if (n == 0) {
            return EIO;
        } else if (errno != EINTR) {
            return errno;
        }
    }
    return 0;
}

// A new file with a short random name in `katalog`, created with the
// permissions a new file gets there; the name stays short whatever the length
// of the name it will replace. The descriptor, or the errno of the failure.
struct TTymczasowy {
    int fd = -1;
    std::string nazwa;
};

int UtworzTymczasowy(const std::string& katalog, TTymczasowy& t) {
    static constexpr char znaki[] =
        "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int proba = 0; proba < 100; ++proba) {
        unsigned char los[8];
        if (::getrandom(los, sizeof los, 0) != static_cast<ssize_t>(sizeof los)) return EIO;
        t.nazwa = katalog + "/.zelvora-";
        for (const unsigned char b : los) t.nazwa += znaki[b % (sizeof znaki - 1)];
        t.fd = ::open(t.nazwa.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (t.fd >= 0) return 0;
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing.
void SynchronizujKatalog(const std::string& katalog) {
    const int fd = ::open(katalog.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// The new content complete under a temporary name beside the file it will
// replace; the file itself is untouched.
TTymczasowy PrzygotujTymczasowy(const std::string& nazwa, const TCel& cel,
                                std::string_view zawartosc) {
    const bool istnieje = cel.rodzaj == TRodzajCelu::zwykly;
    // Renaming over a file that may not be written would get round its permissions.
    if (istnieje && ::faccessat(AT_FDCWD, cel.sciezka.c_str(), W_OK, AT_EACCESS) != 0) {
        ZglosZapis(nazwa, cel.sciezka, errno);
    }
    TTymczasowy t;
    int kod = UtworzTymczasowy(Katalog(cel.sciezka), t);
    if (kod != 0) ZglosZapis(nazwa, cel.sciezka, kod);
    if (istnieje) {
        // The owner only where the system allows it (as root); then the mode,
        // which a change of owner could have cleared.
        if (cel.st.st_uid != ::geteuid() || cel.st.st_gid != ::getegid()) {
            const int wynik = ::fchown(t.fd, cel.st.st_uid, cel.st.st_gid);
            (void)wynik;
        }
        if (::fchmod(t.fd, cel.st.st_mode & 07777) != 0) kod = errno;
    }
    if (kod == 0) kod = ZapiszWszystko(t.fd, zawartosc);
    if (kod == 0 && ::fsync(t.fd) != 0) kod = errno;
    if (::close(t.fd) != 0 && kod == 0) kod = errno;
    t.fd = -1;
    if (kod != 0) {
        ::unlink(t.nazwa.c_str());
        ZglosZapis(nazwa, cel.sciezka, kod);
    }
    return t;
}

void Podmien(const std::string& nazwa, const TCel& cel, const TTymczasowy& t) {
    if (::rename(t.nazwa.c_str(), cel.sciezka.c_str()) != 0) {
        const int kod = errno;
        ::unlink(t.nazwa.c_str());
        ZglosZapis(nazwa, cel.sciezka, kod);
    }
    SynchronizujKatalog(Katalog(cel.sciezka));
}

void ZapiszAtomowo(const std::string& nazwa, const TCel& cel, std::string_view zawartosc) {
    Podmien(nazwa, cel, PrzygotujTymczasowy(nazwa, cel, zawartosc));
}

void ZapiszDoStrumienia(const std::string& nazwa, int fd, std::string_view zawartosc) {
    // What the program printed before comes first.
    std::fflush(fd == STDOUT_FILENO ? stdout : stderr);
    const int kod = ZapiszWszystko(fd, zawartosc);
    if (kod != 0) ZglosZapis(nazwa, "", kod);
}

// A device or FIFO: opened without creating or truncating anything. Opening a
// FIFO waits for its reader, as a shell redirection does.
void ZapiszWprost(const std::string& nazwa, std::string_view zawartosc) {
    const int fd = ::open(nazwa.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) ZglosZapis(nazwa, "", errno);
    int kod = 0;
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) {
        TCel cel;
        try {
            cel = ZnajdzCel(nazwa);
        } catch (...) {
            ::close(fd);
            throw;
        }
        if (cel.rodzaj == TRodzajCelu::zwykly || cel.rodzaj == TRodzajCelu::nowy) {
            // Replaced by a regular file in the meantime: that one is saved safely.
            ::close(fd);
            ZapiszAtomowo(nazwa, cel, zawartosc);
            return;
        }
        // A regular file with no name to reach it by (an open descriptor of a
        // deleted file): replaced in place, as a shell redirection would.
        if (::ftruncate(fd, 0) != 0) kod = errno;
    }
    if (kod == 0) kod = ZapiszWszystko(fd, zawartosc);
    if (::close(fd) != 0 && kod == 0) kod = errno;
    if (kod != 0) ZglosZapis(nazwa, "", kod);
}

}  // namespace

TKomunikat OpisBleduSystemu(int kod) {
    static constexpr struct {
        int kod;
        TPozycja opis;
    } opisy[] = {
        {ENOENT, blad_enoent},   {EACCES, blad_eacces},
        {EPERM, blad_eperm},     {ENOSPC, blad_enospc},
        {EDQUOT, blad_edquot},   {EFBIG, blad_efbig},
        {EROFS, blad_erofs},     {EISDIR, blad_eisdir},
        {ENOTDIR, blad_enotdir}, {ENAMETOOLONG, blad_enametoolong},
        {ELOOP, blad_eloop},     {EIO, blad_eio},
        {EEXIST, blad_eexist},   {EBUSY, blad_ebusy},
        {ETXTBSY, blad_etxtbsy}, {EMFILE, blad_emfile},
        {ENFILE, blad_emfile},   {ENXIO, blad_enxio},
        {ENODEV, blad_enodev},   {EPIPE, blad_epipe},
        {EINVAL, blad_einval},   {EAGAIN, blad_eagain},
        {ENOMEM, blad_enomem},
    };
    for (const auto& o : opisy) {
        if (o.kod == kod) return Komunikat(o.opis);
    }
    const char* nazwa = ::strerrorname_np(kod);
    const std::string numer =
        nazwa ? std::string(nazwa) + " (" + std::to_string(kod) + ")" : std::to_string(kod);
    return Komunikat(blad_systemowy, {numer});
}

void ZapiszPlikBezpiecznie(const std::string& nazwa, std::string_view zawartosc) {
    const TCel cel = ZnajdzCel(nazwa);
    switch (cel.rodzaj) {
        case TRodzajCelu::nowy:
        case TRodzajCelu::zwykly:
            ZapiszAtomowo(nazwa, cel, zawartosc);
            return;
        case TRodzajCelu::strumien:
            ZapiszDoStrumienia(nazwa, cel.deskryptor, zawartosc);
            return;
        case TRodzajCelu::inny:
            ZapiszWprost(nazwa, zawartosc);
            return;
    }
}

struct TZapisRazem::TPlik {
    std::string nazwa;
    TCel cel;
    TTymczasowy tymczasowy;  // a regular or new file
    std::string zawartosc;   // anything else, until it is written straight into
};

TZapisRazem::TZapisRazem() = default;

TZapisRazem::~TZapisRazem() {
    for (const TPlik& p : pliki_) {
        if (!p.tymczasowy.nazwa.empty()) ::unlink(p.tymczasowy.nazwa.c_str());
    }
}

void TZapisRazem::Dodaj(const std::string& nazwa, std::string zawartosc) {
    TPlik p{nazwa, ZnajdzCel(nazwa), {}, {}};
    if (p.cel.rodzaj == TRodzajCelu::nowy || p.cel.rodzaj == TRodzajCelu::zwykly) {
        p.tymczasowy = PrzygotujTymczasowy(nazwa, p.cel, zawartosc);
    } else {
        p.zawartosc = std::move(zawartosc);
    }
    pliki_.push_back(std::move(p));
}

void TZapisRazem::ZapiszWprost() {
    for (TPlik& p : pliki_) {
        if (p.cel.rodzaj == TRodzajCelu::strumien) {
            ZapiszDoStrumienia(p.nazwa, p.cel.deskryptor, p.zawartosc);
        } else if (p.cel.rodzaj == TRodzajCelu::inny) {
            ::ZapiszWprost(p.nazwa, p.zawartosc);
        }
    }
}

void TZapisRazem::Zatwierdz() {
    for (TPlik& p : pliki_) {
        if (p.tymczasowy.nazwa.empty()) continue;
        const TTymczasowy t = std::exchange(p.tymczasowy, {});
        Podmien(p.nazwa, p.cel, t);
    }
}

void SprawdzMiejsceZapisu(const std::string& nazwa) {
    const TCel cel = ZnajdzCel(nazwa);
    switch (cel.rodzaj) {
        case TRodzajCelu::strumien:
            return;
        case TRodzajCelu::inny:
            if (::faccessat(AT_FDCWD, nazwa.c_str(), W_OK, AT_EACCESS) != 0) {
                ZglosZapis(nazwa, "", errno);
            }
            return;
        case TRodzajCelu::zwykly:
            if (::faccessat(AT_FDCWD, cel.sciezka.c_str(), W_OK, AT_EACCESS) != 0) {
                ZglosZapis(nazwa, cel.sciezka, errno);
            }
            break;
        case TRodzajCelu::nowy:
            break;
    }
    // A file created and removed at once: the folder exists and takes new
    // files. Nothing tells more surely, and it leaves nothing behind.
    const std::string katalog = Katalog(cel.sciezka);
    TTymczasowy t;
    const int kod = UtworzTymczasowy(katalog, t);
    if (kod != 0) ZglosZapis(nazwa, cel.sciezka, kod);
    ::close(t.fd);
    ::unlink(t.nazwa.c_str());
}

std::string WczytajPlik(const std::string& nazwa, size_t najwiecej_bajtow) {
    const int fd = ::open(nazwa.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ZglosOdczyt(nazwa, errno);
    std::string zawartosc;
    char bufor[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int kod = errno;
            ::close(fd);
            ZglosOdczyt(nazwa, kod);
        }
        if (zawartosc.size() + static_cast<size_t>(n) > najwiecej_bajtow) {
            ::close(fd);
            throw TBladPliku(Komunikat(plik_za_duzy_do_wczytania,
                                       {Zacytuj(nazwa), std::to_string(najwiecej_bajtow)}));
        }
        zawartosc.append(bufor, static_cast<size_t>(n));
    }
    ::close(fd);
    return zawartosc;
}
