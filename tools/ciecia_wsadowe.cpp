#include "tools/ciecia_wsadowe.h"

#include <QGuiApplication>
#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "common/liczby.h"
#include "common/plik.h"
#include "common/qt/kanwa_qt.h"
#include "cuts/dopasowanie.h"
#include "cuts/rysunek_ciecia.h"
#include "lang/teksty.h"

namespace {

// A load file is a list of lines; anything this large is not one.
constexpr size_t najwiekszy_plik_obciazen = size_t{64} << 20;

std::string Dwa(double v) {
    return FormatujStale(v, 0, 2);
}

std::string Eta(const std::optional<double>& eta) {
    return eta ? FormatujStale(*eta, 0, 3) : "-";
}

const char* Werdykt(bool wewnatrz) {
    return wewnatrz ? "inside" : "outside";
}

// Painting needs a Qt application, on no display at all.
class TMalowanie {
  public:
    TMalowanie() {
        if (QGuiApplication::instance() == nullptr) {
            setenv("QT_QPA_PLATFORM", "offscreen", 1);
            // Qt's notes about the session (no runtime folder, no display
            // settings) mean nothing to a tool without windows.
            qInstallMessageHandler([](QtMsgType rodzaj, const QMessageLogContext&,
                                      const QString& tekst) {
                if (rodzaj == QtCriticalMsg || rodzaj == QtFatalMsg) {
                    std::fprintf(stderr, "%s\n", tekst.toLocal8Bit().constData());
                }
            });
            aplikacja_ = std::make_unique<QGuiApplication>(argc_, argv_);
        }
    }

  private:
    int argc_ = 1;
    char nazwa_[14] = "zelvora-batch";
    char* argv_[2] = {nazwa_, nullptr};
    std::unique_ptr<QGuiApplication> aplikacja_;
};

template <class F>
void ZapiszRysunek(const TArgumentyCiecia& c, F rysuj) {
    TMalowanie malowanie;
    QImage obraz(c.szerokosc, c.wysokosc, QImage::Format_RGB32);
    obraz.fill(Qt::white);
    {
        TKanwaQt kanwa(obraz);
        rysuj(kanwa);
    }
    ZapiszObraz(obraz, *c.plik_obrazu);
}

// A fitted picture writes the spacings the fit chose, as the window's Fit
// puts them into the tick edits; a fixed one keeps the texts it has.
TPowiekszenie Skala(const TArgumentyCiecia& c, const TDopasowanie& d, TTekstyWykresu& teksty) {
    if (c.skala == TSkalaObrazu::stala) return {};
    teksty.dzialka_X = FormatujOgolnie(d.dzialka_X);
    teksty.dzialka_Y = FormatujOgolnie(d.dzialka_Y);
    return d.powiekszenie;
}

void CiecieIPunkt(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres) {
    const TCieciePoziome ciecie =
        LiczCieciePoziome(ramki, zakres, *c.sila, c.szerokosc, c.wysokosc);
    const std::vector<TMomenty> krzywa = KrzywaCieciaPoziomego(ramki);
    for (size_t k = 0; k < krzywa.size(); ++k) {
        std::printf("%zu;%s;%s\n", k, Dwa(krzywa[k].Mx).c_str(), Dwa(krzywa[k].My).c_str());
    }
    TTekstyWykresu teksty;
    teksty.punkt_obliczeniowy = c.moment.has_value();
    if (c.moment) {
        const TWynikSprawdzenia w = SprawdzPunkt(krzywa, c.moment->first, c.moment->second);
        std::printf("eta;%s;%s\n", Eta(w.eta).c_str(), Werdykt(w.wewnatrz));
        teksty.MEdx = FormatujOgolnie(c.moment->first);
        teksty.MEdy = FormatujOgolnie(c.moment->second);
    }
    if (c.plik_obrazu) {
        std::optional<TMomenty> punkt;
        if (c.moment) {
            punkt =
                TMomenty{static_cast<float>(c.moment->first), static_cast<float>(c.moment->second)};
        }
        const TPowiekszenie skala =
            Skala(c,
                  DopasujCieciePoziome(krzywa, punkt, ciecie.x0_przekroju, ciecie.y0_przekroju,
                                       c.szerokosc, c.wysokosc, {}),
                  teksty);
        ZapiszRysunek(c, [&](Canvas& kanwa) {
            RysujCieciePoziome(kanwa, krzywa, ciecie.x0_przekroju, ciecie.y0_przekroju, {}, teksty,
                               skala);
        });
    }
}

void CieciePionowe(const TArgumentyCiecia& c, const TTabRamka& ramki,
                   const TWynikPoziomow& poziomy) {
    if (poziomy.brak) throw TBlad(Komunikat(brak_poziomow_do_ciecia, {*poziomy.brak}));
    const TCieciePionowe ciecie =
        LiczCieciePionowe(ramki, poziomy.poziomy, std::to_string(c.katy->first),
                          std::to_string(c.katy->second), c.szerokosc, c.wysokosc);
    for (const auto& [nr, krzywa] :
         {std::pair{1, &ciecie.krzywa1}, std::pair{2, &ciecie.krzywa2}}) {
        for (const TPunktMN& p : *krzywa) {
            std::printf("%d;%s;%s\n", nr, Dwa(p.M).c_str(), Dwa(p.N).c_str());
        }
    }
    if (c.plik_obrazu) {
        // The spacings the window starts the vertical diagram with.
        TTekstyWykresu teksty;
        teksty.dzialka_Y = "1000";
        const TPowiekszenie skala =
            Skala(c,
                  DopasujCieciePionowe(ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju,
                                       c.szerokosc, c.wysokosc, {}),
                  teksty);
        ZapiszRysunek(c, [&](Canvas& kanwa) {
            RysujCieciePionowe(kanwa, ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju, {}, teksty,
                               skala);
        });
    }
}

void Przypadki(TTabRamka& ramki, TZakresSil zakres,
               const std::vector<TPrzypadekObciazenia>& przypadki) {
    const std::vector<TWynikPrzypadku> wyniki = SprawdzPrzypadki(ramki, zakres, przypadki);
    for (size_t i = 0; i < wyniki.size(); ++i) {
        const TWynikPrzypadku& w = wyniki[i];
        const std::string MRd = w.wynik.MRd ? Dwa(*w.wynik.MRd) : "-";
        std::printf("%zu;%s;%s;%s;%s;%s;%s\n", i + 1, Dwa(w.przypadek.N).c_str(),
                    Dwa(w.przypadek.MEdx).c_str(), Dwa(w.przypadek.MEdy).c_str(), MRd.c_str(),
                    Eta(w.wynik.eta).c_str(), Werdykt(w.wynik.wewnatrz));
    }
    const int32_t d = PrzypadekDecydujacy(wyniki);
    if (d >= 0) std::printf("governing;%d;%s\n", d + 1, Eta(wyniki[d].wynik.eta).c_str());
}

}  // namespace

std::vector<TPrzypadekObciazenia> PrzygotujCiecia(const TArgumentyCiecia& c) {
    std::vector<TPrzypadekObciazenia> przypadki;
    if (c.plik_obciazen) {
        przypadki = CzytajPrzypadki(WczytajPlik(*c.plik_obciazen, najwiekszy_plik_obciazen),
                                    *c.plik_obciazen);
    }
    if (c.plik_obrazu) SprawdzMiejsceZapisu(*c.plik_obrazu);
    return przypadki;
}

void WypiszCiecia(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  const TWynikPoziomow& poziomy,
                  const std::vector<TPrzypadekObciazenia>& przypadki) {
    if (c.sila) CiecieIPunkt(c, ramki, zakres);
    if (c.katy) CieciePionowe(c, ramki, poziomy);
    if (c.plik_obciazen) Przypadki(ramki, zakres, przypadki);
}
