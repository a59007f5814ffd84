#pragma once
// The data window of an offscreen results window, with its file dialogs
// answered by the test and ways to reach its controls by name.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/dane.h"
#include "app/dialogi.h"
#include "app/kontrolki.h"
#include "tests/app/okno_testowe.h"

// Answers each dialog with the next answer the test queued (nothing: as if
// cancelled) and writes down what it was asked.
class TDialogiDanych : public TDialogi {
  public:
    std::deque<std::optional<TWybranyPlik>> odpowiedzi;
    std::vector<TDialogZapisu> otwarcia, zapisy;

    std::optional<std::string> Zapisz(const TDialogZapisu&) override {
        ADD_FAILURE() << "the data window asks for the file type too";
        return std::nullopt;
    }
    std::optional<TWybranyPlik> ZapiszWRodzaju(const TDialogZapisu& d) override {
        zapisy.push_back(d);
        return Nastepna();
    }
    std::optional<TWybranyPlik> Otworz(const TDialogZapisu& d) override {
        otwarcia.push_back(d);
        return Nastepna();
    }
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override { return nullptr; }

  private:
    std::optional<TWybranyPlik> Nastepna() {
        if (odpowiedzi.empty()) return std::nullopt;
        std::optional<TWybranyPlik> o = odpowiedzi.front();
        odpowiedzi.pop_front();
        return o;
    }
};

class OknoDanych : public OknoWynikow {
  protected:
    void SetUp() override {
        OknoWynikow::SetUp();
        if (HasFatalFailure()) return;
        CzekajNaInformacje();
        dane = okno->Dane();
        ASSERT_NE(dane, nullptr);
        auto d = std::make_unique<TDialogiDanych>();
        dialogi = d.get();
        dane->UstawDialogi(std::move(d));
    }

    // "Dane" on the results window.
    void PokazDane() {
        Kliknij("btn_Dane_");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dane));
    }

    // The data window's control of that name; a failure when there is none.
    template <class T>
    T* D(const std::string& nazwa) {
        T* k = dane->findChild<T*>(QString::fromStdString(nazwa));
        EXPECT_NE(k, nullptr) << "no control " << nazwa;
        return k;
    }
    QLineEdit* E(const std::string& nazwa) { return D<QLineEdit>(nazwa); }
    // Field j (1 X, 2 Y, 3 pole) of bar row i.
    QLineEdit* Pret(int i, int j) {
        return E("edt_pret_" + std::to_string(i) + "_" + std::to_string(j));
    }
    void KliknijD(const std::string& nazwa) {
        QTest::mouseClick(D<QWidget>(nazwa), Qt::LeftButton);
    }
    // The bar count through its up-down, one press at a time.
    void UstawLiczbePretow(int n) {
        auto* ud = D<TGoraDol>("upd_licz_pret_");
        while (ud->Polozenie() < n) QTest::mouseClick(ud->Gora(), Qt::LeftButton);
        while (ud->Polozenie() > n) QTest::mouseClick(ud->Dol(), Qt::LeftButton);
    }
    // A click on tab `i`.
    void Zakladka(int i) {
        QTabBar* karty = D<QTabWidget>("pgc_Zakladki_")->tabBar();
        QTest::mouseClick(karty, Qt::LeftButton, {}, karty->tabRect(i).center());
        ASSERT_EQ(D<QTabWidget>("pgc_Zakladki_")->currentIndex(), i);
    }
    // Rows 1 … n shown, the others hidden.
    ::testing::AssertionResult WidoczneWiersze(int n) {
        for (int i = 1; i <= 50; ++i) {
            const bool ma_byc = i <= n;
            if (D<QLabel>("lbl_pret_" + std::to_string(i))->isHidden() == ma_byc) {
                return ::testing::AssertionFailure() << "row " << i << " label";
            }
            for (int j = 1; j <= 3; ++j) {
                if (Pret(i, j)->isHidden() == ma_byc) {
                    return ::testing::AssertionFailure() << "row " << i << " field " << j;
                }
            }
        }
        return ::testing::AssertionSuccess();
    }

    Tfrm_Dane* dane = nullptr;
    TDialogiDanych* dialogi = nullptr;
};
