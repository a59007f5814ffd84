// The results window's controls, its creation, activation and close.

#include "app/zelvora3d.h"

#include <sys/resource.h>

#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QIntValidator>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QTimer>
#include <utility>

#include "app/aplikacja.h"
#include "app/budowa_okna.h"
#include "app/dane.h"
#include "app/dialogi.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/obrazki.h"
#include "app/przypadki.h"
#include "common/liczby.h"
#include "engine/model.h"
#include "engine/obliczenia.h"
#include "engine/przekazanie.h"
#include "lang/teksty.h"

namespace {

// Converts the program's UTF-8 texts, which hold Polish letters, into QString.
QString Qs(const char* tekst) {
    return QString::fromUtf8(tekst);
}

// A horizontal track bar with ticks below; the tick interval also serves as the page step, so Page
// Up, Page Down or a click on the groove moves it by one tick.
QSlider* Suwak(QWidget* rodzic, const char* nazwa, QRect miejsce, int od, int do_, int polozenie,
               int co_ile) {
    auto* s = Nazwij(new QSlider(Qt::Horizontal, rodzic), nazwa);
    s->setGeometry(miejsce);
    s->setRange(od, do_);
    s->setValue(polozenie);
    s->setTickPosition(QSlider::TicksBelow);
    s->setTickInterval(co_ile);
    s->setPageStep(co_ile);
    return s;
}

// Client area at the design size.
constexpr int szerokosc_okna = 792;
constexpr int wysokosc_okna = 573;

}  // namespace

// The controls are built first, FormCreate then reads their starting values and sizes, and only
// after that are the handlers connected; last, the window is centred on the primary screen.
Tfrm_Zelvora3D::Tfrm_Zelvora3D(QWidget* rodzic) : QWidget(rodzic) {
    setObjectName(QStringLiteral("frm_Zelvora3D"));
    // The texts start in Polish; UstawJezyk applies the current language's texts to every control.
    setWindowTitle(Qs(Tekst(tytul_okna_glownego, jezyk_polski)));
    // The platform's sans-serif at the design's 8 points.
    setFont(CzcionkaOkna({.rodziny = {}, .punkty = 8}));
    resize(szerokosc_okna, wysokosc_okna);
    // The design's window of 800 × 600 holds this client area in its frame.
    setMinimumSize(szerokosc_okna, wysokosc_okna);
    UtworzKontrolki();
    FormCreate();
    PolaczZdarzenia();
    // Without a primary screen the window stays where it was created; otherwise it is centred on
    // the part of the screen left free of panels.
    if (const QScreen* ekran = QGuiApplication::primaryScreen()) {
        QRect miejsce = geometry();
        miejsce.moveCenter(ekran->availableGeometry().center());
        move(miejsce.topLeft());
    }
}

Tfrm_Zelvora3D::~Tfrm_Zelvora3D() {
    // The workers post to this window: they must be gone before it is.
    PrzerwijObliczenia();
    // Its table is this window's member, gone before the children are.
    delete std::exchange(okno_przypadkow_, nullptr);
}

void Tfrm_Zelvora3D::UtworzKontrolki() {
    UtworzPrzyciski();
    UtworzWidok();
    UtworzPrzekroj();
    UtworzWykres();
    UtworzPrzypadki();
}

void Tfrm_Zelvora3D::UtworzPrzyciski() {
    btn_Dane_ = Przycisk(this, "btn_Dane_", przycisk_dane, {8, 11, 75, 25});
    btn_Oblicz_ = Przycisk(this, "btn_Oblicz_", przycisk_obliczenia, {100, 11, 75, 25});
    btn_Zapisz_MN_ = Przycisk(this, "btn_Zapisz_MN_", przycisk_zapisz_mn, {190, 11, 75, 25});

    // Clicking the logo picture shows the program information box, as the first activation does.
    const TLogo logo = UtworzLogo(this, {8, 45});
    pnl_LogoWTQ_ = logo.panel;
    img_LogoWTQ_ = logo.obraz;

    // One row per language flag: each becomes a 56 × 26 panel holding a 50 × 20 stretched flag
    // inset by 3 pixels, written back through the pointers to the window's members.
    const struct {
        TPanel** panel;
        TObraz** obraz;
        const char* nazwa_panelu;
        const char* nazwa_obrazu;
        QPoint miejsce;
        QImage flaga;
        TPozycja podpowiedz;
    } flagi[] = {
        {&pnl_Polski_,
         &img_Polski_,
         "pnl_Polski_",
         "img_Polski_",
         {8, 106},
         RysujFlagePolska(),
         podpowiedz_polski},
        {&pnl_English_,
         &img_English_,
         "pnl_English_",
         "img_English_",
         {68, 107},
         RysujFlageAngielska(),
         podpowiedz_angielski},
    };
    for (const auto& f : flagi) {
        *f.panel = Nazwij(new TPanel(this), f.nazwa_panelu);
        (*f.panel)->setGeometry(QRect(f.miejsce, QSize(56, 26)));
        *f.obraz = Nazwij(new TObraz(*f.panel, TObraz::TDopasowanie::rozciagniety), f.nazwa_obrazu);
        (*f.obraz)->setGeometry(3, 3, 50, 20);
        (*f.obraz)->Bitmapa() = f.flaga;
        (*f.obraz)->setToolTip(Qs(Tekst(f.podpowiedz, jezyk_polski)));
        (*f.obraz)->setCursor(Qt::PointingHandCursor);
    }

    // A read-only memo where the design check's line for the shown cut is written.
    mem_Oblicz_ = Nazwij(new QPlainTextEdit(this), "mem_Oblicz_");
    mem_Oblicz_->setGeometry(135, 45, 132, 87);
    mem_Oblicz_->setReadOnly(true);

    // A vertical bar beside the controls; FormCreate gives it the range 0 … liczba_ramek for the
    // meridians of a computation.
    pb_Obliczenia_ = Nazwij(new QProgressBar(this), "pb_Obliczenia_");
    pb_Obliczenia_->setGeometry(245, 140, 22, 420);
    pb_Obliczenia_->setOrientation(Qt::Vertical);
    pb_Obliczenia_->setTextVisible(false);
}

void Tfrm_Zelvora3D::UtworzWidok() {
    // The scale bars run 1 … 20 with ticks every 1, starting at 5, 5 and 10; the turn bars run 0 …
    // 360 in degrees with ticks every 15, starting at 95 and 120, which FormCreate converts to
    // radians.
    tb_zi_ = Suwak(this, "tb_zi_", {8, 140, 180, 25}, 1, 20, 5, 1);
    tb_zj_ = Suwak(this, "tb_zj_", {8, 170, 180, 25}, 1, 20, 5, 1);
    tb_zk_ = Suwak(this, "tb_zk_", {8, 200, 180, 25}, 1, 20, 10, 1);
    tb_Alfa_ = Suwak(this, "tb_Alfa_", {8, 235, 220, 25}, 0, 360, 95, 15);
    tb_Beta_ = Suwak(this, "tb_Beta_", {8, 265, 220, 25}, 0, 360, 120, 15);

    // One row per scale: the edit sits beside its bar at x 194 and its up-down, tied to it, at x
    // 219; only ed_zj_ accepts typing.
    const struct {
        QLineEdit** edycja;
        TGoraDol** gora_dol;
        const char* nazwa_edycji;
        const char* nazwa_gory_dol;
        int y;
        bool tylko_do_odczytu;
    } skale[] = {
        {&ed_zi_, &ud_zi_, "ed_zi_", "ud_zi_", 140, true},
        {&ed_zj_, &ud_zj_, "ed_zj_", "ud_zj_", 170, false},
        {&ed_zk_, &ud_zk_, "ed_zk_", "ud_zk_", 200, true},
    };
    for (const auto& s : skale) {
        *s.edycja = Nazwij(new QLineEdit(this), s.nazwa_edycji);
        (*s.edycja)->setGeometry(194, s.y, 25, 21);
        (*s.edycja)->setAlignment(Qt::AlignCenter);
        (*s.edycja)->setReadOnly(s.tylko_do_odczytu);
        (*s.edycja)->setTextMargins(0, 0, 0, 0);
        *s.gora_dol = Nazwij(new TGoraDol(this, *s.edycja, 1, 100, 20), s.nazwa_gory_dol);
        (*s.gora_dol)->setGeometry(219, s.y, 15, 21);
    }
    // Only whole numbers can be typed; the up-down keeps any of them within its range.
    ed_zj_->setValidator(new QIntValidator(0, 999, ed_zj_));
}

void Tfrm_Zelvora3D::UtworzPrzekroj() {
    gbx_Przekroj_ =
        Nazwij(new QGroupBox(Qs(Tekst(ramka_przekroj, jezyk_polski)), this), "gbx_Przekroj_");
    gbx_Przekroj_->setGeometry(8, 300, 220, 205);
    rb_Poziomy_ = Nazwij(new QRadioButton(Qs(Tekst(przekroj_poziomy, jezyk_polski)), gbx_Przekroj_),
                         "rb_Poziomy_");
    rb_Poziomy_->setGeometry(10, 22, 100, 17);
    // The horizontal cut is chosen at the start, matching the horizontal origin FormCreate sets
    // and the horizontal spacings DzialkiPoczatkowe(false) gives.
    rb_Poziomy_->setChecked(true);
    rb_Pionowy_ = Nazwij(new QRadioButton(Qs(Tekst(przekroj_pionowy, jezyk_polski)), gbx_Przekroj_),
                         "rb_Pionowy_");
    rb_Pionowy_->setGeometry(120, 22, 95, 17);

    // The edits start at the values their texts fall back to.
    lbe_MomX_ = Edycja(gbx_Przekroj_, "lbe_MomX_", etykieta_MEdx,
                       FormatujOgolnie(domyslny_MEdx).c_str(), {10, 64, 90, 21});
    lbe_MomY_ = Edycja(gbx_Przekroj_, "lbe_MomY_", etykieta_MEdy,
                       FormatujOgolnie(domyslny_MEdy).c_str(), {10, 110, 90, 21});
    // The force starts at 1200 and the angles at 5 and 185; the angle edits start disabled while
    // the horizontal kind is chosen.
    lbe_Sila_ = Edycja(gbx_Przekroj_, "lbe_Sila_", etykieta_sily, "1200", {10, 156, 90, 21});
    lbe_Kat1_ = Edycja(gbx_Przekroj_, "lbe_Kat1_", etykieta_kata1, "5", {120, 64, 90, 21});
    lbe_Kat2_ = Edycja(gbx_Przekroj_, "lbe_Kat2_", etykieta_kata2, "185", {120, 110, 90, 21});
    lbe_Kat1_->setEnabled(false);
    lbe_Kat2_->setEnabled(false);
    btn_Przekroj_ =
        Przycisk(gbx_Przekroj_, "btn_Przekroj_", przycisk_pokaz_przekroj, {120, 154, 90, 25});

    gbx_Dzialka_ = Nazwij(new QGroupBox(this), "gbx_Dzialka_");
    gbx_Dzialka_->setGeometry(8, 510, 220, 50);
    // The tick edits get the horizontal kind's starting spacings; CzytajDzialki in FormCreate then
    // reads them back into dzialki_.
    const TDzialki dzialki = DzialkiPoczatkowe(false);
    lbe_Dzialka_osX_ = Edycja(gbx_Dzialka_, "lbe_Dzialka_osX_", podzial_x_knm,
                              FormatujOgolnie(dzialki.X).c_str(), {10, 22, 90, 21});
    lbe_Dzialka_osY_ = Edycja(gbx_Dzialka_, "lbe_Dzialka_osY_", podzial_y_knm,
                              FormatujOgolnie(dzialki.Y).c_str(), {120, 22, 90, 21});
}

void Tfrm_Zelvora3D::UtworzWykres() {
    pnl_Wykres_ = Nazwij(new TPanel(this), "pnl_Wykres_");
    // The green panel is 508 wide: a 1-pixel border, the 3-D picture 303 wide up to x 304, the
    // splitter up to 307, and the cut picture 200 wide up to 507.
    pnl_Wykres_->UstawKolor(QColor(0, 128, 0));
    pnl_Wykres_->setGeometry(280, 10, 508, 560);
    img_Wykres_ = Nazwij(new TObraz(pnl_Wykres_), "img_Wykres_");
    img_Wykres_->setGeometry(1, 1, 303, 558);
    img_Wykres_->setCursor(Qt::CrossCursor);
    spt_Podziel_ = Nazwij(new TRozdzielacz(pnl_Wykres_), "spt_Podziel_");
    spt_Podziel_->setGeometry(304, 1, szerokosc_rozdzielacza, 558);
    img_Przekroj_ = Nazwij(new TObraz(pnl_Wykres_), "img_Przekroj_");
    img_Przekroj_->setGeometry(307, 1, 200, 558);
    img_Przekroj_->setCursor(Qt::CrossCursor);
    // The context menu of the cut picture, opened by a right-button release over it; Fit is
    // enabled only at that moment, and only when a cut is shown.
    pum_Przekroj_ = Nazwij(new QMenu(this), "pum_Przekroj_");
    pumi_Drukuj_ =
        Nazwij(pum_Przekroj_->addAction(Qs(Tekst(menu_drukuj, jezyk_polski))), "pumi_Drukuj_");
    pum_Przekroj_->addSeparator();
    pumi_Zapisz_ =
        Nazwij(pum_Przekroj_->addAction(Qs(Tekst(menu_zapisz, jezyk_polski))), "pumi_Zapisz_");
    pum_Przekroj_->addSeparator();
    pumi_Dopasuj_ =
        Nazwij(pum_Przekroj_->addAction(Qs(Tekst(menu_dopasuj, jezyk_polski))), "pumi_Dopasuj_");
    dialogi_ = std::make_unique<TDialogiQt>(this);
    // A one-second timer, connected to tim_Stoper_Timer; it is not started here.
    tim_Stoper_ = Nazwij(new QTimer(this), "tim_Stoper_");
    tim_Stoper_->setInterval(1000);
    // Painting is lazy: a paint of either picture first redraws both through FormPaint when
    // rysunki_nieaktualne_ is set.
    for (TObraz* obraz : {img_Wykres_, img_Przekroj_}) {
        obraz->przed_malowaniem = Bezpiecznie([this] {
            if (rysunki_nieaktualne_) FormPaint();
        });
    }
}

void Tfrm_Zelvora3D::FormCreate() {
    // A higher priority for the computation; a refusal leaves the normal one.
    // Threads started later inherit it.
    (void)::setpriority(PRIO_PROCESS, 0, -5);
    jezyk_ = jezyk_polski;
    UstawJezykKomunikatow(jezyk_);
    UstawTytulKomunikatow(Tekst(tytul_programu, jezyk_polski));
    ramki_.clear();
    // Clearing first drops any old meridians, so all liczba_ramek of them start
    // default-constructed.
    ramki_.resize(liczba_ramek);
    liczba_procesorow_ = LiczbaProcesorow();

    // The view takes its angles in radians and its scales as the bars' positions: 95 and 120
    // degrees, and scales of 5, 5 and 10.
    widok_.alfa = StopnieNaRadiany(tb_Alfa_->value());
    widok_.beta = StopnieNaRadiany(tb_Beta_->value());
    widok_.zi = tb_zi_->value();
    widok_.zj = tb_zj_->value();
    widok_.zk = tb_zk_->value();
    UstawPodpowiedz(tb_zi_, skala_x);
    UstawPodpowiedz(tb_zj_, skala_y);
    UstawPodpowiedz(tb_zk_, skala_z);
    UstawPodpowiedz(tb_Alfa_, obrot_w_pionie);
    UstawPodpowiedz(tb_Beta_, obrot_w_poziomie);

    pokaz_powierzchnie_ = pokaz_ciecie_poziome_ = pokaz_ciecie_pionowe_ = false;
    pb_Obliczenia_->setRange(0, liczba_ramek);
    pb_Obliczenia_->setValue(0);
    CzytajDzialki();
    // The share of the design layout is 200 of 508 pixels, about 0.394, which the cut picture
    // keeps when the window is resized.
    udzial_przekroju_ = ::UdzialPrzekroju(img_Przekroj_->width(), pnl_Wykres_->width());
    // The horizontal-kind origin of a 200 × 558 picture is (100, 279).
    const TPoczatek p = ::PoczatekPrzekroju(img_Przekroj_->width(), img_Przekroj_->height(), false);
    // The data window's OK and Cancel call back into DanePrzyjete and DaneAnulowane.
    dane_ = new Tfrm_Dane(this, {[this] { DanePrzyjete(); }, [this] { DaneAnulowane(); }});
    x0_przekroju_ = p.x;
    y0_przekroju_ = p.y;
    // The commands are enabled as the workflow state gives them for a window just created.
    UstawPolecenia(StanPolecen({}, TZdarzenieOkna::utworzenie_okna, false));
    // This makes the first activation show the program information once.
    pierwsza_aktywacja_ = true;
    UstawPodpowiedziCiecia();
    // Runs the resize layout once at the starting size.
    FormResize();
}

void Tfrm_Zelvora3D::PolaczZdarzenia() {
    connect(btn_Dane_, &QPushButton::clicked, this, Bezpiecznie([this] { btn_Dane_Click(); }));
    connect(btn_Oblicz_, &QPushButton::clicked, this, Bezpiecznie([this] { btn_Oblicz_Click(); }));
    connect(tim_Stoper_, &QTimer::timeout, this, Bezpiecznie([this] { tim_Stoper_Timer(); }));
    connect(btn_Przekroj_, &QPushButton::clicked, this,
            Bezpiecznie([this] { btn_Przekroj_Click(); }));
    // A switch of kind toggles both buttons; only the one becoming checked acts, so
    // WybierzRodzajCiecia runs once per switch.
    for (auto [przycisk, pionowe] : {std::pair{rb_Poziomy_, false}, std::pair{rb_Pionowy_, true}}) {
        connect(przycisk, &QRadioButton::toggled, this, Bezpiecznie([this, pionowe](bool wybrany) {
                    if (wybrany) WybierzRodzajCiecia(pionowe);
                }));
    }
    // The tick and cut edits pass their events through this window's eventFilter first.
    for (QWidget* e : std::initializer_list<QWidget*>{lbe_Dzialka_osX_, lbe_Dzialka_osY_, lbe_MomX_,
                                                      lbe_MomY_, lbe_Sila_, lbe_Kat1_, lbe_Kat2_})
        e->installEventFilter(this);
    // Held, the picture shows the drag cursor; the diagram itself does not move.
    img_Przekroj_->na_nacisniecie =
        Bezpiecznie([this](QMouseEvent*) { img_Przekroj_->setCursor(Qt::DragMoveCursor); });
    // Any release restores the cross cursor; a right-button release opens the menu at the mouse,
    // with the point mapped from picture to screen coordinates.
    img_Przekroj_->na_zwolnienie = Bezpiecznie([this](QMouseEvent* e) {
        img_Przekroj_->setCursor(Qt::CrossCursor);
        if (e->button() == Qt::RightButton) {
            // Only a shown cut has a diagram to fit.
            pumi_Dopasuj_->setEnabled(pokaz_ciecie_poziome_ || pokaz_ciecie_pionowe_);
            pum_Przekroj_->popup(img_Przekroj_->mapToGlobal(e->position().toPoint()));
        }
    });
    connect(btn_Zapisz_MN_, &QPushButton::clicked, this,
            Bezpiecznie([this] { btn_Zapisz_MN_Click(); }));
    connect(pumi_Drukuj_, &QAction::triggered, this, Bezpiecznie([this] { pumi_Drukuj_Click(); }));
    connect(pumi_Zapisz_, &QAction::triggered, this, Bezpiecznie([this] { pumi_Zapisz_Click(); }));
    connect(pumi_Dopasuj_, &QAction::triggered, this,
            Bezpiecznie([this] { pumi_Dopasuj_Click(); }));
    img_Wykres_->na_nacisniecie = Bezpiecznie([this](QMouseEvent* e) { img_Wykres_MouseDown(e); });
    img_Wykres_->na_ruch = Bezpiecznie([this](QMouseEvent* e) { img_Wykres_MouseMove(e); });
    img_Wykres_->na_zwolnienie = Bezpiecznie([this](QMouseEvent* e) { img_Wykres_MouseUp(e); });
    img_Wykres_->na_kolko = Bezpiecznie([this](QWheelEvent* e) { img_Wykres_Wheel(e); });
    PolaczPrzypadki();
    img_Polski_->na_klikniecie = Bezpiecznie([this] { img_Polski_Click(); });
    img_English_->na_klikniecie = Bezpiecznie([this] { img_English_Click(); });
    img_LogoWTQ_->na_klikniecie = Bezpiecznie([this] { img_LogoWTQ_Click(); });

    connect(tb_zi_, &QSlider::valueChanged, this, Bezpiecznie([this] { tb_zi_Change(); }));
    connect(tb_zj_, &QSlider::valueChanged, this, Bezpiecznie([this] { tb_zj_Change(); }));
    connect(tb_zk_, &QSlider::valueChanged, this, Bezpiecznie([this] { tb_zk_Change(); }));
    connect(tb_Alfa_, &QSlider::valueChanged, this, Bezpiecznie([this] { tb_Alfa_Change(); }));
    connect(tb_Beta_, &QSlider::valueChanged, this, Bezpiecznie([this] { tb_Beta_Change(); }));
    connect(ed_zi_, &QLineEdit::textChanged, this, Bezpiecznie([this] { ed_zi_Change(); }));
    connect(ed_zj_, &QLineEdit::textChanged, this, Bezpiecznie([this] { ed_zj_Change(); }));
    connect(ed_zk_, &QLineEdit::textChanged, this, Bezpiecznie([this] { ed_zk_Change(); }));
    // For example, with the panel 508 wide and the splitter at 304, the cut picture starts at 307
    // and is 507 − 304 − 3 = 200 wide, keeping its height.
    spt_Podziel_->na_przesuniecie = Bezpiecznie([this](int x) {
        // The splitter hands the room it leaves on its right to the cut picture.
        const int prawa = pnl_Wykres_->width() - 1;
        img_Przekroj_->setGeometry(x + szerokosc_rozdzielacza, 1,
                                   prawa - x - szerokosc_rozdzielacza, img_Przekroj_->height());
        spt_Podziel_Moved();
    });
}

// The base class handles the event first and its result is returned unchanged; activation only
// adds FormActivate on top.
bool Tfrm_Zelvora3D::event(QEvent* e) {
    const bool wynik = QWidget::event(e);
    if (e->type() == QEvent::WindowActivate) Obsluz([this] { FormActivate(); });
    return wynik;
}

void Tfrm_Zelvora3D::FormActivate() {
    if (!pierwsza_aktywacja_) return;
    // Cleared first: the message box takes the activation and gives it back.
    pierwsza_aktywacja_ = false;
    PokazInformacje();
}

// Uses jezyk_, so the box follows the language chosen since creation, unlike the Polish texts set
// at creation.
void Tfrm_Zelvora3D::PokazInformacje() {
    PokazKomunikat(TRodzajKomunikatu::informacja, Tekst(informacja_o_programie, jezyk_));
}

void Tfrm_Zelvora3D::img_LogoWTQ_Click() {
    PokazInformacje();
}

// Raising and activating bring the data window forward even if it is already shown behind this
// one.
void Tfrm_Zelvora3D::btn_Dane_Click() {
    dane_->show();
    dane_->raise();
    dane_->activateWindow();
}

// The close is always accepted, after FormClose has freed the results.
void Tfrm_Zelvora3D::closeEvent(QCloseEvent* e) {
    Obsluz([this] { FormClose(); });
    e->accept();
}

void Tfrm_Zelvora3D::FormClose() {
    // A computation still running is abandoned: its workers stop after the
    // meridian at hand and are waited for before their meridians go.
    PrzerwijObliczenia();
    // The show flags go down together with the meridians, levels and vertical cut they would be
    // drawn from.
    pokaz_powierzchnie_ = pokaz_ciecie_poziome_ = pokaz_ciecie_pionowe_ = false;
    ramki_.clear();
    poziomy_ = TPoziomy{};
    ciecie_pionowe_ = TCieciePionowe{};
    TGlobal::Zwolnij();
}

// Each field maps to one button; Polecenia builds the state back from the same four buttons.
void Tfrm_Zelvora3D::UstawPolecenia(TStanPolecen stan) {
    btn_Dane_->setEnabled(stan.dane);
    btn_Oblicz_->setEnabled(stan.oblicz);
    btn_Zapisz_MN_->setEnabled(stan.zapisz_mn);
    btn_Przekroj_->setEnabled(stan.przekroj);
}

TStanPolecen Tfrm_Zelvora3D::Polecenia() const {
    return {btn_Dane_->isEnabled(), btn_Oblicz_->isEnabled(), btn_Zapisz_MN_->isEnabled(),
            btn_Przekroj_->isEnabled()};
}
