/*
 * Builds the shared section model's tables: the sweep of relative neutral-axis depths and the grid
 * of concrete cells with their in-shape flags. Releasing the model is refused while any
 * computation's workers still read it.
 */
#include "engine/model.h"

#include "lang/teksty.h"

void TGlobal::BudujKsi() {
    // All liczba_stanow entries: 0.0001, then i·0.01 for i from 1 to 499, then 5000 as the last.
    ksi.assign(liczba_stanow, 0.0f);
    ksi[0] = 0.0001f;
    for (int32_t i = 1; i < liczba_stanow - 1; ++i) {
        // Each value is one product rounded once, so ksi[10] is the float nearest 0.1 and no error
        // builds up from repeated additions.
        ksi[i] = static_cast<float>(static_cast<long double>(i) * 0.01L);
    }
    ksi[liczba_stanow - 1] = 5000.0f;
}

namespace {

// Whether a cell centre lies inside the concrete. All bounds are strict, so a
// centre exactly on a side face is outside; a centre exactly on a flange-to-web
// level belongs to the web.
bool WewnatrzKsztaltu(int32_t rodzaj, float x, float y) {
    const long double X = x, Y = y;
    const long double polH = TGlobal::h / 2.0L;
    auto wPasie = [X](float szerokosc) { return -(szerokosc / 2.0L) < X && X < szerokosc / 2.0L; };
    switch (rodzaj) {
        case prostokat:
            // Every cell is active, and the grid is b_max wide.
            return true;
        case teownik:
            // The web lies at or below the lower face of the top flange, and the flange is above
            // it.
            return Y <= polH - TGlobal::t1 ? wPasie(TGlobal::bs) : wPasie(TGlobal::bd1);
        case dwuteownik:
            if (Y > polH - TGlobal::t1) return wPasie(TGlobal::bd1);
            if (Y < -(polH - TGlobal::t2)) return wPasie(TGlobal::bd2);
            return wPasie(TGlobal::bs);
        default:
            // An unknown kind leaves every cell inactive.
            return false;
    }
}

}  // namespace

void TGlobal::BudujSiatke(int32_t rodzaj) {
    const float bmax = b_max();
    // The grid always spans b_max wide and h high, whatever the shape.
    const float dx = static_cast<float>(static_cast<long double>(bmax) / podzX);
    const float dy = static_cast<float>(static_cast<long double>(h) / podzY);
    siatka.assign(podzY, std::vector<TKomorka>(podzX));
    for (int32_t i = 0; i < podzY; ++i) {
        for (int32_t j = 0; j < podzX; ++j) {
            TKomorka& k = siatka[i][j];
            // Centres lie symmetric about x = 0. Example: bmax 0.4 and podzX 4 give dx 0.1 and
            // centres −0.15, −0.05, 0.05, 0.15.
            k.x = static_cast<float>((j + 0.5L) * dx - bmax / 2.0L);
            // y falls from the top edge, so row 0 is the top row.
            k.y = static_cast<float>(h / 2.0L - (i + 0.5L) * dy);
            k.aktywna = WewnatrzKsztaltu(rodzaj, k.x, k.y);
        }
    }
}

void TGlobal::SprawdzCzyWolny() {
    if (obliczenia_w_toku.load() > 0) {
        throw TModelWUzyciu(Komunikat(model_w_uzyciu));
    }
}

void TGlobal::Zwolnij() {
    // The check comes first, so a refused release leaves the model whole; shrink_to_fit then
    // returns the vectors' memory too.
    SprawdzCzyWolny();
    siatka.clear();
    siatka.shrink_to_fit();
    ksi.clear();
    ksi.shrink_to_fit();
    prety.clear();
    prety.shrink_to_fit();
}
