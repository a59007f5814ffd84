#include "engine/powody.h"

namespace powody {

TPowod NieznanyRodzaj(int rodzaj) {
    const std::string r = std::to_string(rodzaj);
    return {"Nieznany rodzaj przekroju: " + r + ".", "Unknown section kind: " + r + "."};
}

TPowod NieDodatnia(const std::string& pole) {
    return {"Wartość " + pole + " musi być większa od zera.",
            "The value of " + pole + " must be greater than zero."};
}

TPowod PozaZakresem(const std::string& pole) {
    return {"Wartość " + pole + " jest poza zakresem liczb.",
            "The value of " + pole + " is out of range."};
}

TPowod PolkaZaGruba() {
    return {"Grubość półki t1 musi być mniejsza od wysokości h.",
            "The flange thickness t1 must be less than the height h."};
}

TPowod PolkiZaGrube() {
    return {"Suma grubości półek t1 + t2 musi być mniejsza od wysokości h.",
            "The flange thicknesses t1 + t2 must add up to less than the height h."};
}

TPowod SrodnikZaSzeroki(const std::string& polka) {
    return {"Szerokość środnika bs musi być mniejsza od szerokości półki " + polka + ".",
            "The web width bs must be less than the flange width " + polka + "."};
}

TPowod ZlyPodzial(const std::string& pole) {
    return {"Podział " + pole + " musi być liczbą całkowitą od 1 do 1000.",
            "Grid " + pole + " must be a whole number from 1 to 1000."};
}

TPowod ZlaLiczbaPretow() {
    return {"Liczba prętów musi być liczbą całkowitą od 0 do 50.",
            "The number of bars must be a whole number from 0 to 50."};
}

TKomunikat WPoluPreta(int nr, TPolePreta pole, const TKomunikat& tresc) {
    const std::string n = std::to_string(nr);
    switch (pole) {
        case TPolePreta::X:
            return {"Pręt " + n + ", pole X: " + tresc.pl, "Bar " + n + ", field X: " + tresc.en};
        case TPolePreta::Y:
            return {"Pręt " + n + ", pole Y: " + tresc.pl, "Bar " + n + ", field Y: " + tresc.en};
        case TPolePreta::pole:
            break;
    }
    return {"Pręt " + n + ", pole przekroju: " + tresc.pl,
            "Bar " + n + ", field pole (area): " + tresc.en};
}

TPowod PretPozaZakresem(int nr, TPolePreta pole) {
    const TKomunikat k =
        WPoluPreta(nr, pole, {"wartość jest poza zakresem liczb.", "the value is out of range."});
    return {k.pl, k.en};
}

}  // namespace powody
