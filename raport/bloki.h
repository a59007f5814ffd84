#pragma once
// The report's content as blocks of the page plan, each with its drawing:
// one builder per part of the report.

#include <functional>
#include <vector>

#include "cuts/przypadki_rysunku.h"
#include "raport/plan.h"
#include "raport/raport.h"

struct TBlokRaportu {
    TBlokPlanu plan;
    // Draws the block's fragment: its top at f.y, on the page canvas; the
    // pictures through `strony`.
    std::function<void(TStrony& strony, Canvas& strona, const TFragment& f)> rysuj;
};
using TBloki = std::vector<TBlokRaportu>;

void DodajTytul(const TDaneRaportu& d, TBloki& bloki);
void DodajPrzekroj(const TDaneRaportu& d, TBloki& bloki);
void DodajMaterialy(const TDaneRaportu& d, TBloki& bloki);
void DodajNosnosc(const TDaneRaportu& d, TBloki& bloki);
void DodajPrzypadki(const TDaneRaportu& d, TBloki& bloki);

// A block of paragraphs, each wrapped on its own; the first in bold when
// `naglowek`.
TBlokRaportu BlokAkapitow(std::vector<std::string> akapity, bool naglowek,
                          bool od_nowej_strony = false);

// The gross concrete area of the shape [m²], the bars not deducted.
double PoleBetonu(const TModelRaportu& m);

// A case's name for the report: its name and row, or the row alone.
std::string NazwaPrzypadku(const TTabelaPrzypadkow& t, size_t i, TJezyk jezyk);

// The computed load cases as the drawings mark them.
std::vector<TZnacznikPrzypadku> ZnacznikiPrzypadkow(const TTabelaPrzypadkow* t);
