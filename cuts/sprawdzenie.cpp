/*
 * Checks a design moment against a closed Mx-My curve and reads and writes load-case files.
 * KrzywaCieciaPoziomego builds the curve from the meridians. SprawdzPunkt decides inside by
 * boundary test plus winding number, and finds MRd as the nearest crossing of a ray from the
 * origin. SprawdzPrzypadek applies this at each case's N, and PrzypadekDecydujacy ranks the
 * results. TCzytnikPrzypadkow walks a file's text line by line, CzytajPrzypadki stops at the first
 * refused line, and ZapiszPrzypadki writes only lines that reader accepts.
 */
#include "cuts/sprawdzenie.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/cytat.h"
#include "common/liczby.h"
#include "common/plik.h"
#include "lang/teksty.h"

namespace {

struct TPunkt2 {
    double x, y;
};

// The z component of a×b: positive when b turns counterclockwise from a, so its sign tells which
// side of a segment a point lies on.
double Iloczyn(TPunkt2 a, TPunkt2 b) {
    return a.x * b.y - a.y * b.x;
}

TPunkt2 Roznica(TPunkt2 a, TPunkt2 b) {
    return {a.x - b.x, a.y - b.y};
}

// The index wraps, so vertex size() is vertex 0 and the last segment closes the curve; callers
// only reach it inside loops over a non-empty span.
TPunkt2 Wierzcholek(std::span<const TMomenty> k, size_t i) {
    const TMomenty& m = k[i % k.size()];
    return {m.Mx, m.My};
}

// p on the segment a-b, within the rounding of the coordinates.
bool NaOdcinku(TPunkt2 p, TPunkt2 a, TPunkt2 b) {
    const TPunkt2 ab = Roznica(b, a), ap = Roznica(p, a);
    // A repeated point (meridians that do not reach the force repeat their
    // neighbour's) is a segment of no length: every p would pass the tests below.
    if (ab.x == 0 && ab.y == 0) return ap.x == 0 && ap.y == 0;
    // Outside the segment's box p cannot be on it; the margin is far wider
    // than the tolerance below. It also keeps a far design point from the
    // products below, whose overflow would pass every test.
    const double zapas = 1e-9 * (std::fabs(ab.x) + std::fabs(ab.y));
    if (p.x < std::min(a.x, b.x) - zapas || p.x > std::max(a.x, b.x) + zapas ||
        p.y < std::min(a.y, b.y) - zapas || p.y > std::max(a.y, b.y) + zapas)
        return false;
    // The cross product grows with the square of the lengths, so the collinearity tolerance is
    // relative to the squared sum of coordinates.
    const double skala = std::fabs(ab.x) + std::fabs(ab.y) + std::fabs(ap.x) + std::fabs(ap.y);
    if (std::fabs(Iloczyn(ab, ap)) > 1e-12 * skala * skala) return false;
    // A projection between 0 and |ab|² puts p between a and b, ends included.
    const double rzut = ab.x * ap.x + ab.y * ap.y;
    return rzut >= 0 && rzut <= ab.x * ab.x + ab.y * ab.y;
}

bool NaKrzywej(std::span<const TMomenty> k, TPunkt2 p) {
    for (size_t i = 0; i < k.size(); ++i) {
        if (NaOdcinku(p, Wierzcholek(k, i), Wierzcholek(k, i + 1))) return true;
    }
    return false;
}

// How many times the closed curve winds around p.
int Obiegi(std::span<const TMomenty> k, TPunkt2 p) {
    int n = 0;
    for (size_t i = 0; i < k.size(); ++i) {
        const TPunkt2 a = Wierzcholek(k, i), b = Wierzcholek(k, i + 1);
        const double strona = Iloczyn(Roznica(b, a), Roznica(p, a));
        // An upward edge with p on its left adds one, a downward edge with p on its right takes
        // one away. For the square (1,-1),(1,1),(-1,1),(-1,-1) around the origin, the right edge
        // gives +1 and the left edge nothing, so n = 1.
        if (a.y <= p.y) {
            if (b.y > p.y && strona > 0) ++n;
        } else if (b.y <= p.y && strona < 0) {
            --n;
        }
    }
    return n;
}

bool Wewnatrz(std::span<const TMomenty> k, TPunkt2 p) {
    return NaKrzywej(k, p) || Obiegi(k, p) != 0;
}

// The nearest distance along the unit direction u at which the curve is met.
std::optional<double> PierwszeSpotkanie(std::span<const TMomenty> k, TPunkt2 u) {
    double najblizej = std::numeric_limits<double>::infinity();
    // Solves t·u = a + s·ab by crossing both sides with ab and with u; t > 0 keeps the forward
    // ray, and s in [0, 1] keeps the segment with its ends.
    for (size_t i = 0; i < k.size(); ++i) {
        const TPunkt2 a = Wierzcholek(k, i), b = Wierzcholek(k, i + 1);
        const TPunkt2 ab = Roznica(b, a);
        const double mianownik = Iloczyn(u, ab);
        if (mianownik == 0) continue;  // parallel: its ends are met through the neighbours
        const double t = Iloczyn(a, ab) / mianownik;
        const double s = Iloczyn(a, u) / mianownik;
        if (t > 0 && s >= 0 && s <= 1 && t < najblizej) najblizej = t;
    }
    if (std::isinf(najblizej)) return std::nullopt;
    return najblizej;
}

}  // namespace

std::vector<TMomenty> KrzywaCieciaPoziomego(const TTabRamka& ramki) {
    std::vector<TMomenty> k;
    k.reserve(ramki.size());
    for (const auto& r : ramki) k.push_back({r->Mx_N, r->My_N});
    return k;
}

bool WZakresiePola(long double wartosc) {
    return std::fabs(wartosc) <= najwieksza_wartosc_pola;
}

TKomunikat PozaZakresemPola(std::string_view nazwa, std::string wartosc) {
    return Komunikat(poza_zakresem_pola, {std::string(nazwa), std::move(wartosc),
                                          FormatujOgolnie(najwieksza_wartosc_pola)});
}

TWynikSprawdzenia SprawdzPunkt(std::span<const TMomenty> krzywa, double MEdx, double MEdy) {
    TWynikSprawdzenia w;
    // An empty curve or a non-finite moment leaves the default result: outside, with neither MRd
    // nor η.
    if (krzywa.empty() || !std::isfinite(MEdx) || !std::isfinite(MEdy)) return w;
    // Inside is judged before the origin test, so a curve missing the origin still reports inside,
    // only without η.
    w.wewnatrz = Wewnatrz(krzywa, {MEdx, MEdy});
    const TPunkt2 poczatek{0, 0};
    // Only a curve that encloses the origin has a resistance in every direction.
    if (NaKrzywej(krzywa, poczatek) || Obiegi(krzywa, poczatek) == 0) return w;
    // The length of the moment, scaled by its greater component: near the
    // largest doubles the length itself would overflow and lose the direction.
    const double skala = std::max(std::fabs(MEdx), std::fabs(MEdy));
    if (skala == 0) {
        w.eta = 0;
        return w;
    }
    // For (30, 40): skala 40, (0,75; 1), dlugosc 1,25, direction (0,6; 0,8). With MRd 100, η =
    // 1,25 / 100 · 40 = 0,5, the same as 50/100, without forming 50 itself.
    const double x = MEdx / skala, y = MEdy / skala;
    const double dlugosc = std::hypot(x, y);  // 1 … √2
    w.MRd = PierwszeSpotkanie(krzywa, {x / dlugosc, y / dlugosc});
    if (w.MRd) w.eta = dlugosc / *w.MRd * skala;
    return w;
}

TWynikPrzypadku SprawdzPrzypadek(const TTabRamka& ramki, TZakresSil zakres,
                                 const TPrzypadekObciazenia& p) {
    TWynikPrzypadku w;
    w.przypadek = p;
    w.sila_w_zakresie = SilaWZakresie(zakres, p.N);
    if (w.sila_w_zakresie)
        w.wynik = SprawdzPunkt(KrzywaPrzySile(ramki, zakres, p.N), p.MEdx, p.MEdy);
    return w;
}

std::vector<TWynikPrzypadku> SprawdzPrzypadki(const TTabRamka& ramki, TZakresSil zakres,
                                              std::span<const TPrzypadekObciazenia> przypadki) {
    std::vector<TWynikPrzypadku> wyniki;
    wyniki.reserve(przypadki.size());
    for (const TPrzypadekObciazenia& p : przypadki)
        wyniki.push_back(SprawdzPrzypadek(ramki, zakres, p));
    return wyniki;
}

int32_t PrzypadekDecydujacy(std::span<const TWynikPrzypadku> wyniki) {
    int32_t decydujacy = -1;
    // A case without η ranks -1 when inside, below every η, and +∞ when outside; the strict >
    // keeps the first of equal weights, also among several +∞.
    const auto waga = [](const TWynikPrzypadku& w) {
        if (!w.wynik.eta) {
            return w.wynik.wewnatrz ? -1.0 : std::numeric_limits<double>::infinity();
        }
        return *w.wynik.eta;
    };
    for (size_t i = 0; i < wyniki.size(); ++i) {
        if (decydujacy < 0 || waga(wyniki[i]) > waga(wyniki[decydujacy]))
            decydujacy = static_cast<int32_t>(i);
    }
    return decydujacy;
}

namespace {

// Only spaces and tabs are trimmed; other blanks stay in the text.
std::string_view BezOdstepow(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t')) t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t')) t.remove_suffix(1);
    return t;
}

constexpr const char* nazwy_pol_obciazen[3] = {"N", "MEdx", "MEdy"};

// The text up to the next ';', which `reszta` moves past; all of it when
// there is none. False when there was none.
bool Pole(std::string_view& reszta, std::string_view& pole) {
    const size_t sr = reszta.find(';');
    pole = reszta.substr(0, sr);
    reszta.remove_prefix(sr == std::string_view::npos ? reszta.size() : sr + 1);
    return sr != std::string_view::npos;
}

// The fields of "N;MEdx;MEdy[;name]", untrimmed. False for fewer than three.
bool Pola(std::string_view tresc, std::string_view (&pola)[3], std::string_view& nazwa) {
    nazwa = {};
    // Fewer than two ';' leaves the line short. A third ';' makes the rest, further ';' included,
    // the name: "1;2;3;a;b" gives the name "a;b", and "1;2;3" none.
    if (!Pole(tresc, pola[0]) || !Pole(tresc, pola[1])) {
        pola[2] = {};
        return false;
    }
    if (Pole(tresc, pola[2])) nazwa = tresc;
    return true;
}

}  // namespace

TCzytnikPrzypadkow::TCzytnikPrzypadkow(std::string_view tekst, std::string nazwa_pliku)
    : tekst_(tekst), nazwa_pliku_(std::move(nazwa_pliku)) {
    // A leading UTF-8 byte-order mark is dropped so that it does not become part of the first
    // number.
    constexpr std::string_view bom = "\xEF\xBB\xBF";
    if (tekst_.substr(0, bom.size()) == bom) tekst_.remove_prefix(bom.size());
}

bool TCzytnikPrzypadkow::Nastepny(TWierszPlikuObciazen& w) {
    while (!tekst_.empty()) {
        // Counted before any skip, so nr_ is the line's number in the file, comments and blank
        // lines included.
        ++nr_;
        const size_t koniec = tekst_.find('\n');
        std::string_view wiersz = tekst_.substr(0, koniec);
        tekst_.remove_prefix(koniec == std::string_view::npos ? tekst_.size() : koniec + 1);
        // Removes the CR of a CRLF ending, which the split at '\n' leaves behind.
        if (!wiersz.empty() && wiersz.back() == '\r') wiersz.remove_suffix(1);
        const std::string_view tresc = BezOdstepow(wiersz);
        if (tresc.empty() || tresc.front() == '#') continue;

        // Cleared so that a previous line's case or message never stays in `w`.
        w = {};
        w.nr = nr_;
        std::string_view pola[3], nazwa;
        const bool trzy = Pola(tresc, pola, nazwa);
        w.N = BezOdstepow(pola[0]);
        w.MEdx = BezOdstepow(pola[1]);
        w.MEdy = BezOdstepow(pola[2]);
        w.nazwa = BezOdstepow(nazwa);
        long double wartosci[3] = {};
        // Conversion stops at the first failure; a short line is refused without converting
        // anything.
        bool liczby = trzy;
        for (int i = 0; i < 3 && liczby; ++i) {
            try {
                wartosci[i] = TekstNaRzeczywista(pola[i]);
            } catch (const TBladKonwersji&) {
                liczby = false;
            }
        }
        if (!liczby) {
            w.blad = Komunikat(zly_wiersz_obciazen,
                               {Zacytuj(nazwa_pliku_), std::to_string(nr_), Cytat(wiersz)});
            return true;
        }
        // The range is checked only after all three fields converted, and the first field out of
        // range is the one named.
        for (int i = 0; i < 3; ++i) {
            if (WZakresiePola(wartosci[i])) continue;
            w.blad = Zdanie(
                Komunikat(miejsce_pliku_obciazen, {Zacytuj(nazwa_pliku_), std::to_string(nr_)}),
                PozaZakresemPola(nazwy_pol_obciazen[i], Cytat(BezOdstepow(pola[i]))));
            return true;
        }
        w.przypadek =
            TPrzypadekObciazenia{static_cast<double>(wartosci[0]), static_cast<double>(wartosci[1]),
                                 static_cast<double>(wartosci[2]), nr_};
        return true;
    }
    return false;
}

std::string WczytajPlikObciazen(const std::string& nazwa_pliku) {
    // 64 MiB.
    constexpr size_t najwiekszy_plik_obciazen = size_t{64} << 20;
    return WczytajPlik(nazwa_pliku, najwiekszy_plik_obciazen);
}

std::vector<TPrzypadekObciazenia> CzytajPrzypadki(std::string_view tekst,
                                                  const std::string& nazwa_pliku) {
    std::vector<TPrzypadekObciazenia> przypadki;
    TCzytnikPrzypadkow czytnik(tekst, nazwa_pliku);
    TWierszPlikuObciazen w;
    while (czytnik.Nastepny(w)) {
        // The first refused line throws, and the cases read before it are not returned.
        if (w.blad) throw TBlad(*w.blad);
        przypadki.push_back(*w.przypadek);
    }
    return przypadki;
}

std::optional<std::string> PostacPlikowa(std::string_view tekst) {
    std::string t(BezOdstepow(tekst));
    const auto przecinki = std::count(t.begin(), t.end(), ',');
    const auto kropki = std::count(t.begin(), t.end(), '.');
    // More than one separator in total is refused: "1.5" becomes "1,5", and "1,000.5" gives
    // nullopt.
    if (przecinki + kropki > 1) return std::nullopt;
    std::replace(t.begin(), t.end(), '.', ',');
    return t;
}

std::string NazwaPlikowa(std::string_view nazwa) {
    std::string n(nazwa);
    for (char& z : n) {
        const unsigned char u = static_cast<unsigned char>(z);
        // Control bytes become spaces so that the name stays on its one line; bytes at 0x80 and
        // above are kept, so multibyte characters pass unchanged.
        if (u < 0x20 || u == 0x7F) z = ' ';
    }
    return std::string(BezOdstepow(n));
}

std::string ZapiszPrzypadki(std::span<const TWierszPrzypadku> wiersze) {
    std::string tekst;
    for (const TWierszPrzypadku& w : wiersze) {
        const std::string* pola[3] = {&w.N, &w.MEdx, &w.MEdy};
        for (int i = 0; i < 3; ++i) {
            const std::optional<std::string> liczba = PostacPlikowa(*pola[i]);
            bool dobra = false;
            if (liczba) {
                try {
                    // The same conversion and range check the reader applies, so every line
                    // written reads back.
                    dobra = WZakresiePola(TekstNaRzeczywista(*liczba));
                } catch (const TBladKonwersji&) {
                }
            }
            if (!dobra) {
                throw TBladWewnetrzny(Komunikat(przypadek_do_zapisu_nie_liczba,
                                                {nazwy_pol_obciazen[i], Cytat(*pola[i])}));
            }
            if (i > 0) tekst += ';';
            tekst += *liczba;
        }
        const std::string nazwa = NazwaPlikowa(w.nazwa);
        // A ';' inside the name needs no escape, since the reader takes everything after the third
        // ';' as the name.
        if (!nazwa.empty()) tekst += ';' + nazwa;
        tekst += '\n';
    }
    return tekst;
}
