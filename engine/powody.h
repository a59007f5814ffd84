#pragma once
// Why a hand-over of section data was refused, in both program languages.

#include <cstdint>
#include <string>

#include "lang/komunikat.h"

struct TPowod {
    std::string pl;  // Polish text
    std::string en;  // English text
    // The field at fault, so that the data window can take the user to it:
    // a value as the data files name it ("h", "bs", "fck"), "podzX",
    // "podzY", "liczba_pretow", or "X", "Y", "pole" of bar `nr_preta`;
    // empty when no one field is.
    std::string pole;
    int32_t nr_preta = 0;

    const std::string& Tekst(TJezyk jezyk) const { return jezyk == jezyk_polski ? pl : en; }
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
// A field whose text is not a number in the program's form, named as the
// hand-over names it ("h", "fck", "podzX", "liczba_pretow"), followed by what
// the conversion says of the text.
TPowod NieLiczba(const std::string& pole, const TKomunikat& tresc);
// The fields of a bar row, named as the data files name them.
enum class TPolePreta { X, Y, pole };
// "Pręt 3, pole Y: " / "Bar 3, field Y: " followed by what is wrong there.
TKomunikat WPoluPreta(int nr, TPolePreta pole, const TKomunikat& tresc);
TPowod PretPozaZakresem(int nr, TPolePreta pole);
TPowod PretNieLiczba(int nr, TPolePreta pole, const TKomunikat& tresc);
// The name of a bar's field as the data files give it: "X", "Y", "pole".
const char* NazwaPolaPreta(TPolePreta pole);
}  // namespace powody
