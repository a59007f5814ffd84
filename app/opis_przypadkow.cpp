/*
 * Builds the governing-case sentence. The case is named by its name and its row, or by the row
 * alone when it has no name, and is followed by the table's eta and verdict texts for that row.
 */
#include "app/opis_przypadkow.h"

#include "common/cytat.h"
#include "lang/teksty.h"

std::string OpisDecydujacego(const TTabelaPrzypadkow& tabela, size_t wiersz, TJezyk jezyk) {
    const TWierszPrzypadku& w = tabela.Wiersz(wiersz);
    // Rows are shown counted from 1, e.g. index 2 gives "3".
    const std::string nr = std::to_string(wiersz + 1);
    const TKomunikat kto = w.nazwa.empty()
                               ? Komunikat(przypadek_wiersz, {nr})
                               : Komunikat(przypadek_nazwa_wiersz, {Widoczny(w.nazwa), nr});
    return Komunikat(decydujacy_przypadek, {kto, tabela.Eta(wiersz), tabela.Werdykt(wiersz)})
        .Tekst(jezyk);
}
