#pragma once
// The one table of the program's texts: every text a user reads, in Polish and
// in English. Item i in language j is teksty[2·i + j]. The first items label
// the windows; the later ones are the messages of the program, some with
// places %1, %2, … that Komunikat fills in.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "common/komunikat.h"

// The items by name, in table order.
enum TPozycja : int32_t {
    tytul_aplikacji = 0,
    tytul_okna_glownego = 1,
    przycisk_obliczenia = 2,
    przycisk_dane = 3,
    przycisk_zapisz_mn = 4,
    informacja_o_programie = 5,
    podpowiedz_logo = 6,
    ramka_przekroj = 7,
    przekroj_poziomy = 8,
    przekroj_pionowy = 9,
    przycisk_pokaz_przekroj = 10,
    podzial_x_knm = 11,
    podzial_y_knm = 12,
    podzial_y_kn = 13,
    obrot_w_pionie = 14,
    obrot_w_poziomie = 15,
    skala_x = 16,
    skala_y = 17,
    skala_z = 18,
    obliczenia_zakonczone = 19,
    zapis_zakonczony = 20,
    menu_drukuj = 21,
    menu_zapisz = 22,
    tytul_okna_danych = 23,
    naglowek_beton = 24,
    naglowek_stal = 25,
    podzialy_siatki = 26,
    czesciowy_wspolczynnik = 27,
    podzial_x_m = 28,
    podzial_y_m = 29,
    liczba_pretow_etykieta = 30,
    pole_cm2 = 31,
    przycisk_anuluj = 32,
    przycisk_pokaz_przekroj_danych = 33,
    przycisk_wczytaj_dane = 34,
    przycisk_zapisz_dane = 35,
    otworz_dxf = 36,
    os_w_srodku_ciezkosci = 37,
    os_w_polowie_wysokosci = 38,
    nieprawidlowa_sila = 39,
    zakladka_prostokat = 40,
    zakladka_teownik = 41,
    zakladka_dwuteownik = 42,
    znacznik_prostokata = 43,
    znacznik_teownika = 44,
    znacznik_dwuteownika = 45,

    // Messages of the program.
    granice_sily_ciecia,
    ciecie_za_duzo_przeciec,
    ciecie_bez_konca_galezi,
    nieznany_format_obrazu,
    zly_wiersz_obciazen,
    brak_poziomow_do_ciecia,
    opcja_dwie_wartosci,
    opcja_nie_liczba,
    opcja_nie_calkowita,
    opcja_zly_rozmiar,
    opcja_wymaga_opcji,
    opcja_obraz_jednego_ciecia,

    liczba_pozycji
};

extern const char* const teksty[2 * liczba_pozycji];

// The contact address that ends the information message.
extern const char* const adres_kontaktowy;

// Item `pozycja` in language `jezyk` (jezyk_polski or jezyk_angielski).
inline const char* Tekst(int32_t pozycja, int jezyk) {
    return teksty[2 * pozycja + jezyk];
}

// A text with its places %1 … %9 filled in order; "%%" is one percent sign.
std::string Wypelnij(std::string_view wzor, std::initializer_list<std::string> wartosci);

// Item `pozycja` in both languages, with its places filled.
TKomunikat Komunikat(int32_t pozycja, std::initializer_list<std::string> wartosci = {});

// The same with values that are themselves messages: each language gets its own.
TKomunikat KomunikatZ(int32_t pozycja, std::initializer_list<TKomunikat> wartosci);
