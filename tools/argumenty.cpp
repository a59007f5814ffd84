#include "tools/argumenty.h"

#include <cctype>
#include <cmath>
#include <limits>

#include "common/cytat.h"
#include "common/liczby.h"
#include "common/format_obrazu.h"
#include "cuts/ciecia.h"
#include "lang/teksty.h"

namespace {

const char* const uzycie_pl =
    "Użycie: zelvora-batch [PLIK_PRZEKROJU] [--form txt|xml] [--mesh NXxNY] [--centroid]\n"
    "                      [--mn PLIK_WYNIKU] [--cut-n N [--design MEDX MEDY]]\n"
    "                      [--cut-dirs A1 A2] [--loads PLIK] [--picture OBRAZ [--size SxW]]\n"
    "                      [--lang pl|en]\n"
    "Oblicza powierzchnię nośności N-Mx-My przekroju żelbetowego i wypisuje jej\n"
    "zakres sił; na życzenie zapisuje wszystkie punkty powierzchni do pliku.\n"
    "\n"
    "  PLIK_PRZEKROJU    plik danych przekroju, w postaci tekstowej albo XML; bez\n"
    "                    niego początkowy prostokąt 0,4 x 0,6 m, fck 50, bez prętów\n"
    "  --form txt|xml    postać pliku przekroju; domyślnie nazwa kończąca się na\n"
    "                    .xml oznacza XML, każda inna postać tekstową\n"
    "  --mesh NXxNY      liczba komórek betonu w poziomie i w pionie, liczby\n"
    "                    całkowite od 1 do 1000 (domyślnie 50x100)\n"
    "  --centroid        teownik i dwuteownik: My względem osi przez środek\n"
    "                    ciężkości betonu zamiast połowy wysokości\n"
    "  --mn PLIK_WYNIKU  zapisz wszystkie punkty powierzchni do pliku wyników M-N;\n"
    "                    zwykły plik jest zastępowany dopiero po pełnym zapisie,\n"
    "                    dowiązanie prowadzi do pliku docelowego, a urządzenie\n"
    "                    lub FIFO (np. /dev/stdout) dostaje zapis wprost\n"
    "  --cut-n N         przekrój poziomy przy sile N [kN]: 360 wierszy k;Mx;My\n"
    "  --design MEDX MEDY  z --cut-n: punkt obliczeniowy [kNm]; wiersz eta;η;inside\n"
    "                    albo eta;η;outside (eta;-;... gdy krzywa nie obejmuje 0)\n"
    "  --cut-dirs A1 A2  przekrój pionowy w kierunkach A1, A2 [°]: wiersze 1;M;N\n"
    "                    i 2;M;N\n"
    "  --loads PLIK      przypadki obciążenia, wiersze N;MEdx;MEdy (# komentarz):\n"
    "                    wiersz przypadek;N;MEdx;MEdy;MRd;eta;werdykt na każdy\n"
    "                    i na końcu governing;PRZYPADEK;η\n"
    "  --picture OBRAZ   z --cut-n albo --cut-dirs: zapisz wykres przekroju jako\n"
    "                    .png, .bmp, .jpg lub .jpeg\n"
    "  --size SxW        rozmiar obrazu w pikselach (domyślnie 600x600)\n"
    "  --lang pl|en      język wszystkich komunikatów (domyślnie pl)\n"
    "  --help, -h        ten tekst\n"
    "  --                dalej już tylko nazwa pliku, nawet zaczynająca się od -\n"
    "\n"
    "Kod wyjścia: 0 gotowe (także gdy poziomów nie da się wyznaczyć: podsumowanie\n"
    "mówi dlaczego); 1 pliku przekroju nie da się wczytać albo przekrój jest\n"
    "odrzucony, obliczenia się nie powiodły, albo nie da się zapisać pliku wyników\n"
    "lub standardowego wyjścia, siła przekroju jest poza zakresem, wiersz pliku\n"
    "obciążeń jest błędny; 2 błędny wiersz poleceń.\n";

const char* const uzycie_en =
    "Usage: zelvora-batch [SECTION_FILE] [--form txt|xml] [--mesh NXxNY] [--centroid]\n"
    "                     [--mn OUT_FILE] [--cut-n N [--design MEDX MEDY]]\n"
    "                     [--cut-dirs A1 A2] [--loads FILE] [--picture IMAGE [--size WxH]]\n"
    "                     [--lang pl|en]\n"
    "Computes the N-Mx-My resistance surface of a reinforced-concrete section and\n"
    "prints its force range; on request writes every surface point to a file.\n"
    "\n"
    "  SECTION_FILE      section data file, text or XML form; without it the\n"
    "                    initial rectangle 0,4 x 0,6 m, fck 50, without bars\n"
    "  --form txt|xml    form of the section file; by default a name ending in\n"
    "                    .xml is read as XML, any other as the text form\n"
    "  --mesh NXxNY      concrete cells across and down, whole numbers from 1 to\n"
    "                    1000 (default 50x100)\n"
    "  --centroid        T- and I-sections: take My about the axis through the\n"
    "                    centroid of the concrete instead of mid-height\n"
    "  --mn OUT_FILE     write all surface points to the M-N result file; a\n"
    "                    regular file is replaced only once the new one is\n"
    "                    complete, a link leads to its target, and a device or\n"
    "                    FIFO (such as /dev/stdout) is written straight into\n"
    "  --cut-n N         horizontal cut at the force N [kN]: 360 lines k;Mx;My\n"
    "  --design MEDX MEDY  with --cut-n: the design point [kNm]; a line eta;η;inside\n"
    "                    or eta;η;outside (eta;-;... when the curve misses 0)\n"
    "  --cut-dirs A1 A2  vertical cut in the directions A1, A2 [°]: lines 1;M;N\n"
    "                    and 2;M;N\n"
    "  --loads FILE      load cases, lines N;MEdx;MEdy (# comment): a line\n"
    "                    case;N;MEdx;MEdy;MRd;eta;verdict for each and last\n"
    "                    governing;CASE;η\n"
    "  --picture IMAGE   with --cut-n or --cut-dirs: save the cut's diagram as\n"
    "                    .png, .bmp, .jpg or .jpeg\n"
    "  --size WxH        the picture's size in pixels (default 600x600)\n"
    "  --lang pl|en      language of all messages (default pl)\n"
    "  --help, -h        this text\n"
    "  --                only a file name follows, even one beginning with -\n"
    "\n"
    "Exit status: 0 done (also when the levels cannot be made: the summary says\n"
    "why); 1 the section file cannot be read or the section is refused, the\n"
    "computation failed, or the result file or the standard output cannot be\n"
    "written, the cut force is out of range, or a line of the load file is\n"
    "wrong; 2 bad command line.\n";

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
        SprawdzCiecia();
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
            Blad(
                {"Można podać tylko jeden plik przekroju.", "Only one section file can be given."});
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
                Blad({"Opcja " + opcja + " nie przyjmuje wartości, a podano " + Zacytuj(*wartosc) +
                          ".",
                      "The option " + opcja + " takes no value, but was given " +
                          Zacytuj(*wartosc) + "."});
            } else if (opcja == "--centroid") {
                a_.srodek_ciezkosci = true;
            } else {
                a_.pomoc = true;
            }
            return;
        }
        if (OpcjaCiecia(opcja, wartosc)) return;
        if (opcja != "--form" && opcja != "--mesh" && opcja != "--mn" && opcja != "--lang") {
            // Not one of ours: the user's text, quoted.
            const std::string nieznana = Zacytuj(opcja);
            Blad({"Nieznana opcja " + nieznana + ".", "Unknown option " + nieznana + "."});
            return;
        }
        if (!wartosc) {
            if (i_ + 1 >= argumenty_.size()) {
                Blad({"Opcja " + opcja + " wymaga wartości.",
                      "The option " + opcja + " needs a value."});
                return;
            }
            wartosc = argumenty_[++i_];
        }
        const std::string w = Zacytuj(*wartosc);
        if (opcja == "--form") {
            if (*wartosc == "txt" || *wartosc == "xml") {
                a_.forma = *wartosc == "xml" ? TForma::xml : TForma::tekst;
            } else {
                Blad({"Opcja --form przyjmuje txt albo xml, a nie " + w + ".",
                      "The option --form takes txt or xml, not " + w + "."});
            }
        } else if (opcja == "--mesh") {
            Siatka(*wartosc);
        } else if (opcja == "--mn") {
            if (wartosc->empty()) {
                Blad({"Opcja --mn wymaga nazwy pliku.", "The option --mn needs a file name."});
            } else {
                a_.plik_mn = *wartosc;
            }
        } else if (*wartosc == "pl" || *wartosc == "en") {
            a_.jezyk = *wartosc == "pl" ? jezyk_polski : jezyk_angielski;
        } else {
            Blad({"Opcja --lang przyjmuje pl albo en, a nie " + w + ".",
                  "The option --lang takes pl or en, not " + w + "."});
        }
    }

    void Siatka(const std::string& wartosc) {
        const size_t x = wartosc.find_first_of("xX");
        if (x == std::string::npos) {
            const std::string w = Zacytuj(wartosc);
            Blad(
                {"Opcja --mesh przyjmuje dwie liczby całkowite połączone literą x, np. 50x100, "
                 "a nie " +
                     w + ".",
                 "The option --mesh takes two whole numbers joined by x, such as 50x100, not " + w +
                     "."});
            return;
        }
        const std::string teksty[2] = {wartosc.substr(0, x), wartosc.substr(x + 1)};
        int32_t* cele[2] = {&a_.podzX, &a_.podzY};
        const char* kierunki_pl[2] = {"w poziomie (NX)", "w pionie (NY)"};
        const char* kierunki_en[2] = {"across (NX)", "down (NY)"};
        for (int k = 0; k < 2; ++k) {
            const auto liczba = LiczbaWZakresie(teksty[k], najmniejszy_podzial, najwiekszy_podzial);
            if (liczba) {
                *cele[k] = *liczba;
                continue;
            }
            const std::string t = Zacytuj(teksty[k]);
            const std::string od = std::to_string(najmniejszy_podzial);
            const std::string do_ = std::to_string(najwiekszy_podzial);
            Blad({"Opcja --mesh: liczba komórek " + std::string(kierunki_pl[k]) + " " + t +
                      " nie jest liczbą całkowitą od " + od + " do " + do_ + ".",
                  "The option --mesh: the number of cells " + std::string(kierunki_en[k]) + " " +
                      t + " is not a whole number from " + od + " to " + do_ + "."});
        }
    }

    // The next argument as the value of `opcja`, or nullopt (reported) when
    // the command line ends.
    std::optional<std::string> Nastepna(const std::string& opcja, bool dwie) {
        if (i_ + 1 >= argumenty_.size()) {
            Blad(dwie ? Komunikat(opcja_dwie_wartosci, {opcja})
                      : TKomunikat{"Opcja " + opcja + " wymaga wartości.",
                                   "The option " + opcja + " needs a value."});
            return std::nullopt;
        }
        return argumenty_[++i_];
    }

    std::optional<double> Liczba(const std::string& opcja, const std::string& tekst) {
        try {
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
        const bool dwie = opcja == "--design" || opcja == "--cut-dirs";
        if (!dwie && opcja != "--cut-n" && opcja != "--loads" && opcja != "--picture" &&
            opcja != "--size")
            return false;
        if (dwie) {
            if (wartosc) {
                Blad(Komunikat(opcja_dwie_wartosci, {opcja}));
                return true;
            }
            const auto a = Nastepna(opcja, true);
            const auto b = a ? Nastepna(opcja, true) : std::nullopt;
            if (!b) return true;
            if (opcja == "--design") {
                const auto x = Liczba(opcja, *a), y = Liczba(opcja, *b);
                if (x && y) c.moment = {*x, *y};
            } else {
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
                Blad({"Opcja " + opcja + " wymaga nazwy pliku.",
                      "The option " + opcja + " needs a file name."});
            } else if (opcja == "--loads") {
                c.plik_obciazen = *wartosc;
            } else if (!ZnanyFormatObrazu(*wartosc)) {
                Blad(Komunikat(nieznany_format_obrazu, {Zacytuj(*wartosc)}));
            } else {
                c.plik_obrazu = *wartosc;
            }
        } else {
            Rozmiar(*wartosc);
        }
        return true;
    }

    void Rozmiar(const std::string& wartosc) {
        const size_t x = wartosc.find_first_of("xX");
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
        if (c.moment && !c.sila) Blad(Komunikat(opcja_wymaga_opcji, {"--design", "--cut-n"}));
        if (c.plik_obrazu && !c.sila && !c.katy) {
            Blad(Komunikat(opcja_wymaga_opcji, {"--picture", "--cut-n / --cut-dirs"}));
        }
        if (c.plik_obrazu && c.sila && c.katy) Blad(Komunikat(opcja_obraz_jednego_ciecia));
        if (c.rozmiar_podany && !c.plik_obrazu) {
            Blad(Komunikat(opcja_wymaga_opcji, {"--size", "--picture"}));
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
    return jezyk == jezyk_polski ? uzycie_pl : uzycie_en;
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
