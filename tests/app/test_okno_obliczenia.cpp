// The computation from the results window: the hand-over, Calculate with its
// progress and completion, and closing the window while the workers run.

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <atomic>
#include <stdexcept>
#include <thread>

#include "engine/model.h"
#include "engine/obliczenia.h"
#include "engine/ramka_szybka.h"
#include "tests/app/okno_testowe.h"
#include "tests/app/przekroje_okna.h"
#include "tests/qt/czekaj.h"

namespace {

using Obliczenia = OknoWynikow;

TEST_F(Obliczenia, OdPrzekazaniaDoPowierzchni) {
    CzekajNaInformacje();
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    EXPECT_TRUE(Pamietnik().isEmpty());
    EXPECT_EQ(Postep(), 0);

    QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
    EXPECT_EQ(Polecenia(), (TStanPolecen{false, false, false, false}));
    EXPECT_FALSE(okno->PokazPowierzchnie());
    EXPECT_EQ(K<QProgressBar>("pb_Obliczenia_")->maximum(), 360);

    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    Doczekaj([&] { return Postep() == 360; });
    EXPECT_EQ(Postep(), 360);
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("obliczenia zakończone")});
    // Calculate waits for the next accepted data.
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, false, true, true}));
    EXPECT_TRUE(okno->PokazPowierzchnie());
    EXPECT_FALSE(okno->PokazCieciePoziome());
    EXPECT_FALSE(okno->PokazCieciePionowe());
    EXPECT_EQ(zapis.Liczba(), 0u);
    // The wire model is drawn: blue meridians and red rings on white.
    EXPECT_TRUE(Doczekaj([&] { return Piksele(okno->ObrazWykresu(), Qt::blue) > 1000; }));
    EXPECT_GT(Piksele(okno->ObrazWykresu(), Qt::red), 1000);
    EXPECT_EQ(Piksele(okno->ObrazPrzekroju(), Qt::white),
              okno->ObrazPrzekroju().width() * okno->ObrazPrzekroju().height());

    // New data: the old results are put away until the next computation.
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    EXPECT_TRUE(Pamietnik().isEmpty());
    EXPECT_EQ(Postep(), 0);
    EXPECT_FALSE(okno->PokazPowierzchnie());
    okno->FormPaint();
    EXPECT_EQ(Piksele(okno->ObrazWykresu(), Qt::blue), 0);

    // A second computation runs the same way.
    QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    Doczekaj([&] { return Postep() == 360; });
    EXPECT_EQ(Postep(), 360);
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("obliczenia zakończone")});
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, false, true, true}));
}

// Data shows the data window; its OK hands over the initial section.
TEST_F(Obliczenia, DanePrzekazujaPrzekrojPoczatkowy) {
    CzekajNaInformacje();
    QTest::mouseClick(K<QPushButton>("btn_Dane_"), Qt::LeftButton);
    EXPECT_FALSE(okno->Dane()->isHidden());
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, false, false, false}));
    QTest::mouseClick(DaneOK(*okno), Qt::LeftButton);
    EXPECT_TRUE(okno->Dane()->isHidden());
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, true, false, false}));
    EXPECT_EQ(TGlobal::liczba_pretow, 0);
    EXPECT_EQ(TGlobal::podzX, 50);
    EXPECT_EQ(TGlobal::podzY, 100);
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// Closing while the workers run stops them and waits for them; their queued
// steps find no window, and the section model is released.
TEST_F(Obliczenia, ZamkniecieWTrakcieObliczen) {
    CzekajNaInformacje();
    // A fine mesh: the computation is surely still running when the window closes,
    // however many processors share it.
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("400", "800")));
    QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
    EXPECT_TRUE(Doczekaj([&] { return Postep() > 0; }, 60000));
    ASSERT_TRUE(okno->ObliczeniaTrwaja());
    ASSERT_LT(Postep(), 360);
    EXPECT_TRUE(okno->close());
    EXPECT_FALSE(okno->ObliczeniaTrwaja());
    EXPECT_EQ(TGlobal::obliczenia_w_toku.load(), 0);
    EXPECT_TRUE(TGlobal::prety.empty());
    EXPECT_TRUE(TGlobal::siatka.empty());
    // The steps already posted are dropped, not counted.
    const int postep = Postep();
    QCoreApplication::sendPostedEvents();
    EXPECT_EQ(Postep(), postep);
    EXPECT_EQ(zapis.Liczba(), 0u);
    okno.reset();
}

// A window destroyed without closing stops its computation the same way.
TEST_F(Obliczenia, UsuniecieWTrakcieObliczen) {
    CzekajNaInformacje();
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("400", "800")));
    QTest::mouseClick(K<QPushButton>("btn_Oblicz_"), Qt::LeftButton);
    EXPECT_TRUE(Doczekaj([&] { return Postep() > 0; }, 60000));
    okno.reset();
    EXPECT_EQ(TGlobal::obliczenia_w_toku.load(), 0);
    QCoreApplication::sendPostedEvents();  // the gone window's queued steps go nowhere
    TGlobal::Zwolnij();
}

// A computation elsewhere holds the section model: the data window's OK
// fails inside its handler, the error handler tells why, and the window goes on.
TEST_F(Obliczenia, BladWObsludzeDanych) {
    CzekajNaInformacje();
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    QTest::mouseClick(K<QPushButton>("btn_Dane_"), Qt::LeftButton);
    PrzyZajetymModelu([&] { QTest::mouseClick(DaneOK(*okno), Qt::LeftButton); });
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\n"
              "Przekroju nie można zmienić ani zwolnić w trakcie obliczeń.");
    // Nothing changed, the window stays open, and the next click works.
    EXPECT_EQ(TGlobal::podzX, 10);
    EXPECT_FALSE(okno->Dane()->isHidden());
    QTest::mouseClick(DaneOK(*okno), Qt::LeftButton);
    EXPECT_EQ(TGlobal::podzX, 50);
    EXPECT_EQ(zapis.Liczba(), 1u);
}

// After a computation that did not produce a whole surface, or while one
// runs, nothing is drawn from the meridians: the last surface is gone from
// the picture and stays gone whatever repaints it (a turn of the view, the
// language, a cut kind chosen), and nothing that needs a surface can be used.
class ObliczeniaBezPowierzchni : public OknoWynikow {
  protected:
    void SetUp() override {
        OknoWynikow::SetUp();
        if (HasFatalFailure()) return;
        CzekajNaInformacje();
        // A surface drawn first, so that there is a previous one to leave out.
        Oblicz(CzteryPretyNaSiatce("10", "20"));
        ASSERT_TRUE(Doczekaj([&] { return Piksele(okno->ObrazWykresu(), Qt::blue) > 1000; }));
        ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
        zapis.Wyczysc();
    }

    // Whatever repaints the window draws no surface and no cut.
    void NicNieRysujeMeridianow() {
        const auto puste = [&](const char* kiedy) {
            okno->FormPaint();
            EXPECT_EQ(Piksele(okno->ObrazWykresu(), Qt::blue), 0) << kiedy;
            EXPECT_EQ(Piksele(okno->ObrazWykresu(), Qt::red), 0) << kiedy;
            const QImage& przekroj = okno->ObrazPrzekroju();
            EXPECT_EQ(Piksele(przekroj, Qt::white), przekroj.width() * przekroj.height()) << kiedy;
        };
        puste("at once");
        K<QSlider>("tb_Alfa_")->setValue(K<QSlider>("tb_Alfa_")->value() + 30);
        puste("view turned");
        Kliknij("img_English_");
        puste("language switched");
        Kliknij("img_Polski_");
        QTest::mouseClick(K<QRadioButton>("rb_Pionowy_"), Qt::LeftButton);
        puste("cut kind chosen");
        EXPECT_FALSE(K<QPushButton>("btn_Przekroj_")->isEnabled());
        EXPECT_FALSE(okno->PokazPowierzchnie());
        EXPECT_FALSE(okno->PokazCieciePoziome());
        EXPECT_FALSE(okno->PokazCieciePionowe());
    }
};

// A meridian that fails ends the computation with the reason, through the
// error handler; the data can be changed, nothing else needs the surface, and
// the next computation runs as usual.
TEST_F(ObliczeniaBezPowierzchni, Nieudane) {
    okno->UstawFabrykeRamek([](int32_t kat) -> std::unique_ptr<TRamka> {
        if (kat == 200) throw std::runtime_error("no memory for meridian 200");
        return RamkaSzybka(kat);
    });
    Kliknij("btn_Oblicz_");
    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst,
              "Podczas działania programu wystąpił błąd: \r\n"
              "Obliczenia się nie powiodły: no memory for meridian 200");
    EXPECT_EQ(Polecenia(), (TStanPolecen{true, false, false, false}));
    EXPECT_TRUE(Pamietnik().isEmpty());
    EXPECT_TRUE(DaneOK(*okno)->isEnabled());
    NicNieRysujeMeridianow();

    okno->UstawFabrykeRamek(RamkaSzybka);
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("obliczenia zakończone")});
    EXPECT_TRUE(Doczekaj([&] { return Piksele(okno->ObrazWykresu(), Qt::blue) > 1000; }));
    EXPECT_EQ(zapis.Liczba(), 1u);
}

// While the workers have not finished, every command waits, the data
// window's OK too, and the old surface is not drawn in the meantime.
TEST_F(ObliczeniaBezPowierzchni, Nieukonczone) {
    std::atomic<bool> wolno{false};
    okno->UstawFabrykeRamek([&wolno](int32_t kat) {
        while (kat == 300 && !wolno.load()) std::this_thread::yield();
        return RamkaSzybka(kat);
    });
    Kliknij("btn_Oblicz_");
    // Every meridian is done but those of the worker held at meridian 300.
    const int32_t watki = LiczbaProcesorow();
    int32_t ostatni = 0;
    for (int32_t nr = 0; nr < watki; ++nr) {
        const TBlok b = BlokWatku(nr, watki);
        if (b.pierwszy <= 300 && 300 <= b.ostatni) ostatni = b.ostatni;
    }
    EXPECT_TRUE(Doczekaj([&] { return Postep() == 360 - (ostatni - 299); }, 60000));
    ASSERT_TRUE(okno->ObliczeniaTrwaja());
    EXPECT_EQ(Polecenia(), (TStanPolecen{false, false, false, false}));
    EXPECT_FALSE(DaneOK(*okno)->isEnabled());
    EXPECT_TRUE(Pamietnik().isEmpty());
    NicNieRysujeMeridianow();
    EXPECT_EQ(Polecenia(), (TStanPolecen{false, false, false, false}));

    wolno.store(true);
    EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("obliczenia zakończone")});
    EXPECT_TRUE(okno->PokazPowierzchnie());
    EXPECT_EQ(zapis.Liczba(), 0u);
}

}  // namespace
