#pragma once
// The M-N result file: every point of the computed surface as text, one line
// per meridian, for other programs to read.

#include <string>

#include "engine/ramka.h"

// The whole file: an empty line, the header line, then for each meridian in
// order one line of its points, each "[Mx; My; N] " with the numbers in the
// "%10.2f" field, and an empty line; every line ends with CR LF.
// `ramki` must hold all liczba_ramek meridians, each with all its points;
// anything else is a fault of the caller and throws TBladWewnetrzny.
std::string TekstPlikuMN(const TTabRamka& ramki);

// Writes the M-N result file through ZapiszPlikBezpiecznie: a regular file is
// replaced only once the new one is complete, a device or FIFO is written
// into. Throws TBladPliku naming the file when it cannot be written,
// TBladWewnetrzny as TekstPlikuMN (and then touches no file).
void ZapiszMN(const std::string& nazwa, const TTabRamka& ramki);
