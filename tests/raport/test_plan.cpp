/*
 * Tests the report page planner. It checks how many table rows fit under a header, and how
 * RozlozStrony lays fixed blocks and tables that break between rows onto pages between a body top
 * and bottom. It also checks the page number text and which cases get pages of their own. Opis
 * flattens a plan into one string per fragment so that whole layouts compare at once, while Staly
 * and Tabela build the two kinds of block.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "raport/plan.h"

namespace {

// The rows that fit are the room left after the header divided by the row height. For example,
// (1000 − 100) / 50 gives 18, and 150 leaves room for exactly 1 row while 149 leaves none. A
// negative room, or a header that fills it, gives 0.
TEST(PlanRaportu, WierszeNaStronie) {
    struct {
        int miejsce, naglowek, wiersz;
        size_t wynik;
    } const przypadki[] = {
        {1000, 100, 50, 18}, {150, 100, 50, 1}, {149, 100, 50, 0},
        {100, 100, 50, 0},   {99, 100, 50, 0},  {1000, 0, 40, 25},
        {-10, 0, 40, 0},     {1000, 100, 0, 0},  // a row of no height is no row
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(WierszeNaStronie(p.miejsce, p.naglowek, p.wiersz), p.wynik)
            << p.miejsce << " " << p.naglowek << " " << p.wiersz;
}

// "strona:blok@y[od-do]+" per fragment, '+' when the closing lines follow.
std::vector<std::string> Opis(const std::vector<TStronaPlanu>& plan) {
    std::vector<std::string> w;
    // Pages are numbered from 1 in the description, while block indices stay from 0.
    for (size_t s = 0; s < plan.size(); ++s)
        for (const TFragment& f : plan[s].fragmenty)
            w.push_back(std::to_string(s + 1) + ":" + std::to_string(f.blok) + "@" +
                        std::to_string(f.y) + "[" + std::to_string(f.od) + "-" +
                        std::to_string(f.do_) + "]" + (f.zamkniecie ? "+" : ""));
    return w;
}

TBlokPlanu Staly(int wysokosc, bool od_nowej = false) {
    // A fixed block carries its height in the first field and no table figures.
    return {wysokosc, false, 0, 0, 0, od_nowej};
}
TBlokPlanu Tabela(size_t wiersze, int naglowek, int wiersz, int zamkniecie, bool od_nowej = false) {
    // For a table, the first field, which the tests read as the block's height, holds the height
    // of the closing lines; the table's real height comes from its header and rows.
    return {zamkniecie, true, naglowek, wiersz, wiersze, od_nowej};
}

// Pages of body 100 … 1100.
TEST(PlanRaportu, RozkladBlokow) {
    // Each case compares the full described plan for a body from 100 to 1100, 1000 units tall.
    struct {
        const char* nazwa;
        std::vector<TBlokPlanu> bloki;
        std::vector<std::string> opis;
    } const przypadki[] = {
        {"two blocks on one page", {Staly(400), Staly(600)}, {"1:0@100[0-0]+", "1:1@500[0-0]+"}},
        {"a block that does not fit goes to the next page",
         {Staly(400), Staly(601)},
         {"1:0@100[0-0]+", "2:1@100[0-0]+"}},
        {"a new page asked for on an empty page adds none",
         {Staly(100, true), Staly(100, true)},
         {"1:0@100[0-0]+", "2:1@100[0-0]+"}},
        {"a block taller than a page still gets one",
         {Staly(1500), Staly(10)},
         {"1:0@100[0-0]+", "2:1@100[0-0]+"}},
        {"a table breaks between rows, the header on both pages",
         {Tabela(30, 50, 40, 60)},
         {"1:0@100[0-23]", "2:0@100[23-30]+"}},
        {"a table starts under the block before it",
         {Staly(200), Tabela(5, 50, 40, 60)},
         {"1:0@100[0-0]+", "1:1@300[0-5]+"}},
        {"the last row waits for the closing lines",
         {Tabela(19, 50, 50, 100)},
         {"1:0@100[0-18]", "2:0@100[18-19]+"}},
        {"a table without rows is its header and closing lines",
         {Staly(900), Tabela(0, 50, 40, 60)},
         {"1:0@100[0-0]+", "2:1@100[0-0]+"}},
        {"a table whose header no longer fits starts on the next page",
         {Staly(960), Tabela(3, 50, 40, 10)},
         {"1:0@100[0-0]+", "2:1@100[0-3]+"}},
        {"rows taller than a page go one a page",
         {Tabela(3, 50, 2000, 0)},
         {"1:0@100[0-1]", "2:0@100[1-2]", "3:0@100[2-3]+"}},
    };
    // In "the last row waits" a header of 50 and 19 rows of 50 fill exactly 1000, leaving no room
    // for the 100 of closing lines, so only 18 rows stay on page 1. In the first table case (1000
    // − 50) / 40 lets 23 rows fit on page 1.
    for (const auto& p : przypadki)
        EXPECT_EQ(Opis(RozlozStrony(p.bloki, 100, 1100)), p.opis) << p.nazwa;
}

TEST(PlanRaportu, BezBlokowJednaPustaStrona) {
    // Even with no blocks, the plan has one page, so the report always has somewhere to draw its
    // number.
    EXPECT_EQ(RozlozStrony({}, 100, 1100).size(), 1u);
}

// Whatever the number of rows: each row once, in order, every fragment within
// the body, and the closing lines once after the last row.
TEST(PlanRaportu, KazdyWierszRazWGranicachStrony) {
    // Every row count from 0 to 200 is tried, so page breaks fall at every possible point within
    // the table.
    for (size_t n = 0; n <= 200; ++n) {
        const std::vector<TBlokPlanu> bloki = {Staly(700), Tabela(n, 60, 45, 90), Staly(300)};
        const auto plan = RozlozStrony(bloki, 150, 2820);
        size_t nastepny = 0, zamkniecia = 0;
        for (const TStronaPlanu& s : plan) {
            ASSERT_FALSE(s.fragmenty.empty()) << n;
            for (const TFragment& f : s.fragmenty) {
                // Only block 1 is the table. The other blocks are checked against their stored
                // height.
                int wysokosc = bloki[f.blok].wysokosc;
                if (f.blok == 1) {
                    EXPECT_EQ(f.od, nastepny) << n;
                    nastepny = f.do_;
                    // A table fragment's height is its header, plus 45 for each row it holds, plus
                    // the 90 of closing lines when it carries them.
                    wysokosc = 60 + 45 * static_cast<int>(f.do_ - f.od) + (f.zamkniecie ? 90 : 0);
                    zamkniecia += f.zamkniecie;
                }
                EXPECT_GE(f.y, 150) << n;
                EXPECT_LE(f.y + wysokosc, 2820) << n;
            }
        }
        // After the last page, the rows laid out must reach n exactly, with none dropped at the
        // end.
        EXPECT_EQ(nastepny, n);
        EXPECT_EQ(zamkniecia, 1u) << n;
    }
}

TEST(PlanRaportu, NumerStrony) {
    EXPECT_EQ(NumerStrony(1, 1), "1/1");
    EXPECT_EQ(NumerStrony(3, 12), "3/12");
}

TEST(PlanRaportu, PrzypadkiZeStrona) {
    using E = std::optional<double>;
    const std::vector<E> pietnascie(15, E{1.5});
    struct {
        const char* nazwa;
        std::vector<E> eta;
        int32_t decydujacy;
        TWyborPrzypadkow wynik;
    } const przypadki[] = {
        {"no cases", {}, -1, {{}, 0}},
        {"only the governing one", {E{0.2}, E{0.9}, E{0.5}}, 1, {{1}, 0}},
        {"governing first, then the others over 1 in order",
         {E{1.2}, E{0.3}, E{2.5}, E{1.0}, E{1.01}},
         2,
         {{2, 0, 4}, 0}},
        {"a governing case outside without eta", {E{1.2}, E{}, E{2.5}}, 1, {{1, 0, 2}, 0}},
        {"at most ten, the rest counted", pietnascie, 7, {{7, 0, 1, 2, 3, 4, 5, 6, 8, 9}, 5}},
        {"no computed case", {E{}, E{}}, -1, {{}, 0}},
    };
    for (const auto& p : przypadki)
        EXPECT_EQ(PrzypadkiZeStrona(p.eta, p.decydujacy), p.wynik) << p.nazwa;
}

}  // namespace
