#pragma once
// The results window shown offscreen for a test, with its messages written
// down instead of shown, and ways to reach its controls by name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <atomic>
#include <memory>
#include <string>
#include <thread>

#include "app/dane.h"
#include "app/zelvora3d.h"
#include "engine/obliczenia.h"
#include "tests/app/komunikaty_testowe.h"
#include "tests/app/przekroje_okna.h"
#include "tests/qt/czekaj.h"

class OknoWynikow : public ::testing::Test {
  protected:
    void SetUp() override {
        okno = std::make_unique<Tfrm_Zelvora3D>();
        okno->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(okno.get()));
    }
    void TearDown() override {
        if (okno) okno->close();
        okno.reset();
    }

    // The control of that name; a failure when there is none.
    template <class T>
    T* K(const char* nazwa) {
        T* k = okno->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << "no control " << nazwa;
        return k;
    }

    // The first of the window's messages is the information at activation.
    void CzekajNaInformacje() {
        EXPECT_TRUE(Doczekaj([&] { return zapis.Liczba() >= 1; }));
        zapis.Wyczysc();
    }

    TStanPolecen Polecenia() {
        return {K<QPushButton>("btn_Dane_")->isEnabled(),
                K<QPushButton>("btn_Oblicz_")->isEnabled(),
                K<QPushButton>("btn_Zapisz_MN_")->isEnabled(),
                K<QPushButton>("btn_Przekroj_")->isEnabled()};
    }
    QStringList Pamietnik() {
        const QString tekst = K<QPlainTextEdit>("mem_Oblicz_")->toPlainText();
        return tekst.isEmpty() ? QStringList{} : tekst.split(QLatin1Char('\n'));
    }
    int Postep() { return K<QProgressBar>("pb_Obliczenia_")->value(); }
    void Kliknij(const char* nazwa) { QTest::mouseClick(K<QWidget>(nazwa), Qt::LeftButton); }

    // Hands the section over, presses Calculate and waits for the surface.
    void Oblicz(const TPolaPrzekroju& pola) {
        ASSERT_TRUE(PrzekazDoOkna(*okno, pola));
        Kliknij("btn_Oblicz_");
        EXPECT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
        ASSERT_TRUE(okno->PokazPowierzchnie());
    }

    // Declared first: it outlives the window and catches its first message.
    TZapisKomunikatow zapis;
    std::unique_ptr<Tfrm_Zelvora3D> okno;
};

// The data window's OK.
inline QPushButton* DaneOK(Tfrm_Zelvora3D& okno) {
    auto* ok = okno.Dane()->findChild<QPushButton*>(QStringLiteral("btn_OK_Dane_"));
    EXPECT_NE(ok, nullptr);
    return ok;
}

inline std::string S(const QString& s) {
    return s.toStdString();
}

// Pixels of exactly that colour.
inline int Piksele(const QImage& obraz, QColor kolor) {
    int n = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) n += obraz.pixelColor(x, y) == kolor;
    }
    return n;
}

// Runs `akcja` while a computation of its own holds the section model, as
// one running elsewhere would; the computation then ends.
template <class F>
void PrzyZajetymModelu(F akcja) {
    std::atomic<bool> wolno{false};
    TTabRamka inne;
    TObliczenia::TUstawienia u;
    u.liczba_watkow = 1;
    u.fabryka = [&wolno](int32_t kat) {
        while (!wolno.load()) std::this_thread::yield();
        return RamkaSzybka(kat);
    };
    TObliczenia obliczenia(inne, u);
    obliczenia.Start();
    akcja();
    wolno.store(true);
    obliczenia.Czekaj();
}
