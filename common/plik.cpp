#include "common/plik.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

namespace {

std::string Blad(const char* czynnosc, const std::string& nazwa, int kod) {
    return std::string(czynnosc) + " '" + nazwa + "': " + std::strerror(kod);
}

std::string Katalog(const std::string& nazwa) {
    const size_t ukosnik = nazwa.rfind('/');
    if (ukosnik == std::string::npos) return ".";
    return ukosnik == 0 ? "/" : nazwa.substr(0, ukosnik);
}

std::string NazwaBezKatalogu(const std::string& nazwa) {
    const size_t ukosnik = nazwa.rfind('/');
    return ukosnik == std::string::npos ? nazwa : nazwa.substr(ukosnik + 1);
}

// Permissions for the new file: those of the file it replaces, otherwise what
// a newly created file would get.
mode_t Uprawnienia(const std::string& nazwa) {
    struct stat st;
    if (::stat(nazwa.c_str(), &st) == 0) return st.st_mode & 07777;
    const mode_t maska = ::umask(0);
    ::umask(maska);
    return 0666 & ~maska;
}

// Writes everything, syncs and closes; 0 or the errno of the first failure.
int ZapiszIZamknij(int fd, std::string_view zawartosc, mode_t uprawnienia) {
    int kod = ::fchmod(fd, uprawnienia) == 0 ? 0 : errno;
    while (kod == 0 && !zawartosc.empty()) {
        const ssize_t n = ::write(fd, zawartosc.data(), zawartosc.size());
        if (n >= 0) {
            zawartosc.remove_prefix(static_cast<size_t>(n));
        } else if (errno != EINTR) {
            kod = errno;
        }
    }
    if (kod == 0 && ::fsync(fd) != 0) kod = errno;
    if (::close(fd) != 0 && kod == 0) kod = errno;
    return kod;
}

}  // namespace

void ZapiszPlikBezpiecznie(const std::string& nazwa, std::string_view zawartosc) {
    const std::string szablon = Katalog(nazwa) + "/." + NazwaBezKatalogu(nazwa) + ".XXXXXX";
    std::vector<char> tymczasowy(szablon.begin(), szablon.end());
    tymczasowy.push_back('\0');
    const int fd = ::mkstemp(tymczasowy.data());
    if (fd < 0) throw TBladPliku(Blad("Cannot write file", nazwa, errno));
    int kod = ZapiszIZamknij(fd, zawartosc, Uprawnienia(nazwa));
    if (kod == 0 && ::rename(tymczasowy.data(), nazwa.c_str()) != 0) kod = errno;
    if (kod != 0) {
        ::unlink(tymczasowy.data());
        throw TBladPliku(Blad("Cannot write file", nazwa, kod));
    }
}

std::string WczytajPlik(const std::string& nazwa, size_t najwiecej_bajtow) {
    const int fd = ::open(nazwa.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) throw TBladPliku(Blad("Cannot open file", nazwa, errno));
    std::string zawartosc;
    char bufor[65536];
    for (;;) {
        const ssize_t n = ::read(fd, bufor, sizeof bufor);
        if (n == 0) break;
        if (n < 0) {
            if (errno == EINTR) continue;
            const int kod = errno;
            ::close(fd);
            throw TBladPliku(Blad("Cannot read file", nazwa, kod));
        }
        if (zawartosc.size() + static_cast<size_t>(n) > najwiecej_bajtow) {
            ::close(fd);
            throw TBladPliku("Cannot read file '" + nazwa + "': it is larger than " +
                             std::to_string(najwiecej_bajtow) + " bytes");
        }
        zawartosc.append(bufor, static_cast<size_t>(n));
    }
    ::close(fd);
    return zawartosc;
}
