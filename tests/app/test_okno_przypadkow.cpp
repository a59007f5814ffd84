// The load cases in the results window: the load-case window's table (paste,
// marks, edits, delete, import and export), the check after Calculate and the
// governing case, a case taken into the cuts, the marks in the pictures, the
// values under the mouse and the files of the command line.

#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTableView>
#include <deque>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dialogi.h"
#include "app/model_przypadkow.h"
#include "app/przypadki.h"
#include "common/plik.h"
#include "cuts/przypadki_rysunku.h"
#include "tests/app/okno_testowe.h"

namespace {

namespace fs = std::filesystem;

// Answers each dialog with the next name the test queued (none: cancelled).
class TDialogiPrzypadkow : public TDialogi {
  public:
    std::deque<std::string> nazwy;
    std::optional<std::string> Zapisz(const TDialogZapisu&) override { return Nastepna(); }
    std::optional<TWybranyPlik> Otworz(const TDialogZapisu&) override {
        const std::optional<std::string> n = Nastepna();
        if (!n) return std::nullopt;
        return TWybranyPlik{*n, 1};
    }
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override { return nullptr; }

  private:
    std::optional<std::string> Nastepna() {
        if (nazwy.empty()) return std::nullopt;
        std::string n = nazwy.front();
        nazwy.pop_front();
        return n;
    }
};

const QColor kolor_wewnatrz(kolor_przypadku_wewnatrz.r, kolor_przypadku_wewnatrz.g,
                            kolor_przypadku_wewnatrz.b);
const QColor kolor_poza(kolor_przypadku_poza.r, kolor_przypadku_poza.g, kolor_przypadku_poza.b);

class Przypadki : public OknoWynikow {
  protected:
    void SetUp() override {
        OknoWynikow::SetUp();
        if (HasFatalFailure()) return;
        CzekajNaInformacje();
        przypadki = okno->OknoPrzypadkow();
        ASSERT_NE(przypadki, nullptr);
        auto d = std::make_unique<TDialogiPrzypadkow>();
        dialogi = d.get();
        przypadki->UstawDialogi(std::move(d));
        katalog = fs::temp_directory_path() /
                  ("zelvora_przypadki_" + std::to_string(::getpid()) + "_" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(katalog);
    }
    void TearDown() override {
        OknoWynikow::TearDown();
        std::error_code e;
        fs::remove_all(katalog, e);
    }

    template <class T>
    T* P(const char* nazwa) {
        T* k = przypadki->findChild<T*>(QString::fromLatin1(nazwa));
        EXPECT_NE(k, nullptr) << "no control " << nazwa;
        return k;
    }
    QTableView* Tabela() { return P<QTableView>("tbl_Przypadki_"); }
    QString Komorka(int wiersz, int kolumna, int rola = Qt::DisplayRole) {
        return Tabela()->model()->index(wiersz, kolumna).data(rola).toString();
    }
    std::string Decydujacy() { return S(P<QLabel>("lbl_Decydujacy_")->text()); }
    bool Policzone() {
        return Doczekaj(
            [&] { return okno->PrzypadkiPoliczone() && okno->Przypadki().Policzone(); });
    }
    void Wybierz(int wiersz) { Tabela()->setCurrentIndex(Tabela()->model()->index(wiersz, 0)); }
    std::string Edycja(const char* nazwa) { return S(K<QLineEdit>(nazwa)->text()); }
    std::string Zapisz(const std::string& nazwa, const std::string& tresc) {
        const std::string sciezka = (katalog / nazwa).string();
        std::ofstream(sciezka, std::ios::binary) << tresc;
        return sciezka;
    }
    static std::string Czytaj(const std::string& sciezka) {
        std::ifstream f(sciezka, std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    Tfrm_Przypadki* przypadki = nullptr;
    TDialogiPrzypadkow* dialogi = nullptr;
    fs::path katalog;
};

constexpr const char* blok_arkusza =
    "Nazwa\tN\tMEdx\tMEdy\r\n"
    "S1\t1200\t50\t60\r\n"
    "S2\t1200\t200\t0\r\n"
    "zly\tabc\t1\t2\r\n"
    "S4\t1500.5\t-30,5\t10\r\n";

// Ctrl+L opens the window; a block from a spreadsheet adds its rows (the
// header skipped, the point read as the comma), a row that does not convert is
// marked with its reason; after Calculate every row is checked and the
// governing one named and highlighted.
TEST_F(Przypadki, WklejenieSprawdzenieIDecydujacy) {
    QTest::keyClick(okno.get(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_TRUE(przypadki->isVisible());
    przypadki->Wklej(blok_arkusza);
    ASSERT_EQ(Tabela()->model()->rowCount(), 4);
    EXPECT_EQ(S(Komorka(3, TModelPrzypadkow::sila)), "1500.5");
    EXPECT_TRUE(S(Komorka(2, TModelPrzypadkow::werdykt)).find("'abc'") != std::string::npos)
        << S(Komorka(2, TModelPrzypadkow::werdykt));
    EXPECT_EQ(Komorka(2, TModelPrzypadkow::werdykt, Qt::ToolTipRole),
              Komorka(2, TModelPrzypadkow::werdykt));
    // Before any surface, the cases wait.
    EXPECT_EQ(Decydujacy(), Tekst(przypadki_czekaja, jezyk_polski));

    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_TRUE(Policzone());
    EXPECT_EQ(okno->Przypadki().Decydujacy(), 1);
    EXPECT_TRUE(Decydujacy().starts_with("Decydujący: S2 (wiersz 2): MEd/MRd = ")) << Decydujacy();
    EXPECT_EQ(Tabela()->model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold(), true);
    EXPECT_EQ(Tabela()->model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold(), false);
    for (int w : {0, 1, 3}) {
        EXPECT_FALSE(Komorka(w, TModelPrzypadkow::eta).isEmpty()) << w;
        EXPECT_NE(Komorka(w, TModelPrzypadkow::eta), QStringLiteral("-")) << w;
    }

    // An edit mends the marked row: it is checked at once.
    ASSERT_TRUE(Tabela()->model()->setData(Tabela()->model()->index(2, TModelPrzypadkow::sila),
                                           QStringLiteral("1300")));
    ASSERT_TRUE(Policzone());
    EXPECT_TRUE(okno->Przypadki().Stan(2).wynik.has_value());
    EXPECT_FALSE(Komorka(2, TModelPrzypadkow::eta).isEmpty());

    // New data: the results belong to the old surface.
    ASSERT_TRUE(PrzekazDoOkna(*okno, CzteryPretyNaSiatce("10", "20")));
    EXPECT_FALSE(okno->Przypadki().Stan(0).wynik.has_value());
    EXPECT_EQ(Decydujacy(), Tekst(przypadki_czekaja, jezyk_polski));
}

// A row chosen: its values go into the edits and its horizontal cut is drawn,
// with a check line whose η is the table's; the vertical cut through it takes
// its moment direction and the opposite one.
TEST_F(Przypadki, PrzypadekWCieciach) {
    przypadki->Wklej("S1\t1200\t50\t60\nS2\t-300.5\t0\t-80\n");
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_TRUE(Policzone());
    // The table taking the focus makes a row current, but chooses none.
    przypadki->show();
    przypadki->activateWindow();
    Tabela()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(Edycja("lbe_Sila_"), "1200");
    EXPECT_FALSE(okno->PokazCieciePoziome());
    Wybierz(1);
    EXPECT_EQ(Edycja("lbe_Sila_"), "-300,5");
    EXPECT_EQ(Edycja("lbe_MomX_"), "0");
    EXPECT_EQ(Edycja("lbe_MomY_"), "-80");
    ASSERT_TRUE(okno->PokazCieciePoziome());
    const std::string linia = S(Pamietnik().back());
    EXPECT_TRUE(linia.starts_with("N = -300,5: MEd = 80,0, MRd = ")) << linia;
    EXPECT_NE(linia.find("MEd/MRd = " + S(Komorka(1, TModelPrzypadkow::eta)) + " – "),
              std::string::npos)
        << linia << " / " << S(Komorka(1, TModelPrzypadkow::eta));
    // The case's own point, in its verdict's colour, besides the edits' one.
    okno->FormPaint();
    EXPECT_GT(Piksele(okno->ObrazPrzekroju(), kolor_wewnatrz) +
                  Piksele(okno->ObrazPrzekroju(), kolor_poza),
              0);

    Kliknij("btn_Pionowy_");
    EXPECT_EQ(Edycja("lbe_Kat1_"), "270");
    EXPECT_EQ(Edycja("lbe_Kat2_"), "90");
    ASSERT_TRUE(okno->PokazCieciePionowe());
    okno->FormPaint();
    EXPECT_GT(Piksele(okno->ObrazPrzekroju(), kolor_wewnatrz) +
                  Piksele(okno->ObrazPrzekroju(), kolor_poza),
              0);
}

// The marks on the surface, and the menu item that hides them.
TEST_F(Przypadki, ZnacznikiNaPowierzchni) {
    przypadki->Wklej("a\t1200\t50\t60\nb\t1200\t500\t0\n");
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_TRUE(Policzone());
    okno->FormPaint();
    EXPECT_GT(Piksele(okno->ObrazWykresu(), kolor_wewnatrz), 0);
    EXPECT_GT(Piksele(okno->ObrazWykresu(), kolor_poza), 0);
    // The 3-D picture's own menu, on the right button, holds the switch.
    QTest::mousePress(K<QWidget>("img_Wykres_"), Qt::RightButton, {}, QPoint(50, 50));
    QMenu* menu = K<QMenu>("pum_Wykres_");
    ASSERT_TRUE(Doczekaj([&] { return menu->isVisible(); }));
    menu->hide();
    QAction* pokaz = okno->findChild<QAction*>(QStringLiteral("pumi_PokazPrzypadki_"));
    ASSERT_NE(pokaz, nullptr);
    EXPECT_TRUE(menu->actions().contains(pokaz));
    pokaz->trigger();
    okno->FormPaint();
    EXPECT_EQ(Piksele(okno->ObrazWykresu(), kolor_wewnatrz), 0);
    EXPECT_EQ(Piksele(okno->ObrazWykresu(), kolor_poza), 0);
}

// Delete, import and export through the load file, and the results as CSV.
TEST_F(Przypadki, UsuwanieImportIEksport) {
    const std::string plik =
        Zapisz("obciazenia.txt", "# cases\n1200;50;60;S1\n1200;200;0\nx;1;2\n-300;0;-80;S4\n");
    dialogi->nazwy.push_back(plik);
    Kliknij("btn_Importuj_");
    ASSERT_EQ(Tabela()->model()->rowCount(), 4);
    EXPECT_EQ(S(Komorka(0, TModelPrzypadkow::nazwa)), "S1");
    // The refused line is a marked row naming the file's line.
    EXPECT_NE(S(Komorka(2, TModelPrzypadkow::werdykt)).find("4"), std::string::npos);

    Wybierz(1);
    Kliknij("btn_Usun_");
    ASSERT_EQ(Tabela()->model()->rowCount(), 3);
    EXPECT_EQ(S(Komorka(1, TModelPrzypadkow::nazwa)), "");

    // The load file keeps the rows that convert; the message counts the rest.
    const std::string wyjscie = (katalog / "wyjscie.txt").string();
    dialogi->nazwy.push_back(wyjscie);
    Kliknij("btn_Eksportuj_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, "Wierszy z błędami nie zapisano: 1.");
    const std::string tresc = Czytaj(wyjscie);
    dialogi->nazwy.push_back(wyjscie);
    Kliknij("btn_Importuj_");
    ASSERT_EQ(Tabela()->model()->rowCount(), 2);
    EXPECT_EQ(S(Komorka(0, TModelPrzypadkow::nazwa)), "S1");
    EXPECT_EQ(S(Komorka(1, TModelPrzypadkow::nazwa)), "S4");

    Oblicz(CzteryPretyNaSiatce("10", "20"));
    ASSERT_TRUE(Policzone());
    const std::string csv = (katalog / "wyniki.csv").string();
    dialogi->nazwy.push_back(csv);
    Kliknij("btn_EksportCSV_");
    const std::string wyniki = Czytaj(csv);
    EXPECT_EQ(std::count(wyniki.begin(), wyniki.end(), '\n'), 3) << wyniki;
    EXPECT_NE(wyniki.find("S4"), std::string::npos) << wyniki;
}

// The cursor over a shown cut: its values in the picture's corner.
TEST_F(Przypadki, WartosciPodKursorem) {
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    QWidget* obraz = K<QWidget>("img_Przekroj_");
    QLabel* kursor = okno->findChild<QLabel*>(QStringLiteral("lbl_Kursor_"));
    ASSERT_NE(kursor, nullptr);
    QTest::mouseMove(obraz, QPoint(50, 50));
    EXPECT_FALSE(kursor->isVisible());
    Kliknij("btn_Przekroj_");
    const TPoczatek p = okno->PoczatekPrzekroju();
    QTest::mouseMove(obraz, QPoint(p.x, p.y));
    ASSERT_TRUE(Doczekaj([&] { return kursor->isVisible(); }));
    EXPECT_TRUE(S(kursor->text()).starts_with("Mx = 0")) << S(kursor->text());
}

// The files of the command line: the section handed over as OK does, the
// cases in the table; a file that cannot be read is told and left out.
TEST_F(Przypadki, PlikiWierszaPolecen) {
    const std::string obciazenia = Zapisz("o.txt", "1200;50;60;A\n1500;100;0;B\n");
    TArgumentyOkna a;
    a.plik_przekroju = std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt";
    a.plik_obciazen = obciazenia;
    okno->OtworzPliki(a, std::nullopt);
    EXPECT_EQ(zapis.Liczba(), 0u);
    EXPECT_TRUE(K<QPushButton>("btn_Oblicz_")->isEnabled());
    EXPECT_EQ(Tabela()->model()->rowCount(), 2);

    TArgumentyOkna zle;
    zle.plik_przekroju = (katalog / "nie_ma.txt").string();
    zle.plik_obciazen = (katalog / "tez_nie_ma.txt").string();
    okno->OtworzPliki(zle, std::nullopt);
    EXPECT_EQ(zapis.Liczba(), 2u);
    EXPECT_EQ(Tabela()->model()->rowCount(), 2);

    okno->OtworzPliki({}, TBlad(Komunikat(argument_okna_bez_pliku)));
    EXPECT_EQ(zapis.Liczba(), 3u);
    EXPECT_TRUE(zapis.Ostatni().tekst.starts_with("Wiersz poleceń")) << zapis.Ostatni().tekst;
}

}  // namespace
