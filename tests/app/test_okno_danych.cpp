// The data window driven offscreen: its start, the bar rows, the tabs, OK and
// Cancel, loading and saving through its dialogs, the language switch and OK
// during a computation.

#include <gtest/gtest.h>

#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <fstream>
#include <iterator>

#include "engine/model.h"
#include "input/pliki_danych.h"
#include "tests/app/okno_danych_testowe.h"
#include "tests/app/przekroje_okna.h"
#include "tests/qt/czekaj.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

std::string Zawartosc(const std::string& nazwa) {
    std::ifstream plik(nazwa, std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), {}};
}

void Zapisz(const std::string& nazwa, const std::string& tresc) {
    std::ofstream(nazwa, std::ios::binary) << tresc;
}

std::string Podpis(TEdycjaZEtykieta* e) {
    return S(e->Etykieta()->text());
}

using Dane = OknoDanych;

TEST_F(Dane, Start) {
    EXPECT_TRUE(dane->isHidden());
    PokazDane();
    EXPECT_EQ(S(dane->windowTitle()), "Dane");
    EXPECT_EQ(dane->size(), QSize(794, 475));
    EXPECT_EQ(dane->minimumSize(), dane->maximumSize());
    EXPECT_EQ(dane->pos(), QPoint(0, 0));
    EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 0);
    for (const char* ukryte : {"lbe_bs_", "lbe_t1_", "lbe_bd2_", "lbe_t2_"}) {
        auto* e = D<TEdycjaZEtykieta>(ukryte);
        EXPECT_TRUE(e->isHidden()) << ukryte;
        EXPECT_TRUE(e->Etykieta()->isHidden()) << ukryte;
    }
    EXPECT_TRUE(WidoczneWiersze(0));
    EXPECT_EQ(S(D<QLabel>("lbl_y_sc_")->text()), "y_sc = 0,0000 m");
    EXPECT_TRUE(D<QRadioButton>("rb_polow_wysokosci_")->isChecked());
    EXPECT_FALSE(D<QRadioButton>("rb_srodek_ciezkosci_")->isChecked());
    EXPECT_TRUE(D<QPushButton>("btn_OK_Dane_")->isEnabled());
    // The preview of the 0,4 × 0,6 rectangle: its outline from (63, 5) to
    // (295, 353), the axes through (179, 179) and the lime tag in the corner.
    const QImage& obraz = D<TObraz>("img_Przekroj_")->Bitmapa();
    ASSERT_EQ(obraz.size(), QSize(358, 358));
    for (QPoint p : {QPoint(63, 5), QPoint(294, 5), QPoint(295, 200), QPoint(63, 352),
                     QPoint(179, 179), QPoint(300, 179), QPoint(179, 50)}) {
        EXPECT_EQ(obraz.pixelColor(p), QColor(Qt::black)) << p.x() << "," << p.y();
    }
    EXPECT_EQ(obraz.pixelColor(30, 300), QColor(Qt::white));
    EXPECT_GT(Piksele(obraz, QColor(0, 255, 0)), 20);
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// Each window keeps the face and size its controls were laid out for: the
// results window the platform's sans-serif at 8 points, the data window
// Tahoma (or a condensed stand-in) 11 pixels high.
TEST_F(Dane, CzcionkaKazdegoOkna) {
    const struct {
        const char* okno;
        QWidget* w;
        QString kroj;
        int punkty, piksele;
    } przypadki[] = {
        {"results", okno.get(), QFontDatabase::systemFont(QFontDatabase::GeneralFont).family(), 8,
         -1},
        {"data", dane, QStringLiteral("Tahoma"), -1, 11},
    };
    for (const auto& p : przypadki) {
        const QFont f = p.w->font();
        EXPECT_EQ(f.family(), p.kroj) << p.okno;
        EXPECT_EQ(f.pointSize(), p.punkty) << p.okno;
        EXPECT_EQ(f.pixelSize(), p.piksele) << p.okno;
        EXPECT_EQ(f.styleHint(), QFont::SansSerif) << p.okno;
    }
    EXPECT_EQ(dane->font().families(),
              (QStringList{"Tahoma", "DejaVu Sans Condensed", "Liberation Sans Narrow", "Arial"}));
}

TEST_F(Dane, KontrolkiNaSwoichMiejscach) {
    const struct {
        const char* nazwa;
        const char* tekst;  // nullptr: no text to check
        QRect miejsce;
    } przypadki[] = {
        {"pgc_Zakladki_", nullptr, {8, 8, 400, 460}},
        {"pnl_LogoWTQ_", nullptr, {425, 8, 116, 56}},
        {"img_LogoWTQ_", nullptr, {3, 3, 110, 50}},
        {"btn_Anuluj_", "Anuluj", {605, 56, 75, 25}},
        {"btn_OK_Dane_", "OK", {705, 56, 75, 25}},
        {"rb_polow_wysokosci_", "oś X zaczepiona w połowie wysokości", {575, 8, 205, 17}},
        {"rb_srodek_ciezkosci_", "oś X zaczepiona w środku ciężkości", {575, 31, 205, 17}},
        {"pnl_Przekroj_", nullptr, {425, 107, 360, 360}},
        {"img_Przekroj_", nullptr, {1, 1, 358, 358}},
        {"pnl_Beton_", nullptr, {3, 6, 110, 420}},
        {"lbe_fck_", "50", {15, 45, 80, 21}},
        {"lbe_wsp_", "1,4", {15, 90, 80, 21}},
        {"lbe_bd1_", "0,4", {15, 145, 80, 21}},
        {"lbe_h_", "0,6", {15, 192, 80, 21}},
        {"lbe_bs_", "0,2", {15, 240, 80, 21}},
        {"lbe_t1_", "0,1", {15, 288, 80, 21}},
        {"lbe_bd2_", "0,4", {15, 336, 80, 21}},
        {"lbe_t2_", "0,1", {15, 384, 80, 21}},
        {"pnl_Stal_", nullptr, {125, 6, 260, 345}},
        {"lbe_fyd_", "435", {36, 45, 80, 21}},
        {"lbe_Es_", "200", {143, 45, 80, 21}},
        {"lbe_licz_pret_", "0", {36, 90, 80, 21}},
        {"upd_licz_pret_", nullptr, {116, 90, 15, 21}},
        {"btn_Pokaz_", "Pokaż przekrój", {143, 90, 80, 21}},
        {"scb_Prety_", nullptr, {7, 145, 245, 195}},
        {"pnl_Podzial_", nullptr, {125, 355, 260, 42}},
        {"lbe_podzX_", "50", {36, 17, 80, 21}},
        {"upd_podzX_", nullptr, {116, 17, 15, 21}},
        {"lbe_podzY_", "100", {143, 17, 80, 21}},
        {"upd_podzY_", nullptr, {223, 17, 15, 21}},
        {"btn_Wczytaj_", "Wczytaj dane", {167, 403, 75, 25}},
        {"btn_Zapisz_", "Zapisz dane", {282, 403, 75, 25}},
    };
    for (const auto& p : przypadki) {
        QWidget* k = D<QWidget>(p.nazwa);
        if (!k) continue;
        EXPECT_EQ(k->geometry(), p.miejsce) << p.nazwa;
        if (!p.tekst) continue;
        if (auto* e = qobject_cast<QLineEdit*>(k)) {
            EXPECT_EQ(S(e->text()), p.tekst) << p.nazwa;
            EXPECT_EQ(e->alignment(), Qt::AlignCenter) << p.nazwa;
        } else if (auto* b = qobject_cast<QAbstractButton*>(k)) {
            EXPECT_EQ(S(b->text()), p.tekst) << p.nazwa;
        }
    }
    const struct {
        const char* nazwa;
        const char* tekst;
        QPoint miejsce;
    } etykiety[] = {
        {"lbl_Beton_", "Beton", {39, 8}},
        {"lbl_Stal_", "Stal", {119, 8}},
        {"lbl_num_pret_", "nr", {15, 126}},
        {"lbl_wspX_", "X [m]", {53, 126}},
        {"lbl_wspY_", "Y [m]", {113, 126}},
        {"lbl_pole_", "pole [cm2]", {163, 126}},
        {"lbl_y_sc_", "y_sc = 0,0000 m", {425, 80}},
    };
    for (const auto& e : etykiety) {
        QLabel* l = D<QLabel>(e.nazwa);
        if (!l) continue;
        EXPECT_EQ(S(l->text()), e.tekst) << e.nazwa;
        EXPECT_EQ(l->pos(), e.miejsce) << e.nazwa;
    }
    EXPECT_TRUE(D<QLabel>("lbl_Beton_")->font().bold());
    EXPECT_TRUE(D<QLabel>("lbl_Stal_")->font().bold());
    const struct {
        const char* nazwa;
        const char* podpis;
    } podpisy[] = {
        {"lbe_fck_", "fck [MPa]"},
        {"lbe_wsp_", "częściowy wsp."},
        {"lbe_bd1_", "b [m]"},
        {"lbe_h_", "h [m]"},
        {"lbe_bs_", "bs [m]"},
        {"lbe_t1_", "t1 [m]"},
        {"lbe_bd2_", "bd2 [m]"},
        {"lbe_t2_", "t2 [m]"},
        {"lbe_fyd_", "fyd [MPa]"},
        {"lbe_Es_", "Es [GPa]"},
        {"lbe_licz_pret_", "liczba prętów"},
        {"lbe_podzX_", "podział X [m]"},
        {"lbe_podzY_", "podział Y [m]"},
    };
    for (const auto& p : podpisy) {
        if (auto* e = D<TEdycjaZEtykieta>(p.nazwa)) {
            EXPECT_EQ(Podpis(e), p.podpis) << p.nazwa;
            // The caption sits above its edit.
            EXPECT_LT(e->Etykieta()->geometry().bottom(), e->y()) << p.nazwa;
        }
    }
    QTabWidget* zakladki = D<QTabWidget>("pgc_Zakladki_");
    EXPECT_EQ(zakladki->count(), 3);
    EXPECT_EQ(S(zakladki->tabText(0)), "Prostokąt");
    EXPECT_EQ(S(zakladki->tabText(1)), "Teownik");
    EXPECT_EQ(S(zakladki->tabText(2)), "Dwuteownik");
    EXPECT_EQ(S(zakladki->widget(2)->objectName()), "tsh_DwuTeownik_");
    EXPECT_EQ(S(D<TObraz>("img_LogoWTQ_")->toolTip()), "WTQ SR, kliknij po info");
    EXPECT_EQ(D<TObraz>("img_Przekroj_")->cursor().shape(), Qt::CrossCursor);
}

// The fifty rows exist from the start: row 50 lies at the bottom of the
// scroll box's contents; the count shows and hides them, never clears them.
TEST_F(Dane, WierszePretow) {
    PokazDane();
    EXPECT_EQ(S(D<QLabel>("lbl_pret_50")->text()), "50");
    EXPECT_EQ(D<QLabel>("lbl_pret_50")->y(), 1086);
    EXPECT_EQ(Pret(50, 1)->geometry(), QRect(30, 1083, 50, 21));
    EXPECT_EQ(Pret(50, 3)->geometry(), QRect(150, 1083, 50, 21));
    EXPECT_EQ(S(Pret(7, 2)->text()), "0");
    EXPECT_EQ(Pret(7, 2)->alignment(), Qt::AlignCenter);

    // The count cannot be typed, only stepped.
    QLineEdit* liczba = E("lbe_licz_pret_");
    EXPECT_TRUE(liczba->isReadOnly());
    QTest::keyClicks(liczba, "7");
    EXPECT_EQ(S(liczba->text()), "0");

    UstawLiczbePretow(5);
    EXPECT_EQ(S(liczba->text()), "5");
    EXPECT_TRUE(WidoczneWiersze(5));
    Pret(4, 1)->setText("0,1");
    Pret(5, 3)->setText("2,01");
    UstawLiczbePretow(3);
    EXPECT_TRUE(WidoczneWiersze(3));
    UstawLiczbePretow(5);
    EXPECT_TRUE(WidoczneWiersze(5));
    EXPECT_EQ(S(Pret(4, 1)->text()), "0,1");
    EXPECT_EQ(S(Pret(5, 3)->text()), "2,01");

    // Up to 50 and no further; the box scrolls to show the last row.
    UstawLiczbePretow(50);
    QTest::mouseClick(D<TGoraDol>("upd_licz_pret_")->Gora(), Qt::LeftButton);
    EXPECT_EQ(S(liczba->text()), "50");
    EXPECT_TRUE(WidoczneWiersze(50));
    EXPECT_TRUE(D<QScrollArea>("scb_Prety_")->verticalScrollBar()->maximum() > 0);
    UstawLiczbePretow(0);
    EXPECT_TRUE(WidoczneWiersze(0));
    QTest::mouseClick(D<TGoraDol>("upd_licz_pret_")->Dol(), Qt::LeftButton);
    EXPECT_EQ(S(liczba->text()), "0");
}

// The mesh edits step by 10 within 50 … 500 and can also be typed into.
TEST_F(Dane, PodzialSiatki) {
    PokazDane();
    auto* ud = D<TGoraDol>("upd_podzX_");
    QTest::mouseClick(ud->Gora(), Qt::LeftButton);
    EXPECT_EQ(S(E("lbe_podzX_")->text()), "60");
    QTest::mouseClick(ud->Dol(), Qt::LeftButton);
    QTest::mouseClick(ud->Dol(), Qt::LeftButton);
    EXPECT_EQ(S(E("lbe_podzX_")->text()), "50");
    E("lbe_podzY_")->clear();
    QTest::keyClicks(E("lbe_podzY_"), "37");
    EXPECT_EQ(S(E("lbe_podzY_")->text()), "37");
    EXPECT_EQ(dane->Pola().podzY, "37");
}

TEST_F(Dane, Zakladki) {
    PokazDane();
    const struct {
        int zakladka;
        const char* bd1;
        const char* t1;
        bool bs_t1, bd2_t2;
        const char* y_sc;
        const char* strona;
    } przypadki[] = {
        {1, "bd [m]", "t [m]", true, false, "y_sc = 0,0357 m", "tsh_Teownik_"},
        {2, "bd1 [m]", "t1 [m]", true, true, "y_sc = 0,0000 m", "tsh_DwuTeownik_"},
        // The rectangle leaves the caption of the hidden t1 as it was.
        {0, "b [m]", "t1 [m]", false, false, "y_sc = 0,0000 m", "tsh_Prostokat_"},
        {1, "bd [m]", "t [m]", true, false, "y_sc = 0,0357 m", "tsh_Teownik_"},
        {0, "b [m]", "t [m]", false, false, "y_sc = 0,0000 m", "tsh_Prostokat_"},
    };
    QTabBar* karty = D<QTabWidget>("pgc_Zakladki_")->tabBar();
    for (const auto& p : przypadki) {
        Zakladka(p.zakladka);
        EXPECT_EQ(Podpis(D<TEdycjaZEtykieta>("lbe_bd1_")), p.bd1) << p.zakladka;
        EXPECT_EQ(Podpis(D<TEdycjaZEtykieta>("lbe_t1_")), p.t1) << p.zakladka;
        EXPECT_EQ(!E("lbe_bs_")->isHidden(), p.bs_t1) << p.zakladka;
        EXPECT_EQ(!E("lbe_t1_")->isHidden(), p.bs_t1) << p.zakladka;
        EXPECT_EQ(!E("lbe_bd2_")->isHidden(), p.bd2_t2) << p.zakladka;
        EXPECT_EQ(!E("lbe_t2_")->isHidden(), p.bd2_t2) << p.zakladka;
        // The shared panels and buttons move onto the active tab, in place.
        for (const char* wspolna :
             {"pnl_Beton_", "pnl_Stal_", "pnl_Podzial_", "btn_Wczytaj_", "btn_Zapisz_"}) {
            EXPECT_EQ(S(D<QWidget>(wspolna)->parentWidget()->objectName()), p.strona) << wspolna;
            EXPECT_FALSE(D<QWidget>(wspolna)->isHidden()) << wspolna;
        }
        EXPECT_EQ(D<QWidget>("pnl_Stal_")->pos(), QPoint(125, 6));
        // Only the active tab is highlighted.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(karty->tabTextColor(i).isValid(), i == p.zakladka) << p.zakladka;
        }
        // The centroid line follows at the next refresh.
        dane->repaint();
        EXPECT_EQ(S(D<QLabel>("lbl_y_sc_")->text()), p.y_sc) << p.zakladka;
    }
    // The radio buttons do not change the line.
    Zakladka(1);
    D<QRadioButton>("rb_srodek_ciezkosci_")->click();
    dane->repaint();
    EXPECT_EQ(S(D<QLabel>("lbl_y_sc_")->text()), "y_sc = 0,0357 m");
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// A text that is not a number: the centroid takes the field's initial value,
// the preview tells its conversion error once until that text changes.
TEST_F(Dane, BladPodgladuRazNaTekst) {
    PokazDane();
    Zakladka(1);
    E("lbe_bs_")->setText("0.25");
    // Enter in a field presses "Pokaż przekrój".
    QTest::keyClick(E("lbe_bs_"), Qt::Key_Return);
    EXPECT_EQ(S(D<QLabel>("lbl_y_sc_")->text()), "y_sc = 0,0357 m");
    Doczekaj([&] { return zapis.Liczba() == size_t{1}; });
    EXPECT_EQ(zapis.Liczba(), size_t{1});
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\n"
              "Podgląd przekroju, pole 'bs': '0.25' nie jest poprawną liczbą.");
    // Repaints and other fields' edits do not tell it again…
    for (int i = 0; i < 3; ++i) dane->repaint();
    E("lbe_fck_")->setText("40");
    KliknijD("btn_Pokaz_");
    QCoreApplication::processEvents();
    EXPECT_EQ(zapis.Liczba(), 1u);
    // …another text does, and so does the same one after a good one.
    E("lbe_bs_")->setText("abc");
    KliknijD("btn_Pokaz_");
    Doczekaj([&] { return zapis.Liczba() == size_t{2}; });
    EXPECT_EQ(zapis.Liczba(), size_t{2});
    E("lbe_bs_")->setText("0,25");
    KliknijD("btn_Pokaz_");
    E("lbe_bs_")->setText("abc");
    KliknijD("btn_Pokaz_");
    Doczekaj([&] { return zapis.Liczba() == size_t{3}; });
    EXPECT_EQ(zapis.Liczba(), size_t{3});
    QCoreApplication::processEvents();
    EXPECT_EQ(zapis.Liczba(), 3u);
}

// Leaving a field draws what it now holds, without a click of "Pokaż
// przekrój"; a half-typed number is neither drawn nor told.
TEST_F(Dane, OpuszczonePoleRysujePodglad) {
    PokazDane();
    QLineEdit* h = E("lbe_h_");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "1,");
    QCoreApplication::processEvents();
    const QImage przed = dane->findChild<TObraz*>("img_Przekroj_")->Bitmapa();
    QTest::keyClicks(h, "2");
    E("lbe_fck_")->setFocus();
    EXPECT_TRUE(
        Doczekaj([&] { return dane->findChild<TObraz*>("img_Przekroj_")->Bitmapa() != przed; }));
    EXPECT_EQ(zapis.Liczba(), 0u);
}

TEST_F(Dane, OkPrzyjete) {
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_EQ(Pamietnik().size(), 1);
    PokazDane();
    Zakladka(1);
    E("lbe_podzX_")->setText("12");
    E("lbe_podzY_")->setText("24");
    UstawLiczbePretow(2);
    Pret(1, 1)->setText("-0,05");
    Pret(1, 2)->setText("-0,25");
    Pret(1, 3)->setText("3,14");
    Pret(2, 1)->setText("0,05");
    Pret(2, 2)->setText("-0,25");
    Pret(2, 3)->setText("3,14");
    D<QRadioButton>("rb_srodek_ciezkosci_")->click();
    KliknijD("btn_OK_Dane_");
    EXPECT_TRUE(dane->isHidden());
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    EXPECT_TRUE(Pamietnik().isEmpty());
    EXPECT_EQ(Postep(), 0);
    EXPECT_FALSE(okno->PokazPowierzchnie());
    EXPECT_EQ(TGlobal::podzX, 12);
    EXPECT_EQ(TGlobal::podzY, 24);
    EXPECT_EQ(TGlobal::liczba_pretow, 2);
    EXPECT_FLOAT_EQ(TGlobal::bs, 0.2f);
    EXPECT_NEAR(TGlobal::y_sc, 0.0357, 0.0001);
    EXPECT_EQ(zapis.Liczba(), 0u);
    // Shown again, everything is as it was left.
    PokazDane();
    EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 1);
    EXPECT_EQ(S(Pret(2, 1)->text()), "0,05");
    EXPECT_TRUE(WidoczneWiersze(2));
}

// A refused hand-over says why in the current language, takes the user to
// the field and changes nothing else; a bar text that is not a number is an
// error of the hand-over, told with the program's error prefix.
TEST_F(Dane, OkOdrzucone) {
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    const struct {
        int zakladka;
        int liczba_pretow;
        const char* pole;
        const char* tekst;
        TRodzajKomunikatu rodzaj;
        const char* komunikat;
    } przypadki[] = {
        {1, 0, "lbe_t1_", "0,6", TRodzajKomunikatu::informacja,
         "Grubość półki t1 musi być mniejsza od wysokości h."},
        {0, 0, "lbe_h_", "0", TRodzajKomunikatu::informacja, "Wartość h musi być większa od zera."},
        {2, 0, "lbe_bs_", "0,4", TRodzajKomunikatu::informacja,
         "Szerokość środnika bs musi być mniejsza od szerokości półki bd1."},
        {0, 0, "lbe_podzY_", "2000", TRodzajKomunikatu::informacja,
         "Podział Y musi być liczbą całkowitą od 1 do 1000."},
        {0, 3, "edt_pret_3_2", "1e50", TRodzajKomunikatu::informacja,
         "Pręt 3, pole Y: wartość jest poza zakresem liczb."},
        // A text that is not a number in the program's form, in any field
        // the shape reads, is refused by name, never replaced by a default.
        {0, 40, "edt_pret_37_3", "3.14", TRodzajKomunikatu::informacja,
         "Pręt 37, pole przekroju: '3.14' nie jest poprawną liczbą."},
        {0, 0, "lbe_h_", "0.8", TRodzajKomunikatu::informacja,
         "Pole h: '0.8' nie jest poprawną liczbą."},
        {0, 0, "lbe_fck_", "abc", TRodzajKomunikatu::informacja,
         "Pole fck: 'abc' nie jest poprawną liczbą."},
        {2, 0, "lbe_t2_", "", TRodzajKomunikatu::informacja,
         "Pole t2: '' nie jest poprawną liczbą."},
        {0, 0, "lbe_Es_", "2e5 MPa", TRodzajKomunikatu::informacja,
         "Pole Es: '2e5 MPa' nie jest poprawną liczbą."},
        {0, 0, "lbe_podzX_", "50.0", TRodzajKomunikatu::informacja,
         "Podział X: '50.0' nie jest poprawną liczbą całkowitą."},
    };
    for (const auto& p : przypadki) {
        PokazDane();
        Zakladka(p.zakladka);
        UstawLiczbePretow(p.liczba_pretow);
        for (int i = 1; i <= p.liczba_pretow; ++i) Pret(i, 3)->setText("1");
        QLineEdit* pole = E(p.pole);
        const QString przed = pole->text();
        pole->setText(p.tekst);
        // Focus elsewhere first, to see OK take the user back.
        E(p.pole == std::string("lbe_fck_") ? "lbe_wsp_" : "lbe_fck_")->setFocus();
        zapis.Wyczysc();
        KliknijD("btn_OK_Dane_");
        ASSERT_EQ(zapis.Liczba(), 1u) << p.pole;
        EXPECT_EQ(zapis.Ostatni().rodzaj, p.rodzaj) << p.pole;
        EXPECT_EQ(zapis.Ostatni().tekst, p.komunikat);
        EXPECT_FALSE(dane->isHidden()) << p.pole;
        EXPECT_EQ(dane->focusWidget(), pole) << p.pole;
        EXPECT_EQ(TGlobal::podzX, 10) << p.pole;
        EXPECT_EQ(TGlobal::liczba_pretow, 4) << p.pole;
        EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false})) << p.pole;
        pole->setText(przed);
    }
    // In English the reason is English.
    Kliknij("img_English_");
    Zakladka(1);
    E("lbe_t1_")->setText("0,6");
    zapis.Wyczysc();
    KliknijD("btn_OK_Dane_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, "The flange thickness t1 must be less than the height h.");
    E("lbe_t1_")->setText("0,1");
    E("lbe_fck_")->setText("C30");
    zapis.Wyczysc();
    KliknijD("btn_OK_Dane_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, "Field fck: 'C30' is not a valid number.");
    EXPECT_EQ(dane->focusWidget(), E("lbe_fck_"));
}

// Leaving a real-number field shows a number typed with a decimal point in
// the comma form the hand-over reads; other texts, and the integer fields,
// stay as typed. Each bar cell is a field of its own: moving to the next
// cell leaves it.
TEST_F(Dane, OpuszczonePolePrzecinkiem) {
    PokazDane();
    UstawLiczbePretow(1);
    const struct {
        const char* pole;
        const char* wpisany;
        const char* po_opuszczeniu;
    } przypadki[] = {
        {"lbe_h_", "0.8", "0,8"},           {"lbe_fck_", "37.5", "37,5"},
        {"lbe_Es_", "2.1e2", "2,1e2"},      {"edt_pret_1_1", "-0.25", "-0,25"},
        {"edt_pret_1_2", "0.25", "0,25"},   {"edt_pret_1_3", "3.14", "3,14"},
        {"lbe_wsp_", "abc", "abc"},         {"lbe_bd1_", "0,4", "0,4"},
        {"lbe_fyd_", "1.000.5", "1.000.5"}, {"lbe_podzX_", "50.0", "50.0"},
    };
    for (const auto& p : przypadki) {
        QLineEdit* pole = E(p.pole);
        pole->setFocus();
        pole->selectAll();
        QTest::keyClicks(pole, p.wpisany);
        EXPECT_EQ(S(pole->text()), p.wpisany) << "rewritten while typed: " << p.pole;
        QTest::keyClick(pole, Qt::Key_Tab);
        EXPECT_NE(dane->focusWidget(), pole) << p.pole;
        EXPECT_EQ(S(pole->text()), p.po_opuszczeniu) << p.pole;
    }
}

// Typed with a point and left for OK, the height is handed over as shown.
TEST_F(Dane, OkPoPrzecinku) {
    PokazDane();
    QLineEdit* h = E("lbe_h_");
    h->setFocus();
    h->selectAll();
    QTest::keyClicks(h, "0.8");
    KliknijD("btn_OK_Dane_");
    EXPECT_EQ(zapis.Liczba(), 0u) << zapis.Ostatni().tekst;
    EXPECT_TRUE(dane->isHidden());
    EXPECT_EQ(S(h->text()), "0,8");
    EXPECT_EQ(TGlobal::h, 0.8f);
}

// Cancel: Calculate needs OK again, even after an accepted one; the fields
// keep what was typed. The close button only hides the window.
TEST_F(Dane, AnulujIZamkniecie) {
    PokazDane();
    KliknijD("btn_OK_Dane_");
    ASSERT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    PokazDane();
    E("lbe_fck_")->setText("35");
    KliknijD("btn_Anuluj_");
    EXPECT_TRUE(dane->isHidden());
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, false, false, false}));
    EXPECT_FLOAT_EQ(TGlobal::fck, 50.0f);

    PokazDane();
    Zakladka(2);
    EXPECT_FALSE(dane->close());
    EXPECT_TRUE(dane->isHidden());
    PokazDane();
    EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 2);
    EXPECT_EQ(S(E("lbe_fck_")->text()), "35");
    EXPECT_EQ(zapis.Liczba(), 0u);
}

TEST_F(Dane, LogoPokazujeInformacje) {
    PokazDane();
    QTest::mouseClick(D<TObraz>("img_LogoWTQ_"), Qt::LeftButton);
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::informacja);
    EXPECT_EQ(zapis.Ostatni().tekst.rfind("Program został wykonany w \r\n", 0), 0u);
    Kliknij("img_English_");
    QTest::mouseClick(D<TObraz>("img_LogoWTQ_"), Qt::LeftButton);
    EXPECT_EQ(zapis.Ostatni().tekst.rfind("Programm designed by\r\n", 0), 0u);
}

class PlikiDanych : public OknoDanych {
  protected:
    // A T-section with two bars, as typed.
    void WpiszTeownik() {
        Zakladka(1);
        E("lbe_fck_")->setText("30");
        E("lbe_bd1_")->setText("0,8");
        E("lbe_bs_")->setText("0,3");
        E("lbe_t1_")->setText("0,12");
        UstawLiczbePretow(2);
        Pret(1, 1)->setText("-0,1");
        Pret(1, 2)->setText("-0,25");
        Pret(1, 3)->setText("3,14");
        Pret(2, 1)->setText("0,1");
        Pret(2, 2)->setText("-0,25");
        Pret(2, 3)->setText("3,14");
    }
    TKatalogTymczasowy katalog;
};

TEST_F(PlikiDanych, ZapisIWczytanie) {
    PokazDane();
    WpiszTeownik();
    const std::string txt = katalog.Sciezka("t.txt");
    const std::string xml = katalog.Sciezka("t.xml");
    dialogi->odpowiedzi = {TWybranyPlik{txt, 1}, TWybranyPlik{xml, 2}};
    for (int i = 0; i < 2; ++i) KliknijD("btn_Zapisz_");
    ASSERT_EQ(zapis.Liczba(), 0u);
    EXPECT_EQ(Zawartosc(txt),
              "1\r\n30\r\n1,4\r\n0,8\r\n0,6\r\n0,3\r\n0,12\r\n0,4\r\n0,1\r\n435\r\n200\r\n2\r\n"
              "-0,1\r\n-0,25\r\n3,14\r\n0,1\r\n-0,25\r\n3,14\r\n");
    EXPECT_EQ(Zawartosc(xml).rfind("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n", 0), 0u);
    EXPECT_EQ(katalog.Pliki().size(), 2u);
    ASSERT_EQ(dialogi->zapisy.size(), 2u);
    EXPECT_EQ(dialogi->zapisy[0].tytul, "Zapisywanie danych");
    EXPECT_EQ(dialogi->zapisy[0].filtr,
              "Pliki tekstowe (*.txt);;Pliki konfiguracyjne (*.xml);;Wszystkie pliki (*)");
    EXPECT_EQ(dialogi->zapisy[0].nazwa, "dane_zelvora");
    EXPECT_EQ(dialogi->zapisy[0].rozszerzenie, "txt");

    // Each form loads back: the tab, the texts, the count and the rows; the
    // mesh and the axis anchor stay as they are.
    for (const auto& [plik, filtr] : {std::pair{txt, 1}, std::pair{xml, 2}}) {
        Zakladka(2);
        E("lbe_fck_")->setText("99");
        E("lbe_bs_")->setText("x");
        UstawLiczbePretow(4);
        Pret(1, 1)->setText("9");
        Pret(4, 3)->setText("4,4");
        E("lbe_podzX_")->setText("70");
        D<QRadioButton>("rb_srodek_ciezkosci_")->click();
        dialogi->odpowiedzi = {TWybranyPlik{plik, filtr}};
        KliknijD("btn_Wczytaj_");
        ASSERT_EQ(zapis.Liczba(), 0u) << zapis.Ostatni().tekst;
        EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 1) << plik;
        EXPECT_EQ(Podpis(D<TEdycjaZEtykieta>("lbe_bd1_")), "bd [m]") << plik;
        EXPECT_EQ(S(E("lbe_fck_")->text()), "30") << plik;
        EXPECT_EQ(S(E("lbe_bs_")->text()), "0,3") << plik;
        EXPECT_EQ(S(E("lbe_licz_pret_")->text()), "2") << plik;
        EXPECT_TRUE(WidoczneWiersze(2)) << plik;
        EXPECT_EQ(S(Pret(1, 1)->text()), "-0,1") << plik;
        // Beyond the file's bars: the old text, hidden.
        EXPECT_EQ(S(Pret(4, 3)->text()), "4,4") << plik;
        EXPECT_EQ(S(E("lbe_podzX_")->text()), "70") << plik;
        EXPECT_TRUE(D<QRadioButton>("rb_srodek_ciezkosci_")->isChecked()) << plik;
        // The centroid line follows at the next refresh.
        dane->repaint();
        EXPECT_EQ(S(D<QLabel>("lbl_y_sc_")->text()), "y_sc = 0,0600 m") << plik;
    }
    ASSERT_EQ(dialogi->otwarcia.size(), 2u);
    EXPECT_EQ(dialogi->otwarcia[0].tytul, "Wczytywanie danych");
    EXPECT_EQ(dialogi->otwarcia[0].filtr, dialogi->zapisy[0].filtr);
    EXPECT_EQ(dialogi->otwarcia[0].nazwa, "dane_zelvora");
    EXPECT_EQ(dialogi->otwarcia[0].rozszerzenie, "txt");
}

TEST_F(PlikiDanych, AnulowanyDialogNicNieZmienia) {
    PokazDane();
    Zakladka(2);
    E("lbe_fck_")->setText("31");
    KliknijD("btn_Wczytaj_");
    KliknijD("btn_Zapisz_");
    EXPECT_EQ(dialogi->otwarcia.size(), 1u);
    EXPECT_EQ(dialogi->zapisy.size(), 1u);
    EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 2);
    EXPECT_EQ(S(E("lbe_fck_")->text()), "31");
    EXPECT_TRUE(katalog.Pliki().empty());
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// The chosen type decides the form, and the name gets the type's extension
// when it has none or the other type's; whatever the name and the type chosen
// to open it, the file loads back as what it holds. With "all files" the
// name decides the form.
TEST_F(PlikiDanych, RozszerzenieTypuIFormaZTresci) {
    PokazDane();
    WpiszTeownik();
    const struct {
        const char* wpisana;
        int typ_zapisu;
        const char* zapisany;
        const char* poczatek;
        int typ_wczytania;
    } przypadki[] = {
        {"a.txt", 2, "a.xml", "<?xml", 1}, {"b.xml", 1, "b.txt", "1\r\n30\r\n", 2},
        {"c", 2, "c.xml", "<?xml", 3},     {"d", 1, "d.txt", "1\r\n30\r\n", 2},
        {"e.dat", 2, "e.dat", "<?xml", 1}, {"f.xml", 3, "f.xml", "<?xml", 1},
        {"g", 3, "g", "1\r\n30\r\n", 3},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.wpisana);
        Zakladka(1);
        dialogi->odpowiedzi = {TWybranyPlik{katalog.Sciezka(p.wpisana), p.typ_zapisu}};
        KliknijD("btn_Zapisz_");
        EXPECT_TRUE(Zawartosc(katalog.Sciezka(p.zapisany)).starts_with(p.poczatek));
        // The dialog is given the same rule, to ask about the right file.
        ASSERT_TRUE(dialogi->zapisy.back().nazwa_do_zapisu);
        EXPECT_EQ(dialogi->zapisy.back().nazwa_do_zapisu(katalog.Sciezka(p.wpisana), p.typ_zapisu),
                  katalog.Sciezka(p.zapisany));

        Zakladka(2);
        E("lbe_fck_")->setText("99");
        dialogi->odpowiedzi = {TWybranyPlik{katalog.Sciezka(p.zapisany), p.typ_wczytania}};
        KliknijD("btn_Wczytaj_");
        ASSERT_EQ(zapis.Liczba(), 0u) << zapis.Ostatni().tekst;
        EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 1);
        EXPECT_EQ(S(E("lbe_fck_")->text()), "30");
        EXPECT_EQ(S(Pret(2, 3)->text()), "3,14");
    }
    EXPECT_EQ(katalog.Pliki().size(), std::size(przypadki));
}

// A failed load shows what was read before the failure and keeps the tab;
// so does a kind the window has no tab for.
TEST_F(PlikiDanych, NieudaneWczytanie) {
    const std::string poczatek =
        "1\r\n30\r\n1,4\r\n0,8\r\n0,6\r\n0,3\r\n0,12\r\n0,4\r\n0,1\r\n435\r\n200\r\n";
    std::string szescdziesiat = poczatek + "60\r\n";
    for (int i = 1; i <= 50; ++i) szescdziesiat += "7\r\n0\r\n1\r\n";
    std::string rodzaj7 = poczatek + "2\r\n1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n";
    rodzaj7[0] = '7';
    const struct {
        const char* opis;
        std::string tresc;
        const char* fck;  // the fields after the load
        const char* pret2_X;
        const char* liczba;
        const char* koniec;  // the end of the message
    } przypadki[] = {
        // Bars 1 to 50 read, the load fails when bar 51 is due.
        {"count of 60", szescdziesiat, "30", "7", "50", "liczba prętów 60 jest większa niż 50."},
        {"no count", "2\r\n31\r\n", "31", "0", "0", "to pusty tekst, a nie liczba całkowita."},
        {"kind 7", rodzaj7, "30", "4", "2",
         "rodzaj przekroju 7 nie jest żadnym z 0 (prostokąt), 1 (teownik), 2 (dwuteownik); "
         "zakładka zostaje bez zmiany."},
    };
    PokazDane();
    for (const auto& p : przypadki) {
        Zakladka(2);
        UstawLiczbePretow(0);
        E("lbe_fck_")->setText("50");
        Pret(2, 1)->setText("0");
        const std::string plik = katalog.Sciezka("zly.txt");
        Zapisz(plik, p.tresc);
        dialogi->odpowiedzi = {TWybranyPlik{plik, 1}};
        zapis.Wyczysc();
        KliknijD("btn_Wczytaj_");
        ASSERT_EQ(zapis.Liczba(), 1u) << p.opis;
        EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad) << p.opis;
        const std::string& tekst = zapis.Ostatni().tekst;
        EXPECT_NE(tekst.find("zly.txt"), std::string::npos) << tekst;
        EXPECT_TRUE(tekst.ends_with(p.koniec)) << tekst;
        EXPECT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), 2) << p.opis;
        EXPECT_EQ(S(E("lbe_fck_")->text()), p.fck) << p.opis;
        EXPECT_EQ(S(Pret(2, 1)->text()), p.pret2_X) << p.opis;
        EXPECT_EQ(S(E("lbe_licz_pret_")->text()), p.liczba) << p.opis;
    }
}

// The switch relabels the tabs (the captions and hints are compared with
// the results window's in the language tests), moves the two headings and
// repaints the preview with the tag of the new language.
TEST_F(Dane, PrzelaczenieJezyka) {
    PokazDane();
    const QImage polski = D<TObraz>("img_Przekroj_")->Bitmapa().copy();
    QTabWidget* zakladki = D<QTabWidget>("pgc_Zakladki_");
    Kliknij("img_English_");
    EXPECT_EQ(S(zakladki->tabText(0)), "Rectangle");
    EXPECT_EQ(S(zakladki->tabText(1)), "T-Section");
    EXPECT_EQ(S(zakladki->tabText(2)), "2T-section");
    EXPECT_EQ(D<QLabel>("lbl_Beton_")->pos(), QPoint(30, 8));
    EXPECT_EQ(D<QLabel>("lbl_Stal_")->pos(), QPoint(116, 8));
    EXPECT_TRUE(Doczekaj([&] { return D<TObraz>("img_Przekroj_")->Bitmapa() != polski; }));

    Kliknij("img_Polski_");
    EXPECT_EQ(S(zakladki->tabText(0)), "Prostokąt");
    EXPECT_EQ(S(zakladki->tabText(2)), "Dwuteownik");
    EXPECT_EQ(D<QLabel>("lbl_Beton_")->pos(), QPoint(39, 8));
    EXPECT_EQ(D<QLabel>("lbl_Stal_")->pos(), QPoint(119, 8));
    EXPECT_TRUE(Doczekaj([&] { return D<TObraz>("img_Przekroj_")->Bitmapa() == polski; }));
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// OK waits while a computation reads the section model.
TEST_F(Dane, OkWTrakcieObliczen) {
    PokazDane();
    E("lbe_podzX_")->setText("10");
    E("lbe_podzY_")->setText("20");
    KliknijD("btn_OK_Dane_");
    ASSERT_TRUE(dane->isHidden());
    Kliknij("btn_Oblicz_");
    ASSERT_TRUE(okno->ObliczeniaTrwaja());
    EXPECT_FALSE(D<QPushButton>("btn_OK_Dane_")->isEnabled());
    // Opened before the computation, the window is still there.
    dane->show();
    KliknijD("btn_OK_Dane_");
    EXPECT_FALSE(dane->isHidden());
    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    EXPECT_TRUE(D<QPushButton>("btn_OK_Dane_")->isEnabled());
    KliknijD("btn_OK_Dane_");
    EXPECT_TRUE(dane->isHidden());
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// The Tab key walks the window's controls in their order.
TEST_F(Dane, KolejnoscTab) {
    PokazDane();
    Zakladka(2);
    UstawLiczbePretow(2);
    const std::vector<std::string> kolejnosc{
        "btn_OK_Dane_", "btn_Anuluj_",  "pgc_Zakladki_", "lbe_fck_",       "lbe_wsp_",
        "lbe_bd1_",     "lbe_h_",       "lbe_bs_",       "lbe_t1_",        "lbe_bd2_",
        "lbe_t2_",      "lbe_fyd_",     "lbe_Es_",       "lbe_licz_pret_", "btn_Pokaz_",
        "edt_pret_1_1", "edt_pret_1_2", "edt_pret_1_3",  "edt_pret_2_1",   "edt_pret_2_2",
        "edt_pret_2_3", "lbe_podzX_",   "lbe_podzY_"};
    std::vector<std::string> jest;
    QWidget* w = D<QWidget>("btn_OK_Dane_");
    for (size_t i = 0; i < kolejnosc.size(); ++i) {
        std::string nazwa = S(w->objectName());
        // The tab bar stands for its page control.
        if (qobject_cast<QTabBar*>(w)) nazwa = "pgc_Zakladki_";
        jest.push_back(nazwa);
        w = w->nextInFocusChain();
        while (w && (!(w->focusPolicy() & Qt::TabFocus) || !w->isVisibleTo(dane) ||
                     qobject_cast<QTabWidget*>(w) || w->isWindow())) {
            w = w->nextInFocusChain();
        }
        if (!w) break;
    }
    EXPECT_EQ(jest, kolejnosc);
}

// The data window needs no results window: any widget can own it, and OK
// and Cancel reach only the handlers it was given, OK only once the section
// model has taken the fields.
TEST(OknoDanychSamo, OkIAnulujWolajaTylkoSwojeZdarzenia) {
    QWidget rodzic;
    int przyjete = 0, anulowane = 0;
    Tfrm_Dane okno(&rodzic, {[&] { ++przyjete; }, [&] { ++anulowane; }});
    okno.show();
    auto* ok = okno.findChild<QPushButton*>("btn_OK_Dane_");
    auto* anuluj = okno.findChild<QPushButton*>("btn_Anuluj_");
    ASSERT_TRUE(ok && anuluj);
    QTest::mouseClick(ok, Qt::LeftButton);
    EXPECT_EQ(przyjete, 1);
    EXPECT_EQ(anulowane, 0);
    EXPECT_TRUE(okno.isHidden());
    okno.show();
    QTest::mouseClick(anuluj, Qt::LeftButton);
    EXPECT_EQ(przyjete, 1);
    EXPECT_EQ(anulowane, 1);
    EXPECT_TRUE(okno.isHidden());
}

}  // namespace
