#pragma once
// The results window shown offscreen for a test, with its messages written
// down instead of shown, and ways to reach its controls by name.

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <memory>
#include <string>

#include "app/zelvora3d.h"
#include "tests/app/komunikaty_testowe.h"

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
        QTRY_VERIFY_WITH_TIMEOUT(zapis.Liczba() >= 1, 5000);
        zapis.Wyczysc();
    }

    // Declared first: it outlives the window and catches its first message.
    TZapisKomunikatow zapis;
    std::unique_ptr<Tfrm_Zelvora3D> okno;
};

inline std::string S(const QString& s) {
    return s.toStdString();
}
