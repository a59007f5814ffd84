#pragma once
// A PDF read back as poppler's tools read it: its words with their boxes, its
// text laid out, its information and its pictures.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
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

// The value of `nazwa`="…" in a tag; empty when there is none.
inline std::string AtrybutPdf(const std::string& znacznik, const std::string& nazwa) {
    const size_t od = znacznik.find(" " + nazwa + "=\"");
    if (od == std::string::npos) return "";
    const size_t poczatek = od + nazwa.size() + 3;
    return znacznik.substr(poczatek, znacznik.find('"', poczatek) - poczatek);
}

inline std::vector<TSlowoPdf> SlowaPdf(const std::string& nazwa) {
    const std::string html = WyjscieProgramu("pdftotext -bbox '" + nazwa + "' -");
    std::vector<TSlowoPdf> slowa;
    int nr = 0;
    for (size_t od = 0;;) {
        const size_t s = html.find("<page ", od), w = html.find("<word ", od);
        if (w == std::string::npos) break;
        if (s != std::string::npos && s < w) {
            ++nr;
            od = s + 1;
            continue;
        }
        const size_t koniec_znacznika = html.find('>', w), koniec = html.find("</word>", w);
        if (koniec_znacznika == std::string::npos || koniec == std::string::npos) break;
        const std::string znacznik = html.substr(w, koniec_znacznika - w);
        slowa.push_back(
            {nr, std::stod(AtrybutPdf(znacznik, "xMin")), std::stod(AtrybutPdf(znacznik, "yMin")),
             std::stod(AtrybutPdf(znacznik, "xMax")), std::stod(AtrybutPdf(znacznik, "yMax")),
             html.substr(koniec_znacznika + 1, koniec - koniec_znacznika - 1)});
        od = koniec;
    }
    return slowa;
}

// The value of a line "Nazwa: value" of pdfinfo, trimmed; empty when there is none.
inline std::string PolePdfinfo(const std::string& info, const std::string& pole) {
    const std::string poczatek = pole + ":";
    for (size_t od = 0; od < info.size();) {
        const size_t nl = std::min(info.find('\n', od), info.size());
        const std::string linia = info.substr(od, nl - od);
        od = nl + 1;
        if (linia.rfind(poczatek, 0) != 0) continue;
        const size_t w = linia.find_first_not_of(' ', poczatek.size());
        return w == std::string::npos ? "" : linia.substr(w);
    }
    return "";
}

// Every page A4 portrait as pdfinfo reports the first: 595,28 x 841,89 pt,
// which it may print rounded.
inline bool StronaA4(const std::string& info) {
    const std::string r = PolePdfinfo(info, "Page size");
    const size_t x = r.find(" x ");
    if (x == std::string::npos || r.find("(A4)") == std::string::npos) return false;
    const double w = std::stod(r.substr(0, x)), h = std::stod(r.substr(x + 3));
    return std::fabs(w - 595.28) < 0.5 && std::fabs(h - 841.89) < 0.5;
}
