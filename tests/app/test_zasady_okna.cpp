// The rules of the results window that need no widgets.

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>

#include "app/polecenia.h"
#include "app/widok_okna.h"
#include "lang/teksty.h"

namespace {

// Each case runs StanPolecen as a transition: the command state before, one window event and
// whether a cut kind is set give the state after. On failure the message prints the result's four
// flags (dane, oblicz, zapisz_mn, przekroj), so the actual state shows next to the case's
// description.
TEST(StanPolecen, PrzebiegPracy) {
    const TStanPolecen tylko_dane{true, false, false, false};
    const TStanPolecen po_danych{true, true, false, false};
    // After a computation the first, third and fourth flags are set. The second flag is set only
    // after data is accepted, and no flag is set while a computation runs.
    const TStanPolecen po_obliczeniach{true, false, true, true};
    const TStanPolecen zadne{false, false, false, false};
    const struct {
        const char* opis;
        TStanPolecen przed;
        TZdarzenieOkna zdarzenie;
        bool rodzaj_ciecia;
        TStanPolecen po;
    } przypadki[] = {
        {"the window created", po_obliczeniach, TZdarzenieOkna::utworzenie_okna, true, tylko_dane},
        {"data accepted", tylko_dane, TZdarzenieOkna::dane_przyjete, true, po_danych},
        {"data accepted after a computation", po_obliczeniach, TZdarzenieOkna::dane_przyjete, true,
         po_danych},
        {"data accepted, Data left as it was",
         {false, false, true, true},
         TZdarzenieOkna::dane_przyjete,
         true,
         {false, true, false, false}},
        {"data refused changes nothing", po_obliczeniach, TZdarzenieOkna::dane_odrzucone, true,
         po_obliczeniach},
        {"data cancelled after acceptance", po_danych, TZdarzenieOkna::dane_anulowane, true,
         tylko_dane},
        {"data cancelled after a computation", po_obliczeniach, TZdarzenieOkna::dane_anulowane,
         true, po_obliczeniach},
        {"Calculate pressed", po_danych, TZdarzenieOkna::start_obliczen, true, zadne},
        {"computation complete", zadne, TZdarzenieOkna::koniec_obliczen, true, po_obliczeniach},
        {"complete without a cut kind",
         zadne,
         TZdarzenieOkna::koniec_obliczen,
         false,
         {true, false, true, false}},
        {"computation failed", zadne, TZdarzenieOkna::obliczenia_nieudane, true, tylko_dane},
    };
    for (const auto& p : przypadki) {
        // Among these cases rodzaj_ciecia changes the outcome only at koniec_obliczen. With a cut
        // kind the result is po_obliczeniach; without one the fourth flag stays false, giving
        // {true, false, true, true} against {true, false, true, false}.
        const TStanPolecen s = StanPolecen(p.przed, p.zdarzenie, p.rodzaj_ciecia);
        EXPECT_EQ(s, p.po) << p.opis << ": " << s.dane << s.oblicz << s.zapisz_mn << s.przekroj;
    }
}

// The expected tooltip is the slider's label in the given language, a colon, a space and the value
// as a plain integer. The labels are compared verbatim, so any change to the texts in
// lang/teksty.h must be made here as well.
TEST(WidokOkna, PodpowiedziSuwakow) {
    const struct {
        TPozycja pozycja;
        int32_t polozenie;
        TJezyk jezyk;
        const char* tekst;
    } przypadki[] = {
        {skala_x, 5, jezyk_polski, "skala x: 5"},
        {skala_y, 5, jezyk_polski, "skala y: 5"},
        {skala_z, 10, jezyk_polski, "skala z: 10"},
        {obrot_w_pionie, 95, jezyk_polski, "obrót w pionie: 95"},
        {obrot_w_poziomie, 120, jezyk_polski, "obrót w poziomie: 120"},
        {obrot_w_pionie, 95, jezyk_angielski, "vertical rotate: 95"},
        {obrot_w_poziomie, 0, jezyk_angielski, "horizonatal rotate: 0"},
        {skala_z, 100, jezyk_angielski, "z scale: 100"},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PodpowiedzSuwaka(p.pozycja, p.polozenie, p.jezyk), p.tekst);
    }
}

// The TSuwak cases read as {minimum, maximum, position}. A new maximum at or above the minimum
// replaces the old one and pulls the position down to it: {1, 10, 10} with 9 gives {1, 9, 9}. A
// maximum below the minimum leaves the slider untouched, even at -32768.
TEST(WidokOkna, NoweMaksimumSuwaka) {
    const struct {
        const char* opis;
        TSuwak przed;
        int32_t maksimum;
        TSuwak po;
    } przypadki[] = {
        {"above the position: only the range", {1, 20, 10}, 15, {1, 15, 10}},
        {"equal to the position", {1, 20, 10}, 10, {1, 10, 10}},
        {"below the position: the position follows", {1, 10, 10}, 9, {1, 9, 9}},
        {"down to the minimum", {1, 20, 10}, 1, {1, 1, 1}},
        {"below the minimum: ignored", {1, 20, 10}, 0, {1, 20, 10}},
        {"far below the minimum: ignored", {1, 20, 10}, -32768, {1, 20, 10}},
        {"widened", {1, 20, 5}, 100, {1, 100, 5}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ZmienMaksimum(p.przed, p.maksimum), p.po) << p.opis;
    }
}

// SzerokoscPrzekroju multiplies the panel width by the share and rounds halves to even.
// UdzialPrzekroju(w, panel) is w divided by panel, so a cut picture keeps its proportion when the
// panel grows.
TEST(WidokOkna, SzerokoscObrazuPrzekroju) {
    const struct {
        int32_t panel;
        float udzial;
        int32_t szerokosc;
    } przypadki[] = {
        {508, UdzialPrzekroju(200, 508), 200},
        {508, UdzialPrzekroju(300, 508), 300},
        // A maximised window keeps the share: 716 · 300/508 = 422,83.
        {716, UdzialPrzekroju(300, 508), 423},
        // Halves go to the even neighbour: 5 · 0,5 and 7 · 0,5.
        {5, 0.5f, 2},
        {7, 0.5f, 4},
        {508, 0.0f, 0},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(SzerokoscPrzekroju(p.panel, p.udzial), p.szerokosc)
            << p.panel << " · " << p.udzial;
    }
    EXPECT_FLOAT_EQ(UdzialPrzekroju(200, 508), 200.0f / 508.0f);
    // With a panel width of zero the share is 0 rather than the result of a division by zero.
    EXPECT_EQ(UdzialPrzekroju(200, 0), 0.0f);
}

// In every case x is w / 2 in integer division: 200 and 201 give 100, and 5 gives 2. For a cut
// that is not vertical, y is h / 2: 558 and 559 give 279. For a vertical cut, y is 3 * h / 4: 558
// gives 418, 559 gives 419, and 1 gives 0.
TEST(WidokOkna, PoczatekWykresuPrzekroju) {
    const struct {
        int32_t w, h;
        bool pionowe;
        TPoczatek p;
    } przypadki[] = {
        {200, 558, false, {100, 279}}, {200, 558, true, {100, 418}}, {201, 559, false, {100, 279}},
        {201, 559, true, {100, 419}},  {5, 1, true, {2, 0}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PoczatekPrzekroju(p.w, p.h, p.pionowe), p.p) << p.w << "×" << p.h;
    }
}

// A drag adds pixels / 2 degrees to the starting rotation, truncated toward zero, so -11 pixels is
// -5 degrees and 95 becomes 90. The sum is then wrapped into 0…359: 355 + 10 gives 5, 3 - 10 gives
// 353, and 360 + 1 gives 1. A drag worth less than one degree returns the start unchanged, even
// 360.
TEST(WidokOkna, ObrotPrzeciagniecia) {
    const struct {
        const char* opis;
        int32_t poczatek, piksele, polozenie;
    } przypadki[] = {
        {"no movement", 95, 0, 95},
        {"no movement keeps a full turn", 360, 0, 360},
        {"less than a degree keeps it too", 360, 1, 360},
        {"two pixels a degree", 95, 10, 100},
        {"back the other way", 95, -10, 90},
        {"odd pixels round toward the press", 95, -11, 90},
        {"over the top by whole turns", 355, 20, 5},
        {"below zero by whole turns", 3, -20, 353},
        {"one degree under zero", 0, -2, 359},
        {"from a full turn onward", 360, 2, 1},
        {"two whole turns", 120, 1440, 120},
        {"a huge drag stays in range", 120, INT32_MAX, (120 + INT32_MAX / 2) % 360},
        {"a huge drag back", 120, INT32_MIN, ((120 + INT32_MIN / 2) % 360 + 360) % 360},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ObrotPrzeciagniecia(p.poczatek, p.piksele), p.polozenie) << p.opis;
    }
}

// PolozenieSkali adds the wheel steps to the position and clamps the sum to [minimum, maximum]: 5
// - 10 gives 1, and 5 + 100 gives 20. At INT32_MAX and INT32_MIN the steps still clamp to the ends
// instead of wrapping around.
TEST(WidokOkna, KolkoZmieniaSkale) {
    const struct {
        TSuwak s;
        int32_t kroki, polozenie;
    } przypadki[] = {
        {{1, 20, 5}, 1, 6},          {{1, 20, 5}, -1, 4},        {{1, 20, 5}, -10, 1},
        {{1, 20, 5}, 100, 20},       {{1, 100, 20}, 50, 70},     {{1, 20, 20}, 1, 20},
        {{1, 20, 5}, INT32_MAX, 20}, {{1, 20, 5}, INT32_MIN, 1},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(PolozenieSkali(p.s, p.kroki), p.polozenie)
            << p.s.polozenie << " in " << p.s.minimum << "…" << p.s.maksimum << " by " << p.kroki;
    }

    // A touchpad's small angles make a step once they add up to one.
    TKolko kolko;
    const int32_t katy[] = {40, 40, 40, 120, -60, -120, 300, INT32_MAX, INT32_MAX};
    // The first INT32_MAX leaves a remainder of 7, and the second is added to it. The expected
    // INT32_MAX / 120 therefore needs that sum handled without int32_t overflow.
    const int32_t kroki[] = {0, 0, 1, 1, 0, -1, 2, INT32_MAX / 120, INT32_MAX / 120};
    for (size_t i = 0; i < std::size(katy); ++i) {
        EXPECT_EQ(kolko.Kroki(katy[i]), kroki[i]) << "angle " << i << ": " << katy[i];
    }
}

}  // namespace
