#pragma once
// A hand-made surface whose pixels are known without any trigonometry: seen
// from above (alfa = 0, beta = 0) at zi = 2, zj = 1, point j of meridian i,
// (Mx, My) = (20·j, 20·i), lies at pixel (cx + 2·j, cy − i).

#include <cstdint>
#include <memory>
#include <string>

#include "engine/model.h"
#include "engine/ramka.h"
#include "view3d/widok.h"

// N of point j is 10·j plus the meridian's own lift.
inline TTabRamka Siatka(float (*uniesienie)(int32_t ramka) = nullptr) {
    TTabRamka ramki(liczba_ramek);
    for (int32_t i = 0; i < liczba_ramek; ++i) {
        auto r = std::make_unique<TRamka>(i);
        const float u = uniesienie ? uniesienie(i) : 0.0f;
        r->punkty.resize(liczba_stanow);
        for (int32_t j = 0; j < liczba_stanow; ++j) {
            r->punkty[j] = {20.0f * j, 20.0f * i, 10.0f * j + u};
        }
        r->N_min = r->punkty.front().N;
        r->N_max = r->punkty.back().N;
        ramki[i] = std::move(r);
    }
    return ramki;
}

inline TWidok WidokZGory() {
    TWidok w;
    w.alfa = 0;
    w.beta = 0;
    w.zi = 2;
    w.zj = 1;
    return w;
}

// Records of the canvas, as the recording canvas writes them.
inline std::string Przesun(int x, int y) {
    return "przesun " + std::to_string(x) + " " + std::to_string(y);
}
inline std::string Linia(int x, int y) {
    return "linia " + std::to_string(x) + " " + std::to_string(y);
}
