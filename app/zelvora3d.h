#pragma once
// The results window: the commands of the workflow Data → Calculate → cuts
// and export, the three-dimensional picture of the resistance surface with
// its view controls, and the picture of the current cut beside it. It owns
// the meridians, the computation that fills them, the resampled surface and
// the cuts, and frees them all when it closes.

#include <QImage>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "app/argumenty_okna.h"
#include "app/polecenia.h"
#include "app/widok_okna.h"
#include "cuts/ciecia.h"
#include "cuts/przypadki_rysunku.h"
#include "cuts/rysunek_ciecia.h"
#include "cuts/tabela_przypadkow.h"
#include "cuts/wartosci_ciecia.h"
#include "engine/obliczenia.h"
#include "engine/poziomy.h"
#include "engine/ramka.h"
#include "raport/raport.h"
#include "view3d/widok.h"

class QAction;
class QGroupBox;
class QLabel;
class QMenu;
class QMouseEvent;
class QWheelEvent;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSlider;
class QTimer;
class TDialogi;
class Tfrm_Dane;
class Tfrm_Przypadki;
struct TPrzekazanePola;
class TEdycjaZEtykieta;
class TGoraDol;
class TObraz;
class TPanel;
class TRozdzielacz;

class Tfrm_Zelvora3D : public QWidget {
  public:
    explicit Tfrm_Zelvora3D(QWidget* rodzic = nullptr);
    ~Tfrm_Zelvora3D() override;
    Tfrm_Zelvora3D(const Tfrm_Zelvora3D&) = delete;
    Tfrm_Zelvora3D& operator=(const Tfrm_Zelvora3D&) = delete;

    // The paint handler: draws both pictures from the current state.
    void FormPaint();

    // What the data window's OK does once the section model has taken its
    // data: Calculate enabled, the old results put away.
    void DanePrzyjete();
    // What the data window's Cancel does: Calculate waits for data accepted anew.
    void DaneAnulowane();
    // The data window, created with this one and hidden until Data shows it.
    Tfrm_Dane* Dane() const { return dane_; }
    // A computation has been started and its end not yet taken in.
    bool ObliczeniaTrwaja() const { return obliczenia_ != nullptr; }

    TJezyk Jezyk() const { return jezyk_; }
    const TWidok& Widok() const { return widok_; }
    bool PokazPowierzchnie() const { return pokaz_powierzchnie_; }
    bool PokazCieciePoziome() const { return pokaz_ciecie_poziome_; }
    bool PokazCieciePionowe() const { return pokaz_ciecie_pionowe_; }
    float UdzialPrzekroju() const { return udzial_przekroju_; }
    TPoczatek PoczatekPrzekroju() const { return {x0_przekroju_, y0_przekroju_}; }
    // The cut diagram's tick spacings as last read from their edits.
    TDzialki Dzialki() const { return dzialki_; }
    // How much larger than the view's scales the cut diagram is drawn.
    TPowiekszenie PowiekszeniePrzekroju() const { return powiekszenie_przekroju_; }
    // Repaints asked for since the window was created.
    int LiczbaOdrysowan() const { return liczba_odrysowan_; }
    const QImage& ObrazWykresu() const;
    const QImage& ObrazPrzekroju() const;

    // Applies the text table of the current language to every control.
    void UstawJezyk();

    // The files of the command line: the section loaded and handed over, the
    // load cases into the table; or the message about the arguments.
    void OtworzPliki(const TArgumentyOkna& pliki, const std::optional<TBlad>& zle_argumenty);
    // The load-case window, created with this one and hidden until asked for.
    Tfrm_Przypadki* OknoPrzypadkow() const { return okno_przypadkow_; }
    const TTabelaPrzypadkow& Przypadki() const { return przypadki_; }
    // No case waits for its check.
    bool PrzypadkiPoliczone() const { return !liczenie_przypadkow_; }

    // The save dialogs and the printer the window asks for.
    void UstawDialogi(std::unique_ptr<TDialogi> dialogi);
    // How the next computations make each meridian; a test puts in one that
    // fails or waits, to see the window through such a computation.
    void UstawFabrykeRamek(TFabrykaRamek fabryka) { fabryka_ramek_ = std::move(fabryka); }

  protected:
    bool event(QEvent* e) override;
    bool eventFilter(QObject* obiekt, QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void UtworzKontrolki();
    void UtworzPrzyciski();
    void UtworzWidok();
    void UtworzPrzekroj();
    void UtworzWykres();
    void PolaczZdarzenia();

    void FormCreate();
    void FormActivate();
    void FormClose();
    void FormResize();
    // Repaints the whole window: both pictures are drawn again.
    void Odrysuj();
    void PokazInformacje();
    void UstawPolecenia(TStanPolecen stan);
    TStanPolecen Polecenia() const;

    void btn_Dane_Click();
    void img_LogoWTQ_Click();
    void btn_Oblicz_Click();
    // One meridian of computation `numer` done; steps of an abandoned
    // computation are ignored.
    void KrokPaska(int32_t numer);
    void tim_Stoper_Timer();
    // Stops the running computation, if any, and waits for its workers.
    void PrzerwijObliczenia();

    void tb_zi_Change();
    void tb_zj_Change();
    void tb_zk_Change();
    void tb_Alfa_Change();
    void tb_Beta_Change();
    void ed_zi_Change();
    void ed_zj_Change();
    void ed_zk_Change();
    void spt_Podziel_Moved();
    // Dragging with the left button turns the view and the wheel scales it,
    // both through the track bars, so bars, hints and picture agree.
    void img_Wykres_MouseDown(QMouseEvent* e);
    void img_Wykres_MouseMove(QMouseEvent* e);
    void img_Wykres_MouseUp(QMouseEvent* e);
    void img_Wykres_Wheel(QWheelEvent* e);

    void btn_Przekroj_Click();
    // The cuts of the surface at the edits' values, shown at once.
    void LiczCieciePoziome();
    void LiczCieciePionowe();
    // Either radio button chosen: the edits of its kind, the spacings its
    // diagram starts with, no cut shown.
    void WybierzRodzajCiecia(bool pionowe);
    void lbe_dzialka_osXYKeyDown(int klawisz);
    // Enter in a cut edit draws the cut as "Pokaż przekrój" does.
    void lbe_CieciaKeyDown(int klawisz);
    void UstawPodpowiedziCiecia();
    // The design check's memo line: one at a time, for the cut shown.
    void DopiszLinieSprawdzenia(const std::string& linia);
    void UsunLinieSprawdzenia();
    // The tick edits written with the spacings the window chose, then read
    // back as typed ones are: the diagram draws what they show.
    void UstawDzialki(double X, double Y);
    void CzytajDzialki();
    // The cut edits, read: the one place their texts become numbers.
    TWartosciCiecia WartosciCiecia() const;

    void btn_Zapisz_MN_Click();
    void pumi_Drukuj_Click();
    void pumi_Zapisz_Click();
    // Without a printer: the cut picture as a PDF file of one page.
    void ZapiszPrzekrojPdf();
    // Fits the shown cut's diagram to its picture and sets the tick edits
    // to the spacings chosen.
    void pumi_Dopasuj_Click();

    // The load cases: their window, their check a portion at a time, a case
    // taken into the cuts, their marks, the values under the mouse.
    void UtworzPrzypadki();
    void PolaczPrzypadki();
    void UstawJezykPrzypadkow();
    void pumi_Przypadki_Click();
    void PrzypadkiZmienione();
    void UsunWynikiPrzypadkow();
    void LiczPrzypadki();
    void KrokPrzypadkow();
    std::vector<TZnacznikPrzypadku> ZnacznikiPrzypadkow() const;
    bool PokazZnaczniki() const;
    // The cases the shown cut's diagram draws.
    std::vector<TZnacznikPrzypadku> PrzypadkiPoziomego(
        std::span<const TZnacznikPrzypadku> przypadki) const;
    std::vector<TPunktPionowy> PrzypadkiPionowego(
        std::span<const TZnacznikPrzypadku> przypadki) const;
    void WybierzPrzypadek(size_t i);
    void PrzekrojPionowyPrzezPrzypadek(size_t i);
    void img_Przekroj_MouseMove(QMouseEvent* e);
    void WczytajPrzypadki(const std::string& nazwa);

    // The calculation report of what is on screen, saved as a PDF.
    void pumi_Raport_Click();
    void DokonczPrzypadki();
    TDaneRaportu DaneRaportu(const TPrzekazanePola& przekazane) const;

    void img_Polski_Click();
    void img_English_Click();
    void ZmienJezyk(TJezyk nowy);
    // The hint of a track bar from its item and position.
    void UstawPodpowiedz(QSlider* suwak, TPozycja pozycja);

    // Controls, named as the program's texts and tests know them.
    QPushButton* btn_Dane_ = nullptr;
    QPushButton* btn_Oblicz_ = nullptr;
    QPushButton* btn_Zapisz_MN_ = nullptr;
    TPanel* pnl_LogoWTQ_ = nullptr;
    TObraz* img_LogoWTQ_ = nullptr;
    TPanel* pnl_Polski_ = nullptr;
    TPanel* pnl_English_ = nullptr;
    TObraz* img_Polski_ = nullptr;
    TObraz* img_English_ = nullptr;
    QPlainTextEdit* mem_Oblicz_ = nullptr;
    QSlider* tb_zi_ = nullptr;
    QSlider* tb_zj_ = nullptr;
    QSlider* tb_zk_ = nullptr;
    QLineEdit* ed_zi_ = nullptr;
    QLineEdit* ed_zj_ = nullptr;
    QLineEdit* ed_zk_ = nullptr;
    TGoraDol* ud_zi_ = nullptr;
    TGoraDol* ud_zj_ = nullptr;
    TGoraDol* ud_zk_ = nullptr;
    QSlider* tb_Alfa_ = nullptr;
    QSlider* tb_Beta_ = nullptr;
    QProgressBar* pb_Obliczenia_ = nullptr;
    QGroupBox* gbx_Przekroj_ = nullptr;
    QRadioButton* rb_Poziomy_ = nullptr;
    QRadioButton* rb_Pionowy_ = nullptr;
    TEdycjaZEtykieta* lbe_MomX_ = nullptr;
    TEdycjaZEtykieta* lbe_MomY_ = nullptr;
    TEdycjaZEtykieta* lbe_Sila_ = nullptr;
    TEdycjaZEtykieta* lbe_Kat1_ = nullptr;
    TEdycjaZEtykieta* lbe_Kat2_ = nullptr;
    QPushButton* btn_Przekroj_ = nullptr;
    QGroupBox* gbx_Dzialka_ = nullptr;
    TEdycjaZEtykieta* lbe_Dzialka_osX_ = nullptr;
    TEdycjaZEtykieta* lbe_Dzialka_osY_ = nullptr;
    TPanel* pnl_Wykres_ = nullptr;
    TObraz* img_Wykres_ = nullptr;
    TRozdzielacz* spt_Podziel_ = nullptr;
    TObraz* img_Przekroj_ = nullptr;
    QTimer* tim_Stoper_ = nullptr;
    QMenu* pum_Przekroj_ = nullptr;
    QAction* pumi_Drukuj_ = nullptr;
    QAction* pumi_Zapisz_ = nullptr;
    QAction* pumi_Dopasuj_ = nullptr;
    QMenu* pum_Wykres_ = nullptr;
    QAction* pumi_Przypadki_ = nullptr;
    QAction* pumi_PokazPrzypadki_ = nullptr;
    QAction* pumi_Raport_ = nullptr;
    QLabel* lbl_Kursor_ = nullptr;
    std::unique_ptr<TDialogi> dialogi_;
    Tfrm_Dane* dane_ = nullptr;
    Tfrm_Przypadki* okno_przypadkow_ = nullptr;

    // State of the window.
    bool pierwsza_aktywacja_ = true;
    TJezyk jezyk_ = jezyk_polski;
    int32_t liczba_procesorow_ = 1;
    TTabRamka ramki_;
    // Declared after the meridians it writes: it ends before they go.
    std::unique_ptr<TObliczenia> obliczenia_;
    int32_t numer_obliczen_ = 0;
    TFabrykaRamek fabryka_ramek_ = RamkaSzybka;
    TPoziomy poziomy_;
    bool pokaz_powierzchnie_ = false;
    bool pokaz_ciecie_poziome_ = false;
    bool pokaz_ciecie_pionowe_ = false;
    TCieciePoziome ciecie_poziome_;
    TCieciePionowe ciecie_pionowe_;

    // The view and the cut diagram's placing.
    TWidok widok_;
    float udzial_przekroju_ = 0;
    TDzialki dzialki_;
    // Set by Fit; back to 1 when the cut kind resets the tick spacings.
    TPowiekszenie powiekszenie_przekroju_;
    int32_t x0_przekroju_ = 0;
    int32_t y0_przekroju_ = 0;

    // A drag turning the view: where it started and the turn bars' positions then.
    bool obracanie_ = false;
    QPoint poczatek_obrotu_;
    int32_t alfa_przy_nacisnieciu_ = 0;
    int32_t beta_przy_nacisnieciu_ = 0;
    TKolko kolko_;

    // The load cases, and where their check goes on.
    TTabelaPrzypadkow przypadki_;
    size_t nastepny_przypadek_ = 0;
    bool liczenie_przypadkow_ = false;

    // The memo line of the shown horizontal cut's check: its block and text.
    std::optional<std::pair<int, QString>> linia_sprawdzenia_;

    bool rysunki_nieaktualne_ = true;
    int liczba_odrysowan_ = 0;
};
