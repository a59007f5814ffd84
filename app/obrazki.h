#pragma once
// The logo and the two flags of the results window, drawn by the program
// itself at their design sizes.

#include <QImage>

// 110 × 50: the department's initials beside a small resistance curve.
QImage RysujLogo();
// 50 × 20 each.
QImage RysujFlagePolska();
QImage RysujFlageAngielska();
