#include "engine/ramka_szybka.h"

#include <cmath>
#include <cstdint>

#include "engine/beton_wektorowo.h"
#include "engine/beton_wektorowo_simd.h"
#include "engine/materialy.h"
#include "engine/model.h"

namespace {

// The active cells turned into the meridian's frame, v exactly as the plain
// form's ObrocSiatke stores it. Each thread keeps its cells' blocks for its
// next meridian, as the concrete integration keeps its own, so that a worker
// holds one working set however many meridians it computes.
const TKomorkiAktywne& KomorkiAktywne(int32_t kat) {
    const TObrot obrot(kat);
    size_t liczba = 0;
    for (const std::vector<TKomorka>& wiersz : TGlobal::siatka) {
        for (const TKomorka& komorka : wiersz) liczba += komorka.aktywna;
    }
    thread_local TKomorkiAktywne k;
    k.v.resize(liczba);
    k.x.resize(liczba);
    k.y.resize(liczba);
    k.wiersze.clear();
    k.kierunek.clear();
    k.wiersze.reserve(TGlobal::siatka.size() + 1);
    k.kierunek.reserve(TGlobal::siatka.size());
    int32_t i = 0;
    for (const std::vector<TKomorka>& wiersz : TGlobal::siatka) {
        for (const TKomorka& komorka : wiersz) {
            if (!komorka.aktywna) continue;
            k.v[i] = obrot.V(komorka.x, komorka.y);
            k.x[i] = komorka.x;
            k.y[i] = komorka.y;
            ++i;
        }
        k.ZamknijWiersz(i);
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
    st.plaszczyzny.assign(st.liczba, TPlaszczyzna{});
    st.os = static_cast<float>(d / 2.0L - s.k * d);
    for (int32_t i = 0; i < st.liczba; ++i) {
        const TPlaszczyzna p = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, s);
        st.e[i] = p.e;
        st.c[i] = Nachylenie(p, s);
        st.plaszczyzny[i] = p;
    }
    return st;
}

}  // namespace

void TRamkaSzybka::ObrocSiatke() {}

void TRamkaSzybka::CalkujBeton() {
    const TStaleBetonu s = StaleBetonu(TGlobal::fck);
    TSumyBetonu sumy;
    CalkujBetonWektorowo(KomorkiAktywne(kat), StanyBetonu(d, s), StaleWektorowe(s, TGlobal::fcd),
                         sumy);
    const float dx = static_cast<float>(static_cast<long double>(b_max) / TGlobal::podzX);
    const float dy = static_cast<float>(static_cast<long double>(h) / TGlobal::podzY);
    for (size_t i = 0; i < punkty.size(); ++i) {
        punkty[i].N = static_cast<float>(static_cast<long double>(sumy.N[i]) * dx * dy);
        punkty[i].Mx = static_cast<float>(static_cast<long double>(sumy.Mx[i]) * dx * dy);
        punkty[i].My = static_cast<float>(static_cast<long double>(sumy.My[i]) * dx * dy);
    }
}

// The bars in double: strain, stress and the three sums each rounded to a
// float as the plain long double form rounds them, unless the double lies
// near the middle between two floats (or below the normal floats), or a
// moment nearly cancels (the plain form rounds the force times the lever arm,
// 72 bits, before it adds); then that bar goes the plain way.
void TRamkaSzybka::DodajStal() {
    const TStaleBetonu s = StaleBetonu(TGlobal::fck);
    const float fyd_f = TGlobal::fyd, eps_yd_f = TGlobal::eps_yd;
    const double fyd = fyd_f, eps_yd = eps_yd_f;
    const float plastyczne = static_cast<float>(1000.0 * fyd);
    auto watpliwe = [](double a, uint64_t margines) {
        return wektor::BliskoSrodka(a, margines) || (a != 0 && std::fabs(a) < 0x1p-125);
    };
    for (size_t i = 0; i < punkty.size(); ++i) {
        const TPlaszczyzna p = PlaszczyznaOdksztalcen(TGlobal::ksi[i], d, s);
        const double c = Nachylenie(p, s);
        TPunkt& pk = punkty[i];
        for (size_t j = 0; j < prety_uv.size(); ++j) {
            const TPret& pret = TGlobal::prety[j];
            const double eps_d = (static_cast<double>(prety_uv[j].v) - p.e) * c;
            const float eps = static_cast<float>(eps_d);
            bool zwykle = watpliwe(eps_d, 8);
            float sigma;
            if (std::fabs(eps) < eps_yd_f) {
                const double sigma_d = 1000.0 * eps * fyd / eps_yd;  // two roundings
                sigma = static_cast<float>(sigma_d);
                zwykle = zwykle || watpliwe(sigma_d, 8);
            } else {
                sigma = eps >= 0 ? plastyczne : -plastyczne;
            }
            const double sila = static_cast<double>(sigma) * pret.pole;  // exact in double
            const double N = sila + pk.N;
            const double Mx = std::fma(sila, pret.X, pk.Mx);
            const double My = std::fma(sila, pret.Y, pk.My);
            const bool znosi = std::fabs(Mx) < 0x1p-10 * std::fabs(sila * pret.X) ||
                               std::fabs(My) < 0x1p-10 * std::fabs(sila * pret.Y);
            if (!(zwykle || znosi || watpliwe(N, 4) || watpliwe(Mx, 4) || watpliwe(My, 4))) {
                pk.N = static_cast<float>(N);
                pk.Mx = static_cast<float>(Mx);
                pk.My = static_cast<float>(My);
                continue;
            }
            const float eps_z = Odksztalcenie(p, s, prety_uv[j].v);
            const long double sila_z =
                static_cast<long double>(NaprezenieStali(eps_z, fyd_f, eps_yd_f)) * pret.pole;
            pk.N = static_cast<float>(sila_z + pk.N);
            pk.Mx = static_cast<float>(sila_z * pret.X + pk.Mx);
            pk.My = static_cast<float>(sila_z * pret.Y + pk.My);
        }
    }
}
