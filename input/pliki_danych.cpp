/*
 * Chooses the name and form under which section data is saved, and on loading tells the form from
 * the file's content before handing the bytes to the text or XML reader. A save goes through
 * PlikDoZapisu, then the form's byte builder, then ZapiszPlikBezpiecznie. A load reads the whole
 * file, capped at najwiekszy_plik_danych, and sniffs it with FormaZTresci. The four single-form
 * functions at the end skip both the renaming and the detection.
 */
#include "input/pliki_danych.h"

#include <algorithm>
#include <cctype>

#include "common/plik.h"
#include "input/plik_tekstowy.h"
#include "input/plik_xml.h"

namespace {

// Far more than 50 bars can take, small enough to hold in memory at once.
constexpr size_t najwiekszy_plik_danych = 16u << 20;

}  // namespace

TFormaPliku FormaZTresci(std::string_view bajty) {
    // The width and byte order of the characters, from the mark or, without
    // one, from where the NUL bytes of a 16-bit text fall.
    size_t i = 0, szerokosc = 1;
    bool starszy_pierwszy = false;
    const auto zaczyna = [&](std::string_view znacznik) { return bajty.starts_with(znacznik); };
    // A UTF-8 mark only shifts the start by its three bytes; the characters stay one byte wide.
    if (zaczyna("\xEF\xBB\xBF")) {
        i = 3;
    } else if (zaczyna("\xFF\xFE")) {
        i = 2;
        szerokosc = 2;
    } else if (zaczyna("\xFE\xFF")) {
        i = 2;
        szerokosc = 2;
        starszy_pierwszy = true;
    } else if (bajty.size() >= 2 && (bajty[0] == '\0') != (bajty[1] == '\0')) {
        szerokosc = 2;
        starszy_pierwszy = bajty[0] == '\0';
    }
    // The bound `i + szerokosc <= size` stops before a trailing odd byte of a 16-bit text.
    for (; i + szerokosc <= bajty.size(); i += szerokosc) {
        char znak = bajty[i];
        if (szerokosc == 2) {
            const char starszy = starszy_pierwszy ? bajty[i] : bajty[i + 1];
            // A non-zero high byte cannot be white space or '<', so the text form is chosen at
            // once.
            if (starszy != '\0') return TFormaPliku::tekst;
            znak = starszy_pierwszy ? bajty[i + 1] : bajty[i];
        }
        if (znak == ' ' || znak == '\t' || znak == '\r' || znak == '\n') continue;
        return znak == '<' ? TFormaPliku::xml : TFormaPliku::tekst;
    }
    // An empty file, or one holding only white space, counts as the text form.
    return TFormaPliku::tekst;
}

namespace {

// The extension of the name's last part, without its dot; empty when there is
// none (a part that only begins with a dot has none).
std::string_view Rozszerzenie(std::string_view nazwa) {
    // When there is no '/', npos + 1 wraps to 0. "dane/.profil" gives start 5 and dot 5, so no
    // extension; in "a.b/c" the dot lies before the last part, so again none. Only '/' separates
    // parts.
    const size_t poczatek_czesci = nazwa.find_last_of('/') + 1;
    const size_t kropka = nazwa.rfind('.');
    if (kropka == std::string_view::npos || kropka <= poczatek_czesci) return {};
    return nazwa.substr(kropka + 1);
}

bool RowneBezWielkosciLiter(std::string_view a, std::string_view b) {
    // The cast to unsigned char keeps bytes above 127 from reaching std::tolower as negative
    // values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

}  // namespace

TPlikDoZapisu PlikDoZapisu(const std::string& nazwa_pliku, int indeks_filtra) {
    const std::string_view rozszerzenie = Rozszerzenie(nazwa_pliku);
    if (indeks_filtra != filtr_tekst && indeks_filtra != filtr_xml) {
        const bool xml = RowneBezWielkosciLiter(rozszerzenie, "xml");
        return {nazwa_pliku, xml ? TFormaPliku::xml : TFormaPliku::tekst};
    }
    const bool xml = indeks_filtra == filtr_xml;
    const TFormaPliku forma = xml ? TFormaPliku::xml : TFormaPliku::tekst;
    const std::string_view wlasne = xml ? "xml" : "txt";
    const std::string_view inne = xml ? "txt" : "xml";
    // Only the three letters are replaced and the dot is kept: "dane.XML" saved with the text
    // entry becomes "dane.txt".
    if (RowneBezWielkosciLiter(rozszerzenie, inne)) {
        return {nazwa_pliku.substr(0, nazwa_pliku.size() - inne.size()) + std::string(wlasne),
                forma};
    }
    // A foreign extension such as "dane.dat" is kept, and the file gets the entry's form.
    if (!rozszerzenie.empty()) return {nazwa_pliku, forma};
    // "dane." has a dot already.
    const std::string kropka = nazwa_pliku.ends_with('.') ? "" : ".";
    return {nazwa_pliku + kropka + std::string(wlasne), forma};
}

std::string ZapiszDane(const std::string& nazwa_pliku, int indeks_filtra,
                       const TDanePrzekroju& dane) {
    const TPlikDoZapisu plik = PlikDoZapisu(nazwa_pliku, indeks_filtra);
    if (plik.forma == TFormaPliku::xml) {
        ZapiszXML(plik.nazwa, dane);
    } else {
        ZapiszTekst(plik.nazwa, dane);
    }
    return plik.nazwa;
}

std::string WczytajDane(const std::string& nazwa_pliku, TDanePrzekroju& dane) {
    std::string bajty = WczytajPlik(nazwa_pliku, najwiekszy_plik_danych);
    if (FormaZTresci(bajty) == TFormaPliku::xml) {
        WczytajXMLZBajtow(bajty, nazwa_pliku, dane);
    } else {
        WczytajTekstZBajtow(bajty, nazwa_pliku, dane);
    }
    // The bytes are returned exactly as read, any byte-order mark included.
    return bajty;
}

void ZapiszTekst(const std::string& nazwa_pliku, const TDanePrzekroju& dane) {
    ZapiszPlikBezpiecznie(nazwa_pliku, BajtyTekstu(dane, nazwa_pliku));
}

void WczytajTekst(const std::string& nazwa_pliku, TDanePrzekroju& dane) {
    WczytajTekstZBajtow(WczytajPlik(nazwa_pliku, najwiekszy_plik_danych), nazwa_pliku, dane);
}

void ZapiszXML(const std::string& nazwa_pliku, const TDanePrzekroju& dane) {
    ZapiszPlikBezpiecznie(nazwa_pliku, BajtyXML(dane, nazwa_pliku));
}

void WczytajXML(const std::string& nazwa_pliku, TDanePrzekroju& dane) {
    WczytajXMLZBajtow(WczytajPlik(nazwa_pliku, najwiekszy_plik_danych), nazwa_pliku, dane);
}
