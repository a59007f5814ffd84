// The main of the results window's tests: the program's own application
// object with its error handler, on the offscreen platform unless another one
// is asked for.

#include <gtest/gtest.h>

#include <cstdlib>

#include "app/aplikacja.h"

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    TExcept obsluga;
    TAplikacja aplikacja(argc, argv, obsluga);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
