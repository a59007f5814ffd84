#include "input/utf8.h"

#include "common/cytat.h"

#include <cstdint>
#include <cstdio>

std::optional<char32_t> CzytajZnakUtf8(std::string_view tekst, size_t& poz) {
    const auto bajt = [&](size_t i) { return static_cast<uint8_t>(tekst[i]); };
    const uint8_t pierwszy = bajt(poz);
    if (pierwszy < 0x80) {
        ++poz;
        return pierwszy;
    }
    size_t dlugosc;
    char32_t znak;
    char32_t najmniejszy;  // anything below is an overlong form
    if ((pierwszy & 0xE0) == 0xC0) {
        dlugosc = 2, znak = pierwszy & 0x1F, najmniejszy = 0x80;
    } else if ((pierwszy & 0xF0) == 0xE0) {
        dlugosc = 3, znak = pierwszy & 0x0F, najmniejszy = 0x800;
    } else if ((pierwszy & 0xF8) == 0xF0) {
        dlugosc = 4, znak = pierwszy & 0x07, najmniejszy = 0x10000;
    } else {
        ++poz;
        return std::nullopt;
    }
    if (tekst.size() - poz < dlugosc) {
        ++poz;
        return std::nullopt;
    }
    for (size_t i = 1; i < dlugosc; ++i) {
        const uint8_t dalszy = bajt(poz + i);
        if ((dalszy & 0xC0) != 0x80) {
            ++poz;
            return std::nullopt;
        }
        znak = (znak << 6) | (dalszy & 0x3F);
    }
    if (znak < najmniejszy || znak > 0x10FFFF || (znak >= 0xD800 && znak <= 0xDFFF)) {
        ++poz;
        return std::nullopt;
    }
    poz += dlugosc;
    return znak;
}

void DopiszZnakUtf8(std::string& cel, char32_t znak) {
    const auto dopisz = [&](uint32_t bajt) { cel += static_cast<char>(bajt); };
    if (znak < 0x80) {
        dopisz(znak);
    } else if (znak < 0x800) {
        dopisz(0xC0 | (znak >> 6));
        dopisz(0x80 | (znak & 0x3F));
    } else if (znak < 0x10000) {
        dopisz(0xE0 | (znak >> 12));
        dopisz(0x80 | ((znak >> 6) & 0x3F));
        dopisz(0x80 | (znak & 0x3F));
    } else {
        dopisz(0xF0 | (znak >> 18));
        dopisz(0x80 | ((znak >> 12) & 0x3F));
        dopisz(0x80 | ((znak >> 6) & 0x3F));
        dopisz(0x80 | (znak & 0x3F));
    }
}

bool JestPoprawnymUtf8(std::string_view tekst) {
    for (size_t poz = 0; poz < tekst.size();) {
        if (!CzytajZnakUtf8(tekst, poz)) return false;
    }
    return true;
}

std::string OpisZnaku(char32_t znak) {
    char kod[16];
    std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(znak));
    const bool niewidoczny = znak < 0x20 || (znak >= 0x7F && znak < 0xA0);
    if (niewidoczny) return kod;
    std::string opis = "'";
    DopiszZnakUtf8(opis, znak);
    return opis + "' (" + kod + ")";
}

std::string WidoczneZnaki(std::string_view tekst) {
    return Widoczny(tekst);
}

std::string_view PierwszeZnaki(std::string_view tekst, size_t najwiecej_znakow) {
    size_t poz = 0;
    for (size_t znaki = 0; poz < tekst.size() && znaki < najwiecej_znakow; ++znaki) {
        CzytajZnakUtf8(tekst, poz);
    }
    return tekst.substr(0, poz);
}

std::string Cytat(std::string_view tekst) {
    return Zacytuj(tekst, krotki_cytat);
}

std::string CytatNazwy(std::string_view nazwa_pliku) {
    return Zacytuj(nazwa_pliku);
}
