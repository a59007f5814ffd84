// The report's pages as the PDF holds them: texts where and as large as the
// drawings put them, pictures scaled into their boxes, A4 pages, no raster.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "raport/qt/strony_pdf.h"
#include "tests/wspolne/czytnik_pdf.h"
#include "tests/wspolne/pliki_testowe.h"

namespace {

constexpr double pt_na_jednostke = 72.0 / 254.0;  // 0,1 mm in points

const TSlowoPdf* Znajdz(const std::vector<TSlowoPdf>& slowa, const std::string& tekst) {
    const auto s = std::find_if(slowa.begin(), slowa.end(),
                                [&](const TSlowoPdf& w) { return w.tekst == tekst; });
    return s == slowa.end() ? nullptr : &*s;
}

// Where a text was drawn and how large it was measured, in the page's units.
struct TNapis {
    std::string tekst;
    int strona;
    double x, y;       // its top-left corner
    double szerokosc;  // as RozmiarTekstu gave it
};

class StronyPdf : public ::testing::Test {
  protected:
    std::vector<TSlowoPdf> Czytaj(TStronyPdf& strony) {
        const std::string nazwa = tmp.Sciezka("r.pdf");
        ZapiszBajty(nazwa, strony.Zakoncz());
        return SlowaPdf(nazwa);
    }
    TKatalogTymczasowy tmp;
};

// Texts of the page and of a picture shown into a box, the page's again after
// the picture, and a second page: each must land where its canvas put it, as
// wide as its canvas measured it.
TEST_F(StronyPdf, TekstyLezaGdzieIJakSzerokieKanwaJePostawila) {
    TStronyPdf strony("Zelvora N-M 0.1");
    std::vector<TNapis> napisy;
    auto Napisz = [&](Canvas& k, int strona, int x, int y, double ox, double oy, double skala,
                      const std::string& t) {
        k.Tekst(x, y, t);
        napisy.push_back(
            {t, strona, ox + x * skala, oy + y * skala, k.RozmiarTekstu(t).szerokosc * skala});
    };
    Canvas& strona = strony.NowaStrona();
    EXPECT_EQ(strona.Szerokosc(), szerokosc_strony);
    EXPECT_EQ(strona.Wysokosc(), wysokosc_strony);
    Napisz(strona, 1, 100, 200, 0, 0, 1, "Przekrój");
    // A 300 × 300 picture into a box 600 wide and 1000 high: twice as large,
    // centred down the box.
    Canvas& rysunek = strony.Rysunek(1000, 500, 600, 1000, 300, 300);
    EXPECT_EQ(rysunek.Szerokosc(), 300);
    EXPECT_EQ(rysunek.Wysokosc(), 300);
    Napisz(rysunek, 1, 150, 20, 1000, 700, 2, "Mx[kNm]");
    // Back on the page after the picture: the page's own units again.
    Napisz(strona, 1, 1500, 2800, 0, 0, 1, "Strona");
    Canvas& druga = strony.NowaStrona();
    druga.UstawCzcionke(true);
    Napisz(druga, 2, 300, 400, 0, 0, 1, "Nośność");
    // Letters a font would join into one ligature.
    Napisz(druga, 2, 300, 600, 0, 0, 1, "d809ff0f57fifl");

    const std::vector<TSlowoPdf> slowa = Czytaj(strony);
    for (const TNapis& n : napisy) {
        SCOPED_TRACE(n.tekst);
        const TSlowoPdf* s = Znajdz(slowa, n.tekst);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->strona, n.strona);
        EXPECT_NEAR(s->x1, n.x * pt_na_jednostke, 0.5);
        // The glyphs' box begins a little under the text's top.
        EXPECT_GE(s->y1, n.y * pt_na_jednostke - 0.5);
        EXPECT_LE(s->y1, n.y * pt_na_jednostke + 3);
        EXPECT_NEAR(s->x2 - s->x1, n.szerokosc * pt_na_jednostke, 0.03 * (s->x2 - s->x1));
    }
}

// The body text is 9 pt on the page, the picture font 8 pt at 96 dpi pixels
// in the picture's own pixels: a line of text is somewhat taller than the font.
TEST_F(StronyPdf, CzcionkiMajaSwojeRozmiary) {
    TStronyPdf strony("Zelvora N-M 0.1");
    const double linia_strony = strony.NowaStrona().RozmiarTekstu("Ag").wysokosc * pt_na_jednostke;
    EXPECT_GE(linia_strony, 9.0);
    EXPECT_LE(linia_strony, 9.0 * 1.4);
    const double linia_rysunku =
        strony.Rysunek(0, 0, 1000, 1000, 600, 600).RozmiarTekstu("Ag").wysokosc;
    EXPECT_GE(linia_rysunku, 8.0 * 96 / 72);
    EXPECT_LE(linia_rysunku, 8.0 * 96 / 72 * 1.4);
}

// Every page A4 portrait, the title and author the program's name, and what
// the canvases draw stays vectors: not one picture in the file.
TEST_F(StronyPdf, StronyA4BezObrazowZNazwaProgramu) {
    const std::string nazwa = tmp.Sciezka("r.pdf");
    {
        TStronyPdf strony("Zelvora N-M 0.1");
        for (int i = 0; i < 3; ++i) {
            Canvas& k = strony.NowaStrona();
            k.UstawPedzel(kolory::niebieski);
            k.WypelnijProstokat(100, 100, 500, 300);
            k.PrzesunDo(100, 400);
            k.LiniaDo(2000, 2900);
            k.Elipsa(600, 600, 900, 900);
            Canvas& r = strony.Rysunek(200, 1000, 800, 800, 600, 600);
            r.UstawPioro(kolory::czerwony, 2);
            r.PrzesunDo(0, 0);
            r.LiniaDo(599, 599);
            r.Tekst(10, 10, "Mx");
        }
        ZapiszBajty(nazwa, strony.Zakoncz());
    }
    const std::string info = WyjscieProgramu("pdfinfo '" + nazwa + "'");
    EXPECT_EQ(PolePdfinfo(info, "Pages"), "3") << info;
    EXPECT_TRUE(StronaA4(info)) << info;
    EXPECT_EQ(PolePdfinfo(info, "Title"), "Zelvora N-M 0.1") << info;
    EXPECT_EQ(PolePdfinfo(info, "Creator"), "Zelvora N-M 0.1") << info;
    const std::string meta = WyjscieProgramu("pdfinfo -meta '" + nazwa + "'");
    EXPECT_NE(meta.find("<dc:creator><rdf:Seq><rdf:li>Zelvora N-M 0.1</rdf:li>"), std::string::npos)
        << meta;
    // The list's two heading lines and nothing else.
    const std::string obrazy = WyjscieProgramu("pdfimages -list '" + nazwa + "'");
    EXPECT_EQ(std::count(obrazy.begin(), obrazy.end(), '\n'), 2) << obrazy;
}

}  // namespace
