#pragma once
// The design check: whether a design action lies within the resistance, and
// how much of it the action uses, for one force or a list of load cases.

#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cuts/ciecia.h"

struct TWynikSprawdzenia {
    bool wewnatrz = false;      // within the curve, its boundary included
    std::optional<double> MRd;  // [kNm] resisting moment in the design moment's direction
    std::optional<double> eta;  // |MEd| / MRd; none when the origin lies outside the curve
};

// The largest magnitude of a design force or moment that is taken [kN, kNm]:
// the greatest power of ten a 32-bit float holds, the type every value of
// the surface is stored and written in. A value beyond it could be neither
// stored nor written as a number of a float field (its fixed form would run
// to hundreds of digits). A round bound reads exactly in the message, as the
// greatest float itself could not.
constexpr long double najwieksza_wartosc_pola = 1e38L;
static_assert(najwieksza_wartosc_pola <= std::numeric_limits<float>::max());

// Whether a design value is a number within ±najwieksza_wartosc_pola.
bool WZakresiePola(long double wartosc);

// "MEdx = '…' is beyond ±1E38, …": the value named `nazwa`,
// given as `wartosc` (already quoted or formatted), does not fit a float field.
TKomunikat PozaZakresemPola(std::string_view nazwa, std::string wartosc);

// The cut curve the horizontal cut left in the meridians: (Mx_N, My_N) of
// meridians 0 … 359.
std::vector<TMomenty> KrzywaCieciaPoziomego(const TTabRamka& ramki);

// The design point (MEdx, MEdy) against a closed curve: inside by the winding
// number; MRd where the ray from the origin through the point first meets the
// curve. MEd = 0 gives η = 0 when the origin lies inside. Any finite moments
// are taken, up to the largest doubles; moments that are not finite are
// outside, without η.
TWynikSprawdzenia SprawdzPunkt(std::span<const TMomenty> krzywa, double MEdx, double MEdy);

struct TPrzypadekObciazenia {
    double N = 0, MEdx = 0, MEdy = 0;  // [kN], [kNm]
    int32_t wiersz = 0;                // line of the load file, 0 when not from a file
};

struct TWynikPrzypadku {
    TPrzypadekObciazenia przypadek;
    bool sila_w_zakresie = false;  // the horizontal cut accepts N
    TWynikSprawdzenia wynik;       // outside, without MRd and η, when it does not
};

// One case: the horizontal cut's curve at its N and the check of its moments.
// A force the cut refuses makes the case outside. The meridians stay as they
// are.
TWynikPrzypadku SprawdzPrzypadek(const TTabRamka& ramki, TZakresSil zakres,
                                 const TPrzypadekObciazenia& p);

// SprawdzPrzypadek for each case.
std::vector<TWynikPrzypadku> SprawdzPrzypadki(const TTabRamka& ramki, TZakresSil zakres,
                                              std::span<const TPrzypadekObciazenia> przypadki);

// The governing case: an outside case without η before everything else, then
// the greatest η; the first of equals. -1 for an empty list.
int32_t PrzypadekDecydujacy(std::span<const TWynikPrzypadku> wyniki);

// The texts of one load case as typed, pasted or loaded: its name and its
// three numbers.
struct TWierszPrzypadku {
    std::string nazwa, N, MEdx, MEdy;
    bool operator==(const TWierszPrzypadku&) const = default;
};

// A line of a load file that is not skipped: its number, its texts (trimmed;
// those a short line lacks are empty) and either its case or why not, the
// message naming the file and the line.
struct TWierszPlikuObciazen {
    int32_t nr = 0;
    std::string_view N, MEdx, MEdy, nazwa;
    std::optional<TPrzypadekObciazenia> przypadek;
    std::optional<TKomunikat> blad;
};

// The lines of a load file, one "N;MEdx;MEdy" or "N;MEdx;MEdy;name" a line
// with the decimal comma; the name is the rest of the line after the third
// ';', trimmed. A BOM at the start, blank lines and lines starting with '#'
// are skipped; CRLF ends a line as LF does. A line that is not three numbers
// is refused with its text, a number that does not fit a float field with
// its value's name and text. The texts point into `tekst`.
class TCzytnikPrzypadkow {
  public:
    TCzytnikPrzypadkow(std::string_view tekst, std::string nazwa_pliku);
    // The next line that is not skipped; false at the end of the text.
    bool Nastepny(TWierszPlikuObciazen& w);

  private:
    std::string_view tekst_;
    std::string nazwa_pliku_;
    int32_t nr_ = 0;
};

// Load cases from a file's text, as TCzytnikPrzypadkow reads it (names are
// not kept). Throws TBlad with the reason of the first line that is refused.
// The bytes of a load file, refused (TBladPliku) beyond 64 MiB: a file that
// large is no list of load cases.
std::string WczytajPlikObciazen(const std::string& nazwa_pliku);

std::vector<TPrzypadekObciazenia> CzytajPrzypadki(std::string_view tekst,
                                                  const std::string& nazwa_pliku);

// A number's text in the load file's form: blanks around it trimmed and a
// decimal point taken for the comma. nullopt for a text with both a point and
// a comma, or with two of them. Whether it is a number is for the strict
// converter to say.
std::optional<std::string> PostacPlikowa(std::string_view tekst);

// A case's name as a load file carries it: every control character (a line
// break, a tab) a space, blanks around it trimmed.
std::string NazwaPlikowa(std::string_view nazwa);

// The load file of the rows, one line each, which TCzytnikPrzypadkow reads
// back to the same cases and names: the numbers in PostacPlikowa, the name,
// when there is one, as NazwaPlikowa gives it. Every number of every row must
// convert within ±najwieksza_wartosc_pola: TBladWewnetrzny otherwise, since a
// file the batch tool refuses must not be written.
std::string ZapiszPrzypadki(std::span<const TWierszPrzypadku> wiersze);
