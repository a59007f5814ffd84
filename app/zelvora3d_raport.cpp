// The calculation report from the results window: what is on screen (the
// section as handed over, the surface at the view's angles, the load cases
// or else the cut edits' design point) as one PDF file.

#include <QAction>
#include <QDateTime>
#include <QPlainTextEdit>

#include "app/dane.h"
#include "app/dialogi.h"
#include "app/komunikaty.h"
#include "app/zelvora3d.h"
#include "common/plik.h"
#include "lang/teksty.h"
#include "raport/qt/pdf.h"
#include "raport/raport.h"

void Tfrm_Zelvora3D::pumi_Raport_Click() {
    const std::optional<TPrzekazanePola>& przekazane = dane_->Przekazane();
    if (!pokaz_powierzchnie_ || !przekazane) {
        PokazKomunikat(TRodzajKomunikatu::informacja, Tekst(raport_bez_obliczen, jezyk_));
        return;
    }
    TDialogZapisu d;
    d.tytul = Tekst(tytul_dialogu_zapisu, jezyk_);
    d.filtr = Tekst(filtr_pdf, jezyk_);
    d.nazwa = "raport";
    d.rozszerzenie = "pdf";
    const std::optional<std::string> nazwa = dialogi_->Zapisz(d);
    if (!nazwa) return;
    // The report states every case: those still waiting are checked now.
    DokonczPrzypadki();
    ZapiszPlikBezpiecznie(*nazwa, RaportPdf(DaneRaportu(*przekazane)));
    mem_Oblicz_->appendPlainText(QString::fromUtf8(Tekst(zapis_zakonczony, jezyk_)));
}

void Tfrm_Zelvora3D::DokonczPrzypadki() {
    przypadki_.Licz(ramki_, Zakres(poziomy_), 0, przypadki_.Liczba());
    KrokPrzypadkow();
}

TDaneRaportu Tfrm_Zelvora3D::DaneRaportu(const TPrzekazanePola& przekazane) const {
    TDaneRaportu r;
    r.jezyk = jezyk_;
    r.program = std::string("Zelvora N-M ") + ZELVORA_WERSJA;
    r.data_czas =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")).toStdString();
    if (przekazane.plik) {
        r.plik = przekazane.plik->nazwa;
        r.sha256 = przekazane.plik->sha256;
    }
    r.dane = przekazane.dane;
    r.model = ModelZGlobal(przekazane.pola.rodzaj, przekazane.pola.srodek_ciezkosci);
    r.ramki = &ramki_;
    r.poziomy = &poziomy_;
    r.widok = widok_;
    r.przypadki = &przypadki_;
    // Without load cases the cut edits' design point stands in for them.
    const TWartosciCiecia w = WartosciCiecia();
    r.N_ciecia = w.sila;
    if (!w.punkt.poza_zakresem) {
        r.MEdx = w.punkt.M.Mx;
        r.MEdy = w.punkt.M.My;
    }
    return r;
}
