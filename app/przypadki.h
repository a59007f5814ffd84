#pragma once
// The load-case window: a table of the cases (name, N, MEdx, MEdy, and after a
// computation MRd, η and the verdict), the governing case named above it, and
// the commands to add, delete, paste, import and export rows. It knows nothing
// of its owner: what it reports goes through the handlers it is given.

#include <QWidget>
#include <functional>
#include <memory>

#include "cuts/tabela_przypadkow.h"
#include "lang/komunikat.h"

class QLabel;
class QPushButton;
class QTableView;
class TDialogi;
class TModelPrzypadkow;

struct TZdarzeniaPrzypadkow {
    std::function<void()> zmienione;               // rows added, edited, deleted
    std::function<void(size_t)> wybrany;           // a row made current
    std::function<void(size_t)> przekroj_pionowy;  // the vertical cut through a row
};

class Tfrm_Przypadki : public QWidget {
  public:
    // `tabela` must outlive the window.
    Tfrm_Przypadki(QWidget* rodzic, TTabelaPrzypadkow& tabela, TZdarzeniaPrzypadkow zdarzenia);
    ~Tfrm_Przypadki() override;
    Tfrm_Przypadki(const Tfrm_Przypadki&) = delete;
    Tfrm_Przypadki& operator=(const Tfrm_Przypadki&) = delete;

    void UstawJezyk(TJezyk jezyk);
    void UstawDialogi(std::unique_ptr<TDialogi> dialogi);
    // `czeka`: the cases wait for a computed surface.
    void OdswiezWyniki(bool czeka);
    // The rows as a whole changed from outside (a file from the command line).
    void OdswiezWiersze();

    // The commands, as their buttons and keys run them.
    void btn_Dodaj_Click();
    void btn_Usun_Click();
    void btn_Wklej_Click();
    void btn_Importuj_Click();
    void btn_Eksportuj_Click();
    void btn_EksportCSV_Click();
    void btn_Pionowy_Click();
    // Replaces the rows by a load file's; a file that cannot be read throws
    // and changes nothing.
    void Importuj(const std::string& nazwa);
    // Pastes a block of text as the clipboard would give it.
    void Wklej(const std::string& tekst);

  protected:
    bool eventFilter(QObject* obiekt, QEvent* e) override;

  private:
    void UtworzKontrolki();
    void PolaczZdarzenia();
    void OdswiezDecydujacy();
    // The current row, when there is one.
    std::optional<size_t> BiezacyWiersz() const;
    void Zmienione();

    TTabelaPrzypadkow& tabela_;
    TZdarzeniaPrzypadkow zdarzenia_;
    std::unique_ptr<TDialogi> dialogi_;
    TJezyk jezyk_ = jezyk_polski;
    bool czeka_ = true;

    TModelPrzypadkow* model_ = nullptr;
    QLabel* lbl_Decydujacy_ = nullptr;
    QTableView* tbl_Przypadki_ = nullptr;
    QPushButton* btn_Dodaj_ = nullptr;
    QPushButton* btn_Usun_ = nullptr;
    QPushButton* btn_Wklej_ = nullptr;
    QPushButton* btn_Importuj_ = nullptr;
    QPushButton* btn_Eksportuj_ = nullptr;
    QPushButton* btn_EksportCSV_ = nullptr;
    QPushButton* btn_Pionowy_ = nullptr;
};
