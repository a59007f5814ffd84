#pragma once
// What the Qt canvases share: a drawing may place points far outside the
// picture (a design point of huge moments, a tiny scale), so lines are clipped
// to a margin around the picture before the painter sees them; the painter
// works with sane numbers and the visible part keeps its direction.

#include <QColor>
#include <QLineF>
#include <algorithm>
#include <optional>

#include "common/kanwa.h"

namespace przycinanie {

inline QColor Kolor(TKolor k) {
    return QColor(k.r, k.g, k.b);
}

constexpr double margines = 4096;

inline std::optional<QLineF> Przytnij(QLineF l, double szer, double wys) {
    const double xmin = -margines, ymin = -margines, xmax = szer + margines, ymax = wys + margines;
    double t0 = 0, t1 = 1;
    const double dx = l.dx(), dy = l.dy();
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {l.x1() - xmin, xmax - l.x1(), l.y1() - ymin, ymax - l.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0) {
            t0 = std::max(t0, r);
        } else {
            t1 = std::min(t1, r);
        }
        if (t0 > t1) return std::nullopt;
    }
    return QLineF(l.x1() + t0 * dx, l.y1() + t0 * dy, l.x1() + t1 * dx, l.y1() + t1 * dy);
}

inline bool Blisko(int x1, int y1, int x2, int y2, int szer, int wys) {
    return x2 >= -margines && y2 >= -margines && x1 <= szer + margines && y1 <= wys + margines;
}

}  // namespace przycinanie
