/*
 * Integer and float arithmetic behind the results window's view controls, kept apart from any
 * widget so each rule can be called on plain values. Sums and products go through 64-bit
 * intermediates before being brought back to 32 bits, and only TKolko keeps state between calls.
 */
#include "app/widok_okna.h"

#include <algorithm>
#include <cstdint>

#include "common/liczby.h"

std::string PodpowiedzSuwaka(TPozycja pozycja, int32_t polozenie, TJezyk jezyk) {
    return Tekst(pozycja, jezyk) + std::to_string(polozenie);
}

TSuwak ZmienMaksimum(TSuwak s, int32_t maksimum) {
    // A maximum below the minimum would invert the range; for example {0, 20, 15} with a maximum
    // of 10 gives {0, 10, 10}.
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
    // For a height of 558 pixels the origin is at y 418 for the vertical cut and 279 otherwise.
    const int32_t y = ciecie_pionowe ? static_cast<int32_t>(3 * static_cast<int64_t>(wysokosc) / 4)
                                     : wysokosc / 2;
    return {szerokosc / 2, y};
}

int32_t ObrotPrzeciagniecia(int32_t poczatek, int32_t piksele) {
    const int32_t stopnie = piksele / piksele_na_stopien;
    if (stopnie == 0) return poczatek;
    const int64_t polozenie = (static_cast<int64_t>(poczatek) + stopnie) % pelny_obrot;
    // The % keeps the sign of the left side, so a negative result is lifted by one whole turn;
    // start 1 with a drag of −5 pixels gives −2 degrees, −1 % 360 is −1, and the position becomes
    // 359.
    return static_cast<int32_t>(polozenie < 0 ? polozenie + pelny_obrot : polozenie);
}

int32_t PolozenieSkali(TSuwak s, int32_t kroki) {
    const int64_t polozenie = static_cast<int64_t>(s.polozenie) + kroki;
    return static_cast<int32_t>(std::clamp<int64_t>(polozenie, s.minimum, s.maksimum));
}

int32_t TKolko::Kroki(int32_t kat) {
    // A wide sum: a burst of large angles must not overflow the rest.
    const int64_t suma = static_cast<int64_t>(reszta_) + kat;
    const int64_t kroki = suma / kat_kroku_kolka;
    // Division truncates toward zero, so the rest keeps the sign of the sum, and turning the wheel
    // back first uses up what forward parts gathered; two parts of 60 make one step.
    reszta_ = static_cast<int32_t>(suma - kroki * kat_kroku_kolka);
    return static_cast<int32_t>(std::clamp<int64_t>(kroki, INT32_MIN, INT32_MAX));
}
