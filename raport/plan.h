#pragma once
// The report's pages planned before any is drawn: which blocks, and which rows
// of a table, go on which page, so that every page can carry "k/n" with the
// final n. Heights are in report units (0,1 mm); nothing here draws.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// One block of the report's flow: a piece that does not break (`tabela`
// false, its height `wysokosc`), or a table that breaks between rows, its
// header repeated on every page it takes and its closing lines (`wysokosc`)
// after its last row.
struct TBlokPlanu {
    int wysokosc = 0;
    bool tabela = false;
    int naglowek = 0;
    int wiersz = 0;
    size_t wiersze = 0;
    bool od_nowej_strony = false;
};

// The part of a block on one page, its top at `y`: for a table the rows
// [od, do_) under the header, and whether the closing lines follow them.
struct TFragment {
    size_t blok = 0;
    int y = 0;
    size_t od = 0, do_ = 0;
    bool zamkniecie = true;
    bool operator==(const TFragment&) const = default;
};

struct TStronaPlanu {
    std::vector<TFragment> fragmenty;
};

// How many rows of `wiersz` fit under a header of `naglowek` in `miejsce`.
size_t WierszeNaStronie(int miejsce, int naglowek, int wiersz);

// The blocks laid out in order on pages whose body runs from `gora` to `dol`.
// A block too tall for an empty page is put on one of its own all the same,
// and so is one row of a table: the flow always moves on.
std::vector<TStronaPlanu> RozlozStrony(std::span<const TBlokPlanu> bloki, int gora, int dol);

// The page number at the foot: "k/n".
std::string NumerStrony(size_t k, size_t n);

// The load cases that get a page of their own: the governing one first, then
// in table order every other with η > 1, at most `najwiecej` in all;
// `pominiete` counts the η > 1 cases left out.
struct TWyborPrzypadkow {
    std::vector<size_t> przypadki;
    size_t pominiete = 0;
    bool operator==(const TWyborPrzypadkow&) const = default;
};
constexpr size_t najwiecej_stron_przypadkow = 10;
TWyborPrzypadkow PrzypadkiZeStrona(std::span<const std::optional<double>> eta, int32_t decydujacy,
                                   size_t najwiecej = najwiecej_stron_przypadkow);
