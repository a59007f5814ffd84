#pragma once
// Writing on a report page: the page's margins and line height, texts cut to
// the room they have, paragraphs wrapped at word boundaries, and numbers in
// the program's form with the decimal comma.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/kanwa.h"
#include "raport/strony.h"

namespace uklad {
constexpr int lewy = 200, prawy = szerokosc_strony - 150;
constexpr int szerokosc = prawy - lewy;
constexpr int gora = 150, dol = wysokosc_strony - 220;
constexpr int stopka = wysokosc_strony - 150;  // the page number's line
constexpr int linia = 45;                      // one 9 pt line with its leading
constexpr int odstep = 30;                     // between blocks
// A character's width the plan reckons with before any page measures one:
// more than an average character of the body font, so wrapped paragraphs
// take no more lines on the page than the plan gave them.
constexpr int szacowany_znak = 20;
}  // namespace uklad

// The text as it fits `szerokosc`: whole, or cut at a character with "…".
std::string Skrocony(const Canvas& c, const std::string& tekst, int szerokosc);

// Black text at (x, y) on `tlo`, cut to `szerokosc`.
void Pisz(Canvas& c, int x, int y, const std::string& tekst, int szerokosc = uklad::szerokosc,
          TKolor tlo = kolory::bialy);
// The same, ending at x_prawy.
void PiszDoPrawej(Canvas& c, int x_prawy, int y, const std::string& tekst, int szerokosc,
                  TKolor tlo = kolory::bialy);

// The lines of a paragraph broken between words so that each is at most
// `szerokosc` wide by `miara`; a word wider than that is a line of its own.
std::vector<std::string> Zawin(std::string_view tekst, int szerokosc,
                               const std::function<int(std::string_view)>& miara);
// The lines the plan gives a paragraph: wrapped at uklad::szacowany_znak.
int LiniiAkapitu(std::string_view tekst, int szerokosc = uklad::szerokosc);
// Writes the paragraph wrapped by the canvas's own measure, at most `linii`
// lines (the last cut if more were needed); gives the lines' height.
int PiszAkapit(Canvas& c, int x, int y, std::string_view tekst, int linii,
               int szerokosc = uklad::szerokosc);

// A float as the shortest decimal that reads back to it, with the comma
// ("0,4", "35,714287", "1E-05").
std::string Liczba(float wartosc);
// Two decimals with the comma, as the tables show forces and moments.
std::string Dwa(double wartosc);
