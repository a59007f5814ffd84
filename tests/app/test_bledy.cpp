#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/aplikacja.h"
#include "app/komunikat_bledu.h"
#include "lang/komunikat.h"
#include "lang/teksty.h"
#include "tests/app/komunikaty_testowe.h"
#include "tests/qt/czekaj.h"

namespace {

const std::string poczatek = "Podczas działania programu wystąpił błąd: \r\n";

// The error's own text follows the language; the start never does.
TEST(KomunikatBledu, TekstWObuJezykach) {
    const TBlad dwujezyczny({"tekst błędu", "error text"});
    const std::runtime_error zwykly("plain what()");
    const std::bad_alloc brak_pamieci_;
    const struct {
        const std::exception* blad;
        TJezyk jezyk;
        std::string tekst;
    } przypadki[] = {
        {&dwujezyczny, jezyk_polski, poczatek + "tekst błędu"},
        {&dwujezyczny, jezyk_angielski, poczatek + "error text"},
        {&zwykly, jezyk_polski, poczatek + "plain what()"},
        {&zwykly, jezyk_angielski, poczatek + "plain what()"},
        {&brak_pamieci_, jezyk_polski, poczatek + "Za mało pamięci."},
        {&brak_pamieci_, jezyk_angielski, poczatek + "Out of memory."},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(TekstKomunikatuBledu(*p.blad, p.jezyk), p.tekst);
    }
    EXPECT_EQ(TekstNieznanegoBledu(jezyk_polski), poczatek + "nieznany błąd");
    EXPECT_EQ(TekstNieznanegoBledu(jezyk_angielski), poczatek + "unknown error");
}

// An object whose event handler fails the way the test asks.
class TRzucajacy : public QObject {
  public:
    enum TRodzaj { blad, runtime, nieznany, nic };
    TRodzaj rodzaj = blad;
    int obsluzone = 0;

    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        ++obsluzone;
        switch (rodzaj) {
            case blad:
                throw TBlad({"zepsute", "broken"});
            case runtime:
                throw std::runtime_error("runtime");
            case nieznany:
                throw 42;
            case nic:
                break;
        }
        return true;
    }
};

class JezykBledow : public ::testing::Test {
  protected:
    ~JezykBledow() override { UstawJezykKomunikatow(jezyk_polski); }
    TZapisKomunikatow zapis;
};

// Every failing handler reaches the error handler, which shows one error box
// and lets the program go on: the next event is handled as usual.
TEST_F(JezykBledow, WyjatekZObslugiZdarzenia) {
    const struct {
        TRzucajacy::TRodzaj rodzaj;
        TJezyk jezyk;
        std::string tekst;
    } przypadki[] = {
        {TRzucajacy::blad, jezyk_polski, poczatek + "zepsute"},
        {TRzucajacy::blad, jezyk_angielski, poczatek + "broken"},
        {TRzucajacy::runtime, jezyk_angielski, poczatek + "runtime"},
        {TRzucajacy::nieznany, jezyk_polski, poczatek + "nieznany błąd"},
        {TRzucajacy::nieznany, jezyk_angielski, poczatek + "unknown error"},
    };
    for (const auto& p : przypadki) {
        zapis.Wyczysc();
        UstawJezykKomunikatow(p.jezyk);
        TRzucajacy obiekt;
        obiekt.rodzaj = p.rodzaj;
        QEvent zdarzenie(QEvent::User);
        QCoreApplication::sendEvent(&obiekt, &zdarzenie);
        ASSERT_EQ(zapis.Liczba(), 1u);
        EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
        EXPECT_EQ(zapis.Ostatni().tekst, p.tekst);
        EXPECT_EQ(zapis.Ostatni().tytul, "Zelvora N-M");

        obiekt.rodzaj = TRzucajacy::nic;
        QEvent nastepne(QEvent::User);
        QCoreApplication::sendEvent(&obiekt, &nastepne);
        EXPECT_EQ(obiekt.obsluzone, 2);
        EXPECT_EQ(zapis.Liczba(), 1u);
    }
}

// A click whose handler fails: the handler the program connects reports the
// error before it leaves for the toolkit's code, and the button still works.
TEST_F(JezykBledow, WyjatekZKlikniecia) {
    UstawJezykKomunikatow(jezyk_angielski);
    QPushButton przycisk("x");
    przycisk.setCheckable(true);
    przycisk.resize(60, 25);
    przycisk.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&przycisk));
    int klikniecia = 0;
    QObject::connect(&przycisk, &QPushButton::clicked, Bezpiecznie([&] {
        ++klikniecia;
        throw TBlad({"kliknięcie", "click"});
    }));
    // A handler that takes the signal's argument gets it.
    std::vector<bool> stany;
    QObject::connect(&przycisk, &QPushButton::toggled,
                     Bezpiecznie([&](bool wlaczony) { stany.push_back(wlaczony); }));
    QTest::mouseClick(&przycisk, Qt::LeftButton);
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_EQ(zapis.Ostatni().tekst, poczatek + "click");
    EXPECT_FALSE(przycisk.isDown());
    QTest::mouseClick(&przycisk, Qt::LeftButton);
    EXPECT_EQ(klikniecia, 2);
    EXPECT_EQ(zapis.Liczba(), 2u);
    EXPECT_EQ(stany, (std::vector<bool>{true, false}));
}

// A handler run directly: its error is shown, and one that succeeds shows nothing.
TEST_F(JezykBledow, ObsluzPokazujeBlad) {
    Obsluz([] { throw std::runtime_error("wprost"); });
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, poczatek + "wprost");
    Obsluz([] {});
    EXPECT_EQ(zapis.Liczba(), 1u);
}

// Timers and queued calls reach their handlers through the event loop, so
// their errors are caught the same way.
TEST_F(JezykBledow, WyjatekZCzasomierzaIKolejki) {
    QObject kontekst;
    QTimer::singleShot(0, &kontekst, [] { throw TBlad({"czasomierz", "timer"}); });
    Doczekaj([&] { return zapis.Liczba() == size_t{1}; });
    EXPECT_EQ(zapis.Liczba(), size_t{1});
    EXPECT_EQ(zapis.Ostatni().tekst, poczatek + "czasomierz");
    QMetaObject::invokeMethod(
        &kontekst, [] { throw std::runtime_error("queued"); }, Qt::QueuedConnection);
    Doczekaj([&] { return zapis.Liczba() == size_t{2}; });
    EXPECT_EQ(zapis.Liczba(), size_t{2});
    EXPECT_EQ(zapis.Ostatni().tekst, poczatek + "queued");
}

}  // namespace
