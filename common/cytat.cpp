/*
 * Decodes UTF-8 one character at a time and writes text out with every character that would not
 * show turned into an escape code. Widoczny, BezZnakowSterujacych and Zacytuj all loop over
 * DopiszZnak, which reads one character with CzytajZnakUtf8 and appends its own bytes or a code;
 * Cytat and CytatNazwy are Zacytuj with the short limit and with none.
 */
#include "common/cytat.h"

#include <cstdio>
#include <optional>

// poz must be below tekst.size(): the lead byte is read without a check.
std::optional<char32_t> CzytajZnakUtf8(std::string_view tekst, size_t& poz) {
    const auto bajt = [&](size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char pierwszy = bajt(poz);
    if (pierwszy < 0x80) {
        ++poz;
        return pierwszy;
    }
    size_t dlugosc;
    char32_t znak;
    char32_t najmniejszy;  // anything below is an overlong form
    if ((pierwszy & 0xE0) == 0xC0) {
        // The lead byte's top bits give the length, the rest the first payload bits: 110xxxxx two
        // bytes, 1110xxxx three, 11110xxx four; a stray continuation byte or 0xF8 and above is
        // invalid.
        dlugosc = 2, znak = pierwszy & 0x1F, najmniejszy = 0x80;
    } else if ((pierwszy & 0xF0) == 0xE0) {
        dlugosc = 3, znak = pierwszy & 0x0F, najmniejszy = 0x800;
    } else if ((pierwszy & 0xF8) == 0xF0) {
        dlugosc = 4, znak = pierwszy & 0x07, najmniejszy = 0x10000;
    } else {
        // Each failure moves one byte only, so reading picks up again at the next byte and
        // DopiszZnak writes just that byte as \xNN.
        ++poz;
        return std::nullopt;
    }
    if (tekst.size() - poz < dlugosc) {
        ++poz;
        return std::nullopt;
    }
    for (size_t i = 1; i < dlugosc; ++i) {
        const unsigned char dalszy = bajt(poz + i);
        if ((dalszy & 0xC0) != 0x80) {
            ++poz;
            return std::nullopt;
        }
        // E.g. C5 82: 0xC5 & 0x1F = 0x05, then (0x05 << 6) | 0x02 = 0x142, at or above 0x80 and so
        // kept.
        znak = (znak << 6) | (dalszy & 0x3F);
    }
    if (znak < najmniejszy || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF)) {
        ++poz;
        return std::nullopt;
    }
    poz += dlugosc;
    return znak;
}

namespace {

std::string Kod(const char* format, unsigned wartosc) {
    char bufor[8];
    std::snprintf(bufor, sizeof bufor, format, wartosc);
    return bufor;
}

// One character of the text as it is shown.
void DopiszZnak(std::string& cel, std::string_view tekst, size_t& poz, bool ukosnik = true) {
    const size_t poczatek = poz;
    const std::optional<char32_t> znak = CzytajZnakUtf8(tekst, poz);
    if (!znak) {
        cel += Kod("\\x%02x", static_cast<unsigned char>(tekst[poczatek]));
        return;
    }
    const char32_t k = *znak;
    if (k == '\\' && ukosnik) {
        cel += "\\\\";  // so that an escape in the text cannot pass for one of ours
    } else if (k == 0) {
        cel += "\\0";
    } else if (k == '\t') {
        cel += "\\t";
    } else if (k == '\n') {
        cel += "\\n";
    } else if (k == '\r') {
        cel += "\\r";
    } else if (k < 0x20 || k == 0x7F) {
        cel += Kod("\\x%02x", static_cast<unsigned>(k));
    } else if (k >= 0x80 && k < 0xA0) {
        cel += Kod("\\u%04x", static_cast<unsigned>(k));
    } else {
        cel.append(tekst.substr(poczatek, poz - poczatek));
    }
}

}  // namespace

std::string Widoczny(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (size_t poz = 0; poz < tekst.size();) DopiszZnak(wynik, tekst, poz);
    return wynik;
}

std::string BezZnakowSterujacych(std::string_view tekst) {
    std::string wynik;
    wynik.reserve(tekst.size());
    for (size_t poz = 0; poz < tekst.size();) DopiszZnak(wynik, tekst, poz, false);
    return wynik;
}

std::string Zacytuj(std::string_view tekst, size_t najwiecej_znakow) {
    std::string wynik = "'";
    size_t poz = 0;
    // The limit counts characters, not bytes, and an invalid byte counts as one: a 50-character
    // text with a limit of 40 gives 40 characters and "...", one of exactly 40 gives no "...".
    for (size_t znaki = 0; poz < tekst.size() && znaki < najwiecej_znakow; ++znaki) {
        DopiszZnak(wynik, tekst, poz);
    }
    if (poz < tekst.size()) wynik += "...";
    return wynik + "'";
}

std::string Cytat(std::string_view tekst) {
    return Zacytuj(tekst, krotki_cytat);
}

std::string CytatNazwy(std::string_view nazwa_pliku) {
    return Zacytuj(nazwa_pliku);
}
