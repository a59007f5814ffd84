/*
 * Turns the command line into TArgumenty. CzytajArgumenty builds a TCzytnik, which first picks the
 * message language from any --lang and then walks the arguments once. Plain words become the
 * single input file, and "--" makes every later argument a file. Options go to Opcja, which hands
 * the cut options to OpcjaCiecia and takes a value either after "=" or, through Nastepna, from the
 * next argument. Faults do not stop the walk: Blad keeps only the first message, SprawdzCiecia
 * adds the checks between options after the loop, and Czytaj then throws TBladUzycia with that
 * message in the chosen language.
 */
#include "tools/argumenty.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/cytat.h"
#include "common/format_obrazu.h"
#include "common/liczby.h"
#include "cuts/ciecia.h"
#include "lang/teksty.h"

namespace {

bool SameCyfry(const std::string& t) {
    if (t.empty()) return false;
    // The cast to unsigned char keeps isdigit defined for bytes above 127; empty text is rejected
    // so that "" never reads as 0.
    for (unsigned char z : t) {
        if (!std::isdigit(z)) return false;
    }
    return true;
}

// A whole number within od … do_, written as digits only; anything else,
// however long, is nullopt.
std::optional<int32_t> LiczbaWZakresie(const std::string& tekst, int32_t od, int32_t do_) {
    if (!SameCyfry(tekst)) return std::nullopt;
    int64_t wartosc = 0;
    for (const char z : tekst) {
        // wartosc is 64-bit and checked against do_ after every digit, so it never exceeds do_ ·
        // 10 + 9 and cannot overflow however many digits follow: with do_ = 1000,
        // "99999999999999999999" stops at 9999 on the fourth digit.
        wartosc = wartosc * 10 + (z - '0');
        if (wartosc > do_) return std::nullopt;
    }
    if (wartosc < od) return std::nullopt;
    return static_cast<int32_t>(wartosc);
}

// An argument that is an option rather than the value of the one before:
// anything beginning with -- and the short -h. A single minus stays a value,
// for negative numbers (--cut-n -500, --design -10 20) and for names such as
// --mn -wynik.txt.
bool JestOpcja(const std::string& argument) {
    return argument.rfind("--", 0) == 0 || argument == "-h";
}

// The language of the last valid --lang, found before anything else is read,
// so that every message follows it, however early the fault.
TJezyk JezykArgumentow(const std::vector<std::string>& argumenty) {
    TJezyk jezyk = jezyk_polski;
    // Arguments after "--" are file names, so a file called --lang=en there does not change the
    // language.
    for (size_t i = 0; i < argumenty.size() && argumenty[i] != "--"; ++i) {
        std::string wartosc;
        if (argumenty[i].rfind("--lang=", 0) == 0) {
            wartosc = argumenty[i].substr(7);
        } else if (argumenty[i] == "--lang" && i + 1 < argumenty.size()) {
            wartosc = argumenty[i + 1];
        }
        // Any other value leaves the earlier choice; Opcja reports it later, already in the
        // language found here.
        if (wartosc == "pl") jezyk = jezyk_polski;
        if (wartosc == "en") jezyk = jezyk_angielski;
    }
    return jezyk;
}

class TCzytnik {
  public:
    explicit TCzytnik(const std::vector<std::string>& argumenty) : argumenty_(argumenty) {}

    TArgumenty Czytaj() {
        a_.jezyk = JezykArgumentow(argumenty_);
        for (i_ = 0; i_ < argumenty_.size(); ++i_) {
            const std::string& argument = argumenty_[i_];
            // A lone "-" is a file name, but "-500" standing alone goes to Opcja and is reported
            // as an unknown option.
            if (tylko_pliki_ || argument == "-" || argument.rfind('-', 0) != 0) {
                Plik(argument);
            } else if (argument == "--") {
                tylko_pliki_ = true;
            } else {
                Opcja(argument);
            }
        }
        SprawdzCiecia();
        // The throw comes only after the whole line is read, so the message is always the first
        // fault met, and the cross checks show only when nothing failed earlier.
        if (blad_) throw TBladUzycia(*blad_, a_.jezyk);
        return a_;
    }

  private:
    // The first problem is reported.
    void Blad(TKomunikat k) {
        if (!blad_) blad_ = std::move(k);
    }

    void Plik(const std::string& nazwa) {
        // The first file is kept; each further one is a fault.
        if (a_.plik) {
            Blad(Komunikat(uzycie_jeden_plik));
        } else {
            a_.plik = nazwa;
        }
    }

    void Opcja(const std::string& argument) {
        // Only long options split at "=": "--mesh=4x4" gives opcja "--mesh" and value "4x4", and
        // "--mesh=" gives an empty value rather than none. A short "-h=x" stays whole and falls
        // through as an unknown option.
        const size_t rownosc = argument.find('=');
        const bool dluga = argument.rfind("--", 0) == 0;
        const std::string opcja = dluga ? argument.substr(0, rownosc) : argument;
        std::optional<std::string> wartosc;
        if (dluga && rownosc != std::string::npos) wartosc = argument.substr(rownosc + 1);

        // These flags never take the next argument; a value given with "=" is a fault.
        if (opcja == "--help" || opcja == "-h" || opcja == "--centroid") {
            if (wartosc) {
                Blad(Komunikat(uzycie_opcja_bez_wartosci, {opcja, Zacytuj(*wartosc)}));
            } else if (opcja == "--centroid") {
                a_.srodek_ciezkosci = true;
            } else {
                a_.pomoc = true;
            }
            return;
        }
        if (OpcjaCiecia(opcja, wartosc)) return;
        if (opcja != "--form" && opcja != "--mesh" && opcja != "--mn" && opcja != "--report" &&
            opcja != "--lang") {
            // Not one of ours: the user's text, quoted.
            Blad(Komunikat(uzycie_nieznana_opcja, {Zacytuj(opcja)}));
            return;
        }
        // A fault in Nastepna is already recorded, so the option is simply dropped.
        if (!wartosc) wartosc = Nastepna(opcja, false);
        if (!wartosc) return;
        const std::string w = Zacytuj(*wartosc);
        if (opcja == "--form") {
            if (*wartosc == "txt" || *wartosc == "xml") {
                // "txt" is stored as TForma::tekst.
                a_.forma = *wartosc == "xml" ? TForma::xml : TForma::tekst;
            } else {
                Blad(Komunikat(uzycie_forma, {w}));
            }
        } else if (opcja == "--mesh") {
            Siatka(*wartosc);
        } else if (opcja == "--mn" || opcja == "--report") {
            if (wartosc->empty()) {
                Blad(Komunikat(uzycie_mn_bez_nazwy, {opcja}));
            } else {
                (opcja == "--mn" ? a_.plik_mn : a_.plik_raportu) = *wartosc;
            }
        } else if (*wartosc == "pl" || *wartosc == "en") {
            // Only --lang can reach this branch.
            a_.jezyk = *wartosc == "pl" ? jezyk_polski : jezyk_angielski;
        } else {
            Blad(Komunikat(uzycie_jezyk, {w}));
        }
    }

    void Siatka(const std::string& wartosc) {
        // The first x or X splits the value, so "4x" leaves an empty second part and "4x5x6" a
        // second part "5x6", both refused by LiczbaWZakresie.
        const size_t x = wartosc.find_first_of("xX");
        if (x == std::string::npos) {
            Blad(Komunikat(uzycie_siatka_postac, {Zacytuj(wartosc)}));
            return;
        }
        const std::string czesci[2] = {wartosc.substr(0, x), wartosc.substr(x + 1)};
        int32_t* cele[2] = {&a_.podzX, &a_.podzY};
        const TPozycja kierunki[2] = {siatka_w_poziomie, siatka_w_pionie};
        // Each part is checked on its own: a valid part is stored even when the other fails, and
        // each bad part calls Blad, though only the first message is kept.
        for (int k = 0; k < 2; ++k) {
            const auto liczba = LiczbaWZakresie(czesci[k], najmniejszy_podzial, najwiekszy_podzial);
            if (liczba) {
                *cele[k] = *liczba;
                continue;
            }
            Blad(Komunikat(uzycie_siatka_liczba, {Komunikat(kierunki[k]), Zacytuj(czesci[k]),
                                                  std::to_string(najmniejszy_podzial),
                                                  std::to_string(najwiekszy_podzial)}));
        }
    }

    // The next argument as the value of `opcja`, or nullopt (reported) when
    // the command line ends or another option follows: that one is read as
    // an option, not swallowed as a value.
    std::optional<std::string> Nastepna(const std::string& opcja, bool dwie) {
        // When a value is taken, ++i_ moves the main loop past it, so it is not read again as a
        // file or option.
        if (i_ + 1 >= argumenty_.size() || JestOpcja(argumenty_[i_ + 1])) {
            Blad(dwie ? Komunikat(opcja_dwie_wartosci, {opcja})
                      : Komunikat(uzycie_brak_wartosci, {opcja}));
            return std::nullopt;
        }
        return argumenty_[++i_];
    }

    std::optional<double> Liczba(const std::string& opcja, const std::string& tekst) {
        try {
            // Reading as long double lets a finite value beyond the double range, such as 1e400,
            // be refused here rather than turned into infinity by the cast.
            const long double w = TekstNaRzeczywista(tekst);
            if (std::isfinite(w) && std::fabs(w) <= std::numeric_limits<double>::max())
                return static_cast<double>(w);
        } catch (const TBladKonwersji&) {
        }
        Blad(Komunikat(opcja_nie_liczba, {opcja, Zacytuj(tekst)}));
        return std::nullopt;
    }

    std::optional<int32_t> Calkowita(const std::string& opcja, const std::string& tekst) {
        try {
            return TekstNaCalkowita(tekst);
        } catch (const TBladKonwersji&) {
        }
        Blad(Komunikat(opcja_nie_calkowita, {opcja, Zacytuj(tekst)}));
        return std::nullopt;
    }

    // The options of the cuts; false for any other option.
    bool OpcjaCiecia(const std::string& opcja, std::optional<std::string> wartosc) {
        TArgumentyCiecia& c = a_.ciecia;
        // These two options take two separate arguments, so a value joined with "=" is refused.
        const bool dwie = opcja == "--design" || opcja == "--cut-dirs";
        if (!dwie && opcja != "--cut-n" && opcja != "--loads" && opcja != "--picture" &&
            opcja != "--size" && opcja != "--scale")
            return false;
        if (dwie) {
            if (wartosc) {
                Blad(Komunikat(opcja_dwie_wartosci, {opcja}));
                return true;
            }
            const auto a = Nastepna(opcja, true);
            // The second value is looked for only when the first was found, so a missing pair is
            // reported once.
            const auto b = a ? Nastepna(opcja, true) : std::nullopt;
            if (!b) return true;
            if (opcja == "--design") {
                const auto x = Liczba(opcja, *a), y = Liczba(opcja, *b);
                if (x && y) c.moment = {*x, *y};
            } else {
                // Calkowita only checks that each angle is a whole number; the stored angles come
                // from KatCiecia applied to the original text.
                const auto k1 = Calkowita(opcja, *a), k2 = Calkowita(opcja, *b);
                // As the cut edits take them: negative is 0, the rest modulo 360.
                if (k1 && k2) c.katy = {KatCiecia(*a, 0), KatCiecia(*b, 0)};
            }
            return true;
        }
        if (!wartosc) wartosc = Nastepna(opcja, false);
        if (!wartosc) return true;
        if (opcja == "--cut-n") {
            c.sila = Liczba(opcja, *wartosc);
        } else if (opcja == "--loads" || opcja == "--picture") {
            if (wartosc->empty()) {
                Blad(Komunikat(uzycie_mn_bez_nazwy, {opcja}));
            } else if (opcja == "--loads") {
                c.plik_obciazen = *wartosc;
            } else if (!ZnanyFormatObrazu(*wartosc)) {
                Blad(Komunikat(nieznany_format_obrazu, {Zacytuj(*wartosc)}));
            } else {
                c.plik_obrazu = *wartosc;
            }
        } else if (opcja == "--scale") {
            Skala(*wartosc);
        } else {
            // --size is the only option left at this point.
            Rozmiar(*wartosc);
        }
        return true;
    }

    void Skala(const std::string& wartosc) {
        if (wartosc == "fit" || wartosc == "fixed") {
            // skala_podana records that the option was given, so SprawdzCiecia can require
            // --picture even for the default value.
            a_.ciecia.skala = wartosc == "fit" ? TSkalaObrazu::dopasowana : TSkalaObrazu::stala;
            a_.ciecia.skala_podana = true;
        } else {
            Blad(Komunikat(uzycie_skala, {Zacytuj(wartosc)}));
        }
    }

    void Rozmiar(const std::string& wartosc) {
        const size_t x = wartosc.find_first_of("xX");
        // Without an x, substr(0, npos) is the whole value and h stays nullopt, so "800" alone
        // fails; the range starting at 1 also refuses 0.
        const auto w = LiczbaWZakresie(wartosc.substr(0, x), 1, najwiekszy_obraz);
        const auto h = x == std::string::npos
                           ? std::nullopt
                           : LiczbaWZakresie(wartosc.substr(x + 1), 1, najwiekszy_obraz);
        if (!w || !h) {
            Blad(Komunikat(opcja_zly_rozmiar, {Zacytuj(wartosc)}));
            return;
        }
        a_.ciecia.szerokosc = *w;
        a_.ciecia.wysokosc = *h;
        a_.ciecia.rozmiar_podany = true;
    }

    // Options that only make sense together.
    void SprawdzCiecia() {
        const TArgumentyCiecia& c = a_.ciecia;
        // Each check calls Blad, so only the first failing one is reported; with --picture,
        // --cut-n and --cut-dirs all given, the picture would have to show two cuts and is
        // refused.
        if (c.moment && !c.sila) Blad(Komunikat(opcja_wymaga_opcji, {"--design", "--cut-n"}));
        if (c.plik_obrazu && !c.sila && !c.katy) {
            Blad(Komunikat(opcja_wymaga_opcji, {"--picture", "--cut-n / --cut-dirs"}));
        }
        if (c.plik_obrazu && c.sila && c.katy) Blad(Komunikat(opcja_obraz_jednego_ciecia));
        if (c.rozmiar_podany && !c.plik_obrazu) {
            Blad(Komunikat(opcja_wymaga_opcji, {"--size", "--picture"}));
        }
        if (c.skala_podana && !c.plik_obrazu) {
            Blad(Komunikat(opcja_wymaga_opcji, {"--scale", "--picture"}));
        }
    }

    // A reference: the argument vector must outlive the reader, as it does within the single call
    // in CzytajArgumenty.
    const std::vector<std::string>& argumenty_;
    // A member rather than a loop variable, so Nastepna can consume the value that follows the
    // current option.
    size_t i_ = 0;
    bool tylko_pliki_ = false;
    TArgumenty a_;
    std::optional<TKomunikat> blad_;
};

}  // namespace

std::string TekstUzycia(TJezyk jezyk) {
    return Tekst(tekst_uzycia, jezyk);
}

std::string TekstPomocy(TJezyk jezyk) {
    // The help is the usage text followed by the text on the meaning of the numbers.
    return TekstUzycia(jezyk) + Tekst(pomoc_znaczenie_liczb, jezyk);
}

TArgumenty CzytajArgumenty(const std::vector<std::string>& argumenty) {
    return TCzytnik(argumenty).Czytaj();
}
