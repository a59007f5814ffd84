/*
 * Turns decimal-comma texts into long double and int32 values, and doubles into fixed or general
 * decimal texts. CzytajRzeczywista checks the syntax, reduces the digits to a significand and the
 * exponent of its first digit, and settles plain overflow and underflow itself. Otherwise it
 * rewrites the text as d.ddde<rzad> for std::from_chars. When that conversion reports a tiny value
 * as out of range, ZaokraglijPodnormalna rounds it exactly with the big-integer helpers.
 * FormatujStale rounds the exact decimal expansion by hand, and FormatujOgolnie lays out 15 digits
 * from std::to_chars.
 */
#include "common/liczby.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <optional>
#include <system_error>
#include <utility>
#include <vector>

#include "common/cytat.h"
#include "lang/teksty.h"

// The thresholds below and the exact underflow rounding assume the x86-64
// 80-bit extended long double.
static_assert(std::numeric_limits<long double>::digits == 64 &&
                  std::numeric_limits<long double>::max_exponent == 16384 &&
                  std::numeric_limits<long double>::min_exponent == -16381,
              "liczby.cpp expects the 80-bit extended long double");

namespace {

// Only space and tab are blanks; a newline or any other whitespace makes the text not a number.
bool JestOdstepem(char znak) {
    return znak == ' ' || znak == '\t';
}
bool JestCyfra(char znak) {
    return znak >= '0' && znak <= '9';
}

// ---------------------------------------------------------------------------
// Unsigned big integers (little-endian 32-bit words, no leading zero words),
// just enough to round a decimal below the normal range exactly.

using TDuza = std::vector<uint32_t>;

// liczba = liczba * mnoznik + dodatek in place, with a 64-bit carry between words. Zero is the
// empty vector, so from empty a nonzero dodatek becomes the single word.
void PomnozIDodaj(TDuza& liczba, uint32_t mnoznik, uint32_t dodatek) {
    uint64_t przeniesienie = dodatek;
    for (uint32_t& slowo : liczba) {
        const uint64_t iloczyn = uint64_t{slowo} * mnoznik + przeniesienie;
        slowo = static_cast<uint32_t>(iloczyn);
        przeniesienie = iloczyn >> 32;
    }
    if (przeniesienie != 0) liczba.push_back(static_cast<uint32_t>(przeniesienie));
}

// Multiplies by 2^bity: bity / 32 zero words go in front, and each word's high bits carry into the
// next. The reszta == 0 branch avoids a shift by 32, which is undefined. Example: {0x80000000}
// shifted by 1 gives {0, 1}.
TDuza PrzesunWLewo(const TDuza& liczba, size_t bity) {
    if (liczba.empty()) return liczba;
    const unsigned reszta = bity % 32;
    TDuza wynik(bity / 32, 0);
    wynik.reserve(wynik.size() + liczba.size() + 1);
    uint32_t przeniesienie = 0;
    for (const uint32_t slowo : liczba) {
        if (reszta == 0) {
            wynik.push_back(slowo);
        } else {
            wynik.push_back((slowo << reszta) | przeniesienie);
            przeniesienie = slowo >> (32 - reszta);
        }
    }
    if (przeniesienie != 0) wynik.push_back(przeniesienie);
    return wynik;
}

// A longer vector means a larger number only because no value keeps leading zero words.
int Porownaj(const TDuza& a, const TDuza& b) {
    if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
    for (size_t i = a.size(); i-- > 0;) {
        if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
    }
    return 0;
}

// a -= b, for a >= b.
void Odejmij(TDuza& a, const TDuza& b) {
    // The borrow runs through all of a; stripping the top zero words afterwards keeps Porownaj
    // correct.
    int64_t pozyczka = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        int64_t roznica = int64_t{a[i]} - pozyczka - (i < b.size() ? int64_t{b[i]} : 0);
        pozyczka = roznica < 0 ? 1 : 0;
        if (roznica < 0) roznica += int64_t{1} << 32;
        a[i] = static_cast<uint32_t>(roznica);
    }
    while (!a.empty() && a.back() == 0) a.pop_back();
}

// Reads at most 9 digits at a time, since 10^9 fits in 32 bits. Example: "1234567890123" gives
// 123456789, then ×10^4 + 123.
TDuza ZCyfr(std::string_view cyfry) {
    TDuza wynik;
    while (!cyfry.empty()) {
        const size_t dlugosc = std::min<size_t>(cyfry.size(), 9);
        uint32_t mnoznik = 1;
        uint32_t kawalek = 0;
        for (size_t i = 0; i < dlugosc; ++i) {
            mnoznik *= 10;
            kawalek = kawalek * 10 + static_cast<uint32_t>(cyfry[i] - '0');
        }
        PomnozIDodaj(wynik, mnoznik, kawalek);
        cyfry.remove_prefix(dlugosc);
    }
    return wynik;
}

// 5^13 is the largest power of five below 2^32, and the remaining factor is at most 5^12. A zero
// or negative exponent gives {1}.
TDuza PotegaPieciu(int64_t wykladnik) {
    TDuza wynik{1};
    for (; wykladnik >= 13; wykladnik -= 13) PomnozIDodaj(wynik, 1220703125, 0);  // 5^13
    uint32_t reszta = 1;
    for (; wykladnik > 0; --wykladnik) reszta *= 5;
    PomnozIDodaj(wynik, reszta, 0);
    return wynik;
}

// ---------------------------------------------------------------------------
// Reading real numbers.

// The smallest subnormal is 2^-16445. The library conversion reports an inexact
// result below the normal range as out of range, without the value, so such
// values are rounded here onto that grid.
constexpr int kWykladnikSiatki = 16445;
// Decimal exponents of the leading digit beyond which the outcome is known:
// above 4932 every value overflows, below -4951 every value is under half the
// smallest subnormal (about 3.6E-4951) and becomes zero.
constexpr int64_t kNajwiekszyRzad = 4932;
constexpr int64_t kNajmniejszyRzad = -4951;
// Decimal midpoints between neighbouring long doubles have at most ~11500
// significant digits, so digits beyond this many only matter as "something
// more than zero", which one extra trailing 1 preserves.
constexpr size_t kNajwiecejCyfr = 12000;
// Exponent texts are saturated here; anything larger is out of range anyway.
constexpr int64_t kNasyceniaWykladnika = 1'000'000'000'000;

enum class TStan { kLiczba, kNieLiczba, kPozaZakresem };

// A plain {} return therefore means "not a number".
struct TOdczyt {
    TStan stan = TStan::kNieLiczba;
    long double wartosc = 0;
};

// The value 0,<cyfry> * 10^(rzad + 1) (first digit nonzero), which is below the
// normal range, rounded to the nearest multiple of 2^-16445, a tie to even.
std::optional<long double> ZaokraglijPodnormalna(std::string_view cyfry, int64_t rzad) {
    const int64_t wykladnik10 = rzad + 1 - static_cast<int64_t>(cyfry.size());  // value = D*10^w
    // value * 2^16445 = D * 2^(16445 + w) / 5^-w
    TDuza licznik = ZCyfr(cyfry);
    TDuza mianownik = PotegaPieciu(-wykladnik10);
    // 10^w = 2^w · 5^w, so a nonnegative 16445 + w shifts the numerator and a negative one shifts
    // the denominator, keeping both integers.
    const int64_t przesuniecie = kWykladnikSiatki + wykladnik10;
    if (przesuniecie >= 0) {
        licznik = PrzesunWLewo(licznik, static_cast<size_t>(przesuniecie));
    } else {
        mianownik = PrzesunWLewo(mianownik, static_cast<size_t>(-przesuniecie));
    }
    constexpr int kBity = std::numeric_limits<long double>::digits;
    // Stops when the quotient would need more than 64 bits, that is, when the value is at least
    // 2^-16381.
    if (Porownaj(licznik, PrzesunWLewo(mianownik, kBity)) >= 0) return std::nullopt;
    long double iloraz = 0;  // exact: at most 64 bits
    // Bit-by-bit long division from bit 63 down: the quotient takes a 1 wherever the shifted
    // denominator still fits. licznik ends as the remainder.
    for (int bit = kBity - 1; bit >= 0; --bit) {
        const TDuza czesc = PrzesunWLewo(mianownik, static_cast<size_t>(bit));
        const bool jest = Porownaj(licznik, czesc) >= 0;
        if (jest) Odejmij(licznik, czesc);
        iloraz = 2 * iloraz + (jest ? 1 : 0);
    }
    // Twice the remainder against the denominator: more rounds up, and an exact half rounds only
    // an odd quotient up. Example: 5½ becomes 6, 4½ stays 4.
    const int polowa = Porownaj(PrzesunWLewo(licznik, 1), mianownik);
    if (polowa > 0 || (polowa == 0 && std::fmod(iloraz, 2.0L) != 0)) iloraz += 1;
    return std::ldexp(iloraz, -kWykladnikSiatki);
}

TOdczyt CzytajRzeczywista(std::string_view tekst) {
    size_t i = 0;
    const size_t n = tekst.size();
    while (i < n && JestOdstepem(tekst[i])) ++i;
    bool ujemna = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
    const size_t poczatekCalkowitej = i;
    while (i < n && JestCyfra(tekst[i])) ++i;
    const std::string_view calkowita = tekst.substr(poczatekCalkowitej, i - poczatekCalkowitej);
    std::string_view ulamkowa;
    if (i < n && tekst[i] == ',') {
        const size_t poczatekUlamka = ++i;
        while (i < n && JestCyfra(tekst[i])) ++i;
        ulamkowa = tekst.substr(poczatekUlamka, i - poczatekUlamka);
    }
    // A sign alone, a bare comma or an empty text is not a number.
    if (calkowita.empty() && ulamkowa.empty()) return {};
    int64_t wykladnik = 0;
    if (i < n && (tekst[i] == 'e' || tekst[i] == 'E')) {
        ++i;
        bool wykladnikUjemny = false;
        if (i < n && (tekst[i] == '+' || tekst[i] == '-')) wykladnikUjemny = tekst[i++] == '-';
        // An exponent mark needs digits, so "1e" and "1e+" are rejected.
        if (i == n || !JestCyfra(tekst[i])) return {};
        for (; i < n && JestCyfra(tekst[i]); ++i) {
            // The clamp keeps wykladnik * 10 from overflowing int64, and it still lies far beyond
            // both range thresholds.
            wykladnik = std::min(wykladnik * 10 + (tekst[i] - '0'), kNasyceniaWykladnika);
        }
        if (wykladnikUjemny) wykladnik = -wykladnik;
    }
    while (i < n && JestOdstepem(tekst[i])) ++i;
    if (i != n) return {};

    // Significant digits and the decimal exponent of the first one.
    std::string cyfry;
    cyfry.reserve(calkowita.size() + ulamkowa.size());
    cyfry.append(calkowita).append(ulamkowa);
    const size_t pierwsza = cyfry.find_first_not_of('0');
    const long double zero = ujemna ? -0.0L : 0.0L;
    // All digits are zero: a signed zero, so "-0,000" gives -0.
    if (pierwsza == std::string::npos) return {TStan::kLiczba, zero};
    cyfry.erase(cyfry.find_last_not_of('0') + 1);
    cyfry.erase(0, pierwsza);
    // Decimal exponent of the first significant digit. Example: "0012,5e3" has calkowita size 4
    // and pierwsza 2, so rzad = 4 - 1 - 2 + 3 = 4, digits "125", value 1.25e4.
    const int64_t rzad =
        static_cast<int64_t>(calkowita.size()) - 1 - static_cast<int64_t>(pierwsza) + wykladnik;
    if (rzad > kNajwiekszyRzad) return {TStan::kPozaZakresem, 0};
    if (rzad < kNajmniejszyRzad) return {TStan::kLiczba, zero};
    // The appended 1 keeps cut-off nonzero digits visible to the correctly rounded conversion as
    // "slightly more".
    if (cyfry.size() > kNajwiecejCyfr) {
        cyfry.resize(kNajwiecejCyfr);
        cyfry += '1';
    }

    // Normalised as d.ddde<rzad> for the library's correctly rounded conversion.
    std::string zapis;
    zapis.reserve(cyfry.size() + 16);
    // Example: digits "125" with rzad 4 become "1.25e4". The point is needed because from_chars
    // reads only the C format.
    zapis += cyfry[0];
    if (cyfry.size() > 1) {
        zapis += '.';
        zapis.append(cyfry, 1);
    }
    zapis += 'e';
    char bufor[24];
    const auto rzadTekst = std::to_chars(bufor, bufor + sizeof bufor, rzad);
    zapis.append(bufor, rzadTekst.ptr);

    long double wartosc = 0;
    const auto wynik = std::from_chars(zapis.data(), zapis.data() + zapis.size(), wartosc);
    // With rzad >= 0 this is overflow; a negative rzad means an inexact value below the normal
    // range, so it is rounded onto the subnormal grid.
    if (wynik.ec == std::errc::result_out_of_range) {
        if (rzad >= 0) return {TStan::kPozaZakresem, 0};
        const std::optional<long double> mala = ZaokraglijPodnormalna(cyfry, rzad);
        if (!mala) return {};
        wartosc = *mala;
    } else if (wynik.ec != std::errc() || wynik.ptr != zapis.data() + zapis.size()) {
        return {};
    }
    // The sign is applied last, so tiny negative values become negative subnormals or -0.
    return {TStan::kLiczba, ujemna ? -wartosc : wartosc};
}

struct TOdczytCalkowitej {
    TStan stan = TStan::kNieLiczba;
    int32_t wartosc = 0;
};

TOdczytCalkowitej CzytajCalkowita(std::string_view tekst) {
    size_t i = 0;
    const size_t n = tekst.size();
    while (i < n && JestOdstepem(tekst[i])) ++i;
    bool ujemna = false;
    if (i < n && (tekst[i] == '+' || tekst[i] == '-')) ujemna = tekst[i++] == '-';
    if (i == n || !JestCyfra(tekst[i])) return {};
    // The magnitude saturates just past the int32 range, whatever the length.
    constexpr int64_t kGranica = int64_t{1} << 31;
    int64_t modul = 0;
    for (; i < n && JestCyfra(tekst[i]); ++i) {
        // Saturating at 2^31 + 1 keeps every too-large magnitude above both limits, whatever its
        // length.
        modul = std::min(modul * 10 + (tekst[i] - '0'), kGranica + 1);
    }
    while (i < n && JestOdstepem(tekst[i])) ++i;
    if (i != n) return {};
    // A negative value may reach 2^31: "-2147483648" is accepted, while "2147483648" is out of
    // range.
    if (modul > (ujemna ? kGranica : kGranica - 1)) return {TStan::kPozaZakresem, 0};
    return {TStan::kLiczba, static_cast<int32_t>(ujemna ? -modul : modul)};
}

// ---------------------------------------------------------------------------
// Formatting.

std::string NieSkonczona(double wartosc) {
    if (std::isnan(wartosc)) return "NAN";
    return wartosc < 0 ? "-INF" : "INF";
}

// Number of decimals in the exact decimal expansion of a finite double.
int DokladneMiejsca(double modul) {
    // frexp gives a fraction in [0.5, 1), and its 53-bit integer mantissa shows the lowest set bit
    // 2^k. A value whose lowest bit is 2^-k has exactly k decimals. Example: 0.375 has mantissa
    // 3·2^51 and e = -1, so -1 - 53 + 51 = -3 gives 3 decimals.
    if (modul == 0) return 0;
    int wykladnik = 0;
    const double ulamek = std::frexp(modul, &wykladnik);  // modul = ulamek * 2^wykladnik
    const auto mantysa = static_cast<uint64_t>(std::ldexp(ulamek, 53));
    const int wykladnikBitu = wykladnik - 53 + std::countr_zero(mantysa);
    return wykladnikBitu < 0 ? -wykladnikBitu : 0;
}

// Increments a run of decimal digits; true when it carried out of the front.
bool DodajJeden(std::string& cyfry) {
    // "199" becomes "200"; "999" becomes "000" and reports a carry, and so does an empty run.
    for (size_t i = cyfry.size(); i-- > 0;) {
        if (cyfry[i] != '9') {
            ++cyfry[i];
            return false;
        }
        cyfry[i] = '0';
    }
    return true;
}

// A width of zero or less, or a text already as wide, leaves the text unchanged; nothing is ever
// cut.
std::string DoprowadzDoSzerokosci(std::string tekst, int szerokosc) {
    if (szerokosc > 0 && tekst.size() < static_cast<size_t>(szerokosc)) {
        tekst.insert(0, static_cast<size_t>(szerokosc) - tekst.size(), ' ');
    }
    return tekst;
}

}  // namespace

// Only the strict form tells overflow apart from a bad text, each with its own message.
long double TekstNaRzeczywista(std::string_view tekst) {
    const TOdczyt odczyt = CzytajRzeczywista(tekst);
    switch (odczyt.stan) {
        case TStan::kLiczba:
            return odczyt.wartosc;
        case TStan::kPozaZakresem:
            throw TBladKonwersji(Komunikat(liczba_poza_zakresem, {Cytat(tekst)}));
        case TStan::kNieLiczba:
            break;
    }
    throw TBladKonwersji(Komunikat(liczba_niepoprawna, {Cytat(tekst)}));
}

// Out-of-range values give the default too.
long double TekstNaRzeczywista(std::string_view tekst, long double domyslna) {
    const TOdczyt odczyt = CzytajRzeczywista(tekst);
    return odczyt.stan == TStan::kLiczba ? odczyt.wartosc : domyslna;
}

int32_t TekstNaCalkowita(std::string_view tekst) {
    const TOdczytCalkowitej odczyt = CzytajCalkowita(tekst);
    switch (odczyt.stan) {
        case TStan::kLiczba:
            return odczyt.wartosc;
        case TStan::kPozaZakresem:
            throw TBladKonwersji(Komunikat(calkowita_poza_zakresem, {Cytat(tekst)}));
        case TStan::kNieLiczba:
            break;
    }
    throw TBladKonwersji(Komunikat(calkowita_niepoprawna, {Cytat(tekst)}));
}

// Out-of-range values give the default too.
int32_t TekstNaCalkowita(std::string_view tekst, int32_t domyslna) {
    const TOdczytCalkowitej odczyt = CzytajCalkowita(tekst);
    return odczyt.stan == TStan::kLiczba ? odczyt.wartosc : domyslna;
}

int ZaokraglijPiksel(double wartosc) {
    if (std::isnan(wartosc)) return 0;
    const double zaokraglona = std::nearbyint(wartosc);
    // Clamped before the conversion, which is undefined outside the int range.
    if (zaokraglona >= static_cast<double>(std::numeric_limits<int>::max())) {
        return std::numeric_limits<int>::max();
    }
    if (zaokraglona <= static_cast<double>(std::numeric_limits<int>::min())) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(zaokraglona);
}

std::string FormatujStale(double wartosc, int szerokosc, int miejsca) {
    if (!std::isfinite(wartosc)) return DoprowadzDoSzerokosci(NieSkonczona(wartosc), szerokosc);
    // Negative decimals count as none.
    const size_t zadane = static_cast<size_t>(std::max(miejsca, 0));

    // The exact expansion first, so the tie rule sees the true binary value
    // (the library itself rounds a tie to even).
    const double modul = std::fabs(wartosc);
    const int dokladne = DokladneMiejsca(modul);
    std::string bufor(static_cast<size_t>(dokladne) + 400, '\0');  // 309 integer digits at most
    const auto koniec = std::to_chars(bufor.data(), bufor.data() + bufor.size(), modul,
                                      std::chars_format::fixed, dokladne);
    bufor.resize(static_cast<size_t>(koniec.ptr - bufor.data()));
    const size_t kropka = bufor.find('.');
    std::string calkowita = bufor.substr(0, kropka);
    std::string ulamek = kropka == std::string::npos ? std::string() : bufor.substr(kropka + 1);

    if (ulamek.size() > zadane) {
        // The expansion is exact, so the first dropped digit alone decides. Working on the
        // magnitude sends a tie away from zero. Example: 0.125 to 2 decimals gives "0,13".
        const bool wGore = ulamek[zadane] >= '5';  // half or more of the last unit
        ulamek.resize(zadane);
        // Carries run from the fraction into the integer part and can add a new front digit.
        // Example: 9.5 with 0 decimals has an empty fraction, which always carries, so "9" becomes
        // "10".
        if (wGore && DodajJeden(ulamek) && DodajJeden(calkowita)) calkowita.insert(0, 1, '1');
    } else {
        ulamek.append(zadane - ulamek.size(), '0');
    }

    // Zero is tested after rounding, so -0.001 to 2 decimals gives "0,00" without a minus.
    const bool zerowa = calkowita.find_first_not_of('0') == std::string::npos &&
                        ulamek.find_first_not_of('0') == std::string::npos;
    std::string tekst = wartosc < 0 && !zerowa ? "-" : "";
    tekst += calkowita;
    if (zadane > 0) {
        tekst += ',';
        tekst += ulamek;
    }
    return DoprowadzDoSzerokosci(std::move(tekst), szerokosc);
}

std::string FormatujOgolnie(long double wartosc) {
    if (std::isnan(wartosc)) return "NAN";
    if (std::isinf(wartosc)) return wartosc < 0 ? "-INF" : "INF";
    if (wartosc == 0) return "0";

    // d.dddddddddddddde+x: 15 significant digits, correctly rounded.
    char bufor[64];
    // Precision 14 after the point gives 15 significant digits.
    const auto koniec = std::to_chars(bufor, bufor + sizeof bufor, std::fabs(wartosc),
                                      std::chars_format::scientific, 14);
    const std::string_view zapis(bufor, static_cast<size_t>(koniec.ptr - bufor));
    const size_t e = zapis.find('e');
    std::string cyfry;
    for (const char znak : zapis.substr(0, e)) {
        if (JestCyfra(znak)) cyfry += znak;
    }
    cyfry.erase(cyfry.find_last_not_of('0') + 1);  // the first digit is never 0
    int rzad = 0;
    const std::string_view wykladnik = zapis.substr(e + 1);
    // from_chars does not accept a leading '+', so it is skipped.
    std::from_chars(wykladnik.data() + (wykladnik[0] == '+' ? 1 : 0),
                    wykladnik.data() + wykladnik.size(), rzad);

    std::string tekst = wartosc < 0 ? "-" : "";
    // rzad >= 15 means at least 16 integer digits, and rzad < -5 means below 0,00001. Examples:
    // digits "15", rzad 20 give "1,5E20"; "1", rzad -6 give "1E-6".
    if (rzad >= 15 || rzad < -5) {
        tekst += cyfry[0];
        if (cyfry.size() > 1) {
            tekst += ',';
            tekst.append(cyfry, 1);
        }
        tekst += 'E';
        char rzadTekst[8];
        tekst.append(rzadTekst, std::to_chars(rzadTekst, rzadTekst + sizeof rzadTekst, rzad).ptr);
    } else if (rzad >= 0) {
        // Examples: "12345" with rzad 2 gives "123,45"; "12" with rzad 3 is padded to "1200".
        const size_t dlugoscCalkowitej = static_cast<size_t>(rzad) + 1;
        if (cyfry.size() <= dlugoscCalkowitej) {
            tekst += cyfry;
            tekst.append(dlugoscCalkowitej - cyfry.size(), '0');
        } else {
            tekst.append(cyfry, 0, dlugoscCalkowitej);
            tekst += ',';
            tekst.append(cyfry, dlugoscCalkowitej);
        }
    } else {
        // rzad - 1 zeros follow "0,". Example: "25" with rzad -3 gives "0,0025".
        tekst += "0,";
        tekst.append(static_cast<size_t>(-rzad - 1), '0');
        tekst += cyfry;
    }
    return tekst;
}
