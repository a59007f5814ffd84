#pragma once
// The calculation report as a PDF file.

#include <string>

#include "raport/raport.h"

// The report as the bytes of a PDF file (A4 portrait, vectors and texts),
// made in memory. Needs a Qt application for its fonts. Throws TBlad as
// RysujRaport does.
std::string RaportPdf(const TDaneRaportu& dane);
