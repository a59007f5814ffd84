#pragma once
// A PDF read back as poppler's tools read it: its words with their boxes, its
// text laid out, its information and its pictures.

#include <cstdio>
#include <fstream>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

// What a command prints on stdout; the command's own failure is the test's.
inline std::string WyjscieProgramu(const std::string& polecenie) {
    std::FILE* potok = ::popen(polecenie.c_str(), "r");
    if (!potok) throw std::runtime_error("cannot run " + polecenie);
    std::string wynik;
    char bufor[4096];
    for (size_t n; (n = std::fread(bufor, 1, sizeof bufor, potok)) > 0;) wynik.append(bufor, n);
    if (::pclose(potok) != 0) throw std::runtime_error(polecenie + " failed");
    return wynik;
}

inline void ZapiszBajty(const std::string& nazwa, const std::string& bajty) {
    std::ofstream plik(nazwa, std::ios::binary);
    plik << bajty;
    if (!plik.flush()) throw std::runtime_error("cannot write " + nazwa);
}

// A word of the text as pdftotext -bbox finds it: its page (from 1) and its
// box in points from the page's top-left corner.
struct TSlowoPdf {
    int strona = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    std::string tekst;
};

inline std::vector<TSlowoPdf> SlowaPdf(const std::string& nazwa) {
    const std::string html = WyjscieProgramu("pdftotext -bbox '" + nazwa + "' -");
    std::vector<TSlowoPdf> slowa;
    const std::regex slowo(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" "
        "yMax=\"([0-9.]+)\">([^<]*)</word>");
    int nr = 0;
    size_t od = 0;
    for (;;) {
        const size_t s = html.find("<page ", od), w = html.find("<word ", od);
        if (w == std::string::npos) break;
        if (s != std::string::npos && s < w) {
            ++nr;
            od = s + 1;
            continue;
        }
        std::smatch m;
        const std::string reszta = html.substr(w, html.find("</word>", w) + 7 - w);
        if (std::regex_match(reszta, m, slowo)) {
            slowa.push_back(
                {nr, std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4]), m[5]});
        }
        od = w + 1;
    }
    return slowa;
}
