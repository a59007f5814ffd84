#pragma once
// The batch tool's picture: a cut's drawing painted with Qt, off any display.

#include <string>

#include "common/plik.h"
#include "tools/ciecia_wsadowe.h"

// Paints `rysunek` on a white picture of its size and saves it in the format
// the name asks for, as one of the files of `razem`. Throws TBlad for a name
// of another kind.
void ZapiszRysunek(const TRysunekWsadowy& rysunek, const std::string& nazwa_pliku,
                   TZapisRazem& razem);
