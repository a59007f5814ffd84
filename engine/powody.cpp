/*
 * Builds the refusals of a hand-over. Each function formats a bilingual message through Komunikat
 * or Zdanie and pairs it, via Powod, with the key of the field at fault and, for bar fields, the
 * bar's number, so that the data window can take the user to that field. Bar field keys come from
 * opis_pol_preta through NazwaPolaPreta, so they match the data files.
 */
#include "engine/powody.h"

#include <utility>

#include "engine/opis_pol.h"
#include "lang/teksty.h"

namespace powody {

namespace {

// Moves both language texts out of the message; nr_preta stays 0 for every refusal that concerns
// no bar.
TPowod Powod(TKomunikat k, std::string pole = {}, int32_t nr_preta = 0) {
    TPowod p;
    p.pl = std::move(k.pl);
    p.en = std::move(k.en);
    p.pole = std::move(pole);
    p.nr_preta = nr_preta;
    return p;
}

}  // namespace

TPowod NieznanyRodzaj(int rodzaj) {
    return Powod(Komunikat(nieznany_rodzaj, {std::to_string(rodzaj)}));
}

TPowod NieDodatnia(const std::string& pole) {
    return Powod(Komunikat(wartosc_niedodatnia, {pole}), pole);
}

TPowod PozaZakresem(const std::string& pole) {
    return Powod(Komunikat(wartosc_poza_zakresem, {pole}), pole);
}

TPowod PolkaZaGruba() {
    return Powod(Komunikat(polka_za_gruba), "t1");
}

// Points at t1 even though the fault is t1 and t2 together reaching h.
TPowod PolkiZaGrube() {
    return Powod(Komunikat(polki_za_grube), "t1");
}

TPowod SrodnikZaSzeroki(const std::string& polka) {
    return Powod(Komunikat(srodnik_za_szeroki, {polka}), "bs");
}

// The key is "podz" followed by the axis, so ZlyPodzial("X") gives the key podzX while the message
// gets only "X".
TPowod ZlyPodzial(const std::string& pole) {
    return Powod(Komunikat(zly_podzial, {pole}), "podz" + pole);
}

TPowod ZlaLiczbaPretow() {
    return Powod(Komunikat(zla_liczba_pretow), "liczba_pretow");
}

TPowod NieLiczba(const std::string& pole, const TKomunikat& tresc) {
    TKomunikat miejsce;
    // For podzX or podzY, substr(4) leaves "X" or "Y", so the message names the axis alone.
    if (pole == "podzX" || pole == "podzY") {
        miejsce = Komunikat(przekazanie_pole_podzialu, {pole.substr(4)});
    } else if (pole == "liczba_pretow") {
        miejsce = Komunikat(przekazanie_pole_liczby_pretow);
    } else {
        miejsce = Komunikat(przekazanie_pole, {pole});
    }
    return Powod(Zdanie(miejsce, tresc), pole);
}

TKomunikat WPoluPreta(int nr, TPolePreta pole, const TKomunikat& tresc) {
    const std::string n = std::to_string(nr);
    switch (pole) {
        case TPolePreta::X:
            return Zdanie(Komunikat(pret_wspolrzedna, {n, "X"}), tresc);
        case TPolePreta::Y:
            return Zdanie(Komunikat(pret_wspolrzedna, {n, "Y"}), tresc);
        case TPolePreta::pole:
            break;
    }
    // Reached by pole, which breaks out of the switch, and by any value other than X or Y.
    return Zdanie(Komunikat(pret_pole_przekroju, {n}), tresc);
}

TPowod PretPozaZakresem(int nr, TPolePreta pole) {
    return Powod(WPoluPreta(nr, pole, Komunikat(wartosc_preta_poza_zakresem)), NazwaPolaPreta(pole),
                 nr);
}

TPowod PretNieLiczba(int nr, TPolePreta pole, const TKomunikat& tresc) {
    return Powod(WPoluPreta(nr, pole, tresc), NazwaPolaPreta(pole), nr);
}

const char* NazwaPolaPreta(TPolePreta pole) {
    // The enum's last member must index the table's last row; with X, Y, pole in the order of
    // opis_pol_preta, each member's value is its row.
    static_assert(static_cast<size_t>(TPolePreta::pole) + 1 == opis_pol_preta.size());
    return opis_pol_preta[static_cast<size_t>(pole)].nazwa;
}

}  // namespace powody
