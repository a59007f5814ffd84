#pragma once
// Why a hand-over of section data was refused, in both program languages.

#include <string>

#include "common/komunikat.h"

struct TPowod {
    std::string pl;  // Polish text
    std::string en;  // English text

    const std::string& Tekst(int jezyk) const { return jezyk == 0 ? pl : en; }
    operator TKomunikat() const { return {pl, en}; }
};

namespace powody {
TPowod NieznanyRodzaj(int rodzaj);
TPowod NieDodatnia(const std::string& pole);
TPowod PozaZakresem(const std::string& pole);
TPowod PolkaZaGruba();
TPowod PolkiZaGrube();
TPowod SrodnikZaSzeroki(const std::string& polka);
TPowod ZlyPodzial(const std::string& pole);
TPowod ZlaLiczbaPretow();
// The fields of a bar row, named as the data files name them.
enum class TPolePreta { X, Y, pole };
// "Pręt 3, pole Y: " / "Bar 3, field Y: " followed by what is wrong there.
TKomunikat WPoluPreta(int nr, TPolePreta pole, const TKomunikat& tresc);
TPowod PretPozaZakresem(int nr, TPolePreta pole);
}  // namespace powody
