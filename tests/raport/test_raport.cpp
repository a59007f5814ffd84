#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/sha256.h"
#include "cuts/ciecia.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/raport.h"
#include "tests/engine/powierzchnia.h"
#include "tests/raport/strony_zapisujace.h"

namespace {

// The four-bar rectangle computed once, with its levels.
struct TPowierzchnia {
    TTabRamka* ramki;
    TPoziomy poziomy;
    TDanePrzekroju dane;
    TModelRaportu model;
};

const TPowierzchnia& Powierzchnia() {
    static const TPowierzchnia p = [] {
        TPowierzchnia w;
        w.ramki = &PowierzchniaCzterechPretow();
        WyznaczPoziomy(*w.ramki, w.poziomy);
        // The model as the surface was computed with, whatever a test handed over since.
        const TPolaPrzekroju pola = CzteryPrety();
        Przekaz(pola);
        static_cast<TWartosciPrzekroju&>(w.dane) = pola;
        w.dane.rodzaj_belki = pola.rodzaj;
        w.dane.liczba_pretow = 4;
        for (size_t i = 0; i < 4; ++i) w.dane.prety[i] = pola.prety[i];
        w.model = ModelZGlobal(prostokat, false);
        return w;
    }();
    return p;
}

TDaneRaportu Dane(TJezyk jezyk = jezyk_angielski) {
    const TPowierzchnia& p = Powierzchnia();
    TDaneRaportu d;
    d.jezyk = jezyk;
    d.program = "Zelvora N-M 0.1";
    d.data_czas = "2026-12-13 14:05";
    d.dane = p.dane;
    d.model = p.model;
    d.ramki = p.ramki;
    d.poziomy = &p.poziomy;
    return d;
}

// `n` cases at N = 1000 kN; those in `poza` with a moment far beyond the
// resistance, so that their η exceeds 1.
TTabelaPrzypadkow Przypadki(size_t n, const std::vector<size_t>& poza = {}) {
    TTabelaPrzypadkow t;
    for (size_t i = 0; i < n; ++i) {
        const bool zly = std::find(poza.begin(), poza.end(), i) != poza.end();
        t.Dodaj({"case " + std::to_string(i + 1), "1000", zly ? std::to_string(1000 + i) : "20",
                 std::to_string(10 + i % 7)});
    }
    t.Licz(*Powierzchnia().ramki, Zakres(Powierzchnia().poziomy), 0, t.Liczba());
    return t;
}

TStronyZapisujace Raport(const TDaneRaportu& d) {
    TStronyZapisujace s;
    RysujRaport(d, s);
    return s;
}

bool Zawiera(const std::vector<std::string>& teksty, const std::string& czesc) {
    return std::any_of(teksty.begin(), teksty.end(),
                       [&](const std::string& t) { return t.find(czesc) != std::string::npos; });
}

size_t Ile(const std::vector<std::string>& teksty, const std::string& czesc) {
    return static_cast<size_t>(
        std::count_if(teksty.begin(), teksty.end(),
                      [&](const std::string& t) { return t.find(czesc) != std::string::npos; }));
}

// Title, section and materials on one page, the resistance on the next; then
// the cases' table, a page for the governing case and one for each other
// case over its resistance.
TEST(Raport, LiczbaStronINumery) {
    struct {
        const char* nazwa;
        size_t przypadki;
        std::vector<size_t> poza;
        size_t strony;
    } const przypadki[] = {
        {"no cases: the cut at N in their place", 0, {}, 3},
        {"30 cases inside: their table and the governing one", 30, {}, 4},
        {"30 cases, 3 of them outside", 30, {4, 9, 20}, 6},
        {"200 cases: the table on four pages", 200, {}, 7},
    };
    for (const auto& p : przypadki) {
        TDaneRaportu d = Dane();
        const TTabelaPrzypadkow t = Przypadki(p.przypadki, p.poza);
        d.przypadki = &t;
        d.N_ciecia = 1000;
        d.MEdx = 50;
        d.MEdy = 60;
        const TStronyZapisujace s = Raport(d);
        ASSERT_EQ(s.strony.size(), p.strony) << p.nazwa;
        for (size_t k = 0; k < s.strony.size(); ++k) {
            const auto teksty = s.strony[k]->kanwa.Tylko("tekst");
            ASSERT_FALSE(teksty.empty());
            // The number is the page's last text, at its foot.
            const std::string numer = std::to_string(k + 1) + "/" + std::to_string(p.strony);
            EXPECT_EQ(TStronyZapisujace::Tresc(teksty.back()), numer) << p.nazwa << " page " << k;
            EXPECT_EQ(Ile(s.Teksty(k), "/" + std::to_string(p.strony)), 1u) << p.nazwa;
        }
    }
}

// Every text box and every picture box lies within the page, long names
// included (cut to their column).
TEST(Raport, NicNieWychodziPozaStrone) {
    TDaneRaportu d = Dane(jezyk_polski);
    d.plik = std::string(300, 'x') + ".zel";
    d.sha256 = Sha256Hex("x");
    TTabelaPrzypadkow t = Przypadki(60, {3, 7});
    t.Dodaj({std::string(200, 'n'), "1000", "1e30", "ab"});  // a row that does not convert
    t.Licz(*Powierzchnia().ramki, Zakres(Powierzchnia().poziomy), 0, t.Liczba());
    d.przypadki = &t;
    const TStronyZapisujace s = Raport(d);
    for (size_t k = 0; k < s.strony.size(); ++k) {
        const TKanwaStrony& c = s.strony[k]->kanwa;
        for (const std::string& z : c.Tylko("tekst")) {
            int x = 0, y = 0;
            ASSERT_EQ(std::sscanf(z.c_str(), "tekst %d %d", &x, &y), 2);
            const TRozmiarTekstu r = c.RozmiarTekstu(TStronyZapisujace::Tresc(z));
            EXPECT_GE(x, 0) << z;
            EXPECT_GE(y, 0) << z;
            EXPECT_LE(x + r.szerokosc, szerokosc_strony) << "page " << k + 1 << ": " << z;
            EXPECT_LE(y + r.wysokosc, wysokosc_strony) << "page " << k + 1 << ": " << z;
        }
        for (const TRysunekZapisany& r : s.strony[k]->rysunki) {
            EXPECT_GE(r.x, 0);
            EXPECT_GE(r.y, 0);
            EXPECT_LE(r.x + r.w, szerokosc_strony);
            EXPECT_LE(r.y + r.h, wysokosc_strony - 150) << "page " << k + 1;  // clear of the number
        }
    }
}

// The figures the report states are those of the levels and of the table.
TEST(Raport, LiczbyZSilnikaITabeli) {
    TDaneRaportu d = Dane();
    const TTabelaPrzypadkow t = Przypadki(12, {2, 5});
    d.przypadki = &t;
    const TStronyZapisujace s = Raport(d);
    const TPoziomy& p = Powierzchnia().poziomy;
    const auto wszystkie = s.WszystkieTeksty();
    EXPECT_TRUE(Zawiera(s.Teksty(1), "Nmin = " + FormatujStale(p.Nmin, -1, 2) +
                                         " kN, Nmax = " + FormatujStale(p.Nmax, -1, 2) + " kN"));
    for (size_t i = 0; i < t.Liczba(); ++i) {
        ASSERT_NE(t.Eta(i), "-");
        EXPECT_TRUE(Zawiera(wszystkie, t.Eta(i))) << i;
        EXPECT_TRUE(Zawiera(wszystkie, t.MRd(i))) << i;
    }
    // The pages of the cases over their resistance state their own check.
    const int32_t dec = t.Decydujacy();
    ASSERT_TRUE(dec == 2 || dec == 5);
    const size_t strony = s.strony.size();
    ASSERT_GE(strony, 2u);
    EXPECT_TRUE(Zawiera(s.Teksty(strony - 2), "η = MEd/MRd = " + t.Eta(static_cast<size_t>(dec))));
    const size_t drugi = dec == 2 ? 5 : 2;
    EXPECT_TRUE(Zawiera(s.Teksty(strony - 1), "η = MEd/MRd = " + t.Eta(drugi)));
    // Each case page has its horizontal cut.
    EXPECT_EQ(s.strony[strony - 1]->rysunki.size(), 1u);
}

// The governing row is drawn bold on a fill; the table's header comes again
// on each of its pages.
TEST(Raport, DecydujacyWyroznionyNaglowekPowtorzony) {
    TDaneRaportu d = Dane();
    const TTabelaPrzypadkow t = Przypadki(200, {150});
    d.przypadki = &t;
    const TStronyZapisujace s = Raport(d);
    size_t naglowki = 0, wypelnione = 0;
    for (size_t k = 2; k < s.strony.size(); ++k) {
        const auto& zapis = s.strony[k]->kanwa.Zapis();
        naglowki += Ile(s.Teksty(k), "MEdx [kNm]");
        for (size_t i = 0; i + 1 < zapis.size(); ++i) {
            if (zapis[i].rfind("prostokat", 0) != 0) continue;
            ++wypelnione;
            // The governing row follows its fill, in bold.
            const auto po =
                std::find(zapis.begin() + static_cast<long>(i), zapis.end(), "czcionka pogrubiona");
            ASSERT_NE(po, zapis.end());
            const auto tekst = std::find_if(
                po, zapis.end(), [](const std::string& z) { return z.rfind("tekst", 0) == 0; });
            ASSERT_NE(tekst, zapis.end());
            EXPECT_EQ(TStronyZapisujace::Tresc(*tekst), "case 151");
        }
    }
    EXPECT_EQ(naglowki, 4u);  // the four pages of the table
    EXPECT_EQ(wypelnione, 1u);
}

// More than ten cases over their resistance: ten pages, and how many were left out.
TEST(Raport, NajwyzejDziesiecStronPrzypadkow) {
    TDaneRaportu d = Dane();
    std::vector<size_t> poza;
    for (size_t i = 0; i < 14; ++i) poza.push_back(2 * i);
    const TTabelaPrzypadkow t = Przypadki(30, poza);
    d.przypadki = &t;
    const TStronyZapisujace s = Raport(d);
    const auto wszystkie = s.WszystkieTeksty();
    EXPECT_EQ(Ile(wszystkie, "Horizontal cut at N = "), 10u);
    EXPECT_TRUE(Zawiera(wszystkie, "Pages of further cases with η > 1 left out: 4."));
}

TEST(Raport, TytulPlikIJezyk) {
    struct {
        TJezyk jezyk;
        std::optional<std::string> plik;
        std::vector<std::string> oczekiwane;
    } const przypadki[] = {
        {jezyk_polski, std::nullopt, {"Plik przekroju: nie zapisany", "Język raportu: polski"}},
        {jezyk_angielski, std::nullopt, {"Section file: not saved", "Report language: English"}},
        {jezyk_angielski,
         "a\x1b[2Jb.zel",
         {"Section file: 'a\\x1b[2Jb.zel'", "File SHA-256: " + Sha256Hex("abc")}},
    };
    for (const auto& p : przypadki) {
        TDaneRaportu d = Dane(p.jezyk);
        d.plik = p.plik;
        if (p.plik) d.sha256 = Sha256Hex("abc");
        const auto teksty = Raport(d).Teksty(0);
        for (const std::string& o : p.oczekiwane) EXPECT_TRUE(Zawiera(teksty, o)) << o;
        for (const std::string& t : teksty) EXPECT_EQ(t.find('\x1b'), std::string::npos) << t;
    }
}

// The section's figures: the bars with their total and ratio to the gross
// concrete area, the materials as the engine takes them.
TEST(Raport, PrzekrojIMaterialy) {
    const auto teksty = Raport(Dane()).Teksty(0);
    const std::vector<std::string> oczekiwane = {
        "h = 0,6",
        "bd1 = 0,4",
        "0,15",
        "3,14",
        // 4 × 3,14 cm² of 0,4 × 0,6 m²
        "Total bar area: 12,56 cm², 0,52% of the gross concrete area Ac = 0,2400 m²",
        "Concrete mesh: 50 × 100 cells",
        "Concrete: fck = 50 MPa, γc = 1,4, fcd = αcc·fck/γc = 35,714287 MPa, αcc = 1",
        "n = 2, εc2 = 2 ‰, εcu2 = 3,5 ‰",
        "Steel: fyd = 435 MPa, Es = 200 GPa, εyd = fyd/Es = 2,175 ‰",
    };
    for (const std::string& o : oczekiwane) EXPECT_TRUE(Zawiera(teksty, o)) << o;
    // The preview drawn through its picture.
    EXPECT_FALSE(Raport(Dane()).strony[0]->rysunki.empty());
}

// The model as handed over; the gross concrete area of each shape, the bars
// not deducted.
TEST(Raport, ModelIPoleBetonu) {
    struct {
        const char* nazwa;
        TPolaPrzekroju pola;
        bool srodek;
        double Ac;
        size_t prety;
    } const przypadki[] = {
        {"rectangle", CzteryPrety(), false, 0.4 * 0.6, 4},
        // web 0,2 × 0,6 and flange (0,4 − 0,2) × 0,1
        {"T-section", CzteryPretyWTeowniku(), true, 0.2 * 0.6 + 0.2 * 0.1, 4},
        {"I-section", PolaPrzekroju(dwuteownik), true, 0.2 * 0.6 + 0.2 * 0.1 + 0.2 * 0.1, 0},
    };
    for (const auto& p : przypadki) {
        TPolaPrzekroju pola = p.pola;
        pola.srodek_ciezkosci = p.srodek;
        Przekaz(pola);
        const TModelRaportu m = ModelZGlobal(pola.rodzaj, p.srodek);
        EXPECT_EQ(m.prety.size(), p.prety) << p.nazwa;
        EXPECT_EQ(m.y_sc, TGlobal::y_sc) << p.nazwa;
        EXPECT_EQ(m.fcd, TGlobal::fcd) << p.nazwa;
        EXPECT_EQ(m.podzY, TGlobal::podzY) << p.nazwa;
        EXPECT_NEAR(PoleBetonu(m), p.Ac, 1e-6) << p.nazwa;
    }
}

// Fifty bars break their table across pages, the header on each, every bar once.
TEST(Raport, PiecdziesiatPretow) {
    TDaneRaportu d = Dane();
    d.dane.liczba_pretow = max_liczba_pretow;
    d.model.prety.clear();
    for (int32_t i = 0; i < max_liczba_pretow; ++i) {
        const float x = -0.18f + 0.0072f * static_cast<float>(i);
        d.model.prety.push_back({x, -0.25f, 0.000201f});
        d.dane.prety[static_cast<size_t>(i)] = {FormatujOgolnie(x), "-0,25", "2,01"};
    }
    const TStronyZapisujace s = Raport(d);
    size_t naglowki = 0, wiersze = 0;
    for (size_t k = 0; k < s.strony.size(); ++k) {
        const auto teksty = s.Teksty(k);
        naglowki += Ile(teksty, "X [m]");
        wiersze += Ile(teksty, "2,01");
    }
    EXPECT_EQ(naglowki, 2u);
    EXPECT_EQ(wiersze, 50u);
    EXPECT_TRUE(Zawiera(s.Teksty(1), "Total bar area: 100,50 cm²"));
    EXPECT_TRUE(Zawiera(s.Teksty(1), "2. Materials and model"));
}

TEST(Raport, BezPowierzchniBlad) {
    TDaneRaportu d = Dane();
    d.ramki = nullptr;
    TStronyZapisujace s;
    EXPECT_THROW(RysujRaport(d, s), TBlad);
}

// Without cases the cut at N_ciecia stands in, with its check line.
TEST(Raport, BezPrzypadkowCiecieZPunktem) {
    TDaneRaportu d = Dane();
    d.N_ciecia = 1000;
    d.MEdx = 50;
    d.MEdy = 60;
    const TStronyZapisujace s = Raport(d);
    const auto teksty = s.Teksty(s.strony.size() - 1);
    EXPECT_TRUE(Zawiera(teksty, "Horizontal cut at N = 1000,00 kN"));
    const std::vector<TMomenty> krzywa =
        KrzywaPrzySile(*Powierzchnia().ramki, Zakres(Powierzchnia().poziomy), 1000);
    TWynikPrzypadku w;
    w.wynik = SprawdzPunkt(krzywa, 50, 60);
    EXPECT_TRUE(Zawiera(teksty, "MEd = 78,10 kNm, MRd = " + TekstMRd(w) +
                                    " kNm, η = MEd/MRd = " + TekstEta(w) + " – inside"));
    EXPECT_EQ(s.strony.back()->rysunki.size(), 1u);
}

}  // namespace
