#pragma once
// The one table of the program's texts: every text a user reads, in Polish and
// in English. Item i in language j is teksty[2·i + j]. The first items label
// the windows; the later ones are the messages of the program, some with
// places %1, %2, … that Komunikat fills in.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

#include "lang/komunikat.h"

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

    // Numbers read from texts.
    liczba_poza_zakresem,
    liczba_niepoprawna,
    calkowita_poza_zakresem,
    calkowita_niepoprawna,

    // Files: what failed, and why the system says it failed.
    nie_mozna_zapisac_pliku,
    plik_przez_dowiazanie,
    nie_mozna_wczytac_pliku,
    plik_za_duzy_do_wczytania,
    blad_enoent,
    blad_eacces,
    blad_eperm,
    blad_enospc,
    blad_edquot,
    blad_efbig,
    blad_erofs,
    blad_eisdir,
    blad_enotdir,
    blad_enametoolong,
    blad_eloop,
    blad_eio,
    blad_eexist,
    blad_ebusy,
    blad_etxtbsy,
    blad_emfile,
    blad_enxio,
    blad_enodev,
    blad_epipe,
    blad_einval,
    blad_eagain,
    blad_enomem,
    blad_systemowy,
    brak_pamieci,

    // Section data files: where, then what is wrong there.
    miejsce_plik,
    miejsce_plik_wiersz,
    miejsce_plik_element,
    miejsce_plik_wiersz_element,
    miejsce_zapisu_pliku,
    opis_pola,
    opis_pola_preta,
    opis_rodzaju,
    opis_liczby_pretow,
    calkowita_pusta,
    nie_jest_calkowita,
    calkowita_poza_zakresem_pliku,
    calkowita_poza_przedzialem,
    za_duzo_pretow,
    pole_nie_utf8,
    pole_z_koncem_wiersza,
    znak_poza_kodowaniem_1250,
    znak_poza_xml,
    tekst_ze_znacznikiem_utf8,
    brak_konwersji_kodowania,
    xml_za_duzy,
    xml_z_doctype,
    xml_niepoprawny_bez_przyczyny,
    xml_niepoprawny,
    xml_zly_korzen,
    xml_brak_elementu,
    xml_brak_elementu_preta,
    xml_brak_atrybutu,

    // Refused hand-overs of section data.
    nieznany_rodzaj,
    wartosc_niedodatnia,
    wartosc_poza_zakresem,
    polka_za_gruba,
    polki_za_grube,
    srodnik_za_szeroki,
    zly_podzial,
    zla_liczba_pretow,
    pret_wspolrzedna,
    pret_pole_przekroju,
    wartosc_preta_poza_zakresem,

    // The surface resampled into levels.
    zakres_sil_nieskonczony,
    zakres_sil_za_duzy,

    // The M-N result file.
    mn_liczba_ramek,
    mn_ramka_nieobliczona,
    mn_liczba_punktow,

    // The command line of the batch tool.
    tekst_uzycia,
    uzycie_jeden_plik,
    uzycie_opcja_bez_wartosci,
    uzycie_nieznana_opcja,
    uzycie_brak_wartosci,
    uzycie_forma,
    uzycie_mn_bez_nazwy,
    uzycie_jezyk,
    uzycie_siatka_postac,
    uzycie_siatka_liczba,
    siatka_w_poziomie,
    siatka_w_pionie,

    // The cuts and the picture.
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
    model_w_uzyciu,
    obliczenia_nieudane,
    obliczenia_nieukonczone,
    wyjscie_niezapisane,
    podsumowanie_poziomy,
    podsumowanie_brak_poziomow,
    podsumowanie_czas,

    // The results window.
    tytul_programu,
    blad_programu,
    blad_nieznany,
    podpowiedz_polski,
    podpowiedz_angielski,
    etykieta_MEdx,
    etykieta_MEdy,
    etykieta_sily,
    etykieta_kata1,
    etykieta_kata2,
    sprawdzenie_eta,
    sprawdzenie_bez_eta,
    punkt_wewnatrz,
    punkt_poza,
    tytul_dialogu_zapisu,
    filtr_pliku_mn,
    filtr_obrazu,
    brak_drukarki,
    wydruk_nieudany,

    // The data window.
    przycisk_ok,
    etykieta_fck,
    etykieta_b,
    etykieta_bd,
    etykieta_bd1,
    etykieta_h,
    etykieta_bs,
    etykieta_t,
    etykieta_t1,
    etykieta_bd2,
    etykieta_t2,
    etykieta_fyd,
    etykieta_Es,
    naglowek_nr,
    naglowek_X,
    naglowek_Y,
    opis_y_sc,
    tytul_wczytywania_danych,
    tytul_zapisywania_danych,
    filtr_pliku_danych,
    nazwa_pliku_danych,
    rodzaj_spoza_zakladek,

    // The section preview.
    podglad_pole,
    podglad_pole_preta,
    podglad_zerowy_wymiar,

    // A force range too narrow for any horizontal cut.
    zakres_sil_za_waski,

    // The batch tool's help: what its numbers mean.
    pomoc_znaczenie_liczb,
    // The hand-over: a field whose text is not a number in the program's form.
    przekazanie_pole,
    przekazanie_pole_podzialu,
    przekazanie_pole_liczby_pretow,
    // Design values beyond what a 32-bit float field holds.
    poza_zakresem_pola,
    miejsce_pliku_obciazen,
    miejsce_opcji,
    sprawdzenie_pominiete,
    // Cut diagrams fitted to their picture.
    menu_dopasuj,
    uzycie_skala,
    // Drawings: axis names and the values under the cursor.
    os_mx_knm,
    os_my_knm,
    os_m_knm,
    os_n_kn,
    kursor_poziomy,
    kursor_pionowy,

    // The load-case table.
    przypadek_do_zapisu_nie_liczba,
    komorka_nie_liczba,
    wklejony_wiersz_komorki,
    werdykt_sila_poza_zakresem,
    naglowek_przypadku_nazwa,
    naglowek_przypadku_N,
    naglowek_przypadku_MEdx,
    naglowek_przypadku_MEdy,
    naglowek_przypadku_MRd,
    naglowek_przypadku_eta,
    naglowek_przypadku_werdykt,
    // Results window: conventions on the screen and the load cases.
    sprawdzenie_przy_sile,
    konwencja_skrot,
    konwencja_pelna,
    podpowiedz_MEdx,
    podpowiedz_MEdy,
    podpowiedz_sily,
    uzycie_okna,
    argument_okna_nieznany,
    argument_okna_bez_pliku,
    argument_okna_nadmiarowy,
    menu_przypadki,
    menu_pokaz_przypadki,
    tytul_przypadkow,
    przycisk_dodaj,
    przycisk_usun,
    przycisk_wklej,
    przycisk_importuj,
    przycisk_eksportuj,
    przycisk_eksport_csv,
    przycisk_pionowy_przypadku,
    przypadki_czekaja,
    brak_decydujacego,
    decydujacy_przypadek,
    przypadek_wiersz,
    przypadek_nazwa_wiersz,
    tytul_wczytywania_obciazen,
    tytul_zapisu_obciazen,
    filtr_pliku_obciazen,
    tytul_zapisu_wynikow,
    filtr_csv,
    pominiete_wiersze,

    // The report from the window, and a PDF where there is no printer.
    menu_raport,
    filtr_pdf,
    brak_drukarki_pdf,
    raport_bez_obliczen,
    // The calculation report
    raport_tytul,
    raport_program,
    raport_data,
    raport_plik,
    raport_sha256,
    raport_nie_zapisany,
    raport_jezyk,
    raport_przekroj,
    raport_wymiary,
    raport_kolumna_nr,
    raport_kolumna_pole,
    raport_suma_pretow,
    raport_bez_pretow,
    raport_siatka,
    raport_os_x,
    raport_bez_rysunku,
    raport_materialy,
    raport_beton,
    raport_parabola,
    raport_pole_betonu,
    raport_stal,
    raport_znaki_N,
    raport_znaki_Mx,
    raport_znaki_My,
    raport_nosnosc,
    raport_zakres_N,
    raport_cieciepionowe,
    raport_przypadki,
    raport_kolumna_nazwa,
    raport_kolumna_werdykt,
    raport_decydujacy,
    raport_brak_decydujacego,
    raport_strona_przypadku,
    raport_strona_decydujacego,
    raport_sily_przypadku,
    raport_sprawdzenie,
    raport_pominiete_strony,
    raport_cieciepoziome,
    raport_brak_przypadkow,
    raport_bez_ciecia,
    raport_bez_powierzchni,

    // The report PDF and the batch tool.
    // %1: why the surface has no levels
    raport_bez_poziomow,
    // The report: a case whose force the horizontal cut refuses.
    raport_werdykt_poza_zakresem,
    raport_sprawdzenie_bez_MRd,

    liczba_pozycji
};

extern const char* const teksty[2 * liczba_pozycji];

// The contact address that ends the information message.
extern const char* const adres_kontaktowy;

// Item `pozycja` in language `jezyk` (jezyk_polski or jezyk_angielski).
inline const char* Tekst(int32_t pozycja, TJezyk jezyk) {
    return teksty[2 * pozycja + jezyk];
}

// A text with its places %1 … %9 filled in order; "%%" is one percent sign.
// A place without a value, and a % followed by anything else, stay as they
// are. The values are inserted as they are: a % in a value is not a place.
std::string Wypelnij(std::string_view wzor, std::initializer_list<std::string> wartosci);

// A value for a place: the same text in both languages (a number, a quoted
// name), or a text of its own in each (another item, a system's reason).
struct TWartosc {
    TWartosc(std::string tekst) : pl(tekst), en(std::move(tekst)) {}
    TWartosc(const char* tekst) : TWartosc(std::string(tekst)) {}
    TWartosc(TKomunikat komunikat) : pl(std::move(komunikat.pl)), en(std::move(komunikat.en)) {}

    std::string pl;
    std::string en;
};

// Item `pozycja` in both languages, with its places filled.
TKomunikat Komunikat(int32_t pozycja, std::initializer_list<TWartosc> wartosci = {});

// A message built of a beginning (the place: a file, a line, a field) and the
// rest of the sentence, each language with its own.
TKomunikat Zdanie(const TKomunikat& poczatek, const TKomunikat& reszta);
