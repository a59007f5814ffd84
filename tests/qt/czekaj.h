#pragma once
// Waiting for the event loop in a Google Test program. Qt's QTRY macros
// report a timeout to QTest, which such a program never hears of: the test
// would end there silently and pass. Here the caller checks the result.

#include <QTest>

// Runs the event loop until `warunek` holds or `ms` milliseconds have passed;
// whether it came to hold.
template <class F>
bool Doczekaj(F warunek, int ms = 5000) {
    return QTest::qWaitFor([&] { return static_cast<bool>(warunek()); }, ms);
}
