/*
 * Turns the cut options of the command line into output lines and an optional diagram.
 * PrzygotujCiecia runs first, before any computation: it checks the design moments, reads the load
 * cases and checks where the picture will be saved. WypiszCiecia then runs each requested part in
 * a fixed order: the horizontal cut with the design check, the vertical cut, then the load-case
 * table. Each part appends semicolon-separated lines to wyniki.tekst. A diagram is kept as a
 * closure that owns copies of what it draws, and the vertical cut's diagram replaces the
 * horizontal one's when both are asked for.
 */
#include "tools/ciecia_wsadowe.h"

#include <cstdio>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "common/plik.h"
#include "cuts/dopasowanie.h"
#include "cuts/rysunek_ciecia.h"
#include "lang/teksty.h"

namespace {

// Uses the same formatting as the summary's Nmin and Nmax lines.
std::string Dwa(double v) {
    return FormatujStale(v, 0, 2);
}

// The utilisation is printed with three decimals, or "-" when the check gives none.
std::string Eta(const std::optional<double>& eta) {
    return eta ? FormatujStale(*eta, 0, 3) : "-";
}

const char* Werdykt(bool wewnatrz) {
    return wewnatrz ? "inside" : "outside";
}

// One line of the output, appended; printf's format.
template <class... A>
void Dopisz(std::string& tekst, const char* format, A... a) {
    // With a null buffer, snprintf only returns the length it needs. If n is zero or less (empty
    // output or an encoding error), the text is left unchanged.
    const int n = std::snprintf(nullptr, 0, format, a...);
    if (n <= 0) return;
    const size_t koniec = tekst.size();
    // The extra byte holds the NUL that snprintf always writes; the resize below drops it. For
    // example, "eta;0.812;inside\n" has 17 characters: the string grows by 18 and is then cut back
    // by 1.
    tekst.resize(koniec + static_cast<size_t>(n) + 1);
    std::snprintf(tekst.data() + koniec, static_cast<size_t>(n) + 1, format, a...);
    tekst.resize(koniec + static_cast<size_t>(n));
}

// The cut's diagram, drawn by `rysuj`, which holds what it draws.
TRysunekWsadowy Rysunek(const TArgumentyCiecia& c, std::function<void(Canvas&)> rysuj) {
    return {c.szerokosc, c.wysokosc, std::move(rysuj)};
}

// A fitted picture takes the spacings the fit chose, as the window's Fit
// puts them into the tick edits; a fixed one keeps those it has.
TPowiekszenie Skala(const TArgumentyCiecia& c, const TDopasowanie& d, TDzialki& dzialki) {
    // A fixed picture gets the default zoom, and its spacings stay as the caller set them.
    if (c.skala == TSkalaObrazu::stala) return {};
    dzialki = {static_cast<float>(d.dzialka_X), static_cast<float>(d.dzialka_Y)};
    return d.powiekszenie;
}

void CiecieIPunkt(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  TWynikiWsadowe& wyniki) {
    // Only called when --cut-n was given, so *c.sila holds a value.
    const TCieciePoziome ciecie =
        LiczCieciePoziome(ramki, zakres, *c.sila, c.szerokosc, c.wysokosc);
    const std::vector<TMomenty> krzywa = KrzywaCieciaPoziomego(ramki);
    // Curve points are numbered from 0, with Mx;My on each line.
    for (size_t k = 0; k < krzywa.size(); ++k) {
        Dopisz(wyniki.tekst, "%zu;%s;%s\n", k, Dwa(krzywa[k].Mx).c_str(),
               Dwa(krzywa[k].My).c_str());
    }
    TOpisWykresu opis;
    // Without --design the diagram has no design point.
    opis.punkt_obliczeniowy.reset();
    if (c.moment) {
        const TWynikSprawdzenia w = SprawdzPunkt(krzywa, c.moment->first, c.moment->second);
        Dopisz(wyniki.tekst, "eta;%s;%s\n", Eta(w.eta).c_str(), Werdykt(w.wewnatrz));
        opis.punkt_obliczeniowy =
            TMomenty{static_cast<float>(c.moment->first), static_cast<float>(c.moment->second)};
    }
    if (c.plik_obrazu) {
        // The fit also receives the design point, when one exists, along with the section's
        // origin.
        const TPowiekszenie skala =
            Skala(c,
                  DopasujCieciePoziome(krzywa, opis.punkt_obliczeniowy, ciecie.x0_przekroju,
                                       ciecie.y0_przekroju, c.szerokosc, c.wysokosc, {}),
                  opis.dzialki);
        wyniki.rysunek =
            Rysunek(c, [=, x0 = ciecie.x0_przekroju, y0 = ciecie.y0_przekroju](Canvas& kanwa) {
                RysujCieciePoziome(kanwa, krzywa, x0, y0, {}, opis, skala);
            });
    }
}

void CieciePionowe(const TArgumentyCiecia& c, const TTabRamka& ramki, const TWynikPoziomow& poziomy,
                   TWynikiWsadowe& wyniki) {
    // The vertical cut reads the rings, so a refused level range stops here and gives its reason.
    if (poziomy.brak) throw TBlad(Komunikat(brak_poziomow_do_ciecia, {*poziomy.brak}));
    const TCieciePionowe ciecie = LiczCieciePionowe(ramki, poziomy.poziomy, c.katy->first,
                                                    c.katy->second, c.szerokosc, c.wysokosc);
    // Each point is printed as curve number;M;N, first for curve 1 and then for curve 2.
    for (const auto& [nr, krzywa] :
         {std::pair{1, &ciecie.krzywa1}, std::pair{2, &ciecie.krzywa2}}) {
        for (const TPunktMN& p : *krzywa) {
            Dopisz(wyniki.tekst, "%d;%s;%s\n", nr, Dwa(p.M).c_str(), Dwa(p.N).c_str());
        }
    }
    if (c.plik_obrazu) {
        // The spacings the window starts the vertical diagram with.
        TDzialki dzialki = DzialkiPoczatkowe(true);
        const TPowiekszenie skala =
            Skala(c,
                  DopasujCieciePionowe(ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju,
                                       c.szerokosc, c.wysokosc, {}),
                  dzialki);
        // Copies the whole cut into the closure so it can be painted later.
        wyniki.rysunek = Rysunek(c, [=](Canvas& kanwa) {
            RysujCieciePionowe(kanwa, ciecie, ciecie.x0_przekroju, ciecie.y0_przekroju, {}, dzialki,
                               skala);
        });
    }
}

void Przypadki(TTabRamka& ramki, TZakresSil zakres,
               const std::vector<TPrzypadekObciazenia>& przypadki, std::string& tekst) {
    // The results keep the order of the cases; the printed case number is i + 1, counting from
    // one.
    const std::vector<TWynikPrzypadku> wyniki = SprawdzPrzypadki(ramki, zakres, przypadki);
    // The columns named, as a table program reads them.
    tekst += "case;N;MEdx;MEdy;MRd;eta;verdict\n";
    for (size_t i = 0; i < wyniki.size(); ++i) {
        const TWynikPrzypadku& w = wyniki[i];
        const std::string MRd = w.wynik.MRd ? Dwa(*w.wynik.MRd) : "-";
        Dopisz(tekst, "%zu;%s;%s;%s;%s;%s;%s\n", i + 1, Dwa(w.przypadek.N).c_str(),
               Dwa(w.przypadek.MEdx).c_str(), Dwa(w.przypadek.MEdy).c_str(), MRd.c_str(),
               Eta(w.wynik.eta).c_str(), Werdykt(w.wynik.wewnatrz));
    }
    // A negative index means there is no governing case, and that line is left out. Index 2, for
    // example, prints "governing;3;…".
    const int32_t d = PrzypadekDecydujacy(wyniki);
    if (d >= 0) Dopisz(tekst, "governing;%d;%s\n", d + 1, Eta(wyniki[d].wynik.eta).c_str());
}

}  // namespace

std::vector<TPrzypadekObciazenia> PrzygotujCiecia(const TArgumentyCiecia& c,
                                                  std::string* tekst_obciazen) {
    // Each design moment must pass WZakresiePola. The first one that fails throws an error naming
    // --design and MEdx or MEdy.
    if (c.moment) {
        for (const auto& [nazwa, M] :
             {std::pair{"MEdx", c.moment->first}, std::pair{"MEdy", c.moment->second}}) {
            if (WZakresiePola(M)) continue;
            throw TBlad(Zdanie(Komunikat(miejsce_opcji, {"--design"}),
                               PozaZakresemPola(nazwa, FormatujOgolnie(M))));
        }
    }
    std::vector<TPrzypadekObciazenia> przypadki;
    if (c.plik_obciazen) {
        std::string tekst = WczytajPlikObciazen(*c.plik_obciazen);
        przypadki = CzytajPrzypadki(tekst, *c.plik_obciazen);
        // The text is handed over only after CzytajPrzypadki has parsed it without throwing.
        if (tekst_obciazen) *tekst_obciazen = std::move(tekst);
    }
    // Checked now, before the computation, so an unsavable picture is reported at once.
    if (c.plik_obrazu) SprawdzMiejsceZapisu(*c.plik_obrazu);
    return przypadki;
}

void WypiszCiecia(const TArgumentyCiecia& c, TTabRamka& ramki, TZakresSil zakres,
                  const TWynikPoziomow& poziomy, const std::vector<TPrzypadekObciazenia>& przypadki,
                  TWynikiWsadowe& wyniki) {
    // The order of these calls sets the order of the output blocks.
    if (c.sila) CiecieIPunkt(c, ramki, zakres, wyniki);
    if (c.katy) CieciePionowe(c, ramki, poziomy, wyniki);
    if (c.plik_obciazen) Przypadki(ramki, zakres, przypadki, wyniki.tekst);
}
