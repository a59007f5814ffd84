/*
 * Writes code points as UTF-8, checks and shortens UTF-8 texts by whole characters, and describes
 * a character for messages, building on CzytajZnakUtf8.
 */
#include "input/utf8.h"

#include <cstdint>
#include <cstdio>

void DopiszZnakUtf8(std::string& cel, char32_t znak) {
    const auto dopisz = [&](uint32_t bajt) { cel += static_cast<char>(bajt); };
    if (znak < 0x80) {
        dopisz(znak);
    } else if (znak < 0x800) {
        // Two bytes up to U+07FF: U+00F1 gives 0xC3 (0xC0 | 3) and 0xB1 (0x80 | 0x31).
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
        // Each successful read must advance poz; one bad sequence fails the whole text.
        if (!CzytajZnakUtf8(tekst, poz)) return false;
    }
    return true;
}

std::string OpisZnaku(char32_t znak) {
    char kod[16];
    std::snprintf(kod, sizeof kod, "U+%04X", static_cast<unsigned>(znak));
    // C0 and C1 controls and DEL are shown by their code alone, for example "U+0007".
    const bool niewidoczny = znak < 0x20 || (znak >= 0x7F && znak < 0xA0);
    if (niewidoczny) return kod;
    std::string opis = "'";
    DopiszZnakUtf8(opis, znak);
    return opis + "' (" + kod + ")";
}

std::string_view PierwszeZnaki(std::string_view tekst, size_t najwiecej_znakow) {
    size_t poz = 0;
    for (size_t znaki = 0; poz < tekst.size() && znaki < najwiecej_znakow; ++znaki) {
        CzytajZnakUtf8(tekst, poz);
    }
    return tekst.substr(0, poz);
}
