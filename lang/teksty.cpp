#include "lang/teksty.h"

#include <vector>

#define ADRES "zelvora@example.org"

const char* const adres_kontaktowy = ADRES;

// clang-format off
const char* const teksty[2 * liczba_pozycji] = {
    "Powierzchnia interakcji N-M", "N-M interaction surface",
    "Powierzchnia interakcji N-M", "N-M interaction surface",
    "Obliczenia", "Calculate",
    "Dane", "Data",
    "Zapisz M-N", "Save M-N",
    "Program został wykonany w \r\nDorvanek\r\nVestrali.\r\n"
    "Uwagi, zauważone błędy - proszę przesłać info na\r\n" ADRES,
    "Programm designed by\r\nDorvanek\r\nVestrali.\r\n"
    "Comments, bugs - please send info to\r\n" ADRES,
    "WTQ SR, kliknij po info", "WTQ SR, click for info",
    " Przekrój ", " Section ",
    "poziomy", "horizontal",
    "pionowy", "vertical",
    "Pokaż przekrój", "Draw section",
    "Podział X [kNm]", "Grid X [kNm]",
    "Podział Y [kNm]", "Grid Y [kNm]",
    "Podział Y [kN]", "Grid Y [kN]",
    "obrót w pionie: ", "vertical rotate: ",
    "obrót w poziomie: ", "horizonatal rotate: ",
    "skala x: ", "x scale: ",
    "skala y: ", "y scale: ",
    "skala z: ", "z scale: ",
    "obliczenia zakończone", "calculations finished",
    "zapis do pliku zakończony", "save to file complete",
    "Drukuj", "Print",
    "Zapisz", "Save",
    "Dane", "Data",
    "Beton", "Concrete",
    "Stal", "Steel",
    "Podziały siatki", "Grid cuts",
    "częściowy wsp.", "partial coefficient",
    "podział X [m]", "grid X [m]",
    "podział Y [m]", "grid Y [m]",
    "liczba prętów", "number of bars",
    "pole [cm2]", "section [cm2]",
    "Anuluj", "Cancel",
    "Pokaż przekrój", "Draw section",
    "Wczytaj dane", "Load data",
    "Zapisz dane", "Save data",
    "Otwórz DXF", "Open DXF",
    "oś X zaczepiona w środku ciężkości", "centroid X axis",
    "oś X zaczepiona w połowie wysokości", "mid-height X axis",
    "Nieprawidłowa wartość siły.", "Force value out of range.",
    "Prostokąt", "Rectangle",
    "Teownik", "T-Section",
    "Dwuteownik", "2T-section",
    "PRO", "REC",
    "TEO", "T-SEC",
    "DWUTEO", "2T-SEC",

    // %1, %2: the least and the greatest force a horizontal cut accepts
    "Nmin = %1; Nmax = %2", "Nmin = %1; Nmax = %2",
    // %1: direction [°], %2: force of the level [kN]
    "Przekrój pionowy w kierunku %1°: więcej niż 50 przecięć promienia z powierzchnią "
    "na poziomie N = %2 kN.",
    "Vertical cut in the direction %1°: the ray crosses the surface more than 50 times "
    "at the level N = %2 kN.",
    // %1: direction [°]
    "Przekrój pionowy w kierunku %1°: promień nie przecina powierzchni na tyle poziomów, "
    "by domknąć krzywą na osi N.",
    "Vertical cut in the direction %1°: the ray does not cross the surface at enough levels "
    "to close the curve on the N axis.",
    // %1: the file name, quoted
    "Obraz %1 nie może zostać zapisany: znane są formaty .png, .bmp, .jpg i .jpeg.",
    "The picture %1 cannot be saved: the known formats are .png, .bmp, .jpg and .jpeg.",
    // %1: the file name, quoted; %2: the line number; %3: the line, quoted
    "Plik obciążeń %1, wiersz %2: %3 to nie trzy liczby N;MEdx;MEdy.",
    "Load file %1, line %2: %3 is not three numbers N;MEdx;MEdy.",
    // %1: why the surface has no levels
    "Przekroju pionowego nie da się wyznaczyć, bo powierzchnia nie ma poziomów: %1",
    "The vertical cut cannot be made, since the surface has no levels: %1",
    // %1: the option
    "Opcja %1 wymaga dwóch wartości.", "The option %1 needs two values.",
    // %1: the option; %2: its value, quoted
    "Opcja %1: %2 nie jest liczbą.", "The option %1: %2 is not a number.",
    "Opcja %1: %2 nie jest liczbą całkowitą.", "The option %1: %2 is not a whole number.",
    // %1: the value, quoted
    "Opcja --size przyjmuje szerokość i wysokość w pikselach od 1 do 10000 połączone literą x, "
    "np. 600x600, a nie %1.",
    "The option --size takes a width and a height in pixels from 1 to 10000 joined by x, "
    "such as 600x600, not %1.",
    // %1: the option given; %2: the options it needs
    "Opcja %1 wymaga opcji %2.", "The option %1 needs the option %2.",
    "Opcja --picture rysuje jeden przekrój: podaj --cut-n albo --cut-dirs, a nie obie.",
    "The option --picture draws one cut: give --cut-n or --cut-dirs, not both.",
};
// clang-format on

namespace {

std::string WypelnijWartosciami(std::string_view wzor, const std::vector<std::string>& w) {
    std::string wynik;
    for (size_t i = 0; i < wzor.size(); ++i) {
        if (wzor[i] != '%' || i + 1 == wzor.size()) {
            wynik += wzor[i];
            continue;
        }
        const char znak = wzor[i + 1];
        if (znak == '%') {
            wynik += '%';
            ++i;
        } else if (znak >= '1' && znak <= '9' && static_cast<size_t>(znak - '1') < w.size()) {
            wynik += w[znak - '1'];
            ++i;
        } else {
            wynik += '%';
        }
    }
    return wynik;
}

}  // namespace

std::string Wypelnij(std::string_view wzor, std::initializer_list<std::string> wartosci) {
    return WypelnijWartosciami(wzor, std::vector<std::string>(wartosci));
}

TKomunikat Komunikat(int32_t pozycja, std::initializer_list<std::string> wartosci) {
    return {Wypelnij(Tekst(pozycja, jezyk_polski), wartosci),
            Wypelnij(Tekst(pozycja, jezyk_angielski), wartosci)};
}

TKomunikat KomunikatZ(int32_t pozycja, std::initializer_list<TKomunikat> wartosci) {
    std::vector<std::string> pl, en;
    for (const TKomunikat& w : wartosci) {
        pl.push_back(w.pl);
        en.push_back(w.en);
    }
    return {WypelnijWartosciami(Tekst(pozycja, jezyk_polski), pl),
            WypelnijWartosciami(Tekst(pozycja, jezyk_angielski), en)};
}
