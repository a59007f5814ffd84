#pragma once
// One mapping between the data file's record and the field texts the data
// window hands over, so that the window, its files and the headless tool
// agree on which text is which.

#include <optional>
#include <string>
#include <string_view>

#include "engine/przekazanie.h"
#include "input/dane_przekroju.h"

// The record as the data window's initial fields show it: the rectangle
// 0,4 × 0,6, fck 50, no bars.
TDanePrzekroju DanePoczatkowe();

// The fields after loading `d`: its kind, texts, count and all 50 bar rows
// (rows beyond the count keep what the record holds); the mesh and the axis
// anchor, which the files do not store, stay as `okno` has them.
TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TPolaPrzekroju& okno);

// The record a save writes from the fields: the count is the bar-count
// field's number, limited to 0 … 50.
TDanePrzekroju DaneZPol(const TPolaPrzekroju& p);

// A real number typed with a decimal point ("0.8", "-0.25", "3.14e2"), which
// the program does not read as a number, in the comma form it does read
// ("0,8"); nothing for any other text, a number or not.
std::optional<std::string> ZPrzecinkiemDziesietnym(std::string_view tekst);
