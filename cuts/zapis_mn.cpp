/*
 * Builds the whole M-N result file in memory, then writes it with one call. SprawdzRamki runs
 * first, so a surface with a wrong meridian count, an uncomputed meridian or a short point list
 * throws before any text is built.
 */
#include "cuts/zapis_mn.h"

#include <string_view>

#include "common/plik.h"
#include "cuts/format10_2.h"
#include "engine/model.h"
#include "lang/komunikat.h"
#include "lang/teksty.h"

namespace {

// Every line, the empty ones included, ends with CR LF.
constexpr std::string_view koniec_linii = "\r\n";
constexpr std::string_view naglowek = "zapis momentow i sily dla wszystkich ramek";
// "[" + three fields of 10 + "; " twice + "] " while every number fits its field.
constexpr size_t dlugosc_punktu = 37;

// A partial surface would give a file the reader miscounts, so it is refused
// before anything is written.
void SprawdzRamki(const TTabRamka& ramki) {
    if (ramki.size() != static_cast<size_t>(liczba_ramek)) {
        throw TBladWewnetrzny(Komunikat(
            mn_liczba_ramek, {std::to_string(ramki.size()), std::to_string(liczba_ramek)}));
    }
    for (size_t i = 0; i < ramki.size(); ++i) {
        const std::string nr = std::to_string(i);
        // A null meridian counts as not computed; the message names its index.
        if (!ramki[i]) throw TBladWewnetrzny(Komunikat(mn_ramka_nieobliczona, {nr}));
        if (ramki[i]->punkty.size() != static_cast<size_t>(liczba_stanow)) {
            throw TBladWewnetrzny(Komunikat(
                mn_liczba_punktow,
                {nr, std::to_string(ramki[i]->punkty.size()), std::to_string(liczba_stanow)}));
        }
    }
}

void DopiszPunkt(std::string& cel, const TPunkt& punkt) {
    cel += '[';
    DopiszFormat10_2(cel, punkt.Mx);
    cel += "; ";
    DopiszFormat10_2(cel, punkt.My);
    cel += "; ";
    DopiszFormat10_2(cel, punkt.N);
    cel += "] ";
}

}  // namespace

std::string TekstPlikuMN(const TTabRamka& ramki) {
    SprawdzRamki(ramki);
    std::string tekst;
    // Wider numbers only make the string grow once more.
    tekst.reserve(2 * koniec_linii.size() + naglowek.size() +
                  liczba_ramek * (liczba_stanow * dlugosc_punktu + 2 * koniec_linii.size()));
    tekst += koniec_linii;
    tekst += naglowek;
    tekst += koniec_linii;
    for (const auto& ramka : ramki) {
        for (const TPunkt& punkt : ramka->punkty) DopiszPunkt(tekst, punkt);
        tekst += koniec_linii;
        // The first line end closes the meridian's line of points, and the second is the empty
        // line after it.
        tekst += koniec_linii;
    }
    return tekst;
}

void ZapiszMN(const std::string& nazwa, const TTabRamka& ramki) {
    ZapiszPlikBezpiecznie(nazwa, TekstPlikuMN(ramki));
}
