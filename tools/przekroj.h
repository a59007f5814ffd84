#pragma once
// The section the tool computes: a data file's record turned into the field
// texts the hand-over takes, as the data window would hand them over.

#include "engine/przekazanie.h"
#include "input/pliki_danych.h"
#include "tools/argumenty.h"

// The data window's record as the initial section shows it: the rectangle
// 0,4 × 0,6, fck 50, no bars.
TDanePrzekroju DanePoczatkowe();

// The record's texts with the mesh and the centroid choice of the command line.
TPolaPrzekroju PolaZDanych(const TDanePrzekroju& d, const TArgumenty& a);
