#include "input/kodowanie_1250.h"

#include <cerrno>

#include "input/dane_przekroju.h"
#include "input/pola_danych.h"

namespace {

const iconv_t brak_konwersji = reinterpret_cast<iconv_t>(-1);

}  // namespace

TIconv::TIconv(const char* do_kodowania, const char* z_kodowania, const std::string& nazwa_pliku)
    : konwersja_(::iconv_open(do_kodowania, z_kodowania)) {
    if (konwersja_ == brak_konwersji) {
        throw TBladDanych(Zdanie(MiejsceWPliku(nazwa_pliku),
                                 Komunikat(brak_konwersji_kodowania, {z_kodowania, do_kodowania})));
    }
}

TIconv::~TIconv() {
    ::iconv_close(konwersja_);
}

TDekoder1250::TDekoder1250(const std::string& nazwa_pliku)
    : TIconv("UTF-8", "WINDOWS-1250", nazwa_pliku) {}

std::string TDekoder1250::operator()(std::string_view bajty) {
    ::iconv(konwersja_, nullptr, nullptr, nullptr, nullptr);
    // Every character of the code page takes at most 3 bytes in UTF-8, as
    // does U+FFFD.
    std::string wynik(bajty.size() * 3, '\0');
    char* wejscie = const_cast<char*>(bajty.data());  // iconv does not write through it
    size_t zostalo_wejscia = bajty.size();
    char* wyjscie = wynik.data();
    size_t zostalo_wyjscia = wynik.size();
    while (zostalo_wejscia > 0) {
        if (::iconv(konwersja_, &wejscie, &zostalo_wejscia, &wyjscie, &zostalo_wyjscia) !=
            static_cast<size_t>(-1)) {
            break;
        }
        // Only an undefined byte stops a single-byte code page with room to
        // spare; it stands for a character nobody can know.
        *wyjscie++ = '\xEF';
        *wyjscie++ = '\xBF';
        *wyjscie++ = '\xBD';
        zostalo_wyjscia -= 3;
        ++wejscie;
        --zostalo_wejscia;
    }
    wynik.resize(static_cast<size_t>(wyjscie - wynik.data()));
    return wynik;
}

TKoder1250::TKoder1250(const std::string& nazwa_pliku)
    : TIconv("WINDOWS-1250", "UTF-8", nazwa_pliku) {}

std::optional<size_t> TKoder1250::Dopisz(std::string_view tekst, std::string& cel) {
    ::iconv(konwersja_, nullptr, nullptr, nullptr, nullptr);
    const size_t poczatek = cel.size();
    cel.resize(poczatek + tekst.size());  // never more bytes than UTF-8 has
    char* wejscie = const_cast<char*>(tekst.data());
    size_t zostalo_wejscia = tekst.size();
    char* wyjscie = cel.data() + poczatek;
    size_t zostalo_wyjscia = tekst.size();
    const bool udane = ::iconv(konwersja_, &wejscie, &zostalo_wejscia, &wyjscie,
                               &zostalo_wyjscia) != static_cast<size_t>(-1);
    cel.resize(static_cast<size_t>(wyjscie - cel.data()));
    if (udane) return std::nullopt;
    return static_cast<size_t>(wejscie - tekst.data());
}
