// The data window's refresh: the bar rows the count shows, the shape fields
// of the active tab, the centroid line and the preview.

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QScrollArea>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <exception>

#include "app/aplikacja.h"
#include "app/dane.h"
#include "app/kontrolki.h"
#include "common/liczby.h"
#include "common/qt/kanwa_qt.h"
#include "input/podglad_przekroju.h"
#include "lang/komunikat.h"
#include "lang/teksty.h"

namespace {

void Pokaz(TEdycjaZEtykieta* e, bool widoczna) {
    e->setVisible(widoczna);
    e->Etykieta()->setVisible(widoczna);
}

void UstawTekst(QLabel* l, const std::string& tekst) {
    const QString t = QString::fromUtf8(tekst);
    if (l->text() == t) return;
    l->setText(t);
    l->adjustSize();
}

}  // namespace

void Tfrm_Dane::OdswiezDane() {
    // The count field holds digits only; anything else stands for 4 bars.
    const int n = std::clamp<int32_t>(TekstNaCalkowita(lbe_licz_pret_->text().toStdString(), 4), 0,
                                      max_liczba_pretow);
    for (int i = 0; i < max_liczba_pretow; ++i) {
        const bool widoczny = i < n;
        lbl_pret_[i]->setVisible(widoczny);
        for (QLineEdit* e : edt_pret_[i]) e->setVisible(widoczny);
    }
    // The scroll box scrolls only when the rows shown do not fit.
    const QSize wnetrze(edt_pret_[0][2]->geometry().right() + 5,
                        n == 0 ? 0 : edt_pret_[n - 1][0]->geometry().bottom() + 5);
    if (prety_->size() != wnetrze) prety_->resize(wnetrze);

    const int zakladka = AktywnaZakladka();
    if (zakladka < prostokat || zakladka > dwuteownik) return;
    UstawPolaZakladki(zakladka);
    TDanePrzekroju d = Dane();
    d.rodzaj_belki = zakladka;
    UstawTekst(lbl_y_sc_, OpisSrodkaCiezkosci(WysokoscSrodkaCiezkosci(d), Jezyk()));
    RysujPodglad(zakladka);
}

void Tfrm_Dane::UstawPolaZakladki(int zakladka) {
    const auto t = [](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk_polski)); };
    switch (zakladka) {
        case prostokat:
            lbe_bd1_->Etykieta()->setText(t(etykieta_b));
            break;
        case teownik:
            lbe_bd1_->Etykieta()->setText(t(etykieta_bd));
            lbe_t1_->Etykieta()->setText(t(etykieta_t));
            break;
        case dwuteownik:
            lbe_bd1_->Etykieta()->setText(t(etykieta_bd1));
            lbe_t1_->Etykieta()->setText(t(etykieta_t1));
            break;
        default:
            return;
    }
    Pokaz(lbe_bs_, zakladka != prostokat);
    Pokaz(lbe_t1_, zakladka != prostokat);
    Pokaz(lbe_bd2_, zakladka == dwuteownik);
    Pokaz(lbe_t2_, zakladka == dwuteownik);
}

void Tfrm_Dane::RysujPodglad(int zakladka) {
    TDanePrzekroju d = Dane();
    d.rodzaj_belki = zakladka;
    QImage& obraz = img_Przekroj_->Bitmapa();
    const QImage przed = obraz;
    std::exception_ptr blad;
    std::string tekst_bledu;
    {
        TKanwaQt kanwa(obraz);
        try {
            RysujPrzekroj(d, kanwa, Jezyk());
        } catch (const std::exception& e) {
            blad = std::current_exception();
            tekst_bledu = TekstBledu(e, jezyk_polski) + '\n' + TekstBledu(e, jezyk_angielski);
        }
    }
    // Repainted only when it changed: the refresh runs at every repaint.
    if (!w_malowaniu_ && obraz != przed) img_Przekroj_->update();
    if (!blad) {
        blad_podgladu_.clear();
        return;
    }
    // Told once until the texts give another error, and after this repaint
    // has ended: a message box inside a paint would paint in its turn.
    if (tekst_bledu == blad_podgladu_) return;
    blad_podgladu_ = tekst_bledu;
    QMetaObject::invokeMethod(
        this, [blad] { ObsluzBlad(blad); }, Qt::QueuedConnection);
}

void Tfrm_Dane::pgc_Zakladki_Change() {
    const int aktywna = AktywnaZakladka();
    QTabBar* karty = pgc_Zakladki_->tabBar();
    for (int i = 0; i < karty->count(); ++i) karty->setTabTextColor(i, QColor());
    if (aktywna < 0) return;
    karty->setTabTextColor(aktywna, palette().color(QPalette::Highlight));
    QWidget* strona = pgc_Zakladki_->widget(aktywna);
    QWidget* const wspolne[] = {pnl_Beton_, pnl_Stal_, pnl_Podzial_, btn_Wczytaj_, btn_Zapisz_};
    for (QWidget* w : wspolne) {
        if (w->parentWidget() == strona) continue;
        const QPoint miejsce = w->pos();
        w->setParent(strona);
        w->move(miejsce);
        w->show();
    }
    UstawKolejnoscTab();
    UstawPolaZakladki(aktywna);
    RysujPodglad(aktywna);
}

void Tfrm_Dane::lbe_licz_pret_Change() {
    OdswiezDane();
}

void Tfrm_Dane::btn_Pokaz_Click() {
    OdswiezDane();
}
