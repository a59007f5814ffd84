#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/wspolne/kanwa_zapisujaca.h"
#include "view3d/obcinanie.h"
#include "view3d/rzutowanie.h"

namespace {

using TZapis = std::vector<std::string>;

std::string Opis(const TPunkt& p) {
    return std::to_string(p.Mx) + " " + std::to_string(p.My) + " " + std::to_string(p.N);
}

void OczekujPunkt(const TPunkt& jest, const TPunkt& ma_byc, const std::string& przypadek) {
    EXPECT_EQ(jest.Mx, ma_byc.Mx) << przypadek;
    EXPECT_EQ(jest.My, ma_byc.My) << przypadek;
    EXPECT_EQ(jest.N, ma_byc.N) << przypadek;
}

TEST(WidokObcinanie, PrzeciecieZPlaszczyzna) {
    const struct {
        const char* przypadek;
        TPunkt P, Q;
        TWektor3 n;
        TPunkt C;
    } przypadki[] = {
        {"halfway", {0, 100, 0}, {200, 100, 0}, {1, -1, 0}, {100, 100, 0}},
        {"behind P", {0, 100, 0}, {200, 100, 0}, {1, 1, 0}, {-100, 100, 0}},
        {"beyond Q", {0, 100, 0}, {50, 100, 0}, {1, -1, 0}, {100, 100, 0}},
        {"along N", {30, 40, -500}, {30, 40, 1500}, {0, 0, 1}, {30, 40, 0}},
        // n·(P − Q) = −0,000004: nearly parallel, the crossing is P itself
        {"nearly parallel",
         {-1000, 0, -0.000002f},
         {1000, 0, 0.000002f},
         {0, 0, 1},
         {-1000, 0, -0.000002f}},
        // n·(P − Q) = −0,00002: a crossing like any other
        {"just not parallel", {-1000, 0, -0.00001f}, {1000, 0, 0.00001f}, {0, 0, 1}, {0, 0, 0}},
        {"in the plane", {0, 100, 0}, {0, 200, 50}, {1, 0, 0}, {0, 100, 0}},
        // t = 1/3 kept as a float (0,33333334) leaves −1 + 3·t = 2^−25
        {"t as a float", {-1, 0, 0}, {2, 0, 0}, {1, 0, 0}, {2.9802322387695312e-08f, 0, 0}},
    };
    for (const auto& p : przypadki) {
        OczekujPunkt(PrzeciecieZPlaszczyzna(p.P, p.Q, p.n), p.C, p.przypadek);
    }
}

TEST(WidokObcinanie, BlizszePrzeciecie) {
    const struct {
        const char* przypadek;
        TPunkt A, C1, C2;
        bool pierwsze;
    } przypadki[] = {
        {"C1 nearer", {0, 100, 0}, {100, 100, 0}, {250, 100, 0}, true},
        {"C2 nearer", {200, 100, 0}, {100, 100, 0}, {250, 100, 0}, false},
        {"a tie takes C2", {0, 100, 0}, {100, 100, 0}, {-100, 100, 0}, false},
        // N counts in the distance: C1 lies straight above A but 5 away
        {"in space", {0, 0, 0}, {0, 0, 5}, {4, 0, 0}, false},
        {"in space, C1", {0, 0, 0}, {0, 3, 0}, {0, 0, -4}, true},
    };
    for (const auto& p : przypadki) {
        const TPunkt& C = BlizszePrzeciecie(p.A, p.C1, p.C2);
        EXPECT_EQ(&C, p.pierwsze ? &p.C1 : &p.C2) << p.przypadek << ": " << Opis(C);
    }
}

// Seen from above at 0,1 pixel per kNm, origin (200, 300): the segment from
// P (0, 100) to Q (200, 100) runs from pixel (200, 290) to (220, 290). The plane
// Mx = My crosses it at (100, 100), pixel (210, 290): nearer to P. The plane
// 2·Mx = 5·My crosses it at (250, 100), pixel (225, 290): nearer to Q.
TEST(WidokObcinanie, CzteryPrzypadki) {
    TWidok w;
    w.alfa = 0;
    w.beta = 0;
    w.zi = w.zj = 2;
    const TRzutowanie rzut(w, 400, 400);
    const TPunkt P{0, 100, 0}, Q{200, 100, 0};
    const struct {
        const char* przypadek;
        TPlaszczyznyCiecia pl;
        bool vP, vQ;
        TZapis zapis;
    } przypadki[] = {
        {"both kept", {{1, -1, 0}, {2, -5, 0}}, true, true, {"linia 220 290"}},
        {"leaves", {{1, -1, 0}, {2, -5, 0}}, true, false, {"linia 210 290"}},
        {"enters", {{1, -1, 0}, {2, -5, 0}}, false, true, {"przesun 225 290", "linia 220 290"}},
        {"both cut away", {{1, -1, 0}, {2, -5, 0}}, false, false, {"przesun 220 290"}},
        // The same planes in the other order: the nearer one still wins.
        {"leaves, planes swapped", {{2, -5, 0}, {1, -1, 0}}, true, false, {"linia 210 290"}},
        {"enters, planes swapped",
         {{2, -5, 0}, {1, -1, 0}},
         false,
         true,
         {"przesun 225 290", "linia 220 290"}},
        // Mx = −My crosses at (−100, 100), as far from P as (100, 100): C2.
        {"tie", {{1, -1, 0}, {1, 1, 0}}, true, false, {"linia 190 290"}},
        {"tie, planes swapped", {{1, 1, 0}, {1, -1, 0}}, true, false, {"linia 210 290"}},
        // The segment runs along My = 100, parallel to the plane My = 0: that
        // crossing is P, nearest to P and 200 from Q.
        {"parallel, leaves", {{0, 1, 0}, {2, -5, 0}}, true, false, {"linia 200 290"}},
        {"parallel, enters",
         {{0, 1, 0}, {2, -5, 0}},
         false,
         true,
         {"przesun 225 290", "linia 220 290"}},
    };
    for (const auto& p : przypadki) {
        TKanwaZapisujaca c(400, 400);
        KrokObcinania(c, rzut, p.pl, P, p.vP, Q, p.vQ);
        EXPECT_EQ(c.Zapis(), p.zapis) << p.przypadek;
    }
}

}  // namespace
