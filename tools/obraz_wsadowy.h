#pragma once
// The batch tool's picture and report: a cut's drawing and the calculation
// report painted with Qt, off any display.

#include <string>

#include "common/plik.h"
#include "raport/raport.h"
#include "tools/ciecia_wsadowe.h"

// Paints `rysunek` on a white picture of its size and saves it in the format
// the name asks for, as one of the files of `razem`. Throws TBlad for a name
// of another kind.
void ZapiszRysunek(const TRysunekWsadowy& rysunek, const std::string& nazwa_pliku,
                   TZapisRazem& razem);

// Paints the report into a PDF and adds it to `razem` under `nazwa_pliku`.
// Throws TBlad as RysujRaport does, TBladPliku as TZapisRazem::Dodaj.
void ZapiszRaport(const TDaneRaportu& dane, const std::string& nazwa_pliku, TZapisRazem& razem);
