#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/engine/powierzchnia.h"
#include "tests/view3d/siatka.h"
#include "tests/wspolne/kanwa_zapisujaca.h"
#include "view3d/rysunek3d.h"

namespace {

using TZapis = std::vector<std::string>;

// The records from the first one equal to `od` up to, not including, the next
// pen (or to the end).
TZapis PodPiorem(const TZapis& z, const std::string& od) {
    auto a = std::find(z.begin(), z.end(), od);
    if (a == z.end()) return {};
    ++a;
    auto b =
        std::find_if(a, z.end(), [](const std::string& s) { return s.rfind("pioro ", 0) == 0; });
    return TZapis(a, b);
}

size_t Ile(const TZapis& z, const std::string& rodzaj) {
    return static_cast<size_t>(std::count_if(
        z.begin(), z.end(), [&](const std::string& s) { return s.rfind(rodzaj + " ", 0) == 0; }));
}

TZapis Doklej(TZapis a, const TZapis& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// A white picture and the axes seen from above, origin (200, 300): Mx to the
// right 100 pixels (zi = 2), My up 50 (zj = 1), N collapsed.
// clang-format off
const TZapis poczatek_z_gory = {
    "pedzel 255 255 255", "prostokat 0 0 400 400",
    "pioro 0 0 0 2",      "czcionka zwykla",
    "przesun 200 300",    "linia 300 300", "tekst 300 300 Mx [kNm]",
    "przesun 200 300",    "linia 200 250", "tekst 200 250 My [kNm]",
    "przesun 200 300",    "linia 200 300", "tekst 200 300 N [kN]",
    "pioro 0 0 255 1",
};
// clang-format on

TEST(RysujPowierzchnie, PoludnikiIPierscienie) {
    const TTabRamka ramki = Siatka();
    TKanwaZapisujaca c(400, 400);
    RysujPowierzchnie(c, ramki, WidokZGory());

    // Every fifth meridian, point 0 … 500; then the rings of points 5, 8, … 200
    // through meridians 0 … 359 and back to 0.
    TZapis oczekiwane = poczatek_z_gory;
    for (int i = 0; i < 360; i += 5) {
        oczekiwane.push_back(Przesun(200, 300 - i));
        for (int j = 1; j <= 500; ++j) oczekiwane.push_back(Linia(200 + 2 * j, 300 - i));
    }
    oczekiwane.push_back("pioro 255 0 0 1");
    for (int p = 5; p <= 200; p += 3) {
        oczekiwane.push_back(Przesun(200 + 2 * p, 300));
        for (int k = 1; k < 360; ++k) oczekiwane.push_back(Linia(200 + 2 * p, 300 - k));
        oczekiwane.push_back(Linia(200 + 2 * p, 300));
    }
    EXPECT_EQ(c.Zapis(), oczekiwane);

    const TZapis poludniki = PodPiorem(c.Zapis(), "pioro 0 0 255 1");
    EXPECT_EQ(Ile(poludniki, "przesun"), 72u);
    EXPECT_EQ(Ile(poludniki, "linia"), 72u * 500);
    const TZapis pierscienie = PodPiorem(c.Zapis(), "pioro 255 0 0 1");
    EXPECT_EQ(Ile(pierscienie, "przesun"), 66u);
    EXPECT_EQ(Ile(pierscienie, "linia"), 66u * 360);
    EXPECT_EQ(pierscienie.back(), Linia(600, 300));  // ring of point 200 closed
}

TEST(RysujPowierzchnie, PowierzchniaObliczona) {
    const TTabRamka& ramki = PowierzchniaCzterechPretow();
    TKanwaZapisujaca c(303, 558);
    RysujPowierzchnie(c, ramki, TWidok{});
    const TZapis& z = c.Zapis();
    EXPECT_EQ(z[0], "pedzel 255 255 255");
    EXPECT_EQ(z[1], "prostokat 0 0 303 558");
    const TZapis poludniki = PodPiorem(z, "pioro 0 0 255 1");
    EXPECT_EQ(Ile(poludniki, "przesun"), 72u);
    EXPECT_EQ(Ile(poludniki, "linia"), 72u * 500);
    const TZapis pierscienie = PodPiorem(z, "pioro 255 0 0 1");
    EXPECT_EQ(Ile(pierscienie, "przesun"), 66u);
    EXPECT_EQ(Ile(pierscienie, "linia"), 66u * 360);
    // Each ring closes where it began.
    for (size_t k = 0; k < pierscienie.size(); k += 361) {
        EXPECT_EQ(pierscienie[k].substr(8), pierscienie[k + 360].substr(6)) << k / 361;
    }
}

// ---- horizontal cut

// The grid, meridian 5 lifted by 1000 kN, cut at 1005 kN: meridian 5 cuts its
// first segment at (10, 100), pixel (201, 295); every other meridian i cuts
// between points 100 and 101 at (2010, 20·i), pixel (401, 300 − i).
struct TCieciePoziomeSiatki {
    TTabRamka ramki = Siatka([](int32_t i) { return i == 5 ? 1000.0f : 0.0f; });
    TCieciePoziome ciecie{1005, 0, 0};

    TCieciePoziomeSiatki() {
        for (int32_t i = 0; i < liczba_ramek; ++i) {
            TRamka& r = *ramki[i];
            r.indeks = i == 5 ? 0 : 100;
            r.Mx_N = i == 5 ? 10.0f : 2010.0f;
            r.My_N = 20.0f * i;
        }
    }
};

TEST(RysujCieciePoziome3D, PoludnikiKonczaSieNaCieciu) {
    const TCieciePoziomeSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePoziome3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis& z = c.Zapis();
    ASSERT_GE(z.size(), poczatek_z_gory.size());
    EXPECT_EQ(TZapis(z.begin(), z.begin() + poczatek_z_gory.size()), poczatek_z_gory);

    TZapis oczekiwane;
    for (int i = 0; i < 360; i += 5) {
        oczekiwane.push_back(Przesun(200, 300 - i));
        if (i == 5) {
            oczekiwane.push_back(Linia(201, 295));  // indeks 0: one segment
            continue;
        }
        for (int j = 1; j <= 100; ++j) oczekiwane.push_back(Linia(200 + 2 * j, 300 - i));
        oczekiwane.push_back(Linia(401, 300 - i));
    }
    EXPECT_EQ(PodPiorem(z, "pioro 0 0 255 1"), oczekiwane);
}

TEST(RysujCieciePoziome3D, PierscienieNadCieciemBiegnaPoNim) {
    const TCieciePoziomeSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePoziome3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis pierscienie = PodPiorem(c.Zapis(), "pioro 255 0 0 1");
    ASSERT_EQ(pierscienie.size(), 66u * 361);

    // Ring of point p: its own points while N = 10·p ≤ 1005, the cut points
    // above; meridian 5 lies wholly above the cut.
    const auto pierscien = [](int p) {
        const bool nad = 10 * p > 1005;
        const auto punkt = [&](int k) {
            if (k == 5) return Linia(201, 295);
            return nad ? Linia(401, 300 - k) : Linia(200 + 2 * p, 300 - k);
        };
        TZapis r = {nad ? Przesun(401, 300) : Przesun(200 + 2 * p, 300)};
        for (int k = 1; k < 360; ++k) r.push_back(punkt(k));
        r.push_back(punkt(0));
        return r;
    };
    const struct {
        int p;
        size_t od;
    } przypadki[] = {{5, 0}, {98, 31 * 361}, {101, 32 * 361}, {200, 65 * 361}};
    for (const auto& p : przypadki) {
        const TZapis jest(pierscienie.begin() + p.od, pierscienie.begin() + p.od + 361);
        EXPECT_EQ(jest, pierscien(p.p)) << p.p;
    }
}

// Only points strictly above the cut force move onto the cut point. Here all
// cut points lie at the origin, and meridian 20, lifted by 25 kN, has its
// point 98 exactly at the cut force.
TEST(RysujCieciePoziome3D, PunktNaSileCieciaZostaje) {
    TTabRamka ramki = Siatka([](int32_t i) { return i == 20 ? 25.0f : 0.0f; });
    for (auto& r : ramki) r->indeks = 0;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePoziome3D(c, ramki, TCieciePoziome{1005, 0, 0}, WidokZGory());
    const TZapis pierscienie = PodPiorem(c.Zapis(), "pioro 255 0 0 1");
    ASSERT_EQ(pierscienie.size(), 66u * 361);
    EXPECT_EQ(pierscienie[31 * 361 + 19], Linia(396, 281));  // point 98: 980 kN
    EXPECT_EQ(pierscienie[31 * 361 + 20], Linia(396, 280));  // 1005 kN
    EXPECT_EQ(pierscienie[32 * 361 + 19], Linia(200, 300));  // point 101: 1010 kN
    EXPECT_EQ(pierscienie[32 * 361 + 20], Linia(200, 300));  // 1035 kN
}

TEST(RysujCieciePoziome3D, PierscienCiecia) {
    const TCieciePoziomeSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePoziome3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis& z = c.Zapis();
    TZapis oczekiwane = {"pioro 0 128 0 3", Przesun(401, 300)};
    for (int i = 0; i < 360; i += 5)
        oczekiwane.push_back(i == 5 ? Linia(201, 295) : Linia(401, 300 - i));
    oczekiwane.push_back(Linia(401, 300));
    ASSERT_GE(z.size(), oczekiwane.size());
    EXPECT_EQ(TZapis(z.end() - oczekiwane.size(), z.end()), oczekiwane);
}

// Tilted, the cut ring stands at the cut force: meridian 0's cut point
// (2010, 0) at 1005 kN in the start-up view.
TEST(RysujCieciePoziome3D, PierscienCieciaNaWysokosciSily) {
    const TCieciePoziomeSiatki s;
    TKanwaZapisujaca c(600, 800);
    RysujCieciePoziome3D(c, s.ramki, s.ciecie, TWidok{});
    const TZapis pierscien = PodPiorem(c.Zapis(), "pioro 0 128 0 3");
    ASSERT_FALSE(pierscien.empty());
    EXPECT_EQ(pierscien.front(), "przesun 49 588");
}

// ---- vertical cut

// The grid with points 100 … 110 of meridian 10 and point 200 of meridian 0
// cut away; the planes Mx = 0 and Mx = My.
struct TCieciePionoweSiatki {
    TTabRamka ramki = Siatka();
    TCieciePionowe ciecie;

    TCieciePionoweSiatki() {
        ciecie.widocznosc.assign(static_cast<size_t>(liczba_ramek) * 501, 1);
        for (int j = 100; j <= 110; ++j) ciecie.widocznosc[10 * 501 + j] = 0;
        ciecie.widocznosc[0 * 501 + 200] = 0;
        ciecie.normalna1 = {1, 0, 0};
        ciecie.normalna2 = {1, -1, 0};
        ciecie.kat1 = 0;
        ciecie.kat2 = 180;
        ciecie.krzywa1 = {{0, -500}, {100, 0}, {50, 2000}, {0, 2500}};
        ciecie.krzywa2 = {{0, -500}, {80, 1000}, {0, 2500}};
    }
};

TZapis PoludnikWidoczny(int i, int od, int do_) {
    TZapis r;
    for (int j = od; j <= do_; ++j) r.push_back(Linia(200 + 2 * j, 300 - i));
    return r;
}

TEST(RysujCieciePionowe3D, PoludnikiObciete) {
    const TCieciePionoweSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePionowe3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis& z = c.Zapis();
    ASSERT_GE(z.size(), poczatek_z_gory.size());
    EXPECT_EQ(TZapis(z.begin(), z.begin() + poczatek_z_gory.size()), poczatek_z_gory);
    const TZapis poludniki = PodPiorem(z, "pioro 0 0 255 1");

    // Meridian 10, My = 200, meets Mx = 0 at point 0, (0, 200), pixel (200, 290),
    // and Mx = My at point 10, (200, 200), pixel (220, 290), which is nearer to
    // both of the visible ends 99 and 111.
    TZapis oczekiwane = {Przesun(200, 290)};
    oczekiwane = Doklej(oczekiwane, PoludnikWidoczny(10, 1, 99));
    oczekiwane.push_back(Linia(220, 290));
    for (int j = 101; j <= 110; ++j) oczekiwane.push_back(Przesun(200 + 2 * j, 290));
    oczekiwane.push_back(Przesun(220, 290));
    oczekiwane = Doklej(oczekiwane, PoludnikWidoczny(10, 111, 500));
    // After meridian 0, one move longer for its hidden point, and meridian 5.
    const size_t od = 502 + 501;
    ASSERT_GE(poludniki.size(), od + oczekiwane.size());
    EXPECT_EQ(TZapis(poludniki.begin() + od, poludniki.begin() + od + oczekiwane.size()),
              oczekiwane);

    // Meridian 5 is drawn whole.
    EXPECT_EQ(TZapis(poludniki.begin() + 502, poludniki.begin() + 502 + 501),
              Doklej({Przesun(200, 295)}, PoludnikWidoczny(5, 1, 500)));
    EXPECT_EQ(Ile(poludniki, "przesun"), 72u + 1 + 10 + 1);
    EXPECT_EQ(Ile(poludniki, "linia"), 72u * 500 - 10);
}

TEST(RysujCieciePionowe3D, PierscienieObciete) {
    const TCieciePionoweSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePionowe3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis pierscienie = PodPiorem(c.Zapis(), "pioro 255 0 0 1");
    ASSERT_EQ(pierscienie.size(), 66u * 361 + 4 + 1);

    // Ring of point 101 passes the hidden point of meridian 10. Its segments
    // run parallel to the plane Mx = 0, whose crossing is therefore the
    // segment's first end: the line stops at meridian 9 and starts again at
    // meridian 10's pixel.
    TZapis r101 = {Przesun(402, 300)};
    for (int k = 1; k <= 9; ++k) r101.push_back(Linia(402, 300 - k));
    r101.push_back(Linia(402, 291));
    r101.push_back(Przesun(402, 290));
    for (int k = 11; k < 360; ++k) r101.push_back(Linia(402, 300 - k));
    r101.push_back(Linia(402, 300));
    const size_t od101 = 32 * 361;
    EXPECT_EQ(TZapis(pierscienie.begin() + od101, pierscienie.begin() + od101 + r101.size()), r101);

    // Ring of point 200 starts on hidden meridian 0 all the same; the closing
    // segment from meridian 359 into it ends at meridian 359 itself.
    TZapis r200 = {Przesun(600, 300), Przesun(600, 300)};
    for (int k = 1; k < 360; ++k) r200.push_back(Linia(600, 300 - k));
    r200.push_back(Linia(600, -59));
    ASSERT_GE(pierscienie.size(), r200.size());
    EXPECT_EQ(TZapis(pierscienie.end() - r200.size(), pierscienie.end()), r200);
}

TEST(RysujCieciePionowe3D, KrzyweCiecia) {
    const TCieciePionoweSiatki s;
    TKanwaZapisujaca c(400, 400);
    RysujCieciePionowe3D(c, s.ramki, s.ciecie, WidokZGory());
    const TZapis& z = c.Zapis();
    // From above, kat1 = 0 lays krzywa1 to the right, kat2 = 180 krzywa2 to
    // the left, 0,1 pixel per kNm; N does not show. Neither curve is closed.
    // clang-format off
    const TZapis oczekiwane = {
        "pioro 0 255 0 3",
        "przesun 200 300", "linia 210 300", "linia 205 300", "linia 200 300",
        "pioro 128 0 0 3",
        "przesun 200 300", "linia 192 300", "linia 200 300",
    };
    // clang-format on
    ASSERT_GE(z.size(), oczekiwane.size());
    EXPECT_EQ(TZapis(z.end() - oczekiwane.size(), z.end()), oczekiwane);
}

// In the start-up view the curves stand in their vertical planes: M along
// the direction, N upward.
TEST(RysujCieciePionowe3D, KrzyweWPlaszczyznachPionowych) {
    TCieciePionoweSiatki s;
    s.ciecie.kat1 = 0;
    s.ciecie.kat2 = 90;
    s.ciecie.krzywa1 = {{0, 0}, {200, 0}, {0, 1000}};
    s.ciecie.krzywa2 = {{200, 0}, {200, 2000}, {0, 2500}};
    TKanwaZapisujaca c(600, 800);
    RysujCieciePionowe3D(c, s.ramki, s.ciecie, TWidok{});
    const TZapis& z = c.Zapis();
    // clang-format off
    const TZapis oczekiwane = {
        "pioro 0 255 0 3",
        "przesun 300 600", "linia 275 604", "linia 300 550",
        "pioro 128 0 0 3",
        "przesun 257 598", "linia 257 498", "linia 300 475",
    };
    // clang-format on
    ASSERT_GE(z.size(), oczekiwane.size());
    EXPECT_EQ(TZapis(z.end() - oczekiwane.size(), z.end()), oczekiwane);
}

}  // namespace
