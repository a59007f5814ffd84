// The data window's controls, its creation and the wiring of its events.

#include "app/dane.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "app/aplikacja.h"
#include "app/budowa_okna.h"
#include "app/dialogi.h"
#include "app/kontrolki.h"
#include "common/liczby.h"
#include "input/podglad_przekroju.h"
#include "input/pola_przekroju.h"
#include "lang/teksty.h"

namespace {

// adjustSize fits the label to its start-up text at the window's font. A later change of text does
// not resize the label by itself.
QLabel* Etykieta(QWidget* rodzic, const char* nazwa, TPozycja tekst, QPoint miejsce) {
    auto* l = Nazwij(new QLabel(TekstStartowy(tekst), rodzic), nazwa);
    l->move(miejsce);
    l->adjustSize();
    return l;
}

// All labelled edits of the window are 80 × 21, centred, captioned above.
TEdycjaZEtykieta* EdycjaDanych(QWidget* rodzic, const char* nazwa, TPozycja etykieta,
                               const char* tekst, QPoint miejsce) {
    return Edycja(rodzic, nazwa, etykieta, tekst, QRect(miejsce, QSize(80, 21)));
}

// Binds a 15 × 21 up-down to `edycja`, limited to od..do_, starting at `polozenie` and moving by
// `krok`. For example, each mesh field runs from 50 to 500 in steps of 10.
TGoraDol* GoraDol(QWidget* rodzic, const char* nazwa, QLineEdit* edycja, int32_t od, int32_t do_,
                  int32_t polozenie, int32_t krok, QPoint miejsce) {
    auto* g = Nazwij(new TGoraDol(rodzic, edycja, od, do_, polozenie), nazwa);
    g->UstawKrok(krok);
    g->setGeometry(miejsce.x(), miejsce.y(), 15, 21);
    return g;
}

// An up-down starts where its field's initial text does.
int32_t PoczatkowaCalkowita(const char* nazwa) {
    // at() checks the index against the size of opis_pol and throws std::out_of_range past its
    // end.
    return TekstNaCalkowita(opis_pol.at(IndeksPola(nazwa)).poczatkowy);
}

// The fixed window size in pixels. Everything inside is placed by hand within it: the tabs end at
// x 408 and the preview at x 785.
constexpr int szerokosc_okna = 794;
constexpr int wysokosc_okna = 475;

}  // namespace

// Order matters here. The font is set before any control exists, so that each label's adjustSize
// measures in it. Controls are built before FormCreate fills them. Signals are connected last, so
// filling the fields calls no handler.
Tfrm_Dane::Tfrm_Dane(QWidget* rodzic, TZdarzeniaDanych zdarzenia)
    : QWidget(rodzic, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      zdarzenia_(std::move(zdarzenia)) {
    setObjectName(QStringLiteral("frm_Dane"));
    setWindowTitle(TekstStartowy(tytul_okna_danych));
    // Tahoma, 11 pixels high. Where there is no Tahoma, a condensed
    // sans-serif of about its width keeps the captions within the controls
    // laid out for it.
    setFont(CzcionkaOkna(
        {.rodziny = {QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed"),
                     QStringLiteral("Liberation Sans Narrow"), QStringLiteral("Arial")},
         .piksele = 11}));
    setFixedSize(szerokosc_okna, wysokosc_okna);
    move(0, 0);
    // Real Qt dialogs by default. UstawDialogi replaces them, and the old ones are destroyed.
    dialogi_ = std::make_unique<TDialogiQt>(this);
    UtworzKontrolki();
    FormCreate();
    PolaczZdarzenia();
}

Tfrm_Dane::~Tfrm_Dane() = default;

void Tfrm_Dane::UstawDialogi(std::unique_ptr<TDialogi> dialogi) {
    dialogi_ = std::move(dialogi);
}

void Tfrm_Dane::UtworzKontrolki() {
    pgc_Zakladki_ = Nazwij(new QTabWidget(this), "pgc_Zakladki_");
    pgc_Zakladki_->setGeometry(8, 8, 400, 460);
    pgc_Zakladki_->tabBar()->setExpanding(false);
    // The pages are made without a parent. addTab reparents them to the tab widget, which then
    // owns them.
    tsh_Prostokat_ = Nazwij(new QWidget, "tsh_Prostokat_");
    tsh_Teownik_ = Nazwij(new QWidget, "tsh_Teownik_");
    tsh_DwuTeownik_ = Nazwij(new QWidget, "tsh_DwuTeownik_");
    pgc_Zakladki_->addTab(tsh_Prostokat_, TekstStartowy(zakladka_prostokat));
    pgc_Zakladki_->addTab(tsh_Teownik_, TekstStartowy(zakladka_teownik));
    pgc_Zakladki_->addTab(tsh_DwuTeownik_, TekstStartowy(zakladka_dwuteownik));

    // Panel at x 425 to 541, left of the radio buttons at x 575.
    const TLogo logo = UtworzLogo(this, {425, 8});
    pnl_LogoWTQ_ = logo.panel;
    img_LogoWTQ_ = logo.obraz;

    // The centroid line starts with the text for 0 in Polish; the OdswiezDane call in FormCreate
    // rewrites it.
    lbl_y_sc_ = Nazwij(new QLabel(QString::fromUtf8(OpisSrodkaCiezkosci(0, jezyk_polski)), this),
                       "lbl_y_sc_");
    lbl_y_sc_->move(425, 80);
    lbl_y_sc_->adjustSize();
    // In the strip between the centroid line and the preview, clear of both.
    lbl_Konwencja_ = Nazwij(new QLabel(TekstStartowy(konwencja_skrot), this), "lbl_Konwencja_");
    lbl_Konwencja_->setGeometry(535, 80, 255, 26);
    lbl_Konwencja_->setToolTip(TekstStartowy(konwencja_pelna));
    btn_Anuluj_ = Przycisk(this, "btn_Anuluj_", przycisk_anuluj, {605, 56, 75, 25});
    btn_OK_Dane_ = Przycisk(this, "btn_OK_Dane_", przycisk_ok, {705, 56, 75, 25});
    rb_polow_wysokosci_ = Nazwij(new QRadioButton(TekstStartowy(os_w_polowie_wysokosci), this),
                                 "rb_polow_wysokosci_");
    rb_polow_wysokosci_->setGeometry(575, 8, 205, 17);
    // The two radio buttons share a parent and so exclude each other. This one checked keeps
    // exactly one of them checked from the start.
    rb_polow_wysokosci_->setChecked(true);
    rb_srodek_ciezkosci_ = Nazwij(new QRadioButton(TekstStartowy(os_w_srodku_ciezkosci), this),
                                  "rb_srodek_ciezkosci_");
    rb_srodek_ciezkosci_->setGeometry(575, 31, 205, 17);

    pnl_Przekroj_ = Nazwij(new TPanel(this), "pnl_Przekroj_");
    pnl_Przekroj_->setGeometry(425, 107, 360, 360);
    img_Przekroj_ = Nazwij(new TObraz(pnl_Przekroj_), "img_Przekroj_");
    // contentsRect leaves out the panel's frame. The panel's Resize event, seen in eventFilter,
    // refits the picture the same way.
    img_Przekroj_->setGeometry(pnl_Przekroj_->contentsRect());
    img_Przekroj_->setCursor(Qt::CrossCursor);
    img_Przekroj_->setToolTip(TekstStartowy(konwencja_pelna));

    UtworzBeton();
    UtworzStal();
    UtworzPodzial();
    // These buttons are children of the first tab's page, so they show only while that tab is
    // current.
    btn_Wczytaj_ =
        Przycisk(tsh_Prostokat_, "btn_Wczytaj_", przycisk_wczytaj_dane, {167, 403, 75, 25});
    btn_Zapisz_ = Przycisk(tsh_Prostokat_, "btn_Zapisz_", przycisk_zapisz_dane, {282, 403, 75, 25});
}

void Tfrm_Dane::UtworzBeton() {
    pnl_Beton_ = Nazwij(new TPanel(tsh_Prostokat_), "pnl_Beton_");
    pnl_Beton_->setGeometry(3, 6, 110, 420);
    lbl_Beton_ = Etykieta(pnl_Beton_, "lbl_Beton_", naglowek_beton, {39, 8});
    QFont pogrubiona = lbl_Beton_->font();
    pogrubiona.setBold(true);
    lbl_Beton_->setFont(pogrubiona);
    lbl_Beton_->adjustSize();
    lbe_fck_ = EdycjaPola(pnl_Beton_, "lbe_fck_", "fck", {15, 45});
    lbe_wsp_ = EdycjaPola(pnl_Beton_, "lbe_wsp_", "wsp", {15, 90});
    lbe_bd1_ = EdycjaPola(pnl_Beton_, "lbe_bd1_", "bd1", {15, 145});
    lbe_h_ = EdycjaPola(pnl_Beton_, "lbe_h_", "h", {15, 192});
    lbe_bs_ = EdycjaPola(pnl_Beton_, "lbe_bs_", "bs", {15, 240});
    lbe_t1_ = EdycjaPola(pnl_Beton_, "lbe_t1_", "t1", {15, 288});
    lbe_bd2_ = EdycjaPola(pnl_Beton_, "lbe_bd2_", "bd2", {15, 336});
    lbe_t2_ = EdycjaPola(pnl_Beton_, "lbe_t2_", "t2", {15, 384});
}

void Tfrm_Dane::UtworzStal() {
    pnl_Stal_ = Nazwij(new TPanel(tsh_Prostokat_), "pnl_Stal_");
    pnl_Stal_->setGeometry(125, 6, 260, 345);
    lbl_Stal_ = Etykieta(pnl_Stal_, "lbl_Stal_", naglowek_stal, {119, 8});
    // Copies the bold font of the concrete heading, so UtworzBeton must run before this.
    lbl_Stal_->setFont(lbl_Beton_->font());
    lbl_Stal_->adjustSize();
    lbe_fyd_ = EdycjaPola(pnl_Stal_, "lbe_fyd_", "fyd", {36, 45});
    lbe_Es_ = EdycjaPola(pnl_Stal_, "lbe_Es_", "Es", {143, 45});
    lbe_licz_pret_ = EdycjaPola(pnl_Stal_, "lbe_licz_pret_", "liczba_pretow", {36, 90});
    // Changed only by its up-down and by a load.
    lbe_licz_pret_->setReadOnly(true);
    // From 0 to max_liczba_pretow bars, one at a time. UtworzWierszePretow creates rows up to the
    // same bound.
    upd_licz_pret_ = GoraDol(pnl_Stal_, "upd_licz_pret_", lbe_licz_pret_, 0, max_liczba_pretow,
                             PoczatkowaCalkowita("liczba_pretow"), 1, {116, 90});
    btn_Pokaz_ =
        Przycisk(pnl_Stal_, "btn_Pokaz_", przycisk_pokaz_przekroj_danych, {143, 90, 80, 21});
    // Enter in an edit presses this button, through the returnPressed connections in
    // PolaczZdarzenia.
    btn_Pokaz_->setDefault(true);
    lbl_num_pret_ = Etykieta(pnl_Stal_, "lbl_num_pret_", naglowek_nr, {15, 126});
    lbl_wspX_ = Etykieta(pnl_Stal_, "lbl_wspX_", naglowek_X, {53, 126});
    lbl_wspY_ = Etykieta(pnl_Stal_, "lbl_wspY_", naglowek_Y, {113, 126});
    lbl_pole_ = Etykieta(pnl_Stal_, "lbl_pole_", pole_cm2, {163, 126});
    scb_Prety_ = Nazwij(new QScrollArea(pnl_Stal_), "scb_Prety_");
    scb_Prety_->setGeometry(7, 145, 245, 195);
    scb_Prety_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scb_Prety_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The Tab key goes through the rows' fields, not the box itself.
    scb_Prety_->setFocusPolicy(Qt::NoFocus);
    // The contents widget starts at 0 × 0 and has no layout. The bar rows are placed on it by
    // hand.
    prety_ = Nazwij(new QWidget, "scb_Prety_Wnetrze");
    prety_->resize(0, 0);
    scb_Prety_->setWidget(prety_);
}

TEdycjaZEtykieta* Tfrm_Dane::EdycjaPola(QWidget* rodzic, const char* nazwa_kontrolki,
                                        const char* nazwa, QPoint miejsce) {
    // The field's index in opis_pol both picks its description and is its slot in lbe_pola_.
    // PolaLiczbRzeczywistych relies on this to pick out the real-number fields.
    const size_t i = IndeksPola(nazwa);
    const TOpisPola& opis = opis_pol.at(i);
    lbe_pola_[i] = EdycjaDanych(rodzic, nazwa_kontrolki, opis.etykieta, opis.poczatkowy, miejsce);
    return lbe_pola_[i];
}

void Tfrm_Dane::UtworzPodzial() {
    pnl_Podzial_ = Nazwij(new TPanel(tsh_Prostokat_), "pnl_Podzial_");
    pnl_Podzial_->setGeometry(125, 355, 260, 42);
    lbe_podzX_ = EdycjaPola(pnl_Podzial_, "lbe_podzX_", "podzX", {36, 17});
    upd_podzX_ = GoraDol(pnl_Podzial_, "upd_podzX_", lbe_podzX_, 50, 500,
                         PoczatkowaCalkowita("podzX"), 10, {116, 17});
    lbe_podzY_ = EdycjaPola(pnl_Podzial_, "lbe_podzY_", "podzY", {143, 17});
    upd_podzY_ = GoraDol(pnl_Podzial_, "upd_podzY_", lbe_podzY_, 50, 500,
                         PoczatkowaCalkowita("podzY"), 10, {223, 17});
}

// Every row up to the maximum is made now, hidden. Rows are 22 pixels apart: row 1's label is at y
// 8 and its edits at y 5, and row 3's at y 52 and 49. Column j's edit is at x 60(j−1)+30, so 30,
// 90, 150 for three columns.
void Tfrm_Dane::UtworzWierszePretow() {
    // The up-down was made with the bar rows' limit as its maximum.
    for (int i = 1; i <= max_liczba_pretow; ++i) {
        const QString n = QString::number(i);
        QLabel* l = Nazwij(new QLabel(n, prety_), QStringLiteral("lbl_pret_") + n);
        l->move(5, 22 * (i - 1) + 8);
        l->adjustSize();
        l->hide();
        lbl_pret_[i - 1] = l;
        for (int j = 1; j <= static_cast<int>(opis_pol_preta.size()); ++j) {
            QLineEdit* e =
                Nazwij(new QLineEdit(QString::fromUtf8(opis_pol_preta[j - 1].poczatkowy), prety_),
                       QStringLiteral("edt_pret_%1_%2").arg(i).arg(j));
            e->setGeometry(60 * (j - 1) + 30, 22 * (i - 1) + 5, 50, 21);
            e->setAlignment(Qt::AlignCenter);
            e->hide();
            edt_pret_[i - 1][j - 1] = e;
        }
    }
}

void Tfrm_Dane::UstawKolejnoscTab() {
    // Tab goes through this list in order. Each setTabOrder links one pair, and consecutive calls
    // chain them into one cycle from OK to the last radio button.
    std::vector<QWidget*> kolejnosc{btn_OK_Dane_, btn_Anuluj_,    pgc_Zakladki_, lbe_fck_,
                                    lbe_wsp_,     lbe_bd1_,       lbe_h_,        lbe_bs_,
                                    lbe_t1_,      lbe_bd2_,       lbe_t2_,       lbe_fyd_,
                                    lbe_Es_,      lbe_licz_pret_, btn_Pokaz_};
    // Every bar row joins the list, hidden ones too. Hidden widgets cannot take focus, so Tab
    // passes over them.
    for (const auto& wiersz : edt_pret_)
        kolejnosc.insert(kolejnosc.end(), wiersz.begin(), wiersz.end());
    kolejnosc.insert(kolejnosc.end(), {lbe_podzX_, lbe_podzY_, btn_Wczytaj_, btn_Zapisz_,
                                       rb_polow_wysokosci_, rb_srodek_ciezkosci_});
    for (size_t i = 0; i + 1 < kolejnosc.size(); ++i) {
        QWidget::setTabOrder(kolejnosc[i], kolejnosc[i + 1]);
    }
}

// Rows must exist before UstawKolejnoscTab lists them and before OdswiezDane fills them.
// FormResize gives the preview its bitmap before that first refresh draws into it.
void Tfrm_Dane::FormCreate() {
    {
        const QSignalBlocker bez_zdarzen(pgc_Zakladki_);
        pgc_Zakladki_->setCurrentIndex(0);
    }
    // The first tab's caption is shown in the palette's highlight colour.
    pgc_Zakladki_->tabBar()->setTabTextColor(0, palette().color(QPalette::Highlight));
    UstawPolaZakladki(0);
    UtworzWierszePretow();
    UstawKolejnoscTab();
    FormResize();
    OdswiezDane();
}

void Tfrm_Dane::PolaczZdarzenia() {
    // Each handler is wrapped by Bezpiecznie, so an exception it throws is shown and ends that
    // handler only.
    connect(pgc_Zakladki_, &QTabWidget::currentChanged, this,
            Bezpiecznie([this] { pgc_Zakladki_Change(); }));
    img_LogoWTQ_->na_klikniecie = Bezpiecznie([this] { img_LogoWTQ_Click(); });
    connect(lbe_licz_pret_, &QLineEdit::textChanged, this,
            Bezpiecznie([this] { lbe_licz_pret_Change(); }));
    connect(btn_Pokaz_, &QPushButton::clicked, this, Bezpiecznie([this] { btn_Pokaz_Click(); }));
    connect(btn_OK_Dane_, &QPushButton::clicked, this,
            Bezpiecznie([this] { btn_OK_Dane_Click(); }));
    connect(btn_Anuluj_, &QPushButton::clicked, this, Bezpiecznie([this] { btn_Anuluj_Click(); }));
    connect(btn_Wczytaj_, &QPushButton::clicked, this,
            Bezpiecznie([this] { btn_Wczytaj_Click(); }));
    connect(btn_Zapisz_, &QPushButton::clicked, this, Bezpiecznie([this] { btn_Zapisz_Click(); }));
    // Enter in any field presses the window's default button. Leaving a
    // field redraws the preview too: the number is typed to its end then.
    // The picture itself is captured: a field losing its focus while the
    // window is destroyed must not reach into the window's members.
    TObraz* podglad = img_Przekroj_;
    // findChildren searches recursively, so the bar cells inside the scroll box and the edits
    // inside each TEdycjaZEtykieta are included. Every field must exist before this runs.
    for (QLineEdit* e : findChildren<QLineEdit*>()) {
        connect(e, &QLineEdit::returnPressed, btn_Pokaz_, &QPushButton::click);
        connect(e, &QLineEdit::editingFinished, podglad, [podglad] { podglad->update(); });
    }
    // The panel's resize events reach eventFilter, which refits the picture to the panel.
    pnl_Przekroj_->installEventFilter(this);
    // The real-number fields are watched for being left; the count and the
    // mesh fields hold integers.
    for (QLineEdit* e : PolaLiczbRzeczywistych()) e->installEventFilter(this);
    // The window's repaints reach the preview; a repaint of an edit being
    // typed into does not, so a half-typed number is not drawn, nor told.
    img_Przekroj_->przed_malowaniem = [this] {
        w_malowaniu_ = true;
        Obsluz([this] { FormPaint(); });
        w_malowaniu_ = false;
    };
}

bool Tfrm_Dane::eventFilter(QObject* obiekt, QEvent* e) {
    // The resize handler runs through Obsluz, because an exception must not leave an event filter.
    if (obiekt == pnl_Przekroj_ && e->type() == QEvent::Resize) {
        Obsluz([this] { pnl_Przekroj_Resize(); });
    }
    // Before the field's own handler, so that the preview redrawn on leaving
    // draws the rewritten text.
    if (e->type() == QEvent::FocusOut) {
        // qobject_cast gives null for the panel, so only the watched edits are rewritten.
        if (auto* pole = qobject_cast<QLineEdit*>(obiekt)) PoleOpuszczone(pole);
    }
    // The base filter does not stop the event, so the field still gets its own focus-out and
    // editingFinished, after the rewrite.
    return QWidget::eventFilter(obiekt, e);
}

std::vector<QLineEdit*> Tfrm_Dane::PolaLiczbRzeczywistych() const {
    std::vector<QLineEdit*> pola;
    for (size_t i = 0; i < opis_pol.size(); ++i) {
        if (opis_pol[i].przeliczenie == TPrzeliczenie::rzeczywista) pola.push_back(lbe_pola_[i]);
    }
    // Every bar cell is included, hidden rows too, because all of them hold real numbers.
    for (const auto& wiersz : edt_pret_) pola.insert(pola.end(), wiersz.begin(), wiersz.end());
    return pola;
}

void Tfrm_Dane::PoleOpuszczone(QLineEdit* pole) {
    // A number typed with a decimal point is shown as the hand-over will
    // read it; any other text stays as typed, for OK to refuse by name.
    if (const auto tekst = ZPrzecinkiemDziesietnym(pole->text().toStdString())) {
        pole->setText(QString::fromStdString(*tekst));
    }
}

void Tfrm_Dane::resizeEvent(QResizeEvent* e) {
    // The base handler runs first, then the bitmap is remade at the new size.
    QWidget::resizeEvent(e);
    Obsluz([this] { FormResize(); });
}

void Tfrm_Dane::closeEvent(QCloseEvent* e) {
    // The window is never closed, only hidden: its fields keep their texts.
    e->ignore();
    hide();
}

void Tfrm_Dane::FormPaint() {
    // Each paint of the preview refreshes the whole window's data, not just the picture.
    OdswiezDane();
}

void Tfrm_Dane::FormResize() {
    // A new white RGB32 bitmap the size of the picture replaces the old one. What was drawn is
    // lost until the next refresh.
    img_Przekroj_->Bitmapa() = QImage(img_Przekroj_->size(), QImage::Format_RGB32);
    img_Przekroj_->Bitmapa().fill(Qt::white);
}

void Tfrm_Dane::pnl_Przekroj_Resize() {
    // The picture is refitted inside the panel's frame before the bitmap is remade at its new
    // size.
    img_Przekroj_->setGeometry(pnl_Przekroj_->contentsRect());
    FormResize();
}

void Tfrm_Dane::UstawObliczenia(bool trwaja) {
    // Only OK changes. Editing, loading and saving stay available while a computation runs.
    btn_OK_Dane_->setEnabled(!trwaja);
}

TJezyk Tfrm_Dane::Jezyk() const {
    return jezyk_;
}

int Tfrm_Dane::AktywnaZakladka() const {
    // The tab index follows the addTab order: 0 is tsh_Prostokat_, 1 is tsh_Teownik_, 2 is
    // tsh_DwuTeownik_.
    return pgc_Zakladki_->currentIndex();
}
