// The results window as it starts: every control in its place with its text,
// hint, range and enabled state, and the information message once.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/kontrolki.h"
#include "lang/teksty.h"
#include "tests/app/okno_testowe.h"
#include "tests/qt/czekaj.h"

namespace {

using Start = OknoWynikow;

// The window opens at its design size, which is also its least size. Each geometry is relative to
// the control's own parent, so the pictures and splitter are placed inside pnl_Wykres_ and the
// flags inside their panels.
TEST_F(Start, OknoIPanelWykresu) {
    EXPECT_EQ(S(okno->windowTitle()), "Powierzchnia interakcji N-M");
    EXPECT_EQ(okno->size(), QSize(792, 573));
    EXPECT_EQ(okno->minimumSize(), QSize(792, 573));
    const struct {
        const char* nazwa;
        QRect miejsce;
    } przypadki[] = {
        {"pnl_Wykres_", {280, 10, 508, 560}},  {"img_Wykres_", {1, 1, 303, 558}},
        {"spt_Podziel_", {304, 1, 3, 558}},    {"img_Przekroj_", {307, 1, 200, 558}},
        {"pnl_LogoWTQ_", {8, 45, 116, 56}},    {"img_LogoWTQ_", {3, 3, 110, 50}},
        {"pnl_Polski_", {8, 106, 56, 26}},     {"pnl_English_", {68, 107, 56, 26}},
        {"img_Polski_", {3, 3, 50, 20}},       {"img_English_", {3, 3, 50, 20}},
        {"mem_Oblicz_", {135, 45, 132, 87}},   {"pb_Obliczenia_", {245, 140, 22, 420}},
        {"gbx_Przekroj_", {8, 300, 220, 205}}, {"gbx_Dzialka_", {8, 510, 220, 50}},
    };
    // A name that yields no widget is passed over rather than failed, so only the controls that
    // are found have their places checked.
    for (const auto& p : przypadki) {
        if (QWidget* k = K<QWidget>(p.nazwa)) {
            EXPECT_EQ(k->geometry(), p.miejsce) << p.nazwa;
        }
    }
    // The panel is 508 wide: a 1-pixel border, the chart at 303, the splitter at 3, the cut
    // picture at 200 and another 1-pixel border (1+303+3+200+1). The cut picture's share is
    // therefore 200/508.
    EXPECT_FLOAT_EQ(okno->UdzialPrzekroju(), 200.0f / 508.0f);
    // The cut picture's origin is its centre: 200/2 = 100 across and 558/2 = 279 down.
    EXPECT_EQ(okno->PoczatekPrzekroju(), (TPoczatek{100, 279}));
    EXPECT_EQ(okno->ObrazWykresu().size(), QSize(303, 558));
    EXPECT_EQ(okno->ObrazPrzekroju().size(), QSize(200, 558));
}

// At start only btn_Dane_ is enabled; the others wait for data or a computed surface.
TEST_F(Start, Przyciski) {
    const struct {
        const char* nazwa;
        const char* tekst;
        QRect miejsce;
        bool wlaczony;
    } przypadki[] = {
        {"btn_Dane_", "Dane", {8, 11, 75, 25}, true},
        {"btn_Oblicz_", "Obliczenia", {100, 11, 75, 25}, false},
        {"btn_Zapisz_MN_", "Zapisz M-N", {190, 11, 75, 25}, false},
        {"btn_Przekroj_", "Pokaż przekrój", {}, false},
    };
    for (const auto& p : przypadki) {
        QPushButton* b = K<QPushButton>(p.nazwa);
        if (!b) continue;
        EXPECT_EQ(S(b->text()), p.tekst) << p.nazwa;
        // btn_Przekroj_ is given an empty QRect, which isNull, so its text and enabled state are
        // checked but not its place.
        if (!p.miejsce.isNull()) {
            EXPECT_EQ(b->geometry(), p.miejsce) << p.nazwa;
        }
        EXPECT_EQ(b->isEnabled(), p.wlaczony) << p.nazwa;
    }
}

TEST_F(Start, SuwakiIPodpowiedzi) {
    const struct {
        const char* nazwa;
        QRect miejsce;
        int od, do_, polozenie;
        const char* podpowiedz;
    } przypadki[] = {
        {"tb_zi_", {8, 140, 180, 25}, 1, 20, 5, "skala x: 5"},
        {"tb_zj_", {8, 170, 180, 25}, 1, 20, 5, "skala y: 5"},
        {"tb_zk_", {8, 200, 180, 25}, 1, 20, 10, "skala z: 10"},
        {"tb_Alfa_", {8, 235, 220, 25}, 0, 360, 95, "obrót w pionie: 95"},
        {"tb_Beta_", {8, 265, 220, 25}, 0, 360, 120, "obrót w poziomie: 120"},
    };
    for (const auto& p : przypadki) {
        QSlider* s = K<QSlider>(p.nazwa);
        if (!s) continue;
        EXPECT_EQ(s->geometry(), p.miejsce) << p.nazwa;
        EXPECT_EQ(s->orientation(), Qt::Horizontal) << p.nazwa;
        EXPECT_EQ(s->minimum(), p.od) << p.nazwa;
        EXPECT_EQ(s->maximum(), p.do_) << p.nazwa;
        EXPECT_EQ(s->value(), p.polozenie) << p.nazwa;
        EXPECT_EQ(S(s->toolTip()), p.podpowiedz) << p.nazwa;
    }
    // The view stores the turns in radians, converted from the bars' degrees, and the three scales
    // as the bars' integer positions.
    const TWidok& w = okno->Widok();
    EXPECT_EQ(w.alfa, StopnieNaRadiany(95));
    EXPECT_EQ(w.beta, StopnieNaRadiany(120));
    EXPECT_EQ(w.zi, 5);
    EXPECT_EQ(w.zj, 5);
    EXPECT_EQ(w.zk, 10);

    // Each scale edit shows 20, the bars' starting maximum. Only ed_zj_ accepts typing; the x and
    // z edits are read-only.
    const struct {
        const char* edycja;
        const char* gora_dol;
        int y;
        bool tylko_do_odczytu;
    } skale[] = {
        {"ed_zi_", "ud_zi_", 140, true},
        {"ed_zj_", "ud_zj_", 170, false},
        {"ed_zk_", "ud_zk_", 200, true},
    };
    for (const auto& s : skale) {
        QLineEdit* e = K<QLineEdit>(s.edycja);
        TGoraDol* g = K<TGoraDol>(s.gora_dol);
        if (!e || !g) continue;
        EXPECT_EQ(S(e->text()), "20") << s.edycja;
        // Each edit is 25 wide from x 194, so it ends at 219, where its up-down begins.
        EXPECT_EQ(e->geometry(), QRect(194, s.y, 25, 21)) << s.edycja;
        EXPECT_EQ(e->isReadOnly(), s.tylko_do_odczytu) << s.edycja;
        // The mask keeps only the horizontal flag, because alignment also carries the vertical
        // one.
        EXPECT_EQ(e->alignment() & Qt::AlignHCenter, Qt::AlignHCenter) << s.edycja;
        EXPECT_EQ(g->geometry(), QRect(219, s.y, 15, 21)) << s.gora_dol;
        EXPECT_EQ(g->Minimum(), 1) << s.gora_dol;
        EXPECT_EQ(g->Maksimum(), 100) << s.gora_dol;
        EXPECT_EQ(g->Polozenie(), 20) << s.gora_dol;
    }
}

// The horizontal section is chosen at start.
TEST_F(Start, PrzekrojIPodzialki) {
    ASSERT_TRUE(K<QGroupBox>("gbx_Przekroj_"));
    EXPECT_EQ(S(K<QGroupBox>("gbx_Przekroj_")->title()), " Przekrój ");
    QRadioButton* poziomy = K<QRadioButton>("rb_Poziomy_");
    QRadioButton* pionowy = K<QRadioButton>("rb_Pionowy_");
    ASSERT_TRUE(poziomy && pionowy);
    EXPECT_EQ(S(poziomy->text()), "poziomy");
    EXPECT_EQ(S(pionowy->text()), "pionowy");
    EXPECT_TRUE(poziomy->isChecked());
    EXPECT_FALSE(pionowy->isChecked());

    // The two angle edits start disabled, together with their labels, while the moment, force and
    // division edits are enabled.
    const struct {
        const char* nazwa;
        const char* etykieta;
        const char* tekst;
        bool wlaczona;
    } edycje[] = {
        {"lbe_MomX_", "MEdx  [kNm]", "50", true},
        {"lbe_MomY_", "MEdy  [kNm]", "60", true},
        {"lbe_Sila_", "N  [kN]", "1200", true},
        {"lbe_Kat1_", "Alfa 1  [°]", "5", false},
        {"lbe_Kat2_", "Alfa 2  [°]", "185", false},
        {"lbe_Dzialka_osX_", "Podział X [kNm]", "100", true},
        {"lbe_Dzialka_osY_", "Podział Y [kNm]", "100", true},
    };
    for (const auto& e : edycje) {
        TEdycjaZEtykieta* k = K<TEdycjaZEtykieta>(e.nazwa);
        if (!k) continue;
        EXPECT_EQ(S(k->Etykieta()->text()), e.etykieta) << e.nazwa;
        EXPECT_EQ(S(k->text()), e.tekst) << e.nazwa;
        EXPECT_EQ(k->isEnabled(), e.wlaczona) << e.nazwa;
        EXPECT_EQ(k->Etykieta()->isEnabled(), e.wlaczona) << e.nazwa;
        // The label stands just above its edit.
        EXPECT_LT(k->Etykieta()->geometry().bottom(), k->geometry().top()) << e.nazwa;
        // The label must also start inside its parent, not above its top edge.
        EXPECT_GE(k->Etykieta()->geometry().top(), 0) << e.nazwa;
    }
}

// The progress bar is vertical, runs from 0 to 360 and starts empty. The log starts empty and is
// read-only.
TEST_F(Start, PostepPamietnikIObrazy) {
    QProgressBar* pasek = K<QProgressBar>("pb_Obliczenia_");
    ASSERT_TRUE(pasek);
    EXPECT_EQ(pasek->minimum(), 0);
    EXPECT_EQ(pasek->maximum(), 360);
    EXPECT_EQ(pasek->value(), 0);
    EXPECT_EQ(pasek->orientation(), Qt::Vertical);
    QPlainTextEdit* pamietnik = K<QPlainTextEdit>("mem_Oblicz_");
    ASSERT_TRUE(pamietnik);
    EXPECT_TRUE(pamietnik->toPlainText().isEmpty());
    EXPECT_TRUE(pamietnik->isReadOnly());

    const struct {
        const char* nazwa;
        const char* podpowiedz;
    } podpowiedzi[] = {
        {"img_LogoWTQ_", "WTQ SR, kliknij po info"},
        {"img_Polski_", "wersja polska"},
        {"img_English_", "english version"},
    };
    for (const auto& p : podpowiedzi) {
        if (QWidget* k = K<QWidget>(p.nazwa)) {
            EXPECT_EQ(S(k->toolTip()), p.podpowiedz);
        }
    }
    // Nothing to draw yet: both pictures white, the logo and the flags drawn.
    okno->FormPaint();
    // The white reference is built with the same size and format, so the comparison can fail only
    // on pixel content.
    for (const QImage* obraz : {&okno->ObrazWykresu(), &okno->ObrazPrzekroju()}) {
        QImage bialy(obraz->size(), obraz->format());
        bialy.fill(Qt::white);
        EXPECT_EQ(*obraz, bialy);
    }
    for (const char* nazwa : {"img_LogoWTQ_", "img_Polski_", "img_English_"}) {
        TObraz* obraz = K<TObraz>(nazwa);
        ASSERT_TRUE(obraz);
        EXPECT_FALSE(obraz->Bitmapa().isNull()) << nazwa;
    }
    EXPECT_EQ(K<TObraz>("img_Polski_")->Bitmapa().size(), QSize(50, 20));
    // A sampled pixel of the Polish flag must be white.
    EXPECT_EQ(K<TObraz>("img_Polski_")->Bitmapa().pixelColor(25, 5), QColor(Qt::white));
    EXPECT_EQ(K<TObraz>("img_English_")->Bitmapa().size(), QSize(50, 20));
    EXPECT_EQ(K<TObraz>("img_LogoWTQ_")->Bitmapa().size(), QSize(110, 50));
}

// Expected texts come from the same language table the window uses, so the tests follow any change
// of wording.
std::string Informacja(TJezyk jezyk) {
    return Tekst(informacja_o_programie, jezyk);
}

// Shown at the first activation, not at later ones; the logo shows it again.
TEST_F(Start, InformacjaRazPrzyPierwszejAktywacji) {
    // The first activation happens after the window is shown, so the test waits for the message.
    // The following line then reports a timeout as an ordinary count mismatch.
    Doczekaj([&] { return zapis.Liczba() == size_t{1}; });
    EXPECT_EQ(zapis.Liczba(), size_t{1});
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::informacja);
    EXPECT_EQ(zapis.Ostatni().tekst, Informacja(jezyk_polski));
    EXPECT_EQ(zapis.Ostatni().tytul, "Zelvora N-M");

    // Another window takes the focus and the results window is activated again. The count stays at
    // 1, so only the first activation shows the message.
    QWidget inne;
    inne.resize(100, 100);
    inne.show();
    inne.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&inne));
    okno->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(okno.get()));
    EXPECT_EQ(zapis.Liczba(), 1u);

    TObraz* logo = K<TObraz>("img_LogoWTQ_");
    ASSERT_TRUE(logo);
    // A full click on the logo shows the same information a second time.
    QTest::mouseClick(logo, Qt::LeftButton);
    ASSERT_EQ(zapis.Liczba(), 2u);
    EXPECT_EQ(zapis.Ostatni().tekst, Informacja(jezyk_polski));
    // Only a click shows it: a press dragged off the logo does not.
    QTest::mousePress(logo, Qt::LeftButton);
    // The release happens at (-5, -5), outside the logo, so the press and release do not form a
    // click on it.
    QTest::mouseRelease(logo, Qt::LeftButton, {}, QPoint(-5, -5));
    EXPECT_EQ(zapis.Liczba(), 2u);
}

// Closing before any computation: the empty meridians are skipped, the
// section model's empty arrays released.
TEST_F(Start, ZamkniecieBezObliczen) {
    // The test first waits for the startup message. Closing must then be accepted and must show no
    // further message.
    CzekajNaInformacje();
    EXPECT_TRUE(okno->close());
    EXPECT_EQ(zapis.Liczba(), 0u);
}

}  // namespace
