/*
 * Lays the report's blocks out on pages before anything is drawn. One pass keeps the current page
 * and its running y. A new page starts only when the current one already holds something, and
 * tables are split between rows. It also formats page numbers and picks the load cases that get
 * pages of their own.
 */
#include "raport/plan.h"

#include <algorithm>

size_t WierszeNaStronie(int miejsce, int naglowek, int wiersz) {
    // With no room for the header, or a row height of zero or less, the count is zero rather than
    // negative or a division by zero. Example: miejsce 500, naglowek 90, wiersz 45 gives 410 / 45
    // = 9 rows.
    if (wiersz <= 0 || miejsce < naglowek) return 0;
    return static_cast<size_t>((miejsce - naglowek) / wiersz);
}

namespace {

class TRozkladacz {
  public:
    // Starts with one empty page, so strony_.back() always exists.
    TRozkladacz(int gora, int dol) : gora_(gora), dol_(dol), y_(gora) { strony_.emplace_back(); }

    void Blok(size_t i, const TBlokPlanu& b) {
        if (b.od_nowej_strony) NowaStronaGdyZajeta();
        if (b.tabela) {
            Tabela(i, b);
            return;
        }
        // A block that does not fit the rest of the page moves on; on an empty page it is placed
        // anyway, even if it runs past dol.
        if (y_ + b.wysokosc > dol_) NowaStronaGdyZajeta();
        Postaw({i, y_, 0, 0, true}, b.wysokosc);
    }

    std::vector<TStronaPlanu> Wynik() && {
        // A trailing empty page is dropped, but a sole page is kept, so an empty flow still gives
        // one page.
        if (strony_.size() > 1 && strony_.back().fragmenty.empty()) strony_.pop_back();
        return std::move(strony_);
    }

  private:
    bool Pusta() const { return strony_.back().fragmenty.empty(); }
    void NowaStronaGdyZajeta() {
        // Doing nothing on an empty page keeps repeated breaks from leaving blank pages.
        if (Pusta()) return;
        strony_.emplace_back();
        y_ = gora_;
    }
    void Postaw(TFragment f, int wysokosc) {
        strony_.back().fragmenty.push_back(f);
        y_ += wysokosc;
    }

    // Rows go on while they fit; the last of them waits for a page where the
    // closing lines fit after it.
    void Tabela(size_t i, const TBlokPlanu& b) {
        size_t od = 0;
        for (;;) {
            const size_t reszta = b.wiersze - od;
            // cala is the header, every remaining row and the closing lines. Example: naglowek 90,
            // 5 rows of 45 and closing lines of 60 give 375.
            const int cala = b.naglowek + static_cast<int>(reszta) * b.wiersz + b.wysokosc;
            if (y_ + cala <= dol_) {
                Postaw({i, y_, od, b.wiersze, true}, cala);
                return;
            }
            size_t teraz = std::min(WierszeNaStronie(dol_ - y_, b.naglowek, b.wiersz), reszta);
            // When all remaining rows fit but the closing lines do not, one row is held back, so
            // the closing lines never go to the next page alone.
            if (teraz == reszta && teraz > 0) --teraz;
            if (teraz == 0) {
                // Nothing fits here, so move to a fresh page and try again; on a page that is
                // already empty, forcing one row keeps the flow moving.
                if (!Pusta()) {
                    NowaStronaGdyZajeta();
                    continue;
                }
                // Not even one row fits an empty page: it goes there all the same.
                if (reszta <= 1) {
                    Postaw({i, y_, od, b.wiersze, true}, cala);
                    return;
                }
                teraz = 1;
            }
            // A partial fragment has zamkniecie false; od advances so the next page repeats the
            // header above the following rows.
            Postaw({i, y_, od, od + teraz, false}, b.naglowek + static_cast<int>(teraz) * b.wiersz);
            od += teraz;
            NowaStronaGdyZajeta();
        }
    }

    int gora_, dol_, y_;
    std::vector<TStronaPlanu> strony_;
};

}  // namespace

std::vector<TStronaPlanu> RozlozStrony(std::span<const TBlokPlanu> bloki, int gora, int dol) {
    TRozkladacz r(gora, dol);
    for (size_t i = 0; i < bloki.size(); ++i) r.Blok(i, bloki[i]);
    return std::move(r).Wynik();
}

std::string NumerStrony(size_t k, size_t n) {
    return std::to_string(k) + "/" + std::to_string(n);
}

TWyborPrzypadkow PrzypadkiZeStrona(std::span<const std::optional<double>> eta, int32_t decydujacy,
                                   size_t najwiecej) {
    TWyborPrzypadkow w;
    const auto zmiesci = [&](size_t i) {
        // Cases past najwiecej are counted in pominiete instead of added.
        if (w.przypadki.size() < najwiecej) {
            w.przypadki.push_back(i);
        } else {
            ++w.pominiete;
        }
    };
    // A negative or out-of-range decydujacy adds nothing here.
    if (decydujacy >= 0 && static_cast<size_t>(decydujacy) < eta.size()) {
        zmiesci(static_cast<size_t>(decydujacy));
    }
    for (size_t i = 0; i < eta.size(); ++i) {
        if (static_cast<int32_t>(i) == decydujacy) continue;
        // Cases with no η or with η ≤ 1 are skipped. Example: eta {0,8; 1,2; none; 1,5},
        // decydujacy 3, najwiecej 2 gives przypadki {3, 1} and pominiete 0.
        if (eta[i] && *eta[i] > 1) zmiesci(i);
    }
    return w;
}
