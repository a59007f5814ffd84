// zelvora-batch --report: the PDF read back with poppler's tools and held
// against the tool's own text output of the same run; its saving with the
// other outputs.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik.h"
#include "tests/wspolne/czytnik_pdf.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

namespace fs = std::filesystem;

struct TWynik {
    int kod = -1;
    std::string wyjscie, bledy;
};

// 20 named cases: inside and outside, a force the cut refuses, MEd = 0,
// every sign of the moments.
constexpr const char* obciazenia =
    "# N;MEdx;MEdy;name\n"
    "500;50;60;P01\n1200;0;430;P02\n3000;200;300;P03\n0;100;0;P04\n-200;20;10;P05\n"
    "2000;-150;250;P06\n4000;300;-100;P07\n800;-50;-60;P08\n1500;600;600;P09\n"
    "99999;10;10;P10\n100;0;0;P11\n2500;-300;-300;P12\n1000;150;-350;P13\n3500;50;50;P14\n"
    "600;250;0;P15\n1800;0;-400;P16\n2200;120;120;P17\n-100;5;5;P18\n2800;-80;200;P19\n"
    "1300;40;-40;P20\n";

std::vector<std::string> Slowa(const std::string& linia) {
    std::istringstream s(linia);
    std::vector<std::string> w;
    for (std::string t; s >> t;) w.push_back(t);
    return w;
}

std::vector<std::string> Linie(const std::string& tekst) {
    std::vector<std::string> l;
    std::istringstream s(tekst);
    for (std::string t; std::getline(s, t);) l.push_back(t);
    return l;
}

// A number with the decimal comma.
double Liczba(std::string t) {
    for (char& z : t) {
        if (z == ',') z = '.';
    }
    return std::stod(t);
}

// Digits, a comma and digits, with a minus before them or not.
bool JestLiczba(const std::string& t) {
    const size_t od = t.rfind('-', 0) == 0 ? 1 : 0, przecinek = t.find(',');
    if (przecinek == std::string::npos || przecinek == od || przecinek + 1 == t.size())
        return false;
    for (size_t i = od; i < t.size(); ++i) {
        if (i != przecinek && !std::isdigit(static_cast<unsigned char>(t[i]))) return false;
    }
    return true;
}

// The fields of a line of the tool's output.
std::vector<std::string> Pola(const std::string& linia) {
    std::vector<std::string> p;
    for (size_t od = 0;;) {
        const size_t sr = linia.find(';', od);
        p.push_back(linia.substr(od, sr - od));
        if (sr == std::string::npos) return p;
        od = sr + 1;
    }
}

// What follows `poczatek` up to `koniec` on the line that begins with it.
std::string Miedzy(const std::string& linia, const std::string& poczatek,
                   const std::string& koniec) {
    if (linia.rfind(poczatek, 0) != 0 || linia.size() < poczatek.size() + koniec.size() ||
        linia.compare(linia.size() - koniec.size(), koniec.size(), koniec) != 0)
        return "";
    return linia.substr(poczatek.size(), linia.size() - poczatek.size() - koniec.size());
}

// A case's row as the load file names it: P01 … P20.
std::string NazwaPrzypadku(const std::string& nr) {
    return "P" + std::string(nr.size() < 2 ? "0" : "") + nr;
}

// A case line of the tool's output: case;N;MEdx;MEdy;MRd;eta;verdict.
struct TPrzypadekWyjscia {
    std::string MRd, eta, werdykt;
};

class RaportWsadowy : public ::testing::Test {
  protected:
    std::string Sciezka(const std::string& nazwa) const { return tmp.Sciezka(nazwa); }

    // The tool run by the shell; `przed` goes before it (a limit of processor
    // time: a run that computes what it should have refused is stopped).
    TWynik Uruchom(const std::vector<std::string>& argumenty, const std::string& przed = "") const {
        std::string polecenie = przed + " '" + std::string(ZELVORA_BATCH) + "'";
        for (const std::string& a : argumenty) polecenie += " '" + a + "'";
        polecenie += " >'" + Sciezka(".stdout") + "' 2>'" + Sciezka(".stderr") + "'";
        const int status = std::system(polecenie.c_str());
        TWynik w;
        w.kod = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        w.wyjscie = WczytajPlik(Sciezka(".stdout"));
        w.bledy = WczytajPlik(Sciezka(".stderr"));
        fs::remove(Sciezka(".stdout"));
        fs::remove(Sciezka(".stderr"));
        return w;
    }

    TKatalogTymczasowy tmp;
};

// For the three examples in both languages: the force range, every case's
// MRd, η and verdict, the governing case, the file's digest, "k/n" on every
// page and A4 pages, all as the tool's text output of the same run says.
TEST_F(RaportWsadowy, ZgadzaSieZWyjsciemTekstowym) {
    ZapiszBajty(Sciezka("obciazenia.txt"), obciazenia);
    const struct {
        const char* przyklad;
        const char* jezyk;
        const char *wewnatrz, *poza, *decydujacy;
    } przypadki[] = {
        {"prostokat.txt", "pl", "wewnątrz", "poza", "decydujący"},
        {"prostokat.txt", "en", "inside", "outside", "Governing"},
        {"teownik.txt", "pl", "wewnątrz", "poza", "decydujący"},
        {"teownik.txt", "en", "inside", "outside", "Governing"},
        {"dwuteownik.txt", "pl", "wewnątrz", "poza", "decydujący"},
        {"dwuteownik.txt", "en", "inside", "outside", "Governing"},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(std::string(p.przyklad) + " " + p.jezyk);
        const std::string przyklad = std::string(ZELVORA_PRZYKLADY) + "/" + p.przyklad;
        const std::string raport = Sciezka("raport.pdf");
        const TWynik w = Uruchom({przyklad, "--loads", Sciezka("obciazenia.txt"), "--report",
                                  raport, "--lang", p.jezyk});
        ASSERT_EQ(w.kod, 0) << w.bledy;

        // What the tool printed.
        std::string Nmin, Nmax, decydujacy;
        std::map<std::string, TPrzypadekWyjscia> wyjscie;
        for (const std::string& l : Linie(w.wyjscie)) {
            if (Nmin.empty()) Nmin = Miedzy(l, "Nmin = ", " kN");
            if (Nmax.empty()) Nmax = Miedzy(l, "Nmax = ", " kN");
            const std::vector<std::string> f = Pola(l);
            if (f.size() == 3 && f[0] == "governing") decydujacy = NazwaPrzypadku(f[1]);
            if (f.size() == 7 && !f[0].empty() &&
                std::all_of(f[0].begin(), f[0].end(), [](char z) { return std::isdigit(z); })) {
                wyjscie[NazwaPrzypadku(f[0])] = {f[4], f[5], f[6]};
            }
        }
        ASSERT_EQ(wyjscie.size(), 20u) << w.wyjscie;
        ASSERT_FALSE(Nmin.empty() || Nmax.empty() || decydujacy.empty()) << w.wyjscie;

        const std::string tekst = WyjscieProgramu("pdftotext -layout '" + raport + "' -");
        EXPECT_NE(tekst.find("Nmin = " + Nmin + " kN"), std::string::npos) << tekst;
        EXPECT_NE(tekst.find("Nmax = " + Nmax + " kN"), std::string::npos) << tekst;
        const std::string sha = Slowa(WyjscieProgramu("sha256sum '" + przyklad + "'"))[0];
        EXPECT_NE(tekst.find(sha), std::string::npos) << sha;
        EXPECT_NE(tekst.find(przyklad), std::string::npos);

        // Each case's row in the table: its name, MRd, η (two decimals
        // where the tool prints three) and verdict.
        const std::vector<std::string> linie = Linie(tekst);
        for (const auto& [nazwa, o] : wyjscie) {
            SCOPED_TRACE(nazwa);
            bool jest = false;
            for (const std::string& l : linie) {
                const std::vector<std::string> s = Slowa(l);
                if (s.empty() || std::find(s.begin(), s.end(), nazwa) == s.end()) continue;
                const bool mrd = std::find(s.begin(), s.end(), o.MRd) != s.end();
                const bool werdykt =
                    std::find(s.begin(), s.end(), o.werdykt == "inside" ? p.wewnatrz : p.poza) !=
                    s.end();
                bool eta = false;
                for (const std::string& t : s) {
                    if (o.eta == "-") {
                        eta = eta || t == "-";
                    } else if (JestLiczba(t)) {
                        eta = eta || std::fabs(Liczba(t) - Liczba(o.eta)) <= 0.0051;
                    }
                }
                jest = jest || (mrd && werdykt && eta);
            }
            EXPECT_TRUE(jest) << o.MRd << " " << o.eta << " " << o.werdykt << "\n" << tekst;
        }
        bool decyduje = false;
        for (const std::string& l : linie) {
            decyduje = decyduje || (l.find(p.decydujacy) != std::string::npos &&
                                    l.find(decydujacy) != std::string::npos);
        }
        EXPECT_TRUE(decyduje) << decydujacy;

        // Every page says which of how many it is.
        const std::string info = WyjscieProgramu("pdfinfo '" + raport + "'");
        const int n = std::stoi("0" + PolePdfinfo(info, "Pages"));
        EXPECT_GE(n, 2);
        EXPECT_TRUE(StronaA4(info)) << info;
        for (int k = 1; k <= n; ++k) {
            const std::string strona =
                WyjscieProgramu("pdftotext -layout -f " + std::to_string(k) + " -l " +
                                std::to_string(k) + " '" + raport + "' -");
            const std::vector<std::string> s = Slowa(strona);
            const std::string numer = std::to_string(k) + "/" + std::to_string(n);
            EXPECT_NE(std::find(s.begin(), s.end(), numer), s.end()) << numer;
        }
    }
}

// Without load cases the horizontal cut of --cut-n with its design point
// stands in: its η is the report's. The cut's picture is painted in the same
// run, each with a Qt application of its own.
TEST_F(RaportWsadowy, BezPrzypadkowCiecieZPunktem) {
    const std::string raport = Sciezka("raport.pdf");
    const TWynik w = Uruchom({std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt", "--cut-n", "1200",
                              "--design", "50", "60", "--picture", Sciezka("ciecie.png"),
                              "--report", raport, "--lang", "en"});
    ASSERT_EQ(w.kod, 0) << w.bledy;
    EXPECT_EQ(WczytajPlik(Sciezka("ciecie.png")).rfind("\x89PNG", 0), 0u);
    std::string tekst_eta;
    for (const std::string& l : Linie(w.wyjscie)) {
        const std::vector<std::string> p = Pola(l);
        if (p.size() == 3 && p[0] == "eta" && p[2] == "inside") tekst_eta = p[1];
    }
    ASSERT_TRUE(JestLiczba(tekst_eta)) << w.wyjscie;
    const double eta = Liczba(tekst_eta);
    const std::string tekst = WyjscieProgramu("pdftotext -layout '" + raport + "' -");
    EXPECT_NE(tekst.find("1200,00"), std::string::npos) << tekst;
    bool jest = false;
    for (const std::string& t : Slowa(tekst)) {
        jest = jest || (JestLiczba(t) && std::fabs(Liczba(t) - eta) <= 0.0051);
    }
    EXPECT_TRUE(jest) << eta << "\n" << tekst;
}

// A force range too wide to resample leaves the report without its vertical
// cuts and range: it is refused with the reason, and nothing is saved.
TEST_F(RaportWsadowy, BezPoziomowOdmowaZPowodem) {
    // 10 x 10 m: about 3,6 million kN.
    ZapiszBajty(Sciezka("duzy.txt"),
                "0\r\n50\r\n1,4\r\n10\r\n10\r\n0,2\r\n0,1\r\n0,4\r\n0,1\r\n435\r\n200\r\n0\r\n");
    const TWynik w = Uruchom({Sciezka("duzy.txt"), "--mesh", "2x2", "--mn", Sciezka("m.mn"),
                              "--report", Sciezka("raport.pdf"), "--lang", "en"});
    EXPECT_EQ(w.kod, 1);
    EXPECT_EQ(w.bledy.rfind("zelvora-batch: The report cannot be made, since the surface has no "
                            "levels: The force range of the surface, ",
                            0),
              0u)
        << w.bledy;
    EXPECT_EQ(w.wyjscie, "");
    EXPECT_EQ(tmp.Pliki(), std::vector<std::string>{"duzy.txt"});
}

// A report that cannot be saved is known before the long computation, and
// leaves nothing behind.
TEST_F(RaportWsadowy, NiezapisywalneMiejsceZanimPoliczy) {
    ZapiszBajty(Sciezka("plik"), "x");
    for (const std::string& raport :
         {Sciezka("brak/raport.pdf"), Sciezka("plik/raport.pdf"), Sciezka("")}) {
        SCOPED_TRACE(raport);
        // At 1000 × 1000 cells the computation takes minutes; the limit stops it.
        const TWynik w =
            Uruchom({"--mesh", "1000x1000", "--report", raport, "--lang", "en"}, "ulimit -t 10;");
        EXPECT_EQ(w.kod, 1) << w.bledy;
        EXPECT_NE(w.bledy.find(raport), std::string::npos) << w.bledy;
        EXPECT_EQ(w.wyjscie, "");
        EXPECT_EQ(tmp.Pliki(), std::vector<std::string>{"plik"});
    }
}

// All outputs or none: when another output fails after the computation, the
// report is not left, nor its temporary file, and an old report stays.
TEST_F(RaportWsadowy, ZInnymNieudanymWyjsciemNieZostaje) {
    const std::string prostokat = std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt";
    const struct {
        const char* opis;
        std::vector<std::string> argumenty;
    } przypadki[] = {
        {"a cut force beyond the surface", {prostokat, "--cut-n", "99999"}},
        {"an M-N file on a full device", {prostokat, "--mn", "/dev/full"}},
    };
    for (const auto& p : przypadki) {
        SCOPED_TRACE(p.opis);
        for (const bool stary : {false, true}) {
            const std::string raport = Sciezka("raport.pdf");
            fs::remove(raport);
            if (stary) ZapiszBajty(raport, "stary raport");
            std::vector<std::string> a = p.argumenty;
            a.insert(a.end(), {"--report", raport, "--lang", "en"});
            const TWynik w = Uruchom(a);
            EXPECT_EQ(w.kod, 1) << w.bledy;
            if (stary) {
                EXPECT_EQ(WczytajPlik(raport), "stary raport");
                EXPECT_EQ(tmp.Pliki(), std::vector<std::string>{"raport.pdf"});
            } else {
                EXPECT_TRUE(tmp.Pliki().empty());
            }
        }
    }
}

}  // namespace
