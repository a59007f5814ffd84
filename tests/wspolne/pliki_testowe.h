#pragma once
// File helpers the tests of several layers share.

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// A fresh folder under /tmp, removed with its content when the object goes.
class TKatalogTymczasowy {
  public:
    TKatalogTymczasowy() {
        char szablon[] = "/tmp/zelvora-test-XXXXXX";
        if (::mkdtemp(szablon) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        katalog_ = szablon;
    }
    ~TKatalogTymczasowy() { std::filesystem::remove_all(katalog_); }
    TKatalogTymczasowy(const TKatalogTymczasowy&) = delete;
    TKatalogTymczasowy& operator=(const TKatalogTymczasowy&) = delete;

    const std::string& Katalog() const { return katalog_; }
    std::string Sciezka(const std::string& nazwa) const { return katalog_ + "/" + nazwa; }
    // The names of the files in the folder, to show that no temporary file was left.
    std::vector<std::string> Pliki() const {
        std::vector<std::string> nazwy;
        for (const auto& wpis : std::filesystem::directory_iterator(katalog_)) {
            nazwy.push_back(wpis.path().filename().string());
        }
        return nazwy;
    }

  private:
    std::string katalog_;
};

// Lets this process write files of at most `bajty` bytes, as a full disk would
// stop a save part of the way; the write then fails instead of raising SIGXFSZ.
class TLimitRozmiaruPliku {
  public:
    explicit TLimitRozmiaruPliku(rlim_t bajty) {
        struct sigaction ignoruj {};
        ignoruj.sa_handler = SIG_IGN;
        ::sigaction(SIGXFSZ, &ignoruj, &sygnal_);
        ::getrlimit(RLIMIT_FSIZE, &stary_);
        rlimit maly = stary_;
        maly.rlim_cur = bajty;
        ::setrlimit(RLIMIT_FSIZE, &maly);
    }
    ~TLimitRozmiaruPliku() {
        ::setrlimit(RLIMIT_FSIZE, &stary_);
        ::sigaction(SIGXFSZ, &sygnal_, nullptr);
    }
    TLimitRozmiaruPliku(const TLimitRozmiaruPliku&) = delete;
    TLimitRozmiaruPliku& operator=(const TLimitRozmiaruPliku&) = delete;

  private:
    struct sigaction sygnal_ {};
    rlimit stary_{};
};

// A FIFO in the test's folder whose both ends the test holds itself, so that
// the reader ends whatever the code under test does with the name: its end of
// file comes when Odbierz lets go of the writing end.
class TFifo {
  public:
    explicit TFifo(const std::string& nazwa) {
        if (::mkfifo(nazwa.c_str(), 0600) != 0) throw std::runtime_error("cannot make a FIFO");
        czytanie_ = ::open(nazwa.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        ::fcntl(czytanie_, F_SETFL, 0);
        pisanie_ = ::open(nazwa.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (czytanie_ < 0 || pisanie_ < 0) throw std::runtime_error("cannot open the FIFO");
        czytelnik_ = std::thread([this] {
            char bufor[65536];
            ssize_t n;
            while ((n = ::read(czytanie_, bufor, sizeof bufor)) > 0) odebrane_.append(bufor, n);
        });
    }
    ~TFifo() { Odbierz(); }
    TFifo(const TFifo&) = delete;
    TFifo& operator=(const TFifo&) = delete;

    // Everything written into the FIFO so far.
    const std::string& Odbierz() {
        if (pisanie_ >= 0) {
            ::close(pisanie_);
            pisanie_ = -1;
            czytelnik_.join();
            ::close(czytanie_);
        }
        return odebrane_;
    }

  private:
    int czytanie_ = -1, pisanie_ = -1;
    std::thread czytelnik_;
    std::string odebrane_;
};
