// The calculation report from the results window: what is on screen as one
// PDF, its section file named by its SHA-256 only while the fields are that
// file's, and nothing without a computed surface.

#include <gtest/gtest.h>

#include <QAction>
#include <QLineEdit>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/dialogi.h"
#include "app/przypadki.h"
#include "common/plik.h"
#include "common/sha256.h"
#include "tests/app/okno_testowe.h"

namespace {

namespace fs = std::filesystem;

class TDialogiRaportu : public TDialogi {
  public:
    std::optional<std::string> nazwa;
    std::vector<TDialogZapisu> zapisy;
    std::optional<std::string> Zapisz(const TDialogZapisu& d) override {
        zapisy.push_back(d);
        return nazwa;
    }
    std::unique_ptr<QPrinter> DomyslnaDrukarka() override { return nullptr; }
};

// The text of a PDF as pdftotext reads it; none when the tool is missing.
std::optional<std::string> TekstPdf(const std::string& plik) {
    const std::string polecenie = "pdftotext -layout '" + plik + "' - 2>/dev/null";
    FILE* p = ::popen(polecenie.c_str(), "r");
    if (!p) return std::nullopt;
    std::string tekst;
    char bufor[4096];
    size_t n;
    while ((n = std::fread(bufor, 1, sizeof bufor, p)) > 0) tekst.append(bufor, n);
    const int wynik = ::pclose(p);
    if (wynik != 0) return std::nullopt;
    return tekst;
}

class Raport : public OknoWynikow {
  protected:
    void SetUp() override {
        OknoWynikow::SetUp();
        if (HasFatalFailure()) return;
        CzekajNaInformacje();
        auto d = std::make_unique<TDialogiRaportu>();
        dialogi = d.get();
        okno->UstawDialogi(std::move(d));
        katalog = fs::temp_directory_path() / ("zelvora_raport_" + std::to_string(::getpid()));
        fs::create_directories(katalog);
        przyklad = std::string(ZELVORA_PRZYKLADY) + "/prostokat.txt";
    }
    void TearDown() override {
        OknoWynikow::TearDown();
        std::error_code e;
        fs::remove_all(katalog, e);
    }
    void Raportuj() { okno->findChild<QAction*>(QStringLiteral("pumi_Raport_"))->trigger(); }
    // The example section loaded and handed over, and its surface computed.
    void ObliczPrzyklad() {
        TArgumentyOkna a;
        a.plik_przekroju = przyklad;
        okno->OtworzPliki(a, std::nullopt);
        Kliknij("btn_Oblicz_");
        ASSERT_TRUE(Doczekaj([&] { return !okno->ObliczeniaTrwaja(); }, 120000));
        ASSERT_TRUE(okno->PokazPowierzchnie());
    }

    TDialogiRaportu* dialogi = nullptr;
    fs::path katalog;
    std::string przyklad;
};

TEST_F(Raport, BezPowierzchniNic) {
    dialogi->nazwa = (katalog / "r.pdf").string();
    Raportuj();
    ASSERT_EQ(zapis.Liczba(), 1u);
    EXPECT_EQ(zapis.Ostatni().tekst, Tekst(raport_bez_obliczen, jezyk_polski));
    EXPECT_TRUE(dialogi->zapisy.empty());
    EXPECT_FALSE(fs::exists(katalog / "r.pdf"));
}

// The report of a loaded file names it and its digest; with the load cases of
// the table, every one of them; Ctrl+R asks for the same.
TEST_F(Raport, PlikIPrzypadki) {
    ObliczPrzyklad();
    okno->OknoPrzypadkow()->Wklej("S1\t1200\t50\t60\nS2\t800\t300\t-100\n");
    const std::string nazwa = (katalog / "raport.pdf").string();
    dialogi->nazwa = nazwa;
    QTest::keyClick(okno.get(), Qt::Key_R, Qt::ControlModifier);
    ASSERT_EQ(dialogi->zapisy.size(), 1u);
    EXPECT_EQ(dialogi->zapisy[0].rozszerzenie, "pdf");
    EXPECT_EQ(zapis.Liczba(), 0u) << (zapis.Liczba() ? zapis.Ostatni().tekst : "");
    const std::string pdf = WczytajPlik(nazwa);
    ASSERT_TRUE(pdf.starts_with("%PDF-"));
    const std::optional<std::string> tekst = TekstPdf(nazwa);
    if (!tekst) GTEST_SKIP() << "pdftotext is not installed";
    EXPECT_NE(tekst->find(Sha256Hex(WczytajPlik(przyklad))), std::string::npos) << *tekst;
    EXPECT_NE(tekst->find("prostokat.txt"), std::string::npos);
    for (const char* s : {"S1", "S2", "1/"}) EXPECT_NE(tekst->find(s), std::string::npos) << s;
    EXPECT_TRUE(okno->Przypadki().Policzone());
}

// Fields changed since the file was loaded are no file's: "not saved".
TEST_F(Raport, ZmienionePolaBezPliku) {
    ObliczPrzyklad();
    const std::optional<TPrzekazanePola>& p = okno->Dane()->Przekazane();
    ASSERT_TRUE(p && p->plik);
    EXPECT_EQ(p->plik->nazwa, przyklad);
    EXPECT_EQ(p->plik->sha256, Sha256Hex(WczytajPlik(przyklad)));

    auto* fck = okno->Dane()->findChild<QLineEdit*>(QStringLiteral("lbe_fck_"));
    ASSERT_NE(fck, nullptr);
    fck->setText(QStringLiteral("45"));
    QTest::mouseClick(DaneOK(*okno), Qt::LeftButton);
    ASSERT_TRUE(okno->Dane()->Przekazane());
    EXPECT_FALSE(okno->Dane()->Przekazane()->plik.has_value());
    EXPECT_EQ(okno->Dane()->Przekazane()->pola.fck, "45");
}

}  // namespace
