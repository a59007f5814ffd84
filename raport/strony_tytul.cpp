// The title block: what made the report, when, from which file, in which language.

#include "common/cytat.h"
#include "lang/teksty.h"
#include "raport/bloki.h"
#include "raport/pisanie.h"

// The height is a gap plus each paragraph's line count times the line height, measured once. The
// paragraphs and counts are moved into the lambda, and with naglowek only the first paragraph is
// bold.
TBlokRaportu BlokAkapitow(std::vector<std::string> akapity, bool naglowek, bool od_nowej_strony) {
    std::vector<int> linii;
    int wysokosc = uklad::odstep;
    for (const std::string& a : akapity) {
        linii.push_back(LiniiAkapitu(a));
        wysokosc += linii.back() * uklad::linia;
    }
    TBlokRaportu b;
    b.plan.wysokosc = wysokosc;
    b.plan.od_nowej_strony = od_nowej_strony;
    b.rysuj = [akapity = std::move(akapity), linii = std::move(linii), naglowek](
                  TStrony&, Canvas& c, const TFragment& f) {
        int y = f.y;
        for (size_t i = 0; i < akapity.size(); ++i) {
            c.UstawCzcionke(naglowek && i == 0);
            y += PiszAkapit(c, uklad::lewy, y, akapity[i], linii[i]);
        }
        c.UstawCzcionke(false);
    };
    return b;
}

void DodajTytul(const TDaneRaportu& d, TBloki& bloki) {
    const TJezyk j = d.jezyk;
    std::vector<std::string> a = {
        Tekst(raport_tytul, j),
        Komunikat(raport_program, {d.program}).Tekst(j),
        Komunikat(raport_data, {d.data_czas}).Tekst(j),
    };
    // With a file: its quoted name, and its hash only when one is known. Without a file: the same
    // label with the not-saved text.
    if (d.plik) {
        a.push_back(Komunikat(raport_plik, {CytatNazwy(*d.plik)}).Tekst(j));
        if (d.sha256) a.push_back(Komunikat(raport_sha256, {Widoczny(*d.sha256)}).Tekst(j));
    } else {
        a.push_back(Komunikat(raport_plik, {Tekst(raport_nie_zapisany, j)}).Tekst(j));
    }
    a.push_back(Tekst(raport_jezyk, j));
    // The title block's first paragraph, the title, is drawn bold.
    bloki.push_back(BlokAkapitow(std::move(a), true));
}
