// The view controls of the results window: the track bars, the up-downs that
// set their ranges, the splitter and resizing.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QSlider>
#include <QWheelEvent>
#include <array>
#include <string>

#include "app/kontrolki.h"
#include "tests/app/okno_testowe.h"
#include "tests/qt/czekaj.h"

namespace {

using Widok = OknoWynikow;

// Every step of a track bar stores its value, renames its hint and repaints.
TEST_F(Widok, SuwakiZmieniajaWidok) {
    CzekajNaInformacje();
    const struct {
        const char* nazwa;
        Qt::Key klawisz;
        int polozenie;
        const char* podpowiedz;
    } przypadki[] = {
        {"tb_zi_", Qt::Key_Right, 6, "skala x: 6"},
        {"tb_zj_", Qt::Key_Left, 4, "skala y: 4"},
        {"tb_zk_", Qt::Key_End, 20, "skala z: 20"},
        {"tb_Alfa_", Qt::Key_Home, 0, "obrót w pionie: 0"},
        {"tb_Beta_", Qt::Key_Right, 121, "obrót w poziomie: 121"},
    };
    for (const auto& p : przypadki) {
        QSlider* s = K<QSlider>(p.nazwa);
        ASSERT_TRUE(s);
        const int odrysowania = okno->LiczbaOdrysowan();
        s->setFocus();
        QTest::keyClick(s, p.klawisz);
        EXPECT_EQ(s->value(), p.polozenie) << p.nazwa;
        EXPECT_EQ(S(s->toolTip()), p.podpowiedz) << p.nazwa;
        EXPECT_EQ(okno->LiczbaOdrysowan(), odrysowania + 1) << p.nazwa;
    }
    const TWidok& w = okno->Widok();
    EXPECT_EQ(w.zi, 6);
    EXPECT_EQ(w.zj, 4);
    EXPECT_EQ(w.zk, 20);
    EXPECT_EQ(w.alfa, 0.0f);
    EXPECT_EQ(w.beta, StopnieNaRadiany(121));
}

// Stepping ud_zk_ down from 20 to 8 with tb_zk_ at 10: the maximum follows
// every step; the position only from 9 down, each time with its hint and a
// repaint.
TEST_F(Widok, GoraDolSkaliZ) {
    CzekajNaInformacje();
    TGoraDol* ud = K<TGoraDol>("ud_zk_");
    QSlider* tb = K<QSlider>("tb_zk_");
    QLineEdit* ed = K<QLineEdit>("ed_zk_");
    ASSERT_TRUE(ud && tb && ed);
    for (int n = 19; n >= 8; --n) {
        SCOPED_TRACE("ud_zk_ at " + std::to_string(n));
        const int odrysowania = okno->LiczbaOdrysowan();
        QTest::mouseClick(ud->Dol(), Qt::LeftButton);
        const int polozenie = n < 10 ? n : 10;
        EXPECT_EQ(S(ed->text()), std::to_string(n));
        EXPECT_EQ(ud->Polozenie(), n);
        EXPECT_EQ(tb->maximum(), n);
        EXPECT_EQ(tb->minimum(), 1);
        EXPECT_EQ(tb->value(), polozenie);
        EXPECT_EQ(okno->Widok().zk, polozenie);
        EXPECT_EQ(S(tb->toolTip()), "skala z: " + std::to_string(polozenie));
        EXPECT_EQ(okno->LiczbaOdrysowan(), odrysowania + (n < 10 ? 1 : 0));
    }
}

// Up to 100 the range widens; the position and the view stay.
TEST_F(Widok, GoraDolSkaliXDoStu) {
    CzekajNaInformacje();
    TGoraDol* ud = K<TGoraDol>("ud_zi_");
    QSlider* tb = K<QSlider>("tb_zi_");
    ASSERT_TRUE(ud && tb);
    const int odrysowania = okno->LiczbaOdrysowan();
    for (int i = 0; i < 85; ++i) QTest::mouseClick(ud->Gora(), Qt::LeftButton);
    EXPECT_EQ(ud->Polozenie(), 100);
    EXPECT_EQ(S(K<QLineEdit>("ed_zi_")->text()), "100");
    EXPECT_EQ(tb->maximum(), 100);
    EXPECT_EQ(tb->value(), 5);
    EXPECT_EQ(okno->Widok().zi, 5);
    EXPECT_EQ(okno->LiczbaOdrysowan(), odrysowania);
    tb->setFocus();
    QTest::keyClick(tb, Qt::Key_End);
    EXPECT_EQ(okno->Widok().zi, 100);
    EXPECT_EQ(S(tb->toolTip()), "skala x: 100");
}

// The Up and Down keys in the edit step like the arrows.
TEST_F(Widok, KlawiszeStrzalekWEdycji) {
    CzekajNaInformacje();
    QLineEdit* ed = K<QLineEdit>("ed_zk_");
    QSlider* tb = K<QSlider>("tb_zk_");
    ASSERT_TRUE(ed && tb);
    ed->setFocus();
    for (int i = 0; i < 11; ++i) QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(S(ed->text()), "9");
    EXPECT_EQ(tb->maximum(), 9);
    EXPECT_EQ(okno->Widok().zk, 9);
    QTest::keyClick(ed, Qt::Key_Up);
    EXPECT_EQ(S(ed->text()), "10");
    EXPECT_EQ(tb->maximum(), 10);
    EXPECT_EQ(okno->Widok().zk, 9);
    for (int i = 0; i < 20; ++i) QTest::keyClick(ed, Qt::Key_Down);
    EXPECT_EQ(S(ed->text()), "1");
    EXPECT_EQ(okno->Widok().zk, 1);
}

// ed_zj_ takes typed numbers; the up-down keeps them within 1 … 100.
TEST_F(Widok, WpisanaSkalaY) {
    CzekajNaInformacje();
    QLineEdit* ed = K<QLineEdit>("ed_zj_");
    QSlider* tb = K<QSlider>("tb_zj_");
    ASSERT_TRUE(ed && tb);
    const struct {
        const char* tekst;
        int maksimum;
        int polozenie;
    } przypadki[] = {
        {"3", 3, 3}, {"", 3, 3},  // nothing to read: the last position stays
        {"0", 1, 1}, {"50", 50, 1}, {"500", 100, 1},
    };
    for (const auto& p : przypadki) {
        ed->selectAll();
        QTest::keyClick(ed, Qt::Key_Delete);
        QTest::keyClicks(ed, p.tekst);
        EXPECT_EQ(tb->maximum(), p.maksimum) << "'" << p.tekst << "'";
        EXPECT_EQ(tb->value(), p.polozenie) << "'" << p.tekst << "'";
        EXPECT_EQ(okno->Widok().zj, p.polozenie) << "'" << p.tekst << "'";
    }
}

// The splitter gives the cut picture a share of the panel that resizing keeps.
TEST_F(Widok, RozdzielaczIZmianaRozmiaru) {
    CzekajNaInformacje();
    TRozdzielacz* spt = K<TRozdzielacz>("spt_Podziel_");
    QWidget* wykres = K<QWidget>("img_Wykres_");
    QWidget* przekroj = K<QWidget>("img_Przekroj_");
    QWidget* panel = K<QWidget>("pnl_Wykres_");
    ASSERT_TRUE(spt && wykres && przekroj && panel);
    const int odrysowania = okno->LiczbaOdrysowan();
    QTest::mousePress(spt, Qt::LeftButton, {}, QPoint(1, 100));
    QTest::mouseMove(spt, QPoint(-99, 100));
    QTest::mouseRelease(spt, Qt::LeftButton, {}, QPoint(1, 100));
    EXPECT_EQ(przekroj->geometry(), QRect(207, 1, 300, 558));
    EXPECT_EQ(spt->geometry(), QRect(204, 1, 3, 558));
    EXPECT_EQ(wykres->geometry(), QRect(1, 1, 203, 558));
    EXPECT_FLOAT_EQ(okno->UdzialPrzekroju(), 300.0f / 508.0f);
    EXPECT_GT(okno->LiczbaOdrysowan(), odrysowania);
    EXPECT_EQ(okno->ObrazPrzekroju().size(), QSize(300, 558));
    EXPECT_EQ(okno->PoczatekPrzekroju(), (TPoczatek{150, 279}));

    okno->resize(1000, 700);
    Doczekaj([&] { return panel->geometry() == QRect(280, 10, 716, 687); });
    EXPECT_EQ(panel->geometry(), QRect(280, 10, 716, 687));
    // 716 · 300/508 = 422,83.
    EXPECT_EQ(przekroj->width(), 423);
    EXPECT_EQ(przekroj->geometry().right(), 714);
    EXPECT_EQ(wykres->width(), 714 - 3 - 423);
    EXPECT_EQ(okno->ObrazWykresu().size(), wykres->size());
    EXPECT_EQ(okno->ObrazPrzekroju().size(), przekroj->size());
    EXPECT_EQ(okno->PoczatekPrzekroju(), (TPoczatek{211, 342}));
}

// Dragged to the panel's edge, each picture keeps its least width of 5.
TEST_F(Widok, RozdzielaczNaKrawedzi) {
    CzekajNaInformacje();
    TRozdzielacz* spt = K<TRozdzielacz>("spt_Podziel_");
    ASSERT_TRUE(spt);
    QTest::mousePress(spt, Qt::LeftButton, {}, QPoint(1, 10));
    QTest::mouseMove(spt, QPoint(1000, 10));
    QTest::mouseRelease(spt, Qt::LeftButton, {}, QPoint(1000, 10));
    EXPECT_EQ(K<QWidget>("img_Przekroj_")->width(), 5);
    QTest::mousePress(spt, Qt::LeftButton, {}, QPoint(1, 10));
    QTest::mouseMove(spt, QPoint(-1000, 10));
    QTest::mouseRelease(spt, Qt::LeftButton, {}, QPoint(-1000, 10));
    EXPECT_EQ(K<QWidget>("img_Wykres_")->width(), 5);
    EXPECT_EQ(K<QWidget>("img_Przekroj_")->width(), 506 - 3 - 5);
}

TEST_F(Widok, NieMniejszeNizProjekt) {
    CzekajNaInformacje();
    okno->resize(500, 400);
    QCoreApplication::processEvents();
    EXPECT_GE(okno->width(), 792);
    EXPECT_GE(okno->height(), 573);
}

// Dragging over the 3-D picture moves the turn bars: their hints and the view
// follow as if the bars had been moved by hand.
TEST_F(Widok, PrzeciaganieObracaWidok) {
    CzekajNaInformacje();
    QWidget* obraz = K<QWidget>("img_Wykres_");
    QSlider* alfa = K<QSlider>("tb_Alfa_");
    QSlider* beta = K<QSlider>("tb_Beta_");
    ASSERT_TRUE(obraz && alfa && beta);

    QTest::mousePress(obraz, Qt::LeftButton, {}, QPoint(100, 300));
    EXPECT_EQ(obraz->cursor().shape(), Qt::ClosedHandCursor);
    const struct {
        QPoint mysz;
        int alfa, beta;
    } kroki[] = {
        {{140, 280}, 105, 140},  // right and up: both turns grow
        {{100, 300}, 95, 120},   // back where it started
        {{60, 500}, 355, 100},   // far down: below zero by a whole turn
    };
    for (const auto& k : kroki) {
        const int odrysowania = okno->LiczbaOdrysowan();
        QTest::mouseMove(obraz, k.mysz);
        EXPECT_EQ(alfa->value(), k.alfa) << k.mysz.x() << "," << k.mysz.y();
        EXPECT_EQ(beta->value(), k.beta) << k.mysz.x() << "," << k.mysz.y();
        EXPECT_EQ(S(alfa->toolTip()), "obrót w pionie: " + std::to_string(k.alfa));
        EXPECT_EQ(S(beta->toolTip()), "obrót w poziomie: " + std::to_string(k.beta));
        EXPECT_FLOAT_EQ(okno->Widok().beta, StopnieNaRadiany(k.beta));
        EXPECT_GT(okno->LiczbaOdrysowan(), odrysowania);
    }
    QTest::mouseRelease(obraz, Qt::LeftButton, {}, QPoint(60, 500));
    EXPECT_EQ(obraz->cursor().shape(), Qt::CrossCursor);

    // Released, the mouse no longer turns anything; nor does the right button.
    QTest::mouseMove(obraz, QPoint(200, 100));
    QTest::mousePress(obraz, Qt::RightButton, {}, QPoint(200, 100));
    QTest::mouseMove(obraz, QPoint(10, 10));
    QTest::mouseRelease(obraz, Qt::RightButton, {}, QPoint(10, 10));
    EXPECT_EQ(alfa->value(), 355);
    EXPECT_EQ(beta->value(), 100);
}

// The wheel scales all three axes together, each within its own range.
TEST_F(Widok, KolkoSkaluje) {
    CzekajNaInformacje();
    QWidget* obraz = K<QWidget>("img_Wykres_");
    ASSERT_TRUE(obraz);
    auto obroc = [&](int kat) {
        const QPointF w(150, 200);
        QWheelEvent e(w, obraz->mapToGlobal(w), QPoint(), QPoint(0, kat), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(obraz, &e);
    };
    auto skale = [&] {
        return std::array{K<QSlider>("tb_zi_")->value(), K<QSlider>("tb_zj_")->value(),
                          K<QSlider>("tb_zk_")->value()};
    };
    obroc(120);
    EXPECT_EQ(skale(), (std::array{6, 6, 11}));
    EXPECT_EQ(S(K<QSlider>("tb_zk_")->toolTip()), "skala z: 11");
    EXPECT_EQ(okno->Widok().zi, 6);
    obroc(60);  // half a step waits for the other half
    EXPECT_EQ(skale(), (std::array{6, 6, 11}));
    obroc(60);
    EXPECT_EQ(skale(), (std::array{7, 7, 12}));
    obroc(-120 * 30);
    EXPECT_EQ(skale(), (std::array{1, 1, 1}));
    obroc(120 * 15);
    EXPECT_EQ(skale(), (std::array{16, 16, 16}));
    obroc(120 * 15);  // each bar stops at its own maximum
    EXPECT_EQ(skale(), (std::array{20, 20, 20}));
}

}  // namespace
