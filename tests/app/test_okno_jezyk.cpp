// The language of the results window: the flags relabel every control from
// the text table and clear the memo; later texts follow the language.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <atomic>
#include <map>
#include <thread>

#include "app/dane.h"
#include "app/kontrolki.h"
#include "engine/obliczenia.h"
#include "lang/teksty.h"
#include "tests/app/okno_testowe.h"
#include "tests/qt/czekaj.h"

namespace {

using Jezyk = OknoWynikow;

// Every text a user can read on the window: captions, labels, edits' texts
// and hints, by the control's name; the controls of the windows it owns are
// theirs.
std::map<std::string, std::string> Teksty(const QWidget& okno) {
    std::map<std::string, std::string> t;
    t["okno"] = S(okno.windowTitle());
    for (const QWidget* k : okno.findChildren<QWidget*>()) {
        const std::string nazwa = S(k->objectName());
        if (nazwa.empty() || k->window() != &okno) continue;
        if (auto* b = qobject_cast<const QAbstractButton*>(k)) t[nazwa] = S(b->text());
        if (auto* g = qobject_cast<const QGroupBox*>(k)) t[nazwa] = S(g->title());
        if (auto* l = qobject_cast<const QLabel*>(k)) t[nazwa] = S(l->text());
        if (auto* e = qobject_cast<const QLineEdit*>(k)) t[nazwa] = S(e->text());
        if (!k->toolTip().isEmpty()) t[nazwa + ".hint"] = S(k->toolTip());
    }
    return t;
}

TEST_F(Jezyk, AngielskiITamIZPowrotem) {
    CzekajNaInformacje();
    const std::map<std::string, std::string> polskie = Teksty(*okno);
    const std::map<std::string, std::string> polskie_dane = Teksty(*okno->Dane());
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_FALSE(Pamietnik().isEmpty());

    Kliknij("img_English_");
    EXPECT_EQ(okno->Jezyk(), jezyk_angielski);
    EXPECT_TRUE(Pamietnik().isEmpty());
    std::map<std::string, std::string> angielskie = polskie;
    const std::map<std::string, std::string> zmienione = {
        {"okno", "N-M interaction surface"},
        {"btn_Oblicz_", "Calculate"},
        {"btn_Dane_", "Data"},
        {"btn_Zapisz_MN_", "Save M-N"},
        {"gbx_Przekroj_", " Section "},
        {"rb_Poziomy_", "horizontal"},
        {"rb_Pionowy_", "vertical"},
        {"btn_Przekroj_", "Draw section"},
        {"lbe_Dzialka_osX_Etykieta", "Grid X [kNm]"},
        {"lbe_Dzialka_osY_Etykieta", "Grid Y [kNm]"},
        {"img_LogoWTQ_.hint", "WTQ SR, click for info"},
        {"tb_Alfa_.hint", "vertical rotate: 95"},
        {"tb_Beta_.hint", "horizonatal rotate: 120"},
        {"tb_zi_.hint", "x scale: 5"},
        {"tb_zj_.hint", "y scale: 5"},
        {"tb_zk_.hint", "z scale: 10"},
        {"lbe_MomX_.hint", Tekst(podpowiedz_MEdx, jezyk_angielski)},
        {"lbe_MomY_.hint", Tekst(podpowiedz_MEdy, jezyk_angielski)},
        {"lbe_Sila_.hint", Tekst(podpowiedz_sily, jezyk_angielski)},
    };
    for (const auto& [nazwa, tekst] : zmienione) {
        ASSERT_TRUE(angielskie.count(nazwa)) << nazwa;
        angielskie[nazwa] = tekst;
    }
    // The labels of the design point and the angles, and the flags' hints, stay.
    EXPECT_EQ(Teksty(*okno), angielskie);
    // The data window: what the table holds changes, its units, headings
    // and "OK" stay.
    std::map<std::string, std::string> angielskie_dane = polskie_dane;
    const std::map<std::string, std::string> zmienione_dane = {
        {"okno", "Data"},
        {"lbl_Beton_", "Concrete"},
        {"lbl_Stal_", "Steel"},
        {"lbe_wsp_Etykieta", "partial coefficient"},
        {"lbe_podzX_Etykieta", "grid X [m]"},
        {"lbe_podzY_Etykieta", "grid Y [m]"},
        {"lbe_licz_pret_Etykieta", "number of bars"},
        {"lbl_pole_", "section [cm2]"},
        {"btn_Anuluj_", "Cancel"},
        {"btn_Pokaz_", "Draw section"},
        {"btn_Wczytaj_", "Load data"},
        {"btn_Zapisz_", "Save data"},
        {"img_LogoWTQ_.hint", "WTQ SR, click for info"},
        {"rb_srodek_ciezkosci_", "centroid X axis"},
        {"rb_polow_wysokosci_", "mid-height X axis"},
        {"lbl_Konwencja_", Tekst(konwencja_skrot, jezyk_angielski)},
        {"lbl_Konwencja_.hint", Tekst(konwencja_pelna, jezyk_angielski)},
        {"img_Przekroj_.hint", Tekst(konwencja_pelna, jezyk_angielski)},
    };
    for (const auto& [nazwa, tekst] : zmienione_dane) {
        ASSERT_TRUE(angielskie_dane.count(nazwa)) << nazwa;
        angielskie_dane[nazwa] = tekst;
    }
    EXPECT_EQ(Teksty(*okno->Dane()), angielskie_dane);

    // Texts shown later follow the language.
    Kliknij("img_LogoWTQ_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, Tekst(informacja_o_programie, jezyk_angielski));
    EXPECT_EQ(zapis.Ostatni().tytul, "N-M interaction surface");
    Kliknij("btn_Przekroj_");
    ASSERT_EQ(Pamietnik().size(), 1);
    EXPECT_TRUE(Pamietnik()[0].endsWith(QStringLiteral(" – inside"))) << S(Pamietnik()[0]);
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    Kliknij("btn_Oblicz_");
    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("calculations finished")});

    // The vertical kind names the N axis's spacing in kN.
    Kliknij("rb_Pionowy_");
    EXPECT_EQ(S(K<TEdycjaZEtykieta>("lbe_Dzialka_osY_")->Etykieta()->text()), "Grid Y [kN]");
    Kliknij("img_English_");
    EXPECT_EQ(S(K<TEdycjaZEtykieta>("lbe_Dzialka_osY_")->Etykieta()->text()), "Grid Y [kN]");
    Kliknij("img_Polski_");
    EXPECT_EQ(S(K<TEdycjaZEtykieta>("lbe_Dzialka_osY_")->Etykieta()->text()), "Podział Y [kN]");
    Kliknij("rb_Poziomy_");

    // Back in Polish every text is as at the start; only the title of the
    // message boxes has become the table's.
    EXPECT_EQ(okno->Jezyk(), jezyk_polski);
    EXPECT_EQ(Teksty(*okno), polskie);
    EXPECT_EQ(Teksty(*okno->Dane()), polskie_dane);
    Kliknij("img_LogoWTQ_");
    EXPECT_EQ(zapis.Ostatni().tekst, Tekst(informacja_o_programie, jezyk_polski));
    EXPECT_EQ(zapis.Ostatni().tytul, "Powierzchnia interakcji N-M");
}

// The hints carry the positions the track bars have at the switch.
TEST_F(Jezyk, PodpowiedziZBiezacymPolozeniem) {
    CzekajNaInformacje();
    K<QSlider>("tb_Alfa_")->setValue(30);
    K<QSlider>("tb_zk_")->setValue(17);
    Kliknij("img_English_");
    EXPECT_EQ(S(K<QSlider>("tb_Alfa_")->toolTip()), "vertical rotate: 30");
    EXPECT_EQ(S(K<QSlider>("tb_zk_")->toolTip()), "z scale: 17");
    K<QSlider>("tb_Beta_")->setValue(7);
    EXPECT_EQ(S(K<QSlider>("tb_Beta_")->toolTip()), "horizonatal rotate: 7");
    // The switch changes no view.
    EXPECT_EQ(okno->Widok().alfa, StopnieNaRadiany(30));
    EXPECT_EQ(okno->Widok().zk, 17);
}

// A switch clears the memo even when the language stays.
TEST_F(Jezyk, TenSamJezykCzysciPamietnik) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_EQ(Pamietnik().size(), 1);
    Kliknij("img_Polski_");
    EXPECT_TRUE(Pamietnik().isEmpty());
    EXPECT_EQ(okno->Jezyk(), jezyk_polski);
    EXPECT_TRUE(okno->PokazPowierzchnie());
}

// An error shows the Polish start in English too; its own text is English.
// Here a computation elsewhere holds the section model while the data
// window's OK is pressed.
TEST_F(Jezyk, BladPoAngielsku) {
    CzekajNaInformacje();
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    Kliknij("img_English_");
    Kliknij("btn_Dane_");
    PrzyZajetymModelu([&] { QTest::mouseClick(DaneOK(*okno), Qt::LeftButton); });
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\n"
              "The section cannot be changed or released while a computation runs.");
    EXPECT_EQ(zapis.Ostatni().tytul, "N-M interaction surface");
}

}  // namespace
