/*
 * Checks the program's two-language text table and the helpers built on it. The teksty_okien table
 * pairs each window item with its exact Polish and English text, in item order, so the first test
 * can also prove that item numbers match their positions. Further tests cover the contact address
 * that closes the information message and the rule that no item is empty. They also check that the
 * %n places match across languages, using the Miejsca scanner, and the rules by which Wypelnij and
 * Komunikat fill in values.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "lang/teksty.h"

namespace {

// The texts of the windows, exactly as the user sees them, odd spellings
// included; item 5 ends with the contact address, checked on its own below.
struct TPara {
    // The item whose texts the pair holds; its numeric value must equal the pair's index in
    // teksty_okien.
    TPozycja pozycja;
    // Polish text as the window shows it, before any contact address is appended.
    const char* pl;
    const char* en;
};

// Listed in item order from 0, so an item inserted or moved here without renumbering fails the
// position check below.
const TPara teksty_okien[] = {
    {tytul_aplikacji, "Powierzchnia interakcji N-M", "N-M interaction surface"},
    {tytul_okna_glownego, "Powierzchnia interakcji N-M", "N-M interaction surface"},
    {przycisk_obliczenia, "Obliczenia", "Calculate"},
    {przycisk_dane, "Dane", "Data"},
    {przycisk_zapisz_mn, "Zapisz M-N", "Save M-N"},
    {informacja_o_programie,
     "Program został wykonany w \r\nDorvanek\r\nVestrali.\r\nUwagi, zauważone błędy - proszę "
     "przesłać info na\r\n",
     "Programm designed by\r\nDorvanek\r\nVestrali.\r\nComments, bugs - please send info to\r\n"},
    {podpowiedz_logo, "WTQ SR, kliknij po info", "WTQ SR, click for info"},
    {ramka_przekroj, " Przekrój ", " Section "},
    {przekroj_poziomy, "poziomy", "horizontal"},
    {przekroj_pionowy, "pionowy", "vertical"},
    {przycisk_pokaz_przekroj, "Pokaż przekrój", "Draw section"},
    {podzial_x_knm, "Podział X [kNm]", "Grid X [kNm]"},
    {podzial_y_knm, "Podział Y [kNm]", "Grid Y [kNm]"},
    {podzial_y_kn, "Podział Y [kN]", "Grid Y [kN]"},
    {obrot_w_pionie, "obrót w pionie: ", "vertical rotate: "},
    {obrot_w_poziomie, "obrót w poziomie: ", "horizonatal rotate: "},
    {skala_x, "skala x: ", "x scale: "},
    {skala_y, "skala y: ", "y scale: "},
    {skala_z, "skala z: ", "z scale: "},
    {obliczenia_zakonczone, "obliczenia zakończone", "calculations finished"},
    {zapis_zakonczony, "zapis do pliku zakończony", "save to file complete"},
    {menu_drukuj, "Drukuj", "Print"},
    {menu_zapisz, "Zapisz", "Save"},
    {tytul_okna_danych, "Dane", "Data"},
    {naglowek_beton, "Beton", "Concrete"},
    {naglowek_stal, "Stal", "Steel"},
    {podzialy_siatki, "Podziały siatki", "Grid cuts"},
    {czesciowy_wspolczynnik, "częściowy wsp.", "partial coefficient"},
    {podzial_x_m, "podział X [m]", "grid X [m]"},
    {podzial_y_m, "podział Y [m]", "grid Y [m]"},
    {liczba_pretow_etykieta, "liczba prętów", "number of bars"},
    {pole_cm2, "pole [cm2]", "section [cm2]"},
    {przycisk_anuluj, "Anuluj", "Cancel"},
    {przycisk_pokaz_przekroj_danych, "Pokaż przekrój", "Draw section"},
    {przycisk_wczytaj_dane, "Wczytaj dane", "Load data"},
    {przycisk_zapisz_dane, "Zapisz dane", "Save data"},
    {otworz_dxf, "Otwórz DXF", "Open DXF"},
    {os_w_srodku_ciezkosci, "oś X zaczepiona w środku ciężkości", "centroid X axis"},
    {os_w_polowie_wysokosci, "oś X zaczepiona w połowie wysokości", "mid-height X axis"},
    {nieprawidlowa_sila, "Nieprawidłowa wartość siły.", "Force value out of range."},
    {zakladka_prostokat, "Prostokąt", "Rectangle"},
    {zakladka_teownik, "Teownik", "T-Section"},
    {zakladka_dwuteownik, "Dwuteownik", "2T-section"},
    {znacznik_prostokata, "PRO", "REC"},
    {znacznik_teownika, "TEO", "T-SEC"},
    {znacznik_dwuteownika, "DWUTEO", "2T-SEC"},
};

TEST(Teksty, TekstyOkienDokladnie) {
    // The count pins the table to 46 items, so adding an item to the program without listing it
    // here fails at once.
    ASSERT_EQ(std::size(teksty_okien), 46u);
    for (size_t i = 0; i < std::size(teksty_okien); ++i) {
        const TPara& p = teksty_okien[i];
        SCOPED_TRACE("item " + std::to_string(i));
        // An ASSERT, not an EXPECT, because a shifted numbering would make every following
        // comparison misleading.
        ASSERT_EQ(static_cast<size_t>(p.pozycja), i) << "the items keep their numbers";
        std::string pl = p.pl, en = p.en;
        // Only the information message has the address appended, so its expected text is the
        // listed base text plus adres_kontaktowy.
        if (p.pozycja == informacja_o_programie) {
            pl += adres_kontaktowy;
            en += adres_kontaktowy;
        }
        // The lookup rule itself: item i in language j is teksty[2·i + j].
        EXPECT_EQ(teksty[2 * i + jezyk_polski], pl);
        EXPECT_EQ(teksty[2 * i + jezyk_angielski], en);
        // Tekst must agree with the direct table lookup for both languages.
        EXPECT_EQ(Tekst(p.pozycja, jezyk_polski), pl);
        EXPECT_EQ(Tekst(p.pozycja, jezyk_angielski), en);
    }
}

// The information message ends with one address, the same in both languages.
TEST(Teksty, AdresKontaktowy) {
    const std::string adres = adres_kontaktowy;
    // The address must contain an '@' and no whitespace or line break, so it reads as one token
    // after the preceding "\r\n".
    ASSERT_NE(adres.find('@'), std::string::npos) << adres;
    EXPECT_EQ(adres.find_first_of(" \t\r\n"), std::string::npos) << adres;
    for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
        const std::string tekst = Tekst(informacja_o_programie, jezyk);
        // Holds because the base text of the information message ends in "\r\n" in both languages
        // and the address follows it directly.
        EXPECT_TRUE(tekst.ends_with("\r\n" + adres)) << tekst;
    }
}

TEST(Teksty, ZadnaPozycjaPusta) {
    // Runs over every item up to liczba_pozycji, including items not listed in teksty_okien.
    for (int32_t i = 0; i < liczba_pozycji; ++i) {
        for (const TJezyk jezyk : {jezyk_polski, jezyk_angielski}) {
            const char* tekst = Tekst(i, jezyk);
            // A null pointer fails before it could be turned into a std::string on the next line.
            ASSERT_NE(tekst, nullptr) << "item " << i << ", language " << jezyk;
            EXPECT_NE(std::string(tekst), "") << "item " << i << ", language " << jezyk;
        }
    }
}

// The places of a text: the digits n of its %n. A % that is neither a place
// nor "%%" is a slip of the pen and named in `zle`.
std::set<char> Miejsca(const std::string& tekst, std::vector<std::string>& zle) {
    std::set<char> miejsca;
    for (size_t i = 0; i < tekst.size(); ++i) {
        if (tekst[i] != '%') continue;
        // A '%' at the very end sees '\0', so it is recorded as a bad place; substr then yields
        // just "%".
        const char dalej = i + 1 < tekst.size() ? tekst[i + 1] : '\0';
        if (dalej >= '1' && dalej <= '9') {
            miejsca.insert(dalej);
        } else if (dalej != '%') {
            zle.push_back(tekst.substr(i, 2));
        }
        // Skips the character after '%', so "%%" is consumed as one pair. In "%12" only '1' is a
        // place and '2' is plain text. For example, "100%% %3x%a" gives places {'3'} and bad marks
        // {"%a"}.
        ++i;
    }
    return miejsca;
}

// A value given for a place must show in both languages, and the places run
// from %1 without a gap, so that every value has a place to go.
TEST(Teksty, TeSameMiejscaWObuJezykach) {
    for (int32_t i = 0; i < liczba_pozycji; ++i) {
        SCOPED_TRACE("item " + std::to_string(i) + ": " + Tekst(i, jezyk_angielski));
        // Both languages report their bad marks into the same vector, so a slip in either fails
        // the item.
        std::vector<std::string> zle;
        const std::set<char> pl = Miejsca(Tekst(i, jezyk_polski), zle);
        const std::set<char> en = Miejsca(Tekst(i, jezyk_angielski), zle);
        EXPECT_EQ(pl, en);
        EXPECT_TRUE(zle.empty()) << ::testing::PrintToString(zle);
        char oczekiwane = '1';
        // The set iterates in ascending order, so {'1','2'} passes while {'1','3'} fails when '3'
        // is compared with the expected '2'.
        for (const char m : en) EXPECT_EQ(m, oczekiwane++);
    }
}

// The cases fix the filling rules: only one digit 1–9 after '%' is a place, "%%" becomes a single
// '%', a place with no value stays as written, and inserted values are never scanned again.
TEST(Wypelnij, Zasady) {
    const struct {
        const char* opis;
        const char* wzor;
        std::vector<std::string> wartosci;
        const char* wynik;
    } przypadki[] = {
        {"places in order", "%1 i %2", {"a", "b"}, "a i b"},
        {"places in another order", "%2, potem %1", {"a", "b"}, "b, potem a"},
        {"a place twice", "%1%1", {"x"}, "xx"},
        {"the ninth place", "%9", {"1", "2", "3", "4", "5", "6", "7", "8", "9"}, "9"},
        {"a place is one digit", "%10", {"a"}, "a0"},
        {"an empty value", "<%1>", {""}, "<>"},
        {"%% is one percent sign", "100%%", {}, "100%"},
        {"%% before a digit", "%%1", {"a"}, "%1"},
        {"a place without a value stays", "%1 %2", {"a"}, "a %2"},
        {"no values at all", "%1", {}, "%1"},
        {"%0 is no place", "%0", {"a"}, "%0"},
        {"% before a letter stays", "%a", {"a"}, "%a"},
        {"a % at the end stays", "50%", {"a"}, "50%"},
        {"a value is not filled in again", "%1 %2", {"%2", "b"}, "%2 b"},
        {"a value with %%", "%1", {"%%"}, "%%"},
        {"an empty pattern", "", {"a"}, ""},
        {"Polish letters around a place", "ż%1ł", {"ó"}, "żół"},
    };
    for (const auto& p : przypadki) {
        std::string wynik;
        // The values are passed as a braced list, so each count needs its own call. Only counts 0,
        // 1, 2 and 9 occur in the cases, and the default branch asserts 9 so no other count slips
        // through.
        switch (p.wartosci.size()) {
            case 0:
                wynik = Wypelnij(p.wzor, {});
                break;
            case 1:
                wynik = Wypelnij(p.wzor, {p.wartosci[0]});
                break;
            case 2:
                wynik = Wypelnij(p.wzor, {p.wartosci[0], p.wartosci[1]});
                break;
            default:
                ASSERT_EQ(p.wartosci.size(), 9u);
                wynik = Wypelnij(p.wzor, {p.wartosci[0], p.wartosci[1], p.wartosci[2],
                                          p.wartosci[3], p.wartosci[4], p.wartosci[5],
                                          p.wartosci[6], p.wartosci[7], p.wartosci[8]});
        }
        EXPECT_EQ(wynik, p.wynik) << p.opis;
    }
}

// A value is the same text in both languages or one of each; the item's own
// texts come from the table.
TEST(Komunikat, WartosciWKazdymJezyku) {
    // A value given as a plain string goes into both languages unchanged, while a value that is
    // itself a Komunikat supplies its Polish text to the Polish result and its English text to the
    // English one.
    EXPECT_EQ(Komunikat(miejsce_plik_wiersz, {"'a.txt'", std::to_string(3)}),
              (TKomunikat{"Plik 'a.txt', wiersz 3: ", "File 'a.txt', line 3: "}));
    EXPECT_EQ(Komunikat(nie_mozna_wczytac_pliku, {"'a'", Komunikat(blad_enoent)}),
              (TKomunikat{"Nie można wczytać pliku 'a': nie ma takiego pliku ani folderu.",
                          "Cannot read file 'a': No such file or directory."}));
    // With no values, the item's two table texts come back as they stand.
    EXPECT_EQ(Komunikat(przycisk_dane), (TKomunikat{"Dane", "Data"}));
    // The expected result is the location message followed directly by the second message, in each
    // language separately.
    EXPECT_EQ(Zdanie(Komunikat(miejsce_plik, {"'b'"}), Komunikat(xml_za_duzy)),
              (TKomunikat{"Plik 'b': plik jest za duży, by go wczytać jako XML.",
                          "File 'b': the file is too large to be read as XML."}));
}

}  // namespace
