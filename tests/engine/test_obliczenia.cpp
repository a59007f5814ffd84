/*
 * Exercises TObliczenia, which fills a TTabRamka with one meridian per angle by splitting the
 * angles 0 to 359 into per-worker blocks computed by BlokWatku. TUstawienia supplies the worker
 * count, a progress callback krok_paska and a factory fabryka that creates each meridian;
 * TRamkaPusta lets tests count scheduling without real integration. A run goes from Start to
 * Czekaj and reports Zakonczone and Kompletne. It can be cancelled with Anuluj or by destruction,
 * hands out a worker's exception text once through Blad, and keeps the shared model from being
 * changed while it runs.
 */
#include <gtest/gtest.h>

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <stdexcept>

#include "engine/obliczenia.h"
#include "engine/ramka_szybka.h"
#include "tests/engine/przekroje.h"
#include "tests/wspolne/wyjatki.h"

namespace {

TEST(Obliczenia, BlokiWatkow) {
    struct Przypadek {
        int32_t watki, nr;
        TBlok blok;
    } przypadki[] = {
        {1, 0, {0, 359}},   {4, 0, {0, 89}},     {4, 1, {90, 179}},    {4, 2, {180, 269}},
        {4, 3, {270, 359}}, {16, 0, {0, 21}},    {16, 14, {308, 329}}, {16, 15, {330, 359}},
        {400, 0, {0, -1}},  {400, 398, {0, -1}}, {400, 399, {0, 359}},
    };
    for (const auto& p : przypadki) {
        const TBlok b = BlokWatku(p.nr, p.watki);
        EXPECT_EQ(b.pierwszy, p.blok.pierwszy) << p.watki << " workers, worker " << p.nr;
        EXPECT_EQ(b.ostatni, p.blok.ostatni) << p.watki << " workers, worker " << p.nr;
    }
}

// Counts how often each meridian was created; computes nothing.
struct TLicznik {
    // One atomic counter per meridian, because the factory is called from several workers at once.
    std::array<std::atomic<int>, liczba_ramek> utworzone{};
    std::atomic<int> kroki{0};
};

class TRamkaPusta : public TRamka {
  public:
    using TRamka::TRamka;

  protected:
    // Both integration steps do nothing, so only the scheduling is exercised.
    void CalkujBeton() override {}
    void DodajStal() override {}
};

TEST(Obliczenia, KazdyMeridianRazIPostep) {
    Przekaz(PolaPrzekroju(prostokat));
    // 400 workers exceed the angle count, yet every meridian must still be created once and
    // reported once.
    for (int32_t watki : {1, 2, 4, 16, 400}) {
        TLicznik licznik;
        TTabRamka ramki;
        TObliczenia::TUstawienia u;
        u.liczba_watkow = watki;
        u.krok_paska = [&] { ++licznik.kroki; };
        u.fabryka = [&](int32_t kat) {
            ++licznik.utworzone[kat];
            return std::make_unique<TRamkaPusta>(kat);
        };
        TObliczenia o(ramki, u);
        EXPECT_FALSE(o.Zakonczone());
        o.Start();
        o.Czekaj();
        EXPECT_TRUE(o.Zakonczone()) << watki;
        EXPECT_TRUE(o.Kompletne()) << watki;
        EXPECT_EQ(licznik.kroki.load(), liczba_ramek) << watki;
        for (int k = 0; k < liczba_ramek; ++k) {
            EXPECT_EQ(licznik.utworzone[k].load(), 1) << watki << " workers, meridian " << k;
            ASSERT_NE(ramki[k], nullptr);
            EXPECT_EQ(ramki[k]->kat, k);
        }
    }
}

TEST(Obliczenia, DwaWatkiJakJeden) {
    TPolaPrzekroju pola = CzteryPrety();
    // A coarse grid keeps the real computation short.
    pola.podzX = "10";
    pola.podzY = "20";
    Przekaz(pola);
    TTabRamka jeden, dwa;
    for (auto [ramki, watki] : {std::pair{&jeden, 1}, std::pair{&dwa, 2}}) {
        TObliczenia::TUstawienia u;
        u.liczba_watkow = watki;
        TObliczenia o(*ramki, u);
        o.Start();
        o.Czekaj();
        ASSERT_TRUE(o.Kompletne());
    }
    for (int k = 0; k < liczba_ramek; ++k) {
        for (int i = 0; i < 501; ++i) {
            const TPunkt &a = jeden[k]->punkty[i], &b = dwa[k]->punkty[i];
            // Results must be bit-identical, so the split among workers must not change any
            // meridian's arithmetic.
            ASSERT_TRUE(a.N == b.N && a.Mx == b.Mx && a.My == b.My) << k << " " << i;
        }
    }
}

// A new computation replaces every meridian of the previous one.
TEST(Obliczenia, NoweObliczenieZastepujeMeridiany) {
    struct TRamkaPrzebiegu : TRamkaPusta {
        TRamkaPrzebiegu(int32_t k, int p) : TRamkaPusta(k), przebieg(p) {}
        int przebieg;
    };
    Przekaz(PolaPrzekroju(prostokat));
    TTabRamka ramki;
    // The same TTabRamka is reused, and after the second run every meridian must carry przebieg 1.
    for (int przebieg = 0; przebieg < 2; ++przebieg) {
        TObliczenia::TUstawienia u;
        u.fabryka = [przebieg](int32_t kat) {
            return std::make_unique<TRamkaPrzebiegu>(kat, przebieg);
        };
        TObliczenia o(ramki, u);
        o.Start();
        o.Czekaj();
        for (int k = 0; k < liczba_ramek; ++k) {
            EXPECT_EQ(static_cast<TRamkaPrzebiegu&>(*ramki[k]).przebieg, przebieg) << k;
        }
    }
}

TEST(Obliczenia, AnulowanieWTrakcie) {
    Przekaz(CzteryPrety());
    TTabRamka ramki;
    std::atomic<int> kroki{0};
    TObliczenia* wskaznik = nullptr;
    {
        TObliczenia::TUstawienia u;
        u.liczba_watkow = 2;
        u.krok_paska = [&] {
            // Anuluj is called from inside a worker's callback; wskaznik is set before Start, so
            // it is never null here.
            if (++kroki == 5) wskaznik->Anuluj();
        };
        TObliczenia o(ramki, u);
        wskaznik = &o;
        o.Start();
        o.Czekaj();
        EXPECT_TRUE(o.Zakonczone());
        EXPECT_FALSE(o.Kompletne());
        EXPECT_LT(kroki.load(), 20);
    }
    // Destroying a running computation stops it as well.
    {
        // Default settings and no Czekaj, so the destructor itself has to stop the workers.
        TObliczenia o(ramki, {});
        o.Start();
    }
}

TEST(Obliczenia, BladWatku) {
    Przekaz(PolaPrzekroju(prostokat));
    TTabRamka ramki;
    TObliczenia::TUstawienia u;
    u.liczba_watkow = 3;
    u.fabryka = [](int32_t kat) -> std::unique_ptr<TRamka> {
        // With 3 workers, angle 200 falls in the second worker's block, 120–239.
        if (kat == 200) throw std::runtime_error("out of memory for meridian 200");
        return std::make_unique<TRamkaPusta>(kat);
    };
    TObliczenia o(ramki, u);
    o.Start();
    o.Czekaj();
    EXPECT_TRUE(o.Zakonczone());
    EXPECT_FALSE(o.Kompletne());
    EXPECT_EQ(o.Blad(), "out of memory for meridian 200");
    EXPECT_EQ(o.Blad(), std::nullopt);  // handed out once
}

// While one worker still computes, the computation is neither finished nor
// complete, however far the others have got.
TEST(Obliczenia, NiezakonczoneDopokiPracujeWatek) {
    Przekaz(PolaPrzekroju(prostokat));
    std::mutex m;
    std::condition_variable zmiana;
    bool zwolniony = false;
    int kroki = 0;
    TTabRamka ramki;
    TObliczenia::TUstawienia u;
    // The blocks are 0–119, 120–239 and 240–359, so 359 is the last worker's last meridian.
    u.liczba_watkow = 3;
    u.krok_paska = [&] {
        std::lock_guard<std::mutex> l(m);
        ++kroki;
        zmiana.notify_all();
    };
    u.fabryka = [&](int32_t kat) {
        if (kat == 359) {  // the last meridian of the last worker waits
            std::unique_lock<std::mutex> l(m);
            zmiana.wait(l, [&] { return zwolniony; });
        }
        return std::make_unique<TRamkaPusta>(kat);
    };
    TObliczenia o(ramki, u);
    o.Start();
    {
        std::unique_lock<std::mutex> l(m);
        // Waits until every meridian but the held one has reported; the 30-second limit turns a
        // hang into a failure.
        ASSERT_TRUE(zmiana.wait_for(l, std::chrono::seconds(30),
                                    [&] { return kroki == liczba_ramek - 1; }));
    }
    EXPECT_FALSE(o.Zakonczone());
    EXPECT_FALSE(o.Kompletne());
    // Meanwhile the model must not change under the worker.
    const float h = TGlobal::h;
    TPolaPrzekroju inny = PolaPrzekroju(prostokat);
    inny.h = "0,9";
    EXPECT_TRUE(Rzuca<TModelWUzyciu>([&] { TGlobal::PrzekazDane(inny); }, {"while a computation"},
                                     {"w trakcie obliczeń"}));
    // While a worker runs, both a new hand-over and Zwolnij must throw TModelWUzyciu and leave h
    // and the grid unchanged.
    EXPECT_TRUE(Rzuca<TModelWUzyciu>([] { TGlobal::Zwolnij(); }, {"cannot be changed"}));
    EXPECT_EQ(TGlobal::h, h);
    EXPECT_FALSE(TGlobal::siatka.empty());
    {
        std::lock_guard<std::mutex> l(m);
        // The flag is set under the mutex so the waiting factory cannot miss it between checking
        // and sleeping.
        zwolniony = true;
    }
    zmiana.notify_all();
    o.Czekaj();
    EXPECT_TRUE(o.Zakonczone());
    EXPECT_TRUE(o.Kompletne());
    // After Czekaj the model can be changed again, and the same hand-over succeeds.
    EXPECT_TRUE(TGlobal::PrzekazDane(inny));
    EXPECT_EQ(TGlobal::h, 0.9f);
}

}  // namespace
