#pragma once
// What both readers promise whatever the bytes: they return or throw
// TBladDanych, and a record they read and the same form can save reads back
// from those bytes unchanged.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "input/plik_tekstowy.h"
#include "input/plik_xml.h"

using TCzytnik = void (*)(std::string_view, const std::string&, TDanePrzekroju&);
using TPisarz = std::string (*)(const TDanePrzekroju&, const std::string&);

inline int SprawdzOdczyt(const uint8_t* dane, size_t rozmiar, TCzytnik czytaj, TPisarz zapisz) {
    const std::string nazwa = "fuzz";
    const std::string_view bajty(reinterpret_cast<const char*>(dane), rozmiar);
    TDanePrzekroju wczytane;
    try {
        czytaj(bajty, nazwa, wczytane);
    } catch (const TBladDanych&) {
        return 0;
    }
    std::string zapisane;
    try {
        zapisane = zapisz(wczytane, nazwa);
    } catch (const TBladDanych&) {
        return 0;  // a text this form cannot store, e.g. U+FFFD for an undefined byte
    }
    TDanePrzekroju ponownie;
    czytaj(zapisane, nazwa, ponownie);  // what the writer made must read
    if (!(ponownie == wczytane)) std::abort();
    return 0;
}
