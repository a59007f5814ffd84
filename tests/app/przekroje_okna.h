#pragma once
// Sections the window's tests hand over, as the data window's texts, and the
// hand-over the data window's OK makes.

#include <gtest/gtest.h>

#include <string>

#include "app/zelvora3d.h"
#include "engine/model.h"
#include "engine/powody.h"
#include "engine/przekazanie.h"

// The data window's rectangle with four bars of 3,14 cm² at (±0,15; ±0,25),
// on a mesh of `podzX` × `podzY` cells: a coarse one keeps the tests quick.
inline TPolaPrzekroju CzteryPretyNaSiatce(const std::string& podzX, const std::string& podzY) {
    TPolaPrzekroju p = PolaPoczatkowe();
    p.podzX = podzX;
    p.podzY = podzY;
    p.liczba_pretow = "4";
    p.prety[0] = {"-0,15", "0,25", "3,14"};
    p.prety[1] = {"0,15", "0,25", "3,14"};
    p.prety[2] = {"-0,15", "-0,25", "3,14"};
    p.prety[3] = {"0,15", "-0,25", "3,14"};
    return p;
}

// The data window's OK: the model takes the data, the window enables Calculate.
inline ::testing::AssertionResult PrzekazDoOkna(Tfrm_Zelvora3D& okno, const TPolaPrzekroju& pola) {
    TPowod powod;
    if (!TGlobal::PrzekazDane(pola, &powod)) {
        return ::testing::AssertionFailure() << "refused: " << powod.en;
    }
    okno.DanePrzyjete();
    return ::testing::AssertionSuccess();
}
