#include "common/cytat.h"

#include <cstdio>
#include <optional>

namespace {

// The length of the valid UTF-8 sequence at the start of `tekst` and its code
// point, or nullopt for a byte that does not begin one (overlong forms,
// surrogates and values beyond U+10FFFF are not valid).
struct TZnak {
    size_t dlugosc;
    char32_t kod;
};

std::optional<TZnak> CzytajZnak(std::string_view tekst) {
    const auto bajt = [&](size_t i) { return static_cast<unsigned char>(tekst[i]); };
    const unsigned char b0 = bajt(0);
    if (b0 < 0x80) return TZnak{1, b0};
    size_t dlugosc = 0;
    char32_t kod = 0;
    char32_t najmniejszy = 0;
    if ((b0 & 0xE0) == 0xC0) {
        dlugosc = 2, kod = b0 & 0x1F, najmniejszy = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        dlugosc = 3, kod = b0 & 0x0F, najmniejszy = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        dlugosc = 4, kod = b0 & 0x07, najmniejszy = 0x10000;
    } else {
        return std::nullopt;
    }
    if (tekst.size() < dlugosc) return std::nullopt;
    for (size_t i = 1; i < dlugosc; ++i) {
        if ((bajt(i) & 0xC0) != 0x80) return std::nullopt;
        kod = (kod << 6) | (bajt(i) & 0x3F);
    }
    if (kod < najmniejszy || kod > 0x10FFFF || (kod >= 0xD800 && kod <= 0xDFFF)) {
        return std::nullopt;
    }
    return TZnak{dlugosc, kod};
}

std::string Kod(const char* format, unsigned wartosc) {
    char bufor[8];
    std::snprintf(bufor, sizeof bufor, format, wartosc);
    return bufor;
}

// One character of the text as it is shown.
void DopiszZnak(std::string& cel, std::string_view tekst, size_t& poz, bool ukosnik = true) {
    const std::optional<TZnak> znak = CzytajZnak(tekst.substr(poz));
    if (!znak) {
        cel += Kod("\\x%02x", static_cast<unsigned char>(tekst[poz]));
        ++poz;
        return;
    }
    const char32_t k = znak->kod;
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
        cel.append(tekst.substr(poz, znak->dlugosc));
    }
    poz += znak->dlugosc;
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
    for (size_t znaki = 0; poz < tekst.size() && znaki < najwiecej_znakow; ++znaki) {
        DopiszZnak(wynik, tekst, poz);
    }
    if (poz < tekst.size()) wynik += "...";
    return wynik + "'";
}
