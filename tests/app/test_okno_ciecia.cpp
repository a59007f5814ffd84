// The cuts in the results window: the horizontal cut with its design check,
// the vertical cut, the radio buttons, the tick spacings and the mouse.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "app/kontrolki.h"
#include "tests/app/okno_testowe.h"
#include "tests/qt/czekaj.h"

namespace {

const QColor zielony(0, 128, 0);
const QColor limonkowy(0, 255, 0);
const QColor kasztanowy(128, 0, 0);

class Ciecia : public OknoWynikow {
  protected:
    void Wpisz(const char* nazwa, const char* tekst) {
        QLineEdit* e = K<QLineEdit>(nazwa);
        e->selectAll();
        QTest::keyClick(e, Qt::Key_Delete);
        QTest::keyClicks(e, tekst);
    }
    std::string Etykieta(const char* nazwa) {
        return S(K<TEdycjaZEtykieta>(nazwa)->Etykieta()->text());
    }
    bool Wlaczona(const char* nazwa) { return K<QWidget>(nazwa)->isEnabled(); }
};

// The example rectangle of the README: at N = 1200 the design moments
// (50; 60) use 0,214 of the resistance in their direction. The memo line
// names the force, MEd and MRd; a new cut replaces the line of the last one.
TEST_F(Ciecia, PoziomeZeSprawdzeniem) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("50", "100"));
    Kliknij("btn_Przekroj_");
    ASSERT_TRUE(okno->PokazCieciePoziome());
    EXPECT_FALSE(okno->PokazCieciePionowe());
    EXPECT_EQ(Pamietnik(),
              (QStringList{QStringLiteral("obliczenia zakończone"),
                           QStringLiteral("N = 1200: MEd = 78,1, MRd = 365,7, MEd/MRd = 0,21 – "
                                          "wewnątrz")}))
        << S(Pamietnik().back());
    EXPECT_EQ(okno->PoczatekPrzekroju(), (TPoczatek{100, 279}));
    EXPECT_EQ(zapis.Liczba(), 0u);
    // The cut ring in the view and the cut curve in the diagram, both green.
    EXPECT_TRUE(Doczekaj([&] { return Piksele(okno->ObrazWykresu(), zielony) > 200; }));
    EXPECT_GT(Piksele(okno->ObrazPrzekroju(), zielony), 200);

    // Far outside, at another force: the check says so, in place of the old line.
    Wpisz("lbe_MomX_", "2000");
    Wpisz("lbe_MomY_", "0");
    Wpisz("lbe_Sila_", "1500");
    Kliknij("btn_Przekroj_");
    ASSERT_EQ(Pamietnik().size(), 2);
    const QString linia = Pamietnik().back();
    EXPECT_TRUE(linia.startsWith(QStringLiteral("N = 1500: MEd = 2000,0, MRd = "))) << S(linia);
    EXPECT_TRUE(linia.endsWith(QStringLiteral(" – poza"))) << S(linia);

    // A vertical cut has no check: the horizontal cut's line goes; the other
    // lines stay.
    Kliknij("rb_Pionowy_");
    EXPECT_EQ(Pamietnik(), (QStringList{QStringLiteral("obliczenia zakończone")}));
}

// Enter in an edit of the cut draws it as the button does.
TEST_F(Ciecia, EnterRysujePrzekroj) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    Wpisz("lbe_Sila_", "1000");
    QTest::keyClick(K<QLineEdit>("lbe_Sila_"), Qt::Key_Return);
    ASSERT_TRUE(okno->PokazCieciePoziome());
    EXPECT_TRUE(Pamietnik().back().startsWith(QStringLiteral("N = 1000: ")))
        << S(Pamietnik().back());
    Wpisz("lbe_MomX_", "-30");
    QTest::keyClick(K<QLineEdit>("lbe_MomX_"), Qt::Key_Enter);
    EXPECT_EQ(Pamietnik().size(), 2);
    EXPECT_TRUE(Pamietnik().back().startsWith(QStringLiteral("N = 1000: MEd = 67,1, ")))
        << S(Pamietnik().back());
    Kliknij("rb_Pionowy_");
    Wpisz("lbe_Kat1_", "0");
    Wpisz("lbe_Kat2_", "180");
    QTest::keyClick(K<QLineEdit>("lbe_Kat2_"), Qt::Key_Return);
    EXPECT_TRUE(okno->PokazCieciePionowe());
}

// A moment beyond what a float field holds is named in the memo line, the
// check skipped, and the design point not drawn.
TEST_F(Ciecia, OgromneMomenty) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    const struct {
        const char *MEdx, *MEdy;
        const char *poczatek, *koniec;
    } przypadki[] = {
        {"1e39", "0",
         "N = 1200: Sprawdzenie pominięte: MEdx = '1e39' przekracza ±1E38, największą wartość, "
         "jaką mieści "
         "pole liczby.",
         ""},
        {"0", "-1,7976931348623157e308",
         "N = 1200: Sprawdzenie pominięte: MEdy = '-1,7976931348623157e308' przekracza ±1E38", ""},
    };
    for (const auto& p : przypadki) {
        Wpisz("lbe_MomX_", p.MEdx);
        Wpisz("lbe_MomY_", p.MEdy);
        Kliknij("btn_Przekroj_");
        ASSERT_TRUE(okno->PokazCieciePoziome());
        const QString linia = Pamietnik().back();
        EXPECT_TRUE(linia.startsWith(QString::fromUtf8(p.poczatek))) << S(linia);
        EXPECT_TRUE(linia.endsWith(QString::fromUtf8(p.koniec))) << S(linia);
        EXPECT_LT(linia.size(), 130) << S(linia);
    }
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// A force the surface does not reach: a plain message, the last cut stays.
TEST_F(Ciecia, SilaPozaZakresem) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    Kliknij("btn_Przekroj_");
    ASSERT_TRUE(okno->PokazCieciePoziome());
    const QStringList pamietnik = Pamietnik();
    for (const char* sila : {"100000", "-100000"}) {
        Wpisz("lbe_Sila_", sila);
        Kliknij("btn_Przekroj_");
        ASSERT_EQ(zapis.Liczba(), 1u) << sila;
        EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::informacja);
        EXPECT_TRUE(zapis.Ostatni().tekst.starts_with("Nieprawidłowa wartość siły.\r\nNmin = "))
            << zapis.Ostatni().tekst;
        EXPECT_TRUE(okno->PokazCieciePoziome());
        EXPECT_EQ(Pamietnik(), pamietnik);
        zapis.Wyczysc();
    }
}

TEST_F(Ciecia, PionoweIPrzyciskiRodzaju) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("20", "40"));
    Kliknij("btn_Przekroj_");
    ASSERT_TRUE(okno->PokazCieciePoziome());

    Kliknij("rb_Pionowy_");
    EXPECT_TRUE(K<QRadioButton>("rb_Pionowy_")->isChecked());
    EXPECT_FALSE(okno->PokazCieciePoziome());
    const struct {
        const char* nazwa;
        bool pionowy;
    } edycje[] = {{"lbe_MomX_", false},
                  {"lbe_MomY_", false},
                  {"lbe_Sila_", false},
                  {"lbe_Kat1_", true},
                  {"lbe_Kat2_", true}};
    for (const auto& e : edycje) EXPECT_EQ(Wlaczona(e.nazwa), e.pionowy) << e.nazwa;
    EXPECT_TRUE(Wlaczona("btn_Przekroj_"));
    EXPECT_EQ(S(K<QLineEdit>("lbe_Dzialka_osX_")->text()), "100");
    EXPECT_EQ(S(K<QLineEdit>("lbe_Dzialka_osY_")->text()), "1000");
    EXPECT_EQ(Etykieta("lbe_Dzialka_osX_"), "Podział X [kNm]");
    EXPECT_EQ(Etykieta("lbe_Dzialka_osY_"), "Podział Y [kN]");
    EXPECT_EQ(okno->Dzialki().Y, 1000.0f);

    Kliknij("btn_Przekroj_");
    ASSERT_TRUE(okno->PokazCieciePionowe());
    EXPECT_FALSE(okno->PokazCieciePoziome());
    EXPECT_EQ(okno->PoczatekPrzekroju(), (TPoczatek{100, 418}));
    EXPECT_EQ(zapis.Liczba(), 0u);
    EXPECT_TRUE(Doczekaj([&] { return Piksele(okno->ObrazPrzekroju(), limonkowy) > 100; }));
    EXPECT_GT(Piksele(okno->ObrazPrzekroju(), kasztanowy), 100);
    EXPECT_GT(Piksele(okno->ObrazWykresu(), limonkowy), 100);
    EXPECT_GT(Piksele(okno->ObrazWykresu(), kasztanowy), 100);
    // Resizing keeps the vertical diagram's origin at three quarters.
    okno->resize(900, 700);
    Doczekaj([&] { return okno->ObrazPrzekroju().height() == 687 - 2; });
    EXPECT_EQ(okno->ObrazPrzekroju().height(), 687 - 2);
    EXPECT_EQ(okno->PoczatekPrzekroju().y, 3 * 685 / 4);

    // Back to the horizontal kind: the cut is put away, the spacings reset.
    Wpisz("lbe_Dzialka_osY_", "250");
    Kliknij("rb_Poziomy_");
    EXPECT_FALSE(okno->PokazCieciePionowe());
    for (const auto& e : edycje) EXPECT_EQ(Wlaczona(e.nazwa), !e.pionowy) << e.nazwa;
    EXPECT_EQ(S(K<QLineEdit>("lbe_Dzialka_osY_")->text()), "100");
    EXPECT_EQ(Etykieta("lbe_Dzialka_osY_"), "Podział Y [kNm]");
    okno->FormPaint();
    EXPECT_EQ(Piksele(okno->ObrazPrzekroju(), limonkowy), 0);
}

// Before a surface exists the radio buttons leave "Pokaż przekrój" disabled.
TEST_F(Ciecia, RodzajBezPowierzchni) {
    CzekajNaInformacje();
    Kliknij("rb_Pionowy_");
    EXPECT_FALSE(Wlaczona("btn_Przekroj_"));
    Kliknij("rb_Poziomy_");
    EXPECT_FALSE(Wlaczona("btn_Przekroj_"));
}

// A vertical cut that cannot be built reaches the error handler with its
// reason, the Polish start first in either language; nothing is shown.
TEST_F(Ciecia, PionoweNieDoZbudowania) {
    CzekajNaInformacje();
    TPolaPrzekroju jedna_komorka = PolaPoczatkowe();
    jedna_komorka.podzX = "1";
    jedna_komorka.podzY = "1";
    Oblicz(jedna_komorka);
    Kliknij("rb_Pionowy_");
    Kliknij("btn_Przekroj_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\nPrzekrój pionowy w kierunku 5°: "
              "promień nie przecina powierzchni na tyle poziomów, by domknąć krzywą na osi N.");
    EXPECT_FALSE(okno->PokazCieciePionowe());

    Kliknij("img_English_");
    Kliknij("btn_Przekroj_");
    ASSERT_EQ(zapis.Liczba(), 2u);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\nVertical cut in the direction 5°: "
              "the ray does not cross the surface at enough levels to close the curve on the N "
              "axis.");
    EXPECT_EQ(zapis.Ostatni().tytul, "N-M interaction surface");
    EXPECT_FALSE(okno->PokazCieciePionowe());
    // The program goes on: the horizontal cut of the same surface is drawn.
    Kliknij("rb_Poziomy_");
    Kliknij("btn_Przekroj_");
    EXPECT_EQ(zapis.Liczba(), 2u);
    EXPECT_TRUE(okno->PokazCieciePoziome());
    EXPECT_TRUE(Pamietnik().back().startsWith(QStringLiteral("N = 1200: MEd = ")))
        << S(Pamietnik().back());
}

// The tick spacings are read at every key; Enter draws the diagram again.
TEST_F(Ciecia, PodzialkiIEnter) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    Kliknij("btn_Przekroj_");
    okno->FormPaint();
    const QImage przed = okno->ObrazPrzekroju();
    const int odrysowania = okno->LiczbaOdrysowan();
    Wpisz("lbe_Dzialka_osX_", "50");
    EXPECT_EQ(okno->LiczbaOdrysowan(), odrysowania);
    QTest::keyClick(K<QWidget>("lbe_Dzialka_osX_"), Qt::Key_Return);
    EXPECT_EQ(okno->LiczbaOdrysowan(), odrysowania + 1);
    EXPECT_EQ(okno->Dzialki().X, 50.0f);
    okno->FormPaint();
    EXPECT_NE(okno->ObrazPrzekroju(), przed);

    const struct {
        const char* tekst;
        Qt::Key klawisz;
        float X;
        int odrysowania;
    } klawisze[] = {
        {"abc", Qt::Key_Enter, 100, 1},  // not a number: the default
        {"25", Qt::Key_Tab, 25, 0},
        {"2,5", Qt::Key_Return, 2.5f, 1},
    };
    for (const auto& k : klawisze) {
        Wpisz("lbe_Dzialka_osX_", k.tekst);
        K<QWidget>("lbe_Dzialka_osX_")->setFocus();
        const int n = okno->LiczbaOdrysowan();
        QTest::keyClick(K<QWidget>("lbe_Dzialka_osX_"), k.klawisz);
        EXPECT_EQ(okno->Dzialki().X, k.X) << k.tekst;
        EXPECT_EQ(okno->LiczbaOdrysowan(), n + k.odrysowania) << k.tekst;
    }
}

TEST_F(Ciecia, KursorNaObrazie) {
    CzekajNaInformacje();
    QWidget* obraz = K<QWidget>("img_Przekroj_");
    EXPECT_EQ(obraz->cursor().shape(), Qt::CrossCursor);
    QTest::mousePress(obraz, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(obraz->cursor().shape(), Qt::DragMoveCursor);
    QTest::mouseRelease(obraz, Qt::LeftButton, {}, QPoint(50, 50));
    EXPECT_EQ(obraz->cursor().shape(), Qt::CrossCursor);
    EXPECT_EQ(K<QWidget>("img_Wykres_")->cursor().shape(), Qt::CrossCursor);
}

}  // namespace
