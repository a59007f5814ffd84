#pragma once
// What the load-case window says above its table: the governing case by its
// name (or its row), with MEd/MRd and the verdict.

#include <string>

#include "cuts/tabela_przypadkow.h"
#include "lang/komunikat.h"

// "Decydujący: S2 (wiersz 3), MEd/MRd = 0,93 – wewnątrz"; row `wiersz` must
// hold a computed case.
std::string OpisDecydujacego(const TTabelaPrzypadkow& tabela, size_t wiersz, TJezyk jezyk);
