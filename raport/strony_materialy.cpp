// Materials and model, with the constants the engine takes for the concrete class.

#include "engine/materialy.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"

void DodajMaterialy(const TDaneRaportu& d, TBloki& bloki) {
    const TModelRaportu& m = d.model;
    const TJezyk j = d.jezyk;
    const TStaleBetonu s = StaleBetonu(m.fck);
    // TGlobal holds fck, fcd and fyd in MPa (the stresses are 1000 times them
    // in kPa), Es in GPa, so that εyd = fyd/Es is in per mille as the strains.
    bloki.push_back(BlokAkapitow(
        {
            Tekst(raport_materialy, j),
            Komunikat(raport_beton, {Liczba(m.fck), Liczba(m.wsp), Liczba(m.fcd)}).Tekst(j),
            Komunikat(raport_parabola, {Liczba(s.n), Liczba(s.eps_c2), Liczba(s.eps_cu2)}).Tekst(j),
            Tekst(raport_pole_betonu, j),
            Komunikat(raport_stal, {Liczba(m.fyd), Liczba(m.Es), Liczba(m.eps_yd)}).Tekst(j),
            Tekst(raport_znaki_N, j),
            Tekst(raport_znaki_Mx, j),
            Tekst(raport_znaki_My, j),
        },
        true));
}
