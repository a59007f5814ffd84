/*
 * Chooses image formats and extensions for saving pictures. FormatObrazu and JakoscObrazu map a
 * name's ending to a format name and a quality, and NazwaObrazu adds an extension from a file
 * dialog filter unless the name has one that some entry of the filter lists.
 */
#include "common/format_obrazu.h"

#include <algorithm>
#include <cctype>

namespace {

char Mala(char z) {
    return static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
}

bool KonczySie(const std::string& nazwa, std::string_view koncowka) {
    if (nazwa.size() < koncowka.size()) return false;
    // Only the name's side is lowered, so endings must be given in small letters; "WYKRES.PNG"
    // matches ".png".
    return std::equal(koncowka.rbegin(), koncowka.rend(), nazwa.rbegin(),
                      [](char a, char b) { return a == Mala(b); });
}

// The entries of a filter, between ";;".
std::vector<std::string_view> Wpisy(std::string_view filtr) {
    std::vector<std::string_view> wpisy;
    for (size_t poczatek = 0;;) {
        const size_t koniec = filtr.find(";;", poczatek);
        // At the last entry find gives npos and substr takes the rest; an empty filter gives one
        // empty entry.
        wpisy.push_back(filtr.substr(poczatek, koniec - poczatek));
        if (koniec == std::string_view::npos) return wpisy;
        poczatek = koniec + 2;
    }
}

// The extension of the name's last part, in small letters, without its dot;
// empty when there is none.
std::string Rozszerzenie(const std::string& nazwa) {
    // With no '/', npos + 1 wraps to 0 and the whole name is the last part. A dot at the part's
    // start, as in ".profile", or before the last '/', as in "a.d/plik", is no extension.
    const size_t poczatek_czesci = nazwa.find_last_of('/') + 1;
    const size_t kropka = nazwa.rfind('.');
    if (kropka == std::string::npos || kropka <= poczatek_czesci) return {};
    std::string r = nazwa.substr(kropka + 1);
    std::transform(r.begin(), r.end(), r.begin(), Mala);
    return r;
}

}  // namespace

const char* FormatObrazu(const std::string& nazwa_pliku) {
    if (KonczySie(nazwa_pliku, ".png")) return "PNG";
    if (KonczySie(nazwa_pliku, ".bmp")) return "BMP";
    if (KonczySie(nazwa_pliku, ".jpg") || KonczySie(nazwa_pliku, ".jpeg")) return "JPEG";
    return nullptr;
}

int JakoscObrazu(const char* format) {
    return format && std::string_view(format) == "JPEG" ? 95 : -1;
}

std::vector<std::string> RozszerzeniaWpisu(std::string_view wpis) {
    std::vector<std::string> rozszerzenia;
    const size_t nawias = wpis.rfind('(');
    if (nawias == std::string_view::npos) return rozszerzenia;
    std::string_view wzory = wpis.substr(nawias + 1);
    wzory = wzory.substr(0, wzory.find(')'));
    for (size_t i = 0; i < wzory.size();) {
        // A missing space gives npos, cut to the end; "Images (*.png *.JPG)" gives png and jpg,
        // and a bare "*" is skipped.
        const size_t koniec = std::min(wzory.find(' ', i), wzory.size());
        const std::string_view wzor = wzory.substr(i, koniec - i);
        if (wzor.starts_with("*.") && wzor.size() > 2) {
            std::string r(wzor.substr(2));
            std::transform(r.begin(), r.end(), r.begin(), Mala);
            rozszerzenia.push_back(std::move(r));
        }
        i = koniec + 1;
    }
    return rozszerzenia;
}

std::string NazwaObrazu(const std::string& nazwa_pliku, std::string_view filtr, int indeks_wpisu,
                        std::string_view domyslne) {
    const std::vector<std::string_view> wpisy = Wpisy(filtr);
    const std::string wlasne = Rozszerzenie(nazwa_pliku);
    // Any entry listing the extension keeps the name, not just the chosen one.
    if (!wlasne.empty()) {
        for (const std::string_view wpis : wpisy) {
            const std::vector<std::string> r = RozszerzeniaWpisu(wpis);
            if (std::find(r.begin(), r.end(), wlasne) != r.end()) return nazwa_pliku;
        }
    }
    std::string rozszerzenie(domyslne);
    // indeks_wpisu counts from 1; out of range, or an entry with several extensions, leaves
    // domyslne. E.g. "wykres.txt" with "PNG (*.png);;BMP (*.bmp)" and index 2 gives
    // "wykres.txt.bmp".
    if (indeks_wpisu >= 1 && static_cast<size_t>(indeks_wpisu) <= wpisy.size()) {
        const std::vector<std::string> r = RozszerzeniaWpisu(wpisy[indeks_wpisu - 1]);
        if (r.size() == 1) rozszerzenie = r.front();
    }
    // "wykres." has its dot already.
    return nazwa_pliku + (nazwa_pliku.ends_with('.') ? "" : ".") + rozszerzenie;
}
