#include "tools/argumenty.h"

#include <cctype>

const char* const tekst_uzycia =
    "Usage: zelvora-batch [SECTION_FILE] [--form txt|xml] [--mesh NXxNY] [--centroid]\n"
    "                     [--mn OUT_FILE] [--lang pl|en]\n"
    "Computes the N-Mx-My resistance surface of a section and prints its force range.\n"
    "  SECTION_FILE    section data file; without it the initial rectangle 0,4 x 0,6\n"
    "  --form txt|xml  form of the file; by default .xml means XML, anything else text\n"
    "  --mesh NXxNY    concrete cells across and down, 1 to 1000 each (default 50x100)\n"
    "  --centroid      take My about the centroid axis instead of mid-height\n"
    "  --mn OUT_FILE   write all surface points to the M-N result file\n"
    "  --lang pl|en    language of the summary (default pl)\n"
    "  --help          this text\n";

namespace {

bool SameCyfry(const std::string& t) {
    if (t.empty()) return false;
    for (unsigned char z : t) {
        if (!std::isdigit(z)) return false;
    }
    return true;
}

void CzytajSiatke(const std::string& wartosc, TArgumenty& a) {
    const size_t x = wartosc.find_first_of("xX");
    const std::string nx = wartosc.substr(0, x);
    const std::string ny = x == std::string::npos ? "" : wartosc.substr(x + 1);
    if (!SameCyfry(nx) || !SameCyfry(ny)) {
        throw TBladUzycia("--mesh takes two whole numbers joined by x, such as 50x100, not '" +
                          wartosc + "'");
    }
    a.podzX = nx;
    a.podzY = ny;
}

}  // namespace

TArgumenty CzytajArgumenty(const std::vector<std::string>& argumenty) {
    TArgumenty a;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        std::string opcja = argumenty[i];
        std::optional<std::string> wartosc;
        if (opcja.rfind("--", 0) == 0 && opcja.find('=') != std::string::npos) {
            wartosc = opcja.substr(opcja.find('=') + 1);
            opcja = opcja.substr(0, opcja.find('='));
        }
        auto Wartosc = [&]() -> std::string {
            if (wartosc) return *wartosc;
            if (i + 1 >= argumenty.size()) throw TBladUzycia(opcja + " needs a value");
            return argumenty[++i];
        };
        if (opcja == "--help" || opcja == "-h") {
            a.pomoc = true;
        } else if (opcja == "--centroid") {
            a.srodek_ciezkosci = true;
        } else if (opcja == "--form") {
            const std::string f = Wartosc();
            if (f != "txt" && f != "xml")
                throw TBladUzycia("--form takes txt or xml, not '" + f + "'");
            a.forma = f == "xml" ? TForma::xml : TForma::tekst;
        } else if (opcja == "--mesh") {
            CzytajSiatke(Wartosc(), a);
        } else if (opcja == "--mn") {
            a.plik_mn = Wartosc();
            if (a.plik_mn->empty()) throw TBladUzycia("--mn needs a file name");
        } else if (opcja == "--lang") {
            const std::string j = Wartosc();
            if (j != "pl" && j != "en") throw TBladUzycia("--lang takes pl or en, not '" + j + "'");
            a.jezyk = j == "pl" ? 0 : 1;
        } else if (opcja.size() > 1 && opcja[0] == '-') {
            throw TBladUzycia("unknown option '" + opcja + "'");
        } else if (a.plik) {
            throw TBladUzycia("only one section file can be given");
        } else {
            a.plik = opcja;
        }
    }
    return a;
}

TForma FormaPliku(const TArgumenty& a) {
    if (a.forma) return *a.forma;
    const std::string& p = a.plik.value_or("");
    if (p.size() < 4) return TForma::tekst;
    std::string rozszerzenie = p.substr(p.size() - 4);
    for (char& z : rozszerzenie) z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    return rozszerzenie == ".xml" ? TForma::xml : TForma::tekst;
}
