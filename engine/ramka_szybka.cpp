#include "engine/ramka_szybka.h"

#include <cmath>

#include "engine/beton_wektorowo.h"
#include "engine/materialy.h"
#include "engine/model.h"

namespace {

TKomorkiAktywne KomorkiAktywne(const std::vector<std::vector<TUV>>& siatka_uv) {
    TKomorkiAktywne k;
    for (int32_t r = 0; r < TGlobal::podzY; ++r) {
        for (int32_t c = 0; c < TGlobal::podzX; ++c) {
            const TKomorka& komorka = TGlobal::siatka[r][c];
            if (!komorka.aktywna) continue;
            k.v.push_back(siatka_uv[r][c].v);
            k.x.push_back(komorka.x);
            k.y.push_back(komorka.y);
        }
    }
    return k;
}

// Strain per metre of v in a state: eps_c2/D when the plane turns about the
// eps_c2 pivot, eps_cu2/x_n otherwise ((e − v)·(−eps_cu2) is (v − e)·eps_cu2).
double Nachylenie(const TPlaszczyzna& p, const TStaleBetonu& s) {
    return p.wokol_c2 ? static_cast<double>(s.eps_c2) / p.D
                      : static_cast<double>(s.eps_cu2) / p.x_n;
}

TStanyBetonu StanyBetonu(float d, const TStaleBetonu& s) {
    TStanyBetonu st;
    st.liczba = static_cast<int32_t>(TGlobal::ksi.size());
    const int32_t z_dopelnieniem =
        (st.liczba + stany_w_grupie - 1) / stany_w_grupie * stany_w_grupie;
    st.e.assign(z_dopelnieniem, 0.0);
    st.c.assign(z_dopelnieniem, 0.0);
    for (int32_t i = 0; i < st.liczba; ++i) {
        const TPlaszczyzna p = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, s);
        st.e[i] = p.e;
        st.c[i] = Nachylenie(p, s);
    }
    return st;
}

}  // namespace

void TRamkaSzybka::CalkujBeton() {
    const TStaleBetonu s = StaleBetonu(TGlobal::fck);
    const TStaleWektorowe sw{s.eps_c2, 1.0 / s.eps_c2, 1000.0 * TGlobal::fcd, s.n, s.kwadrat};
    TSumyBetonu sumy;
    CalkujBetonWektorowo(KomorkiAktywne(siatka_uv), StanyBetonu(d, s), sw, sumy);
    const float dx = static_cast<float>(static_cast<long double>(b_max) / TGlobal::podzX);
    const float dy = static_cast<float>(static_cast<long double>(h) / TGlobal::podzY);
    for (size_t i = 0; i < punkty.size(); ++i) {
        punkty[i].N = static_cast<float>(static_cast<long double>(sumy.N[i]) * dx * dy);
        punkty[i].Mx = static_cast<float>(static_cast<long double>(sumy.Mx[i]) * dx * dy);
        punkty[i].My = static_cast<float>(static_cast<long double>(sumy.My[i]) * dx * dy);
    }
}

void TRamkaSzybka::DodajStal() {
    const TStaleBetonu s = StaleBetonu(TGlobal::fck);
    const double fyd = TGlobal::fyd, eps_yd = TGlobal::eps_yd;
    const float plastyczne = static_cast<float>(1000.0 * fyd);
    for (size_t i = 0; i < punkty.size(); ++i) {
        const TPlaszczyzna p = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, s);
        const double c = Nachylenie(p, s);
        TPunkt& pk = punkty[i];
        for (size_t j = 0; j < prety_uv.size(); ++j) {
            const TPret& pret = TGlobal::prety[j];
            const float eps = static_cast<float>((static_cast<double>(prety_uv[j].v) - p.e) * c);
            float sigma;
            if (std::fabs(eps) < TGlobal::eps_yd) {
                sigma = static_cast<float>(1000.0 * eps * fyd / eps_yd);
            } else {
                sigma = eps >= 0 ? plastyczne : -plastyczne;
            }
            const double sila = static_cast<double>(sigma) * pret.pole;  // exact in double
            pk.N = static_cast<float>(sila + pk.N);
            pk.Mx = static_cast<float>(std::fma(sila, pret.X, pk.Mx));
            pk.My = static_cast<float>(std::fma(sila, pret.Y, pk.My));
        }
    }
}
