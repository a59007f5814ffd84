#include "app/widok_okna.h"

#include "common/liczby.h"

std::string PodpowiedzSuwaka(TPozycja pozycja, int32_t polozenie, int jezyk) {
    return Tekst(pozycja, jezyk) + std::to_string(polozenie);
}

TSuwak ZmienMaksimum(TSuwak s, int32_t maksimum) {
    if (maksimum < s.minimum) return s;
    s.maksimum = maksimum;
    if (s.polozenie > maksimum) s.polozenie = maksimum;
    return s;
}

int32_t SzerokoscPrzekroju(int32_t szerokosc_panelu, float udzial) {
    return ZaokraglijPiksel(static_cast<double>(szerokosc_panelu) * udzial);
}

float UdzialPrzekroju(int32_t szerokosc_przekroju, int32_t szerokosc_panelu) {
    if (szerokosc_panelu <= 0) return 0;
    return static_cast<float>(static_cast<long double>(szerokosc_przekroju) / szerokosc_panelu);
}

TPoczatek PoczatekPrzekroju(int32_t szerokosc, int32_t wysokosc, bool ciecie_pionowe) {
    const int32_t y = ciecie_pionowe ? static_cast<int32_t>(3 * static_cast<int64_t>(wysokosc) / 4)
                                     : wysokosc / 2;
    return {szerokosc / 2, y};
}
