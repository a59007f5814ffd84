#pragma once
// The data window: the shape on one tab each, the concrete, the steel, up to
// 50 bars, the mesh and where the X axis is anchored, with a preview of the
// section. It saves and loads section data files, and its OK hands the
// fields to the section model. The results window creates it once and only
// shows and hides it: every field keeps its text until the program ends.
// It knows nothing of that window: OK and Cancel are told through the
// handlers it is given.

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/opis_pol.h"
#include "engine/przekazanie.h"
#include "input/pliki_danych.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QTabWidget;
class TDialogi;
class TEdycjaZEtykieta;
class TGoraDol;
class TObraz;
class TPanel;

// What the owner of the data window does when the window closes.
// A section file the fields came from or were saved to: its name, the
// SHA-256 of its bytes, and the fields it holds.
struct TPlikPrzekroju {
    std::string nazwa;
    std::string sha256;
    TDanePrzekroju dane;
};

// What the last OK handed over: the fields, and the file they are exactly the
// content of, if any (fields changed since a load or save belong to no file).
struct TPrzekazanePola {
    TPolaPrzekroju pola;
    TDanePrzekroju dane;
    std::optional<TPlikPrzekroju> plik;
};

struct TZdarzeniaDanych {
    std::function<void()> przyjete;   // OK, once the section model has taken the fields
    std::function<void()> anulowane;  // Cancel
};

class Tfrm_Dane : public QWidget {
  public:
    // Hidden, a dialog of `rodzic`, in Polish until UstawJezyk says otherwise.
    Tfrm_Dane(QWidget* rodzic, TZdarzeniaDanych zdarzenia);
    ~Tfrm_Dane() override;
    Tfrm_Dane(const Tfrm_Dane&) = delete;
    Tfrm_Dane& operator=(const Tfrm_Dane&) = delete;

    // Relabels the window in language `jezyk` and moves its two headings.
    void UstawJezyk(TJezyk jezyk);
    // While a computation reads the section model, OK is disabled.
    void UstawObliczenia(bool trwaja);

    // The fields as the hand-over reads them, and as the files store them.
    TPolaPrzekroju Pola() const;
    TDanePrzekroju Dane() const;

    // The file dialogs the window asks for.
    void UstawDialogi(std::unique_ptr<TDialogi> dialogi);

    // The fields and their file as the last OK handed them over; none before.
    const std::optional<TPrzekazanePola>& Przekazane() const { return przekazane_; }

    // Loads a section file as "Wczytaj dane" does and hands it over as OK
    // does. A file that cannot be read throws and changes nothing; a field the
    // hand-over refuses is shown in the window, focused, with the reason.
    void WczytajIPrzyjmij(const std::string& nazwa);

    // Refresh: bar rows, captions, the centroid line and the preview.
    void OdswiezDane();

  protected:
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void UtworzKontrolki();
    void UtworzBeton();
    void UtworzStal();
    void UtworzPodzial();
    void UtworzWierszePretow();
    // The edit of the described field `nazwa`, with its caption and initial
    // text; it joins lbe_pola_.
    TEdycjaZEtykieta* EdycjaPola(QWidget* rodzic, const char* nazwa_kontrolki, const char* nazwa,
                                 QPoint miejsce);
    void UstawKolejnoscTab();
    void PolaczZdarzenia();

    void FormCreate();
    void FormPaint();
    void FormResize();
    void pnl_Przekroj_Resize();
    void pgc_Zakladki_Change();
    void img_LogoWTQ_Click();
    void lbe_licz_pret_Change();
    void btn_Pokaz_Click();
    void btn_OK_Dane_Click();
    void btn_Anuluj_Click();
    void btn_Wczytaj_Click();
    void btn_Zapisz_Click();

    TJezyk Jezyk() const;
    int AktywnaZakladka() const;
    // Captions and visibility of the shape fields for tab `zakladka`.
    void UstawPolaZakladki(int zakladka);
    // The preview of tab `zakladka`; an error it meets is told once per text.
    void RysujPodglad(int zakladka);
    void PokazDane(const TDanePrzekroju& d);
    // Shows why a hand-over was refused and takes the user to the field.
    void PokazOdmowe(const TPowod& powod);
    // The fields to the section model: the reason when it refuses them, else
    // "accepted" is reported.
    std::optional<TPowod> PrzekazDoModelu();
    // The file the fields now hold, with the digest of its bytes.
    void ZapamietajPlik(const std::string& nazwa, const std::string& bajty);
    // A file's shape must be one of the tabs.
    void SprawdzRodzaj(const std::string& nazwa, const TDanePrzekroju& d);
    // Loaded data in the fields, on its shape's tab.
    void PokazWczytane(const TDanePrzekroju& d);
    // The fields that hold real numbers: the described ones and every bar cell.
    std::vector<QLineEdit*> PolaLiczbRzeczywistych() const;
    // A field the focus has left.
    void PoleOpuszczone(QLineEdit* pole);
    QLineEdit* PoleONazwie(const std::string& nazwa, int32_t nr_preta) const;
    void PrzejdzDoPola(QLineEdit* pole);

    TZdarzeniaDanych zdarzenia_;
    TJezyk jezyk_ = jezyk_polski;

    // Controls, named as the program's texts and tests know them.
    QTabWidget* pgc_Zakladki_ = nullptr;
    QWidget* tsh_Prostokat_ = nullptr;
    QWidget* tsh_Teownik_ = nullptr;
    QWidget* tsh_DwuTeownik_ = nullptr;
    TPanel* pnl_LogoWTQ_ = nullptr;
    TObraz* img_LogoWTQ_ = nullptr;
    QLabel* lbl_y_sc_ = nullptr;
    // The sign convention of the section frame, beside the preview.
    QLabel* lbl_Konwencja_ = nullptr;

    // The file last loaded or saved, and what the last OK handed over.
    std::optional<TPlikPrzekroju> plik_;
    std::optional<TPrzekazanePola> przekazane_;
    QPushButton* btn_Anuluj_ = nullptr;
    QPushButton* btn_OK_Dane_ = nullptr;
    QRadioButton* rb_polow_wysokosci_ = nullptr;
    QRadioButton* rb_srodek_ciezkosci_ = nullptr;
    TPanel* pnl_Przekroj_ = nullptr;
    TObraz* img_Przekroj_ = nullptr;

    TPanel* pnl_Beton_ = nullptr;
    QLabel* lbl_Beton_ = nullptr;
    TEdycjaZEtykieta* lbe_fck_ = nullptr;
    TEdycjaZEtykieta* lbe_wsp_ = nullptr;
    TEdycjaZEtykieta* lbe_bd1_ = nullptr;
    TEdycjaZEtykieta* lbe_h_ = nullptr;
    TEdycjaZEtykieta* lbe_bs_ = nullptr;
    TEdycjaZEtykieta* lbe_t1_ = nullptr;
    TEdycjaZEtykieta* lbe_bd2_ = nullptr;
    TEdycjaZEtykieta* lbe_t2_ = nullptr;

    TPanel* pnl_Stal_ = nullptr;
    QLabel* lbl_Stal_ = nullptr;
    TEdycjaZEtykieta* lbe_fyd_ = nullptr;
    TEdycjaZEtykieta* lbe_Es_ = nullptr;
    TEdycjaZEtykieta* lbe_licz_pret_ = nullptr;
    TGoraDol* upd_licz_pret_ = nullptr;
    QPushButton* btn_Pokaz_ = nullptr;
    QLabel* lbl_num_pret_ = nullptr;
    QLabel* lbl_wspX_ = nullptr;
    QLabel* lbl_wspY_ = nullptr;
    QLabel* lbl_pole_ = nullptr;
    QScrollArea* scb_Prety_ = nullptr;
    QWidget* prety_ = nullptr;  // the scroll box's contents

    TPanel* pnl_Podzial_ = nullptr;
    TEdycjaZEtykieta* lbe_podzX_ = nullptr;
    TGoraDol* upd_podzX_ = nullptr;
    TEdycjaZEtykieta* lbe_podzY_ = nullptr;
    TGoraDol* upd_podzY_ = nullptr;

    QPushButton* btn_Wczytaj_ = nullptr;
    QPushButton* btn_Zapisz_ = nullptr;

    // The edits of the described fields, in the order of opis_pol.
    std::array<TEdycjaZEtykieta*, opis_pol.size()> lbe_pola_{};

    // The bar rows; index 0 is row 1.
    std::array<QLabel*, max_liczba_pretow> lbl_pret_{};
    std::array<std::array<QLineEdit*, opis_pol_preta.size()>, max_liczba_pretow> edt_pret_{};

    std::unique_ptr<TDialogi> dialogi_;
    // The preview's last error as told, so that a repaint does not tell it again.
    std::string blad_podgladu_;
    // The preview is being painted: what is drawn into it now is shown now.
    bool w_malowaniu_ = false;
};
