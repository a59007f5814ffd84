// The data window's commands: OK hands the fields to the section model,
// Cancel leaves it as it was, and the section data files are loaded and
// saved; its language and the information behind its logo.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabWidget>
#include <string>

#include "app/dane.h"
#include "app/dialogi.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "common/sha256.h"
#include "engine/model.h"
#include "input/pola_danych.h"
#include "input/pola_przekroju.h"
#include "lang/teksty.h"

namespace {

// Reads the field's text as a UTF-8 std::string.
std::string T(const QLineEdit* e) {
    return e->text().toStdString();
}

// Writes only when the text differs, so a field that already holds it is not reset.
void Ustaw(QLineEdit* e, const std::string& tekst) {
    const QString t = QString::fromStdString(tekst);
    if (e->text() != t) e->setText(t);
}

// Both file dialogs offer the same types, name and extension.
TDialogZapisu DialogDanych(TPozycja tytul, TJezyk jezyk) {
    // The extension has no dot; UtworzDialog adds one between it and the offered name.
    TDialogZapisu d;
    d.tytul = Tekst(tytul, jezyk);
    d.filtr = Tekst(filtr_pliku_danych, jezyk);
    d.nazwa = Tekst(nazwa_pliku_danych, jezyk);
    d.rozszerzenie = "txt";
    return d;
}

}  // namespace

// Collects the raw texts of the window: the active tab as the kind, the centroid choice, every
// field named in opis_pol and every cell of every bar row. Rows hidden by the count are read too,
// because the count only hides them.
TPolaPrzekroju Tfrm_Dane::Pola() const {
    TPolaPrzekroju p;
    p.rodzaj = AktywnaZakladka();
    p.srodek_ciezkosci = rb_srodek_ciezkosci_->isChecked();
    // Each entry of opis_pol points at a string member of TPolaPrzekroju; lbe_pola_ holds the
    // edits in the same order.
    for (size_t i = 0; i < opis_pol.size(); ++i) p.*opis_pol[i].tekst = T(lbe_pola_[i]);
    for (size_t i = 0; i < p.prety.size(); ++i) {
        for (size_t j = 0; j < opis_pol_preta.size(); ++j) {
            p.prety[i].*opis_pol_preta[j].tekst = T(edt_pret_[i][j]);
        }
    }
    return p;
}

// Reads the window anew on every call, so the result always follows what is typed at that moment.
TDanePrzekroju Tfrm_Dane::Dane() const {
    return DaneZPol(Pola());
}

// Pola() is passed in as the current texts. Only fields marked tekst_w_pliku are written back, so
// the others keep what the user typed.
void Tfrm_Dane::PokazDane(const TDanePrzekroju& d) {
    const TPolaPrzekroju p = PolaZDanych(d, Pola());
    // The texts the files store; the count goes through its up-down below.
    for (size_t i = 0; i < opis_pol.size(); ++i) {
        if (opis_pol[i].tekst_w_pliku) Ustaw(lbe_pola_[i], p.*opis_pol[i].tekst);
    }
    // The rows before the count: the refresh the count sets off draws them.
    for (size_t i = 0; i < p.prety.size(); ++i) {
        for (size_t j = 0; j < opis_pol_preta.size(); ++j) {
            Ustaw(edt_pret_[i][j], p.prety[i].*opis_pol_preta[j].tekst);
        }
    }
    // UstawPolozenie clamps the count to the up-down's range and writes the count field only when
    // its text changes.
    upd_licz_pret_->UstawPolozenie(d.liczba_pretow);
}

void Tfrm_Dane::btn_OK_Dane_Click() {
    // The window closes only after the model accepts; on a refusal it stays open on the field at
    // fault.
    if (const std::optional<TPowod> odmowa = PrzekazDoModelu()) {
        PokazOdmowe(*odmowa);
        return;
    }
    hide();
}

// TGlobal::PrzekazDane fills powod when it refuses. On acceptance, the fields, their parsed data
// and the remembered file are kept, and przyjete fires.
std::optional<TPowod> Tfrm_Dane::PrzekazDoModelu() {
    TPowod powod;
    const TPolaPrzekroju pola = Pola();
    if (!TGlobal::PrzekazDane(pola, &powod)) return powod;
    TPrzekazanePola p{pola, DaneZPol(pola), std::nullopt};
    // The file is kept only when its data at load or save time equals what is passed now. A field
    // edited after loading drops the file, and p.plik stays empty.
    if (plik_ && plik_->dane == p.dane) p.plik = plik_;
    przekazane_ = std::move(p);
    zdarzenia_.przyjete();
    return std::nullopt;
}

// Records the name, the SHA-256 hex of the bytes and the data shown at this moment. Both load
// paths call it after the window shows the file, so the comparison in PrzekazDoModelu matches
// while nothing is edited.
void Tfrm_Dane::ZapamietajPlik(const std::string& nazwa, const std::string& bajty) {
    plik_ = TPlikPrzekroju{nazwa, Sha256Hex(bajty), Dane()};
}

// An exception from WczytajDane or SprawdzRodzaj goes to the caller before any field changes;
// after that, the order is show, remember the file, then pass it to the model.
void Tfrm_Dane::WczytajIPrzyjmij(const std::string& nazwa) {
    TDanePrzekroju d = Dane();
    // A file that cannot be read, or names no tab, changes nothing shown.
    const std::string bajty = WczytajDane(nazwa, d);
    SprawdzRodzaj(nazwa, d);
    PokazWczytane(d);
    ZapamietajPlik(nazwa, bajty);
    if (const std::optional<TPowod> odmowa = PrzekazDoModelu()) {
        // The field at fault, in the window, for the user to mend.
        show();
        raise();
        PokazOdmowe(*odmowa);
    }
}

void Tfrm_Dane::PokazOdmowe(const TPowod& powod) {
    // PoleONazwie may give nullptr; PrzejdzDoPola then does nothing, and the message still shows.
    PrzejdzDoPola(PoleONazwie(powod.pole, powod.nr_preta));
    PokazKomunikat(TRodzajKomunikatu::informacja, powod.Tekst(Jezyk()));
}

// A bar number from 1 to max_liczba_pretow selects a row, 1-based: number 3 with the name of cell
// j gives edt_pret_[2][j]. An unknown cell name gives nullptr, without looking among the other
// fields. Any other number, such as 0, searches the general fields.
QLineEdit* Tfrm_Dane::PoleONazwie(const std::string& nazwa, int32_t nr_preta) const {
    if (nr_preta >= 1 && nr_preta <= max_liczba_pretow) {
        for (size_t j = 0; j < opis_pol_preta.size(); ++j) {
            if (nazwa == opis_pol_preta[j].nazwa) return edt_pret_[nr_preta - 1][j];
        }
        return nullptr;
    }
    const size_t i = IndeksPola(nazwa);
    return i < opis_pol.size() ? lbe_pola_[i] : nullptr;
}

void Tfrm_Dane::PrzejdzDoPola(QLineEdit* pole) {
    if (!pole) return;
    // Only the bar cells live in prety_, the scroll box's content, so only they need scrolling
    // into view.
    if (pole->parentWidget() == prety_) scb_Prety_->ensureWidgetVisible(pole);
    pole->setFocus(Qt::OtherFocusReason);
    pole->selectAll();
}

void Tfrm_Dane::btn_Anuluj_Click() {
    // Cancel reads no field and passes nothing to the model.
    zdarzenia_.anulowane();
    hide();
}

void Tfrm_Dane::btn_Wczytaj_Click() {
    // The load starts from the current data, so WczytajDane fills in d.
    TDanePrzekroju d = Dane();
    const std::optional<TWybranyPlik> plik =
        dialogi_->Otworz(DialogDanych(tytul_wczytywania_danych, Jezyk()));
    if (!plik) return;
    std::string bajty;
    try {
        bajty = WczytajDane(plik->nazwa, d);
    } catch (...) {
        // What was read before the failure shows; the tab stays.
        PokazDane(d);
        // After a failed read the tab does not switch and no file is remembered; the exception
        // goes to the caller.
        throw;
    }
    PokazDane(d);
    // A kind outside the tabs throws here, after the fields already show the file's values but
    // before the tab changes.
    SprawdzRodzaj(plik->nazwa, d);
    PokazWczytane(d);
    ZapamietajPlik(plik->nazwa, bajty);
}

// The kind must be the index of one of the three tabs; the message gives the place in the file and
// the number read.
void Tfrm_Dane::SprawdzRodzaj(const std::string& nazwa, const TDanePrzekroju& d) {
    if (d.rodzaj_belki < prostokat || d.rodzaj_belki > dwuteownik) {
        throw TBladDanych(
            Zdanie(MiejsceWPliku(nazwa),
                   Komunikat(rodzaj_spoza_zakladek, {std::to_string(d.rodzaj_belki)})));
    }
}

// The tab switches with its signals blocked, and then the change handler is called directly. It
// therefore runs exactly once, even when the index is already current and QTabWidget would emit
// nothing.
void Tfrm_Dane::PokazWczytane(const TDanePrzekroju& d) {
    PokazDane(d);
    {
        const QSignalBlocker bez_zdarzen(pgc_Zakladki_);
        pgc_Zakladki_->setCurrentIndex(d.rodzaj_belki);
    }
    pgc_Zakladki_Change();
}

void Tfrm_Dane::btn_Zapisz_Click() {
    TDialogZapisu dialog = DialogDanych(tytul_zapisywania_danych, Jezyk());
    // The dialog asks about replacing the file under the name PlikDoZapisu gives for the typed
    // name and type.
    dialog.nazwa_do_zapisu = [](const std::string& nazwa, int indeks_filtra) {
        return PlikDoZapisu(nazwa, indeks_filtra).nazwa;
    };
    const std::optional<TWybranyPlik> plik = dialogi_->ZapiszWRodzaju(dialog);
    if (!plik) return;
    // The chosen type decides the form, and the name follows it.
    std::string bajty;
    // ZapiszDane gives back the name actually written and fills the bytes, and ZapamietajPlik
    // records both.
    const std::string nazwa = ZapiszDane(plik->nazwa, plik->indeks_filtra, Dane(), &bajty);
    ZapamietajPlik(nazwa, bajty);
}

void Tfrm_Dane::img_LogoWTQ_Click() {
    PokazKomunikat(TRodzajKomunikatu::informacja, Tekst(informacja_o_programie, Jezyk()));
}

void Tfrm_Dane::UstawJezyk(TJezyk jezyk) {
    jezyk_ = jezyk;
    const auto t = [jezyk](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk)); };
    setWindowTitle(t(tytul_okna_danych));
    lbl_Beton_->setText(t(naglowek_beton));
    lbl_Stal_->setText(t(naglowek_stal));
    lbe_wsp_->Etykieta()->setText(t(czesciowy_wspolczynnik));
    lbe_podzX_->Etykieta()->setText(t(podzial_x_m));
    lbe_podzY_->Etykieta()->setText(t(podzial_y_m));
    lbe_licz_pret_->Etykieta()->setText(t(liczba_pretow_etykieta));
    lbl_pole_->setText(t(pole_cm2));
    btn_Anuluj_->setText(t(przycisk_anuluj));
    btn_Pokaz_->setText(t(przycisk_pokaz_przekroj_danych));
    btn_Wczytaj_->setText(t(przycisk_wczytaj_dane));
    btn_Zapisz_->setText(t(przycisk_zapisz_dane));
    img_LogoWTQ_->setToolTip(t(podpowiedz_logo));
    lbl_Konwencja_->setText(t(konwencja_skrot));
    lbl_Konwencja_->setToolTip(t(konwencja_pelna));
    img_Przekroj_->setToolTip(t(konwencja_pelna));
    pgc_Zakladki_->setTabText(prostokat, t(zakladka_prostokat));
    pgc_Zakladki_->setTabText(teownik, t(zakladka_teownik));
    pgc_Zakladki_->setTabText(dwuteownik, t(zakladka_dwuteownik));
    rb_srodek_ciezkosci_->setText(t(os_w_srodku_ciezkosci));
    rb_polow_wysokosci_->setText(t(os_w_polowie_wysokosci));
    // The headings stay centred over their panels in either language.
    const bool polski = jezyk == jezyk_polski;
    lbl_Beton_->move(polski ? 39 : 30, lbl_Beton_->y());
    lbl_Stal_->move(polski ? 119 : 116, lbl_Stal_->y());
    // The labels are resized to their new texts, so that a longer translation is not clipped.
    for (QLabel* l : {lbl_Beton_, lbl_Stal_, lbl_pole_}) l->adjustSize();
    // The preview's shape tag and the centroid line are in the language too.
    img_Przekroj_->update();
}
