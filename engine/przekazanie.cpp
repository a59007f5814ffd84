/*
 * Converts the data window's texts into the section model in two phases. The Czytaj functions fill
 * a TNowyModel and throw TOdmowa with a TPowod at the first text that fails conversion or a check.
 * Only when all of them pass does ZastapModel copy the values into TGlobal, after which BudujKsi
 * and BudujSiatke rebuild what depends on them. PrzekazDane runs geometry, integer counts,
 * materials and bars in that order, so a refusal names the first failing field in that order, and
 * CzytajPrety relies on liczba_pretow already being read.
 */
#include "engine/przekazanie.h"

#include <cmath>
#include <optional>
#include <vector>

#include "common/liczby.h"
#include "engine/opis_pol.h"

namespace {

// The largest podzX and podzY; ZlyPodzial refuses any value outside 1 … max_podzial.
constexpr int32_t max_podzial = 1000;

// Everything a hand-over would write into the model, gathered before any of
// it is written.
struct TNowyModel {
    float h = 0, t1 = 0, t2 = 0, bd1 = 0, bd2 = 0, bs = 0;
    float fck = 0, fcd = 0, wsp = 0, fyd = 0, Es = 0, eps_yd = 0, y_sc = 0;
    int32_t podzX = 0, podzY = 0, liczba_pretow = 0;
    std::vector<TPret> prety;
};

// Carries a refusal out of the nested readers; PrzekazDane is where it is caught.
class TOdmowa {
  public:
    explicit TOdmowa(TPowod p) : powod(std::move(p)) {}
    TPowod powod;
};

// A real field, converted strictly: a text that is not a number in the
// program's form is refused, never replaced by a default. Rounded to a float
// at once; a value beyond the float range would turn every later result into
// infinities.
float PoleRzeczywiste(const std::string& tekst, const char* nazwa) {
    long double wartosc = 0;
    try {
        wartosc = TekstNaRzeczywista(tekst);
    } catch (const TBladKonwersji& e) {
        throw TOdmowa(powody::NieLiczba(nazwa, e.Komunikat()));
    }
    // Checked after rounding to float, so whatever does not come out finite at float precision is
    // refused as out of range rather than as a non-number.
    const float w = static_cast<float>(wartosc);
    if (!std::isfinite(w)) throw TOdmowa(powody::PozaZakresem(nazwa));
    return w;
}

// Only the conversion is checked here; the ranges are left to CzytajLiczbyCalkowite.
int32_t PoleCalkowite(const std::string& tekst, const char* nazwa) {
    try {
        return TekstNaCalkowita(tekst);
    } catch (const TBladKonwersji& e) {
        throw TOdmowa(powody::NieLiczba(nazwa, e.Komunikat()));
    }
}

void WymagajDodatniej(float wartosc, const char* nazwa) {
    // Zero and negative values are refused; the negated comparison also refuses NaN.
    if (!(wartosc > 0)) throw TOdmowa(powody::NieDodatnia(nazwa));
}

void CzytajGeometrie(const TPolaPrzekroju& pola, TNowyModel& m) {
    m.bd1 = PoleRzeczywiste(pola.bd1, "bd1");
    m.h = PoleRzeczywiste(pola.h, "h");
    // Both texts are converted before either is checked, so a non-number h is reported before a
    // non-positive bd1.
    WymagajDodatniej(m.bd1, "bd1");
    WymagajDodatniej(m.h, "h");
    // Tolerance in the units of the texts: a flange must be thinner than h, and the web narrower
    // than a flange, by more than 0.00001.
    constexpr long double margines = 0.00001L;
    switch (pola.rodzaj) {
        // A rectangle reads no other geometry text, so bs, t1, bd2 and t2 are never checked for
        // it.
        case prostokat:
            m.bs = m.bd1;
            m.bd2 = m.bd1;
            m.t1 = 0;
            m.t2 = 0;
            m.y_sc = 0;
            return;
        case teownik: {
            m.bs = PoleRzeczywiste(pola.bs, "bs");
            m.t1 = PoleRzeczywiste(pola.t1, "t1");
            WymagajDodatniej(m.bs, "bs");
            WymagajDodatniej(m.t1, "t1");
            m.bd2 = m.bd1;
            m.t2 = 0;
            if (m.t1 + margines >= m.h) throw TOdmowa(powody::PolkaZaGruba());
            if (m.bs + margines >= m.bd1) throw TOdmowa(powody::SrodnikZaSzeroki("bd1"));
            // The centroid's offset from mid-height: web bs × h plus the overhang (bd1 − bs) × t1,
            // whose centre lies (h − t1)/2 from mid-height. Example: bd1 0,4, bs 0,2, t1 0,1, h
            // 0,6 gives polka 0,02 and sc = 0,02·0,5/2/(0,12+0,02) ≈ 0,0357.
            const long double polka = (static_cast<long double>(m.bd1) - m.bs) * m.t1;
            const long double sc = polka * (m.h - static_cast<long double>(m.t1)) / 2 /
                                   (static_cast<long double>(m.bs) * m.h + polka);
            m.y_sc = pola.srodek_ciezkosci ? static_cast<float>(sc) : 0.0f;
            return;
        }
        case dwuteownik: {
            m.bs = PoleRzeczywiste(pola.bs, "bs");
            m.t1 = PoleRzeczywiste(pola.t1, "t1");
            m.bd2 = PoleRzeczywiste(pola.bd2, "bd2");
            m.t2 = PoleRzeczywiste(pola.t2, "t2");
            WymagajDodatniej(m.bs, "bs");
            WymagajDodatniej(m.t1, "t1");
            WymagajDodatniej(m.bd2, "bd2");
            WymagajDodatniej(m.t2, "t2");
            // Computed in long double so that the small margin is not lost when it is added to
            // float values.
            if (static_cast<long double>(m.t1) + m.t2 + margines >= m.h) {
                throw TOdmowa(powody::PolkiZaGrube());
            }
            if (m.bs + margines >= m.bd1) throw TOdmowa(powody::SrodnikZaSzeroki("bd1"));
            if (m.bs + margines >= m.bd2) throw TOdmowa(powody::SrodnikZaSzeroki("bd2"));
            const long double gorna = (static_cast<long double>(m.bd1) - m.bs) * m.t1;
            const long double dolna = (static_cast<long double>(m.bd2) - m.bs) * m.t2;
            // The upper overhang shifts the offset one way and the lower overhang the other, by
            // the same rule as for the T-section; with bd2 = bd1 and t2 = t1 the two cancel and sc
            // is 0.
            const long double sc = (gorna * (m.h - static_cast<long double>(m.t1)) / 2 -
                                    dolna * (m.h - static_cast<long double>(m.t2)) / 2) /
                                   (static_cast<long double>(m.bs) * m.h + gorna + dolna);
            m.y_sc = pola.srodek_ciezkosci ? static_cast<float>(sc) : 0.0f;
            return;
        }
        default:
            // An unknown rodzaj is refused only after bd1 and h have passed.
            throw TOdmowa(powody::NieznanyRodzaj(pola.rodzaj));
    }
}

void CzytajLiczbyCalkowite(const TPolaPrzekroju& pola, TNowyModel& m) {
    m.podzX = PoleCalkowite(pola.podzX, "podzX");
    m.podzY = PoleCalkowite(pola.podzY, "podzY");
    m.liczba_pretow = PoleCalkowite(pola.liczba_pretow, "liczba_pretow");
    // The range checks follow all three conversions, so a non-number liczba_pretow is reported
    // before a podzX out of range.
    if (m.podzX < 1 || m.podzX > max_podzial) throw TOdmowa(powody::ZlyPodzial("X"));
    if (m.podzY < 1 || m.podzY > max_podzial) throw TOdmowa(powody::ZlyPodzial("Y"));
    if (m.liczba_pretow < 0 || m.liczba_pretow > max_liczba_pretow) {
        throw TOdmowa(powody::ZlaLiczbaPretow());
    }
}

void CzytajMaterialy(const TPolaPrzekroju& pola, TNowyModel& m) {
    m.fck = PoleRzeczywiste(pola.fck, "fck");
    m.wsp = PoleRzeczywiste(pola.wsp, "wsp");
    m.fyd = PoleRzeczywiste(pola.fyd, "fyd");
    m.Es = PoleRzeczywiste(pola.Es, "Es");
    WymagajDodatniej(m.fck, "fck");
    WymagajDodatniej(m.wsp, "wsp");
    WymagajDodatniej(m.fyd, "fyd");
    WymagajDodatniej(m.Es, "Es");
    // Both divisors were checked positive in the lines above. Example with the initial texts: 50 /
    // 1,4 ≈ 35,71 and 435 / 200 = 2,175.
    m.fcd = static_cast<float>(static_cast<long double>(m.fck) / m.wsp);
    m.eps_yd = static_cast<float>(static_cast<long double>(m.fyd) / m.Es);
}

// A bar value, converted in extended precision, divided there (cm² to m² for
// the area) and rounded to a float once.
float WartoscPreta(const std::string& tekst, int32_t nr, powody::TPolePreta pole,
                   long double dzielnik) {
    long double wartosc = 0;
    try {
        wartosc = TekstNaRzeczywista(tekst);
    } catch (const TBladKonwersji& e) {
        throw TOdmowa(powody::PretNieLiczba(nr, pole, e.Komunikat()));
    }
    // Example: an area typed as 3,14 becomes 0,000314; X and Y pass a divisor of 1.
    const float wynik = static_cast<float>(wartosc / dzielnik);
    if (!std::isfinite(wynik)) throw TOdmowa(powody::PretPozaZakresem(nr, pole));
    return wynik;
}

void CzytajPrety(const TPolaPrzekroju& pola, TNowyModel& m) {
    using powody::TPolePreta;
    // Only the first liczba_pretow rows are read, and the later rows may hold any text. Refusals
    // number the bars from 1.
    m.prety.resize(m.liczba_pretow);
    for (int32_t k = 0; k < m.liczba_pretow; ++k) {
        const TWierszPreta& wiersz = pola.prety[k];
        TPret& p = m.prety[k];
        p.X = WartoscPreta(wiersz.X, k + 1, TPolePreta::X, 1.0L);
        p.Y = WartoscPreta(wiersz.Y, k + 1, TPolePreta::Y, 1.0L);
        p.pole = WartoscPreta(wiersz.pole, k + 1, TPolePreta::pole, 10000.0L);
    }
}

// Runs only after every check has passed; the bar list is moved, not copied.
void ZastapModel(TNowyModel&& m) {
    TGlobal::h = m.h;
    TGlobal::t1 = m.t1;
    TGlobal::t2 = m.t2;
    TGlobal::bd1 = m.bd1;
    TGlobal::bd2 = m.bd2;
    TGlobal::bs = m.bs;
    TGlobal::fck = m.fck;
    TGlobal::fcd = m.fcd;
    TGlobal::wsp = m.wsp;
    TGlobal::fyd = m.fyd;
    TGlobal::Es = m.Es;
    TGlobal::eps_yd = m.eps_yd;
    TGlobal::y_sc = m.y_sc;
    TGlobal::podzX = m.podzX;
    TGlobal::podzY = m.podzY;
    TGlobal::liczba_pretow = m.liczba_pretow;
    TGlobal::prety = std::move(m.prety);
}

}  // namespace

// Bar rows keep empty strings, but with liczba_pretow set to "0" none of them is read.
TPolaPrzekroju PolaPoczatkowe() {
    TPolaPrzekroju p;
    p.rodzaj = prostokat;
    for (const TOpisPola& o : opis_pol) p.*o.tekst = o.poczatkowy;
    return p;
}

bool TGlobal::PrzekazDane(const TPolaPrzekroju& pola, TPowod* powod) {
    SprawdzCzyWolny();
    TNowyModel m;
    try {
        CzytajGeometrie(pola, m);
        CzytajLiczbyCalkowite(pola, m);
        CzytajMaterialy(pola, m);
        CzytajPrety(pola, m);
    } catch (TOdmowa& odmowa) {
        // powod may be null; the refusal is then only the false return.
        if (powod) *powod = std::move(odmowa.powod);
        return false;
    }
    // Nothing before this line writes TGlobal, so a refusal leaves the model as it was.
    ZastapModel(std::move(m));
    TGlobal::BudujKsi();
    // The cells are built for the shape given in pola, after the depths.
    TGlobal::BudujSiatke(pola.rodzaj);
    return true;
}
