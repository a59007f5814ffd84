// The rules of the results window that need no widgets.

#include <gtest/gtest.h>

#include "app/polecenia.h"
#include "app/widok_okna.h"
#include "lang/teksty.h"

namespace {

TEST(StanPolecen, PrzebiegPracy) {
    const TStanPolecen tylko_dane{true, false, false, false};
    const TStanPolecen po_danych{true, true, false, false};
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
        const TStanPolecen s = StanPolecen(p.przed, p.zdarzenie, p.rodzaj_ciecia);
        EXPECT_EQ(s, p.po) << p.opis << ": " << s.dane << s.oblicz << s.zapisz_mn << s.przekroj;
    }
}

TEST(WidokOkna, PodpowiedziSuwakow) {
    const struct {
        TPozycja pozycja;
        int32_t polozenie;
        int jezyk;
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
    EXPECT_EQ(UdzialPrzekroju(200, 0), 0.0f);
}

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

}  // namespace
