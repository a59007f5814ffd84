#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "engine/obliczenia.h"
#include "engine/poziomy.h"
#include "engine/szukanie.h"
#include "tests/engine/powierzchnia.h"
#include "tests/engine/przekroje.h"
#include "tests/wspolne/wyjatki.h"

// The largest single allocation since the last reset: the refusal of a huge
// range must come before the ring table is allocated, not after a failure.
namespace {
std::atomic<size_t> najwieksza_alokacja{0};
}

// Kept out of line, or the compiler pairs an inlined malloc with an inlined
// free and warns of a mismatch.
[[gnu::noinline]] void* operator new(size_t rozmiar) {
    size_t dotad = najwieksza_alokacja.load(std::memory_order_relaxed);
    while (rozmiar > dotad && !najwieksza_alokacja.compare_exchange_weak(dotad, rozmiar)) {
    }
    if (void* p = std::malloc(rozmiar == 0 ? 1 : rozmiar)) return p;
    throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* p) noexcept {
    std::free(p);
}
[[gnu::noinline]] void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using TSily = std::function<float(int32_t kat, int32_t i)>;

// A hand-made surface: point i of meridian kat has the force N(kat, i), Mx = i
// and My = kat, so a copied point and the meridian it came from can be read off
// the moments. N_min and N_max are found as the computation finds them.
TTabRamka Powierzchnia(const TSily& N) {
    TTabRamka ramki(liczba_ramek);
    for (int32_t kat = 0; kat < liczba_ramek; ++kat) {
        auto r = std::make_unique<TRamka>(kat);
        r->punkty.resize(501);
        for (int32_t i = 0; i < 501; ++i) {
            r->punkty[i] = {static_cast<float>(i), static_cast<float>(kat), N(kat, i)};
        }
        r->N_min = r->N_max = r->punkty[0].N;
        for (int32_t i = 1; i < 500; ++i) {
            r->N_min = std::min(r->N_min, r->punkty[i].N);
            r->N_max = std::max(r->N_max, r->punkty[i].N);
        }
        ramki[kat] = std::move(r);
    }
    return ramki;
}

// Forces rising evenly from N0 to Ntop at point 499; point 500 lies 1 kN above.
float Rowno(float N0, float Ntop, int32_t i) {
    if (i == 499) return Ntop;
    if (i == 500) return Ntop + 1;
    return N0 + (Ntop - N0) * static_cast<float>(i) / 499.0f;
}

TTabRamka RownaPowierzchnia(float N0, float Ntop) {
    return Powierzchnia([=](int32_t, int32_t i) { return Rowno(N0, Ntop, i); });
}

// The plain lookup pair, the way the resampling is defined.
TMomenty Szukaj(TRamka& r, float N) {
    ZnajdzIndeks(r, N);
    InterpolujMomenty(r, N);
    return {r.Mx_N, r.My_N};
}

bool TeSameBity(const TMomenty& a, const TMomenty& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

bool TeSameTablice(const TPoziomy& a, const TPoziomy& b) {
    return a.Nmin == b.Nmin && a.Nmax == b.Nmax && a.liczba_krokow == b.liczba_krokow &&
           a.poziomy_N == b.poziomy_N && a.pierscienie.size() == b.pierscienie.size() &&
           std::memcmp(a.pierscienie.data(), b.pierscienie.data(),
                       a.pierscienie.size() * sizeof(TMomenty)) == 0 &&
           a.promienie1.size() == b.promienie1.size() && a.promienie2.size() == b.promienie2.size();
}

// Every regular ring against the plain lookup pair at the stored level, and the
// top ring against the pair at each meridian's own maximum; bit for bit.
void SprawdzJakZwyklaPara(TTabRamka& ramki, const TPoziomy& p, const std::string& opis) {
    int32_t rozne = 0;
    for (int32_t i = 0; i <= p.liczba_krokow; ++i) {
        for (int32_t j = 0; j < liczba_ramek; ++j) {
            TRamka& r = *ramki[j];
            const float N = i < p.liczba_krokow ? p.poziomy_N[i] : r.N_max;
            if (!TeSameBity(p.Pierscien(i)[j], Szukaj(r, N)) && ++rozne <= 5) {
                ADD_FAILURE() << opis << ": level " << i << " (" << N << " kN), meridian " << j;
            }
        }
    }
    EXPECT_EQ(rozne, 0) << opis;
}

TEST(Poziomy, LiczbaIRozstawPoziomow) {
    struct Przypadek {
        const char* opis;
        float N0, Ntop;
        int32_t liczba_krokow;
        float ostatni_odstep;
    } przypadki[] = {
        {"range below 1 kN: Nmax is the only level", 10.0f, 10.75f, 0, 0},
        {"exactly 100 kN: equal gaps", -50.0f, 50.0f, 100, 1.0f},
        {"100 kN and a fraction: the fraction widens the last gap", -50.0f, 50.375f, 100, 1.375f},
        {"a fractional Nmin, rounded at every level", -546.36f, 9040.456f, 9586, 1.816f},
    };
    for (const auto& p : przypadki) {
        TTabRamka ramki = RownaPowierzchnia(p.N0, p.Ntop);
        TPoziomy w;
        WyznaczPoziomy(ramki, w);
        EXPECT_EQ(w.Nmin, p.N0) << p.opis;
        EXPECT_EQ(w.Nmax, p.Ntop) << p.opis;
        ASSERT_EQ(w.liczba_krokow, p.liczba_krokow) << p.opis;
        // The count alone, as the batch tool's summary takes it without rings.
        EXPECT_EQ(LiczbaKrokow(ZakresSil(ramki)), p.liczba_krokow) << p.opis;
        const size_t poziomy = p.liczba_krokow + 1;
        ASSERT_EQ(w.poziomy_N.size(), poziomy) << p.opis;
        ASSERT_EQ(w.pierscienie.size(), poziomy * liczba_ramek) << p.opis;
        EXPECT_EQ(w.promienie1.size(), poziomy) << p.opis;
        EXPECT_EQ(w.promienie2.size(), poziomy) << p.opis;
        for (int32_t i = 0; i < p.liczba_krokow; ++i) {
            ASSERT_EQ(w.poziomy_N[i], static_cast<float>(static_cast<long double>(p.N0) + i))
                << p.opis << ", level " << i;
        }
        EXPECT_EQ(w.poziomy_N.back(), p.Ntop) << p.opis;
        if (p.liczba_krokow > 0) {
            EXPECT_NEAR(w.poziomy_N[p.liczba_krokow] - w.poziomy_N[p.liczba_krokow - 1],
                        p.ostatni_odstep, 1e-3)
                << p.opis;
        }
        // The top ring holds each meridian's own highest point: point 499.
        for (int32_t j = 0; j < liczba_ramek; ++j) {
            const TMomenty m = w.Pierscien(p.liczba_krokow)[j];
            EXPECT_EQ(m.Mx, 499.0f) << p.opis << ", meridian " << j;
            EXPECT_EQ(m.My, static_cast<float>(j)) << p.opis << ", meridian " << j;
        }
    }
}

// The extremes are the meridians' N_min and N_max, wherever they lie and
// whichever meridians they come from; point 500 is not part of the range.
TEST(Poziomy, ZakresZeWszystkichMeridianow) {
    TTabRamka ramki = Powierzchnia([](int32_t kat, int32_t i) {
        float N = Rowno(-50.0f, kat == 300 ? 70.5f : 50.0f, i);
        if (kat == 17 && i == 250) N = -80.0f;
        if (kat == 123 && i == 500) N = 1000.0f;
        return N;
    });
    TPoziomy w;
    WyznaczPoziomy(ramki, w);
    EXPECT_EQ(w.Nmin, -80.0f);
    EXPECT_EQ(w.Nmax, 70.5f);
    EXPECT_EQ(w.liczba_krokow, 150);
    const TZakresSil z = ZakresSil(ramki);
    EXPECT_EQ(z.Nmin, -80.0f);
    EXPECT_EQ(z.Nmax, 70.5f);
}

// The range alone is known also where the rings are refused.
TEST(Poziomy, ZakresBezPierscieni) {
    TTabRamka ramki = RownaPowierzchnia(-200000.0f, 200000.0f);
    najwieksza_alokacja = 0;
    const TZakresSil z = ZakresSil(ramki);
    EXPECT_EQ(z.Nmin, -200000.0f);
    EXPECT_EQ(z.Nmax, 200000.0f);
    EXPECT_EQ(najwieksza_alokacja.load(), 0u);
    TPoziomy w;
    EXPECT_THROW(WyznaczPoziomy(ramki, w), TBladZakresuSil);
}

// Meridians that do not span the whole range get the lookup's own answers
// beyond their ends; the top ring still takes their own highest points.
TEST(Poziomy, MeridianKrotszyOdZakresu) {
    TTabRamka ramki = Powierzchnia([](int32_t kat, int32_t i) {
        if (kat == 90) return Rowno(-50.0f, 20.0f, i);  // tops out 30 kN below Nmax
        if (kat == 45) return Rowno(-10.0f, 50.0f, i);  // starts 40 kN above Nmin
        return Rowno(-50.0f, 50.0f, i);
    });
    TPoziomy w;
    WyznaczPoziomy(ramki, w);
    ASSERT_EQ(w.liczba_krokow, 100);
    const auto Mx = [&](float N, int32_t kat) {
        const int32_t i = static_cast<int32_t>(N - w.Nmin);
        EXPECT_EQ(w.poziomy_N[i], N);
        return w.Pierscien(i)[kat].Mx;
    };
    // At its own maximum, point 499 exactly.
    EXPECT_EQ(Mx(20.0f, 90), 499.0f);
    // A level equal to point 500 is an exact hit on it.
    EXPECT_EQ(Mx(21.0f, 90), 500.0f);
    // Further up the last segment is kept and t becomes 0,001: nearly point 498.
    const float prawie_498 = static_cast<float>(498.0L + 0.001f);
    for (float N : {22.0f, 35.0f, 49.0f}) {
        EXPECT_EQ(Mx(N, 90), prawie_498) << N;
    }
    EXPECT_EQ(w.Pierscien(w.liczba_krokow)[90].Mx, 499.0f);
    EXPECT_EQ(w.Pierscien(w.liczba_krokow)[90].My, 90.0f);
    // Below its own minimum, point 0.
    for (float N : {-50.0f, -30.0f, -11.0f, -10.0f}) {
        EXPECT_EQ(Mx(N, 45), 0.0f) << N;
        EXPECT_EQ(w.Pierscien(static_cast<int32_t>(N + 50))[45].My, 45.0f) << N;
    }
    // The top-ring lookup is left in every meridian.
    for (int32_t j : {0, 45, 90, 359}) {
        EXPECT_EQ(ramki[j]->indeks, 499) << j;
        EXPECT_EQ(ramki[j]->Mx_N, 499.0f) << j;
        EXPECT_EQ(ramki[j]->My_N, static_cast<float>(j)) << j;
    }
}

// Meridian shapes the walk could get wrong, each against the plain lookup pair:
// levels that hit points exactly, flat runs and a dip (searched, not walked),
// meridians beyond either end of the range.
TEST(Poziomy, JakZwyklaParaNaRecznychPowierzchniach) {
    struct Przypadek {
        const char* opis;
        TSily N;
    } przypadki[] = {
        {"every integer level hits a point",
         [](int32_t, int32_t i) { return -50.0f + 0.25f * static_cast<float>(i); }},
        {"points up to 3 kN apart, shifted per meridian",
         [](int32_t kat, int32_t i) {
             return -300.0f + kat * 0.37f + 2.0f * i + std::sin(0.1f * i) * 0.9f;
         }},
        {"flat runs on some meridians",
         [](int32_t kat, int32_t i) {
             const int32_t k = kat % 3 == 0 ? i / 2 * 2 : i;
             return -40.0f + 0.2f * static_cast<float>(k);
         }},
        {"a dip on every fifth meridian",
         [](int32_t kat, int32_t i) {
             float N = -20.0f + 0.1f * static_cast<float>(i);
             if (kat % 5 == 0 && i >= 200 && i < 210) N -= 3.0f;
             return N;
         }},
        {"point 499 below point 498, levels above the meridian: t below 0",
         [](int32_t kat, int32_t i) {
             const float N = Rowno(-30.0f, kat % 7 == 0 ? 10.0f : 30.0f, i);
             return kat % 7 == 0 && i == 499 ? N - 0.5f : N;
         }},
        {"meridians short of either end",
         [](int32_t kat, int32_t i) {
             const float N0 = kat % 4 == 1 ? 30.0f : -60.0f;
             const float Ntop = kat % 4 == 2 ? -10.0f : 60.0f;
             return Rowno(N0, Ntop, i);
         }},
        {"levels hitting forces that repeat three times",
         [](int32_t kat, int32_t i) {
             return static_cast<float>(i / 3 - 80) + (kat % 2 == 0 ? 0.0f : 0.5f);
         }},
        {"forces falling along every other meridian",
         [](int32_t kat, int32_t i) {
             return kat % 2 == 0 ? Rowno(-40.0f, 40.0f, i) : Rowno(40.0f, -40.0f, i);
         }},
        {"forces in no order",
         [](int32_t kat, int32_t i) {
             const uint32_t h =
                 (static_cast<uint32_t>(kat) * 7919u + static_cast<uint32_t>(i)) * 2654435761u;
             return static_cast<float>(h >> 20) / 4096.0f * 120.0f - 60.0f;
         }},
        {"NaN inside, signed zeros, infinite point 500",
         [](int32_t kat, int32_t i) {
             if (i == 250 || (kat % 3 == 0 && i == 100)) {
                 return std::numeric_limits<float>::quiet_NaN();
             }
             if (i == 500) {
                 return (kat % 2 == 0 ? 1.0f : -1.0f) * std::numeric_limits<float>::infinity();
             }
             if (i >= 240 && i < 260) return kat % 2 == 0 ? -0.0f : 0.0f;
             return Rowno(-25.0f, 25.0f, i);
         }},
    };
    for (const auto& p : przypadki) {
        TTabRamka ramki = Powierzchnia(p.N);
        TPoziomy w;
        WyznaczPoziomy(ramki, w);
        SprawdzJakZwyklaPara(ramki, w, p.opis);
    }
}

// The data window's default rectangle with four bars, computed once.
class PoziomyCzteryPrety : public ::testing::Test {
  protected:
    TTabRamka* ramki_ = &PowierzchniaCzterechPretow();
};

TEST_F(PoziomyCzteryPrety, JakZwyklaPara) {
    TTabRamka& ramki = *ramki_;
    TPoziomy w;
    WyznaczPoziomy(ramki, w);
    // Every bar yielding in tension: 4 · 3,14 cm² · 435 MPa.
    EXPECT_NEAR(w.Nmin, -546.36, 0.005);
    // The highest state of any meridian, below the 9073,5 kN of uniform
    // compression; the levels run 1 kN apart from Nmin up to 9050,64 kN.
    EXPECT_NEAR(w.Nmax, 9051.31, 0.01);
    EXPECT_EQ(w.liczba_krokow, 9597);
    SprawdzJakZwyklaPara(ramki, w, "four bars");
}

// On a single cell the meridians' forces repeat and fall in places; no
// meridian may take an answer the search would not give.
TEST(Poziomy, JakZwyklaParaNaJednejKomorce) {
    TPolaPrzekroju pola = CzteryPrety();
    pola.podzX = pola.podzY = "1";
    Przekaz(pola);
    TTabRamka ramki;
    TObliczenia o(ramki, {});
    o.Start();
    o.Czekaj();
    ASSERT_TRUE(o.Kompletne());
    int32_t nierosnace = 0;
    for (const auto& r : ramki) {
        for (size_t i = 1; i < r->punkty.size(); ++i) {
            if (!(r->punkty[i - 1].N < r->punkty[i].N)) {
                ++nierosnace;
                break;
            }
        }
    }
    EXPECT_GT(nierosnace, 0) << "the case no longer has meridians that do not rise";
    TPoziomy w;
    WyznaczPoziomy(ramki, w);
    SprawdzJakZwyklaPara(ramki, w, "one cell");
}

TEST_F(PoziomyCzteryPrety, NiezalezneOdWatkowIPowtorzen) {
    TTabRamka& ramki = *ramki_;
    TPoziomy wzor;
    WyznaczPoziomy(ramki, wzor, 1);
    for (int32_t watki : {0, 2, 3, 7}) {
        TPoziomy w;
        WyznaczPoziomy(ramki, w, watki);
        EXPECT_TRUE(TeSameTablice(w, wzor)) << watki << " threads";
    }
    // Again into the same result, and into one left by a wider surface, whose
    // arrays are reused: nothing of the earlier content may show through.
    TPoziomy w;
    WyznaczPoziomy(ramki, w);
    WyznaczPoziomy(ramki, w);
    EXPECT_TRUE(TeSameTablice(w, wzor)) << "run twice";
    TTabRamka szersza = RownaPowierzchnia(-2000.0f, 9500.0f);
    WyznaczPoziomy(szersza, w);
    WyznaczPoziomy(ramki, w);
    EXPECT_TRUE(TeSameTablice(w, wzor)) << "after a wider surface";
}

TEST(Poziomy, OdmowaZakresu) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Przypadek {
        const char* opis;
        TSily N;
        const char* w_komunikacie;
    } przypadki[] = {
        {"400 000 kN", [](int32_t, int32_t i) { return Rowno(-200000.0f, 200000.0f, i); },
         "400000 kN"},
        {"372 827 kN, the least range whose rings pass 1 GiB",
         [](int32_t, int32_t i) { return Rowno(0.0f, 372827.0f, i); }, "372827 kN"},
        {"NaN at the starting point",
         [](int32_t kat, int32_t i) { return kat == 0 && i == 0 ? nan : Rowno(-5, 5, i); }, "NAN"},
        {"an infinite maximum",
         [](int32_t kat, int32_t i) { return kat == 7 && i == 300 ? inf : Rowno(-5, 5, i); },
         "INF"},
        {"an infinite minimum",
         [](int32_t kat, int32_t i) { return kat == 200 && i == 3 ? -inf : Rowno(-5, 5, i); },
         "-INF"},
    };
    for (const auto& p : przypadki) {
        TTabRamka wczesniejsza = RownaPowierzchnia(-50.0f, 50.0f);
        TPoziomy w;
        WyznaczPoziomy(wczesniejsza, w);
        TPoziomy kopia;
        WyznaczPoziomy(wczesniejsza, kopia);

        TTabRamka ramki = Powierzchnia(p.N);
        najwieksza_alokacja = 0;
        EXPECT_TRUE(Rzuca<TBladZakresuSil>([&] { WyznaczPoziomy(ramki, w); }, {p.w_komunikacie},
                                           {p.w_komunikacie}))
            << p.opis;
        EXPECT_LT(najwieksza_alokacja.load(), size_t{1} << 20) << p.opis;
        EXPECT_TRUE(TeSameTablice(w, kopia)) << p.opis;
        EXPECT_THROW(LiczbaKrokow(ZakresSil(ramki)), TBladZakresuSil) << p.opis;
    }
}

}  // namespace
