#pragma once
// The data window's picture of the section being entered: the concrete
// outline scaled to fit the picture, the axes through its middle, the names
// of the flange dimensions, every bar as a lime disc of its true size and the
// shape's tag in the corner. Each drawing redraws the whole picture from the
// record's texts, which are read strictly with the decimal comma.
//
// A text that is not a number throws TBladKonwersji naming the field (and
// the bar); a zero width or height throws TBlad. Either comes after the
// picture was cleared, and what was drawn before it stays.

#include <string>

#include "common/kanwa.h"
#include "input/dane_przekroju.h"

void RysujProstokat(const TDanePrzekroju& dane, Canvas& kanwa, TJezyk jezyk);
void RysujTeownik(const TDanePrzekroju& dane, Canvas& kanwa, TJezyk jezyk);
void RysujDwuteownik(const TDanePrzekroju& dane, Canvas& kanwa, TJezyk jezyk);

// The drawing of the record's kind; nothing for a kind without one.
void RysujPrzekroj(const TDanePrzekroju& dane, Canvas& kanwa, TJezyk jezyk);

// The height of the concrete section's centroid above mid-height [m] for the
// record's kind (0 for the rectangle), from its texts read leniently: a text
// that is not a number stands for the window's initial value of its field.
float WysokoscSrodkaCiezkosci(const TDanePrzekroju& dane);

// The window's line of it: "y_sc = 0,0357 m".
std::string OpisSrodkaCiezkosci(float y_sc, TJezyk jezyk);
