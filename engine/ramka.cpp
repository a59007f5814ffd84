/*
 * Computes one meridian of the resistance surface from the section model in TGlobal. The
 * constructor fixes the direction and the section's depth across the neutral axis. Przygotuj turns
 * the cells and bars into that direction's frame, and must come first. Oblicz then sums concrete
 * and steel for each strain state, moves My, finds the force range and drops the turned
 * coordinates.
 */
#include "engine/ramka.h"

#include <cmath>

#include "engine/materialy.h"
#include "engine/model.h"

namespace {

// The cell size is formed again from the model rather than stored.
void WymiaryKomorki(float& dx, float& dy) {
    // The division is done in long double and rounded to float once; e.g. b_max 0.3 with podzX 100
    // gives dx 0.003.
    dx = static_cast<float>(static_cast<long double>(TGlobal::b_max()) / TGlobal::podzX);
    dy = static_cast<float>(static_cast<long double>(TGlobal::h) / TGlobal::podzY);
}

}  // namespace

TObrot::TObrot(int32_t kat) {
    const long double a = KatMeridianu(kat);
    sin_a = std::sin(a);
    cos_a = std::cos(a);
}

TRamka::TRamka(int32_t kat_) : kat(kat_), h(TGlobal::h), b_max(TGlobal::b_max()) {
    LiczGlebokosc();
}

void TRamka::Przygotuj() {
    ObrocSiatke();
    ObrocPrety();
}

void TRamka::Oblicz() {
    // Every state starts from zero sums. CalkujBeton and DodajStal index TGlobal::ksi by point, so
    // it must hold at least liczba_stanow entries.
    punkty.assign(liczba_stanow, TPunkt{});
    CalkujBeton();
    DodajStal();
    // This must follow both sums, because the shift uses each point's total N.
    PrzesunMy();
    SzukajNmin();
    SzukajNmax();
    // Nothing reads them any more; held by all 360 meridians they would be
    // most of the memory of a fine mesh.
    std::vector<std::vector<TUV>>().swap(siatka_uv);
    std::vector<TUV>().swap(prety_uv);
}

// The extent of the bounding rectangle across the neutral axis.
void TRamka::LiczGlebokosc() {
    const long double a = KatMeridianu(kat);
    const long double s = std::sin(a), c = std::cos(a);
    long double glebokosc;
    // Each quadrant of kat takes b_max with its own sign, and the middle two quadrants take the
    // absolute value.
    if (kat < 90) {
        glebokosc = s * b_max + c * h;
    } else if (kat < 180) {
        glebokosc = std::fabs(s * -b_max + c * h);
    } else if (kat < 270) {
        glebokosc = std::fabs(s * b_max + c * h);
    } else {
        glebokosc = s * -b_max + c * h;
    }
    d = static_cast<float>(glebokosc);
}

void TRamka::ObrocSiatke() {
    const TObrot obrot(kat);
    siatka_uv.assign(TGlobal::podzY, std::vector<TUV>(TGlobal::podzX));
    for (size_t i = 0; i < siatka_uv.size(); ++i) {
        for (size_t j = 0; j < siatka_uv[i].size(); ++j) {
            const TKomorka& k = TGlobal::siatka[i][j];
            siatka_uv[i][j] = obrot(k.x, k.y);
        }
    }
}

void TRamka::ObrocPrety() {
    const TObrot obrot(kat);
    prety_uv.assign(TGlobal::liczba_pretow, TUV{});
    for (size_t j = 0; j < prety_uv.size(); ++j) {
        prety_uv[j] = obrot(TGlobal::prety[j].X, TGlobal::prety[j].Y);
    }
}

void TRamka::CalkujBeton() {
    const TStaleBetonu stale = StaleBetonu(TGlobal::fck);
    float dx, dy;
    WymiaryKomorki(dx, dy);
    for (size_t i = 0; i < punkty.size(); ++i) {
        const TPlaszczyzna pl = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, stale);
        TPunkt& p = punkty[i];
        for (int32_t r = 0; r < TGlobal::podzY; ++r) {
            for (int32_t c = 0; c < TGlobal::podzX; ++c) {
                const TKomorka& k = TGlobal::siatka[r][c];
                if (!k.aktywna) continue;
                const float eps = Odksztalcenie(pl, stale, siatka_uv[r][c].v);
                const float sigma = NaprezenieBetonu(eps, stale, TGlobal::fcd);
                // Each addition goes through long double and is rounded to float at once, in
                // row-major order: the order and rounding the faster forms must match.
                p.N = static_cast<float>(static_cast<long double>(p.N) + sigma);
                p.Mx = static_cast<float>(static_cast<long double>(sigma) * k.x + p.Mx);
                p.My = static_cast<float>(static_cast<long double>(sigma) * k.y + p.My);
            }
        }
        // Stress sums become forces once per state, by the cell area dx·dy, not once per cell.
        p.N = static_cast<float>(static_cast<long double>(p.N) * dx * dy);
        p.Mx = static_cast<float>(static_cast<long double>(p.Mx) * dx * dy);
        p.My = static_cast<float>(static_cast<long double>(p.My) * dx * dy);
    }
}

void TRamka::DodajStal() {
    const TStaleBetonu stale = StaleBetonu(TGlobal::fck);
    for (size_t i = 0; i < punkty.size(); ++i) {
        const TPlaszczyzna pl = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, stale);
        TPunkt& p = punkty[i];
        for (size_t j = 0; j < prety_uv.size(); ++j) {
            const TPret& pret = TGlobal::prety[j];
            const float eps = Odksztalcenie(pl, stale, prety_uv[j].v);
            // The bar's stress times its area gives its force; the moments use the bar's unturned
            // X and Y.
            const long double sila =
                static_cast<long double>(NaprezenieStali(eps, TGlobal::fyd, TGlobal::eps_yd)) *
                pret.pole;
            p.N = static_cast<float>(sila + p.N);
            p.Mx = static_cast<float>(sila * pret.X + p.Mx);
            p.My = static_cast<float>(sila * pret.Y + p.My);
        }
    }
}

void TRamka::PrzesunMy() {
    for (TPunkt& p : punkty) {
        // My becomes My − y_sc·N; e.g. y_sc 0.1 and N 500 take 50 off My.
        p.My = static_cast<float>(p.My - static_cast<long double>(TGlobal::y_sc) * p.N);
    }
}

// Point 500 (practically uniform compression) takes part in neither range.
void TRamka::SzukajNmin() {
    N_min = punkty[0].N;
    // Starting at point 0 and stopping before the last point, so with 501 points the range covers
    // 0…499.
    for (size_t i = 1; i < punkty.size() - 1; ++i) {
        if (N_min > punkty[i].N) N_min = punkty[i].N;
    }
}

void TRamka::SzukajNmax() {
    N_max = punkty[0].N;
    for (size_t i = 1; i < punkty.size() - 1; ++i) {
        if (N_max < punkty[i].N) N_max = punkty[i].N;
    }
}
