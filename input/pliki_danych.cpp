#include "input/pliki_danych.h"

#include "common/plik.h"

namespace {

// Far more than 50 bars can take, small enough to hold in memory at once.
constexpr size_t najwiekszy_plik_danych = 16u << 20;

}  // namespace

void ZapiszDane(const std::string& nazwa_pliku, int indeks_filtra, const TDanePrzekroju& dane) {
    if (indeks_filtra == filtr_tekst) ZapiszTekst(nazwa_pliku, dane);
    if (indeks_filtra == filtr_xml) ZapiszXML(nazwa_pliku, dane);
}

void WczytajDane(const std::string& nazwa_pliku, int indeks_filtra, TDanePrzekroju& dane) {
    if (indeks_filtra == filtr_tekst) WczytajTekst(nazwa_pliku, dane);
    if (indeks_filtra == filtr_xml) WczytajXML(nazwa_pliku, dane);
}

void ZapiszTekst(const std::string& nazwa_pliku, const TDanePrzekroju& dane) {
    ZapiszPlikBezpiecznie(nazwa_pliku, BajtyTekstu(dane, nazwa_pliku));
}

void WczytajTekst(const std::string& nazwa_pliku, TDanePrzekroju& dane) {
    WczytajTekstZBajtow(WczytajPlik(nazwa_pliku, najwiekszy_plik_danych), nazwa_pliku, dane);
}

void ZapiszXML(const std::string& nazwa_pliku, const TDanePrzekroju& dane) {
    ZapiszPlikBezpiecznie(nazwa_pliku, BajtyXML(dane, nazwa_pliku));
}

void WczytajXML(const std::string& nazwa_pliku, TDanePrzekroju& dane) {
    WczytajXMLZBajtow(WczytajPlik(nazwa_pliku, najwiekszy_plik_danych), nazwa_pliku, dane);
}
