#include "tools/argumenty.h"

#include <cctype>

#include "common/cytat.h"
#include "lang/teksty.h"

namespace {

bool SameCyfry(const std::string& t) {
    if (t.empty()) return false;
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
        wartosc = wartosc * 10 + (z - '0');
        if (wartosc > do_) return std::nullopt;
    }
    if (wartosc < od) return std::nullopt;
    return static_cast<int32_t>(wartosc);
}

class TCzytnik {
  public:
    explicit TCzytnik(const std::vector<std::string>& argumenty) : argumenty_(argumenty) {}

    TArgumenty Czytaj() {
        for (i_ = 0; i_ < argumenty_.size(); ++i_) {
            const std::string& argument = argumenty_[i_];
            if (tylko_pliki_ || argument == "-" || argument.rfind('-', 0) != 0) {
                Plik(argument);
            } else if (argument == "--") {
                tylko_pliki_ = true;
            } else {
                Opcja(argument);
            }
        }
        if (blad_) throw TBladUzycia(*blad_, a_.jezyk);
        return a_;
    }

  private:
    // The first problem is reported; reading goes on only to find --lang.
    void Blad(TKomunikat k) {
        if (!blad_) blad_ = std::move(k);
    }

    void Plik(const std::string& nazwa) {
        if (a_.plik) {
            Blad(Komunikat(uzycie_jeden_plik));
        } else {
            a_.plik = nazwa;
        }
    }

    void Opcja(const std::string& argument) {
        const size_t rownosc = argument.find('=');
        const bool dluga = argument.rfind("--", 0) == 0;
        const std::string opcja = dluga ? argument.substr(0, rownosc) : argument;
        std::optional<std::string> wartosc;
        if (dluga && rownosc != std::string::npos) wartosc = argument.substr(rownosc + 1);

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
        if (opcja != "--form" && opcja != "--mesh" && opcja != "--mn" && opcja != "--lang") {
            // Not one of ours: the user's text, quoted.
            Blad(Komunikat(uzycie_nieznana_opcja, {Zacytuj(opcja)}));
            return;
        }
        if (!wartosc) {
            if (i_ + 1 >= argumenty_.size()) {
                Blad(Komunikat(uzycie_brak_wartosci, {opcja}));
                return;
            }
            wartosc = argumenty_[++i_];
        }
        const std::string w = Zacytuj(*wartosc);
        if (opcja == "--form") {
            if (*wartosc == "txt" || *wartosc == "xml") {
                a_.forma = *wartosc == "xml" ? TForma::xml : TForma::tekst;
            } else {
                Blad(Komunikat(uzycie_forma, {w}));
            }
        } else if (opcja == "--mesh") {
            Siatka(*wartosc);
        } else if (opcja == "--mn") {
            if (wartosc->empty()) {
                Blad(Komunikat(uzycie_mn_bez_nazwy));
            } else {
                a_.plik_mn = *wartosc;
            }
        } else if (*wartosc == "pl" || *wartosc == "en") {
            a_.jezyk = *wartosc == "pl" ? jezyk_polski : jezyk_angielski;
        } else {
            Blad(Komunikat(uzycie_jezyk, {w}));
        }
    }

    void Siatka(const std::string& wartosc) {
        const size_t x = wartosc.find_first_of("xX");
        if (x == std::string::npos) {
            Blad(Komunikat(uzycie_siatka_postac, {Zacytuj(wartosc)}));
            return;
        }
        const std::string czesci[2] = {wartosc.substr(0, x), wartosc.substr(x + 1)};
        int32_t* cele[2] = {&a_.podzX, &a_.podzY};
        const TPozycja kierunki[2] = {siatka_w_poziomie, siatka_w_pionie};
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

    const std::vector<std::string>& argumenty_;
    size_t i_ = 0;
    bool tylko_pliki_ = false;
    TArgumenty a_;
    std::optional<TKomunikat> blad_;
};

}  // namespace

std::string TekstUzycia(int jezyk) {
    return Tekst(tekst_uzycia, jezyk);
}

TArgumenty CzytajArgumenty(const std::vector<std::string>& argumenty) {
    return TCzytnik(argumenty).Czytaj();
}

TForma FormaPliku(const TArgumenty& a) {
    if (a.forma) return *a.forma;
    const std::string& p = a.plik.value_or("");
    if (p.size() < 4) return TForma::tekst;
    std::string rozszerzenie = p.substr(p.size() - 4);
    for (char& z : rozszerzenie) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    return rozszerzenie == ".xml" ? TForma::xml : TForma::tekst;
}
