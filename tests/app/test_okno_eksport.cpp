// Results out of the results window: Save M-N through its dialog, and the cut
// picture's popup menu that prints or saves it.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <vector>

#include "app/dialogi.h"
#include "app/eksport.h"
#include "app/wydruk.h"
#include "common/plik.h"
#include "tests/app/okno_testowe.h"
#include "tests/qt/czekaj.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

// Answers every dialog at once with the name the test chose, and hands out
// the printer the test made; writes down what it was asked.
class TDialogiTestowe : public TDialogi {
  public:
    std::optional<std::string> odpowiedz;
    int typ = 1;  // the file type's entry chosen with it, where one is asked for
    std::unique_ptr<QPrinter> drukarka;
    std::vector<TDialogZapisu> pytania;
    int pytania_o_drukarke = 0;

    std::optional<std::string> Zapisz(const TDialogZapisu& d) override {
        pytania.push_back(d);
        return odpowiedz;
    }
    std::optional<TWybranyPlik> ZapiszWRodzaju(const TDialogZapisu& d) override {
        pytania.push_back(d);
        if (!odpowiedz) return std::nullopt;
        return TWybranyPlik{*odpowiedz, typ};
    }
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override {
        ++pytania_o_drukarke;
        return std::move(drukarka);
    }
    bool tak = false;  // the answer to every question
    std::vector<std::string> zapytania;
    bool Zapytaj(const std::string&, const std::string& pytanie) override {
        zapytania.push_back(pytanie);
        return tak;
    }
};

std::string Zawartosc(const std::string& nazwa) {
    std::ifstream plik(nazwa, std::ios::binary);
    return {std::istreambuf_iterator<char>(plik), {}};
}

class Eksport : public OknoWynikow {
  protected:
    void SetUp() override {
        OknoWynikow::SetUp();
        auto d = std::make_unique<TDialogiTestowe>();
        dialogi = d.get();
        okno->UstawDialogi(std::move(d));
    }
    // The popup menu's item, chosen with the mouse as a user would.
    void WybierzZMenu(const char* pozycja) {
        QWidget* obraz = K<QWidget>("img_Przekroj_");
        QTest::mouseClick(obraz, Qt::RightButton, {}, QPoint(40, 40));
        QMenu* menu = K<QMenu>("pum_Przekroj_");
        ASSERT_TRUE(menu);
        EXPECT_TRUE(Doczekaj([&] { return menu->isVisible(); }));
        QAction* akcja = okno->findChild<QAction*>(QString::fromLatin1(pozycja));
        ASSERT_TRUE(akcja) << pozycja;
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(akcja).center());
        EXPECT_TRUE(Doczekaj([&] { return !menu->isVisible(); }));
    }

    TDialogiTestowe* dialogi = nullptr;
    TKatalogTymczasowy katalog;
};

TEST_F(Eksport, ZapiszMN) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    const std::string nazwa = katalog.Sciezka("tolvenka.txt");
    dialogi->odpowiedz = nazwa;
    Kliknij("btn_Zapisz_MN_");
    ASSERT_EQ(dialogi->pytania.size(), 1u);
    const TDialogZapisu& d = dialogi->pytania[0];
    EXPECT_EQ(d.tytul, "Zapis do pliku");
    EXPECT_EQ(d.filtr, "plik tekstowy (*.txt);;wszystkie pliki (*)");
    EXPECT_EQ(d.nazwa, "tolvenka");
    EXPECT_EQ(d.rozszerzenie, "txt");
    EXPECT_EQ(d.katalog, S(QCoreApplication::applicationDirPath()) + "/");
    EXPECT_EQ(Pamietnik(), (QStringList{QStringLiteral("obliczenia zakończone"),
                                        QStringLiteral("zapis do pliku zakończony")}));
    const std::string tekst = Zawartosc(nazwa);
    EXPECT_TRUE(tekst.starts_with("\r\nzapis momentow i sily dla wszystkich ramek\r\n"));
    // Two header lines, then each meridian's line and an empty one.
    size_t wiersze = 0;
    for (char z : tekst) wiersze += z == '\n';
    EXPECT_EQ(wiersze, 2u + 2 * 360);
    EXPECT_TRUE(tekst.ends_with("] \r\n\r\n"));
    EXPECT_EQ(zapis.Liczba(), 0u);
}

TEST_F(Eksport, ZapiszMNAnulowane) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    dialogi->odpowiedz = std::nullopt;
    Kliknij("btn_Zapisz_MN_");
    EXPECT_EQ(dialogi->pytania.size(), 1u);
    EXPECT_TRUE(katalog.Pliki().empty());
    EXPECT_EQ(Pamietnik(), QStringList{QStringLiteral("obliczenia zakończone")});
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// A file that cannot be written: the error handler names it, the memo stays.
TEST_F(Eksport, ZapiszMNDoNieistniejacegoFolderu) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    dialogi->odpowiedz = katalog.Sciezka("brak/tolvenka.txt");
    Kliknij("img_English_");
    Kliknij("btn_Zapisz_MN_");
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().rodzaj, TRodzajKomunikatu::blad);
    EXPECT_TRUE(zapis.Ostatni().tekst.starts_with(
        "Podczas działania programu wystąpił błąd: \r\nCannot write file "))
        << zapis.Ostatni().tekst;
    EXPECT_NE(zapis.Ostatni().tekst.find("brak/tolvenka.txt"), std::string::npos);
    EXPECT_TRUE(Pamietnik().isEmpty());
}

int Strony(const std::string& pdf) {
    static const QRegularExpression strona(QStringLiteral("/Type\\s*/Page(?!s)"));
    int n = 0;
    for (auto i = strona.globalMatch(QString::fromLatin1(pdf.data(), pdf.size())); i.hasNext();
         i.next()) {
        ++n;
    }
    return n;
}

// Without a printer the cut can be saved as a PDF instead: asked, and only
// when the answer is yes.
TEST_F(Eksport, DrukBezDrukarki) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    Kliknij("btn_Przekroj_");
    const std::string nazwa = katalog.Sciezka("przekroj.pdf");
    dialogi->odpowiedz = nazwa;
    WybierzZMenu("pumi_Drukuj_");
    EXPECT_EQ(dialogi->pytania_o_drukarke, 1);
    ASSERT_EQ(dialogi->zapytania.size(), 1u);
    EXPECT_EQ(dialogi->zapytania[0],
              "W systemie nie ma drukarki domyślnej. Zapisać przekrój jako PDF?");
    EXPECT_TRUE(dialogi->pytania.empty());
    EXPECT_FALSE(std::filesystem::exists(nazwa));
    EXPECT_EQ(zapis.Liczba(), 0u);

    dialogi->tak = true;
    WybierzZMenu("pumi_Drukuj_");
    ASSERT_EQ(dialogi->pytania.size(), 1u);
    EXPECT_EQ(dialogi->pytania[0].filtr, "PDF (*.pdf)");
    EXPECT_EQ(dialogi->pytania[0].rozszerzenie, "pdf");
    const std::string pdf = Zawartosc(nazwa);
    ASSERT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 20);
    EXPECT_EQ(Strony(pdf), 1);
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// Printing the cut of a surface on a PDF printer: one page.
TEST_F(Eksport, DrukDoPdf) {
    CzekajNaInformacje();
    Oblicz(CzteryPretyNaSiatce("10", "20"));
    Kliknij("btn_Przekroj_");
    const std::string nazwa = katalog.Sciezka("wydruk.pdf");
    auto drukarka = std::make_unique<QPrinter>(QPrinter::HighResolution);
    drukarka->setOutputFormat(QPrinter::PdfFormat);
    drukarka->setOutputFileName(QString::fromStdString(nazwa));
    dialogi->drukarka = std::move(drukarka);
    WybierzZMenu("pumi_Drukuj_");
    EXPECT_EQ(zapis.Liczba(), 0u);
    const std::string pdf = Zawartosc(nazwa);
    ASSERT_TRUE(pdf.starts_with("%PDF-")) << pdf.substr(0, 20);
    EXPECT_EQ(Strony(pdf), 1);
}

TEST(Wydruk, ProstokatWSkaliDrukarki) {
    const struct {
        int dpi_drukarki_x, dpi_drukarki_y, dpi_ekranu_x, dpi_ekranu_y;
        TProstokatWydruku p;
    } przypadki[] = {
        {600, 600, 96, 96, {200 * 6, 558 * 6}},
        {1200, 600, 96, 96, {200 * 12, 558 * 6}},
        {300, 300, 96, 96, {200 * 3, 558 * 3}},
        {96, 96, 96, 96, {200, 558}},
        {600, 600, 120, 120, {200 * 5, 558 * 5}},
        {72, 72, 96, 96, {0, 0}},  // coarser than the screen: a blank page
        {600, 600, 0, 96, {0, 558 * 6}},
    };
    for (const auto& p : przypadki) {
        EXPECT_EQ(ProstokatWydruku(200, 558, p.dpi_drukarki_x, p.dpi_drukarki_y, p.dpi_ekranu_x,
                                   p.dpi_ekranu_y),
                  p.p)
            << p.dpi_drukarki_x << "/" << p.dpi_ekranu_x;
    }
    EXPECT_EQ(ProstokatWydruku(100000, 100000, 1000000, 1000000, 1, 1).szerokosc, INT32_MAX);
}

// The picture lands at the top-left corner, each pixel widened to the
// quotient of the resolutions.
TEST(Wydruk, ObrazNaStronie) {
    QImage obraz(20, 10, QImage::Format_RGB32);
    obraz.fill(Qt::red);
    const struct {
        int dpi;
        int szerokosc, wysokosc;
    } przypadki[] = {{288, 60, 30}, {96, 20, 10}, {200, 40, 20}, {72, 0, 0}};
    for (const auto& p : przypadki) {
        QImage strona(100, 100, QImage::Format_RGB32);
        strona.fill(Qt::white);
        const int na_metr = static_cast<int>(p.dpi / 0.0254 + 0.5);
        strona.setDotsPerMeterX(na_metr);
        strona.setDotsPerMeterY(na_metr);
        ASSERT_EQ(strona.logicalDpiX(), p.dpi);
        DrukujObraz(obraz, strona, 96, 96, "obraz");
        EXPECT_EQ(Piksele(strona, Qt::red), p.szerokosc * p.wysokosc) << p.dpi;
        if (p.szerokosc > 0) {
            EXPECT_EQ(strona.pixelColor(0, 0), QColor(Qt::red));
            EXPECT_EQ(strona.pixelColor(p.szerokosc - 1, p.wysokosc - 1), QColor(Qt::red));
        }
    }
}

// The chosen file type gives a name without a known extension its own; a
// name with one keeps it, whatever the type. Each name gets the format it
// asks for; one Qt cannot write, a bitmap.
TEST_F(Eksport, ZapiszObraz) {
    CzekajNaInformacje();
    enum { bmp = 1, jpg, jpeg, gif, png, wszystkie };
    const struct {
        const char* nazwa;
        int typ;
        const char* zapisany;
        std::string poczatek;
    } przypadki[] = {
        {"wykres", png, "wykres.png", "\x89PNG\r\n"},
        {"mapa", bmp, "mapa.bmp", "BM"},
        {"zdjecie", jpeg, "zdjecie.jpeg", "\xFF\xD8\xFF"},
        {"dowolny", wszystkie, "dowolny.png", "\x89PNG\r\n"},
        {"przekroj.png", jpg, "przekroj.png", "\x89PNG\r\n"},
        {"przekroj.PNG", bmp, "przekroj.PNG", "\x89PNG\r\n"},
        {"przekroj.bmp", png, "przekroj.bmp", "BM"},
        {"przekroj.jpg", png, "przekroj.jpg", "\xFF\xD8\xFF"},
        {"przekroj.jpeg", bmp, "przekroj.jpeg", "\xFF\xD8\xFF"},
        {"przekroj.gif", gif, "przekroj.gif", "BM"},
        {"przekroj.v2", png, "przekroj.v2.png", "\x89PNG\r\n"},
    };
    for (const auto& p : przypadki) {
        const size_t pliki = katalog.Pliki().size();
        dialogi->odpowiedz = katalog.Sciezka(p.nazwa);
        dialogi->typ = p.typ;
        WybierzZMenu("pumi_Zapisz_");
        const std::string bajty = Zawartosc(katalog.Sciezka(p.zapisany));
        EXPECT_TRUE(bajty.starts_with(p.poczatek)) << p.nazwa << " " << p.typ;
        EXPECT_EQ(katalog.Pliki().size(), pliki + 1) << "only " << p.zapisany << " is written";
        const QImage wczytany(QString::fromStdString(katalog.Sciezka(p.zapisany)));
        EXPECT_EQ(wczytany.size(), okno->ObrazPrzekroju().size()) << p.zapisany;
    }
    ASSERT_FALSE(dialogi->pytania.empty());
    const TDialogZapisu& d = dialogi->pytania.back();
    EXPECT_EQ(d.tytul, "Zapis do pliku");
    EXPECT_EQ(d.rozszerzenie, "png");
    EXPECT_EQ(d.nazwa, "");
    EXPECT_EQ(d.katalog, "");
    EXPECT_TRUE(d.filtr.starts_with("Bitmaps (*.bmp);;JPEG Image File (*.jpg);;")) << d.filtr;
    EXPECT_NE(d.filtr.find("PNG Image (*.png)"), std::string::npos);
    EXPECT_NE(d.filtr.find("GIF Image (*.gif)"), std::string::npos);
    EXPECT_EQ(zapis.Liczba(), 0u);

    // Cancelled: nothing is written.
    dialogi->odpowiedz = std::nullopt;
    const size_t pliki = katalog.Pliki().size();
    WybierzZMenu("pumi_Zapisz_");
    EXPECT_EQ(katalog.Pliki().size(), pliki);
}

TEST_F(Eksport, MenuWObuJezykach) {
    CzekajNaInformacje();
    QAction* drukuj = okno->findChild<QAction*>(QStringLiteral("pumi_Drukuj_"));
    QAction* zapisz = okno->findChild<QAction*>(QStringLiteral("pumi_Zapisz_"));
    ASSERT_TRUE(drukuj && zapisz);
    EXPECT_EQ(S(drukuj->text()), "Drukuj");
    EXPECT_EQ(S(zapisz->text()), "Zapisz");
    Kliknij("img_English_");
    EXPECT_EQ(S(drukuj->text()), "Print");
    EXPECT_EQ(S(zapisz->text()), "Save");
    Kliknij("img_Polski_");
    EXPECT_EQ(S(drukuj->text()), "Drukuj");
    // A separator between each two.
    const QList<QAction*> akcje = K<QMenu>("pum_Przekroj_")->actions();
    ASSERT_EQ(akcje.size(), 8);
    EXPECT_TRUE(akcje[1]->isSeparator());
    EXPECT_TRUE(akcje[3]->isSeparator());
    EXPECT_TRUE(akcje[5]->isSeparator());
    QAction* dopasuj = okno->findChild<QAction*>(QStringLiteral("pumi_Dopasuj_"));
    QAction* przypadki = okno->findChild<QAction*>(QStringLiteral("pumi_Przypadki_"));
    ASSERT_TRUE(dopasuj && przypadki);
    EXPECT_EQ(akcje[4], dopasuj);
    EXPECT_EQ(akcje[6], przypadki);
    EXPECT_EQ(akcje[7], okno->findChild<QAction*>(QStringLiteral("pumi_Raport_")));
    EXPECT_EQ(S(dopasuj->text()), "Dopasuj");
    EXPECT_EQ(S(przypadki->text()), "Przypadki obciążeń…");
    Kliknij("img_English_");
    EXPECT_EQ(S(dopasuj->text()), "Fit");
    EXPECT_EQ(S(przypadki->text()), "Load cases…");
}

// How far the diagram's green pixels reach from the origin, as a part of the
// room on the side where that part is greatest.
double Wypelnienie(const QImage& obraz, TPoczatek p) {
    double w = 0;
    for (int y = 0; y < obraz.height(); ++y) {
        for (int x = 0; x < obraz.width(); ++x) {
            if (obraz.pixelColor(x, y) != QColor(0, 128, 0)) continue;
            w = std::max({w, (x - p.x) / double(obraz.width() - p.x), (p.x - x) / double(p.x),
                          (y - p.y) / double(obraz.height() - p.y), (p.y - y) / double(p.y)});
        }
    }
    return w;
}

bool Seria125(const std::string& t) {
    static const QRegularExpression wzor(QStringLiteral("^[125]0*$|^0,0*[125]$"));
    return wzor.match(QString::fromStdString(t)).hasMatch();
}

// Fit makes the shown cut fill its picture and puts the spacings it chose
// into the tick edits; choosing the cut kind again goes back to the view's scale.
TEST_F(Eksport, DopasujPrzekroj) {
    CzekajNaInformacje();
    QAction* dopasuj = okno->findChild<QAction*>(QStringLiteral("pumi_Dopasuj_"));
    ASSERT_TRUE(dopasuj);
    // Nothing shown yet: nothing to fit.
    QTest::mouseClick(K<QWidget>("img_Przekroj_"), Qt::RightButton, {}, QPoint(40, 40));
    QMenu* menu = K<QMenu>("pum_Przekroj_");
    EXPECT_TRUE(Doczekaj([&] { return menu->isVisible(); }));
    EXPECT_FALSE(dopasuj->isEnabled());
    QTest::keyClick(menu, Qt::Key_Escape);
    EXPECT_TRUE(Doczekaj([&] { return !menu->isVisible(); }));
    dopasuj->trigger();  // even if reached otherwise
    EXPECT_EQ(okno->PowiekszeniePrzekroju(), TPowiekszenie{});

    Oblicz(CzteryPretyNaSiatce("10", "20"));
    const QLineEdit* X = K<QLineEdit>("lbe_Dzialka_osX_");
    const QLineEdit* Y = K<QLineEdit>("lbe_Dzialka_osY_");
    for (const char* rodzaj : {"rb_Poziomy_", "rb_Pionowy_"}) {
        Kliknij(rodzaj);
        Kliknij("btn_Przekroj_");
        okno->FormPaint();
        const double przed = Wypelnienie(okno->ObrazPrzekroju(), okno->PoczatekPrzekroju());
        WybierzZMenu("pumi_Dopasuj_");
        EXPECT_TRUE(dopasuj->isEnabled());
        EXPECT_NE(okno->PowiekszeniePrzekroju(), TPowiekszenie{}) << rodzaj;
        EXPECT_TRUE(Seria125(S(X->text()))) << S(X->text());
        EXPECT_TRUE(Seria125(S(Y->text()))) << S(Y->text());
        EXPECT_EQ(okno->Dzialki().X, std::stof(S(X->text())));
        okno->FormPaint();
        if (std::string(rodzaj) == "rb_Poziomy_") {
            // The curve and the design point, within the picture, reach 0,9 of
            // the room on the binding side.
            const double po = Wypelnienie(okno->ObrazPrzekroju(), okno->PoczatekPrzekroju());
            EXPECT_GT(po, 0.85) << przed;
            EXPECT_LT(po, 0.95);
        } else {
            EXPECT_GT(Piksele(okno->ObrazPrzekroju(), QColor(0, 255, 0)), 200);
        }
        // The cut kind chosen anew resets the spacings and the scale.
        Kliknij(rodzaj == std::string("rb_Poziomy_") ? "rb_Pionowy_" : "rb_Poziomy_");
        EXPECT_EQ(okno->PowiekszeniePrzekroju(), TPowiekszenie{});
        EXPECT_EQ(S(X->text()), "100");
    }
    EXPECT_EQ(zapis.Liczba(), 0u);
}

// The program's own save dialog with the settings it was given.
TEST(DialogZapisu, Ustawienia) {
    TKatalogTymczasowy katalog;
    TDialogZapisu d;
    d.tytul = "Zapis do pliku";
    d.filtr = "plik tekstowy (*.txt);;wszystkie pliki (*)";
    d.nazwa = "tolvenka";
    d.rozszerzenie = "txt";
    d.katalog = katalog.Katalog() + "/";
    const std::unique_ptr<QFileDialog> dialog = UtworzDialogZapisu(d, nullptr);
    EXPECT_EQ(S(dialog->windowTitle()), "Zapis do pliku");
    EXPECT_EQ(dialog->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(dialog->nameFilters(), (QStringList{QStringLiteral("plik tekstowy (*.txt)"),
                                                  QStringLiteral("wszystkie pliki (*)")}));
    EXPECT_EQ(S(dialog->selectedNameFilter()), "plik tekstowy (*.txt)");
    EXPECT_EQ(S(dialog->defaultSuffix()), "txt");
    EXPECT_EQ(S(dialog->directory().absolutePath()), katalog.Katalog());
    ASSERT_EQ(dialog->selectedFiles().size(), 1);
    EXPECT_EQ(S(dialog->selectedFiles()[0]), katalog.Katalog() + "/tolvenka.txt");
    EXPECT_FALSE(dialog->testOption(QFileDialog::DontConfirmOverwrite));
}

// With a naming rule the dialog itself gives the name typed the one the save
// goes under, from the type chosen, before it accepts (and before it asks
// about replacing that file); a folder typed is still entered, not named.
TEST(DialogZapisu, NazwaWedlugTypu) {
    TKatalogTymczasowy katalog;
    std::filesystem::create_directory(katalog.Sciezka("folder"));
    TDialogZapisu d;
    d.filtr = "PNG Image (*.png);;JPEG Image File (*.jpg)";
    d.rozszerzenie = "png";
    d.katalog = katalog.Katalog() + "/";
    d.nazwa_do_zapisu = [](const std::string& nazwa, int typ) {
        return nazwa + (typ == 1 ? ".png" : ".jpg");
    };
    const struct {
        const char* typ;
        const char* wpisana;
        const char* wybrana;  // nothing: the dialog is not accepted
    } przypadki[] = {
        {"JPEG Image File (*.jpg)", "wykres", "wykres.jpg"},
        {"PNG Image (*.png)", "wykres", "wykres.png"},
        {"PNG Image (*.png)", "folder", nullptr},
    };
    for (const auto& p : przypadki) {
        const std::unique_ptr<QFileDialog> dialog = UtworzDialogZapisu(d, nullptr);
        EXPECT_EQ(S(dialog->defaultSuffix()), "");
        dialog->selectNameFilter(QString::fromLatin1(p.typ));
        dialog->selectFile(QString::fromLatin1(p.wpisana));
        QMetaObject::invokeMethod(dialog.get(), "accept");
        if (!p.wybrana) {
            EXPECT_EQ(dialog->result(), QDialog::Rejected);
            EXPECT_EQ(S(dialog->directory().absolutePath()), katalog.Sciezka(p.wpisana));
            continue;
        }
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        ASSERT_EQ(dialog->selectedFiles().size(), 1) << p.wpisana;
        EXPECT_EQ(S(dialog->selectedFiles()[0]), katalog.Sciezka(p.wybrana)) << p.typ;
    }
}

}  // namespace
