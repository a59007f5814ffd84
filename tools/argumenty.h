#pragma once
// The command line of zelvora-batch.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lang/komunikat.h"

// A command line that cannot be understood. It carries the language the
// command line asked for, so that even this message follows --lang.
class TBladUzycia : public TBlad {
  public:
    TBladUzycia(TKomunikat komunikat, TJezyk jezyk_) : TBlad(std::move(komunikat)), jezyk(jezyk_) {}
    TJezyk jezyk;
};

enum class TForma { tekst, xml };

// The numeric options' ranges.
constexpr int32_t najmniejszy_podzial = 1;
constexpr int32_t najwiekszy_podzial = 1000;

// How the picture of a cut is scaled: fitted to the curves, or at the
// results window's start-up scale.
enum class TSkalaObrazu { dopasowana, stala };

// What the cuts of the surface are asked for.
struct TArgumentyCiecia {
    std::optional<double> sila;                       // --cut-n N [kN]
    std::optional<std::pair<double, double>> moment;  // --design MEDX MEDY [kNm]
    std::optional<std::pair<int32_t, int32_t>> katy;  // --cut-dirs A1 A2 [°], 0 … 359
    std::optional<std::string> plik_obciazen;         // --loads FILE
    std::optional<std::string> plik_obrazu;           // --picture FILE
    int32_t szerokosc = 600, wysokosc = 600;          // --size WxH [px]
    bool rozmiar_podany = false;
    TSkalaObrazu skala = TSkalaObrazu::dopasowana;  // --scale fit|fixed
    bool skala_podana = false;
};

constexpr int32_t najwiekszy_obraz = 10000;

struct TArgumenty {
    std::optional<std::string> plik;  // section file; the initial section without it
    std::optional<TForma> forma;      // accepted for older scripts; the content decides
    int32_t podzX = 50, podzY = 100;  // concrete cells across and down
    bool srodek_ciezkosci = false;
    std::optional<std::string> plik_mn;
    std::optional<std::string> plik_raportu;  // --report FILE.pdf
    TJezyk jezyk = jezyk_polski;
    bool pomoc = false;
    TArgumentyCiecia ciecia;
};

// The usage text, with every option and exit status, in the given language.
std::string TekstUzycia(TJezyk jezyk);

// What --help prints: the usage text and what the numbers mean.
std::string TekstPomocy(TJezyk jezyk);

// The arguments after the program name. Throws TBladUzycia for the first
// thing it cannot understand, in the language of the last valid --lang.
TArgumenty CzytajArgumenty(const std::vector<std::string>& argumenty);
