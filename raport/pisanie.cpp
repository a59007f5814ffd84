/*
 * Puts text on a report canvas: single lines cut with an ellipsis to a width, paragraphs wrapped
 * between words, and floats and forces written with the decimal comma. Wrapping takes its measure
 * as a function. The plan counts a paragraph's lines with a fixed width per character
 * (LiniiAkapitu), and the page wraps by the canvas's real widths (PiszAkapit). PiszAkapit caps the
 * lines at the count the plan gave.
 */
#include "raport/pisanie.h"

#include <charconv>

#include "common/cytat.h"
#include "common/liczby.h"

namespace {

// The characters of a UTF-8 text, each as its bytes.
std::vector<std::string_view> Znaki(std::string_view tekst) {
    std::vector<std::string_view> z;
    size_t i = 0;
    while (i < tekst.size()) {
        const size_t od = i;
        // The loop relies on CzytajZnakUtf8 moving i past one whole character, so each view holds
        // a complete multi-byte sequence and a cut never splits one.
        CzytajZnakUtf8(tekst, i);
        z.push_back(tekst.substr(od, i - od));
    }
    return z;
}

int Miara(const Canvas& c, std::string_view tekst) {
    return c.RozmiarTekstu(tekst).szerokosc;
}

void Czarno(Canvas& c, TKolor tlo) {
    c.UstawPioro(kolory::czarny, 1);
    c.UstawPedzel(tlo);
}

}  // namespace

std::string Skrocony(const Canvas& c, const std::string& tekst, int szerokosc) {
    // Text that fits is returned untouched; otherwise characters are added one at a time while the
    // prefix with the ellipsis still fits.
    if (Miara(c, tekst) <= szerokosc) return tekst;
    std::string wynik;
    for (std::string_view znak : Znaki(tekst)) {
        std::string dluzszy = wynik;
        dluzszy += znak;
        // If even the first character with the ellipsis is too wide, the result is the ellipsis
        // alone.
        if (Miara(c, dluzszy + "…") > szerokosc) break;
        wynik = std::move(dluzszy);
    }
    return wynik + "…";
}

void Pisz(Canvas& c, int x, int y, const std::string& tekst, int szerokosc, TKolor tlo) {
    Czarno(c, tlo);
    c.Tekst(x, y, Skrocony(c, tekst, szerokosc));
}

void PiszDoPrawej(Canvas& c, int x_prawy, int y, const std::string& tekst, int szerokosc,
                  TKolor tlo) {
    Czarno(c, tlo);
    const std::string t = Skrocony(c, tekst, szerokosc);
    c.Tekst(x_prawy - Miara(c, t), y, t);
}

std::vector<std::string> Zawin(std::string_view tekst, int szerokosc,
                               const std::function<int(std::string_view)>& miara) {
    std::vector<std::string> linie;
    std::string linia;
    size_t i = 0;
    while (i < tekst.size()) {
        // A message's own line breaks part words as a space does.
        const size_t koniec = std::min(tekst.find_first_of(" \r\n\t", i), tekst.size());
        const std::string_view slowo = tekst.substr(i, koniec - i);
        i = koniec + 1;
        if (slowo.empty()) continue;
        const std::string dluzsza =
            linia.empty() ? std::string(slowo) : linia + " " + std::string(slowo);
        // The first word of a line is always taken, so a word wider than szerokosc stands alone
        // and the loop still moves on.
        if (linia.empty() || miara(dluzsza) <= szerokosc) {
            linia = dluzsza;
        } else {
            linie.push_back(std::move(linia));
            linia = std::string(slowo);
        }
    }
    // Empty or all-space text still gives one empty line, so callers always get at least one line.
    if (!linia.empty() || linie.empty()) linie.push_back(std::move(linia));
    return linie;
}

int LiniiAkapitu(std::string_view tekst, int szerokosc) {
    const auto szacunek = [](std::string_view t) {
        // Counts characters rather than bytes, so a two-byte Polish letter costs one estimated
        // width.
        return static_cast<int>(Znaki(t).size()) * uklad::szacowany_znak;
    };
    return static_cast<int>(Zawin(tekst, szerokosc, szacunek).size());
}

int PiszAkapit(Canvas& c, int x, int y, std::string_view tekst, int linii, int szerokosc) {
    std::vector<std::string> linie =
        Zawin(tekst, szerokosc, [&c](std::string_view t) { return Miara(c, t); });
    // A linii of zero or less means no cap.
    if (static_cast<int>(linie.size()) > linii && linii > 0) {
        // What does not fit the lines given goes, marked, rather than over the next block.
        linie.resize(static_cast<size_t>(linii));
        linie.back() += " …";
    }
    for (size_t k = 0; k < linie.size(); ++k)
        Pisz(c, x, y + static_cast<int>(k) * uklad::linia, linie[k], szerokosc);
    // The height follows the lines actually written, e.g. 3 lines give 3 × 45 = 135 units.
    return static_cast<int>(linie.size()) * uklad::linia;
}

std::string Liczba(float wartosc) {
    char bufor[64];
    // to_chars with no format gives the shortest form that reads back to the same float; 64 bytes
    // is more than any float needs.
    const auto w = std::to_chars(bufor, bufor + sizeof bufor, wartosc);
    std::string s(bufor, w.ptr);
    for (char& z : s) {
        if (z == '.') z = ',';
        if (z == 'e') z = 'E';
    }
    // to_chars writes infinities and NaN in lower case; here they are upper-cased like the
    // exponent.
    if (s == "inf") return "INF";
    if (s == "-inf") return "-INF";
    if (s == "nan" || s == "-nan") return "NAN";
    return s;
}

std::string Dwa(double wartosc) {
    return FormatujStale(wartosc, -1, 2);
}
