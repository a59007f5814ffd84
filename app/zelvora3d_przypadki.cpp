// The load cases in the results window: the load-case window it owns, the
// check of every case against the computed surface (a portion at a time, so
// the window stays responsive), a case chosen for the cuts, the cases as
// marks in the pictures, and the files named on the command line.

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/aplikacja.h"
#include "app/budowa_okna.h"
#include "app/dane.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/przypadki.h"
#include "app/zelvora3d.h"
#include "common/liczby.h"
#include "common/plik.h"
#include "cuts/kursor_ciecia.h"
#include "cuts/przypadki_rysunku.h"
#include "lang/teksty.h"

namespace {

// Cases checked between two turns of the event loop: a few milliseconds.
constexpr size_t porcja_przypadkow = 500;

QString Qs(const std::string& t) {
    return QString::fromStdString(t);
}

}  // namespace

void Tfrm_Zelvora3D::UtworzPrzypadki() {
    okno_przypadkow_ = new Tfrm_Przypadki(
        this, przypadki_,
        {.zmienione = [this] { PrzypadkiZmienione(); },
         .wybrany = [this](size_t i) { WybierzPrzypadek(i); },
         .przekroj_pionowy = [this](size_t i) { PrzekrojPionowyPrzezPrzypadek(i); }});
    pumi_Przypadki_ = Nazwij(new QAction(this), "pumi_Przypadki_");
    pumi_Przypadki_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_L));
    pumi_Przypadki_->setShortcutContext(Qt::WindowShortcut);
    addAction(pumi_Przypadki_);
    pumi_PokazPrzypadki_ = Nazwij(new QAction(this), "pumi_PokazPrzypadki_");
    pumi_PokazPrzypadki_->setCheckable(true);
    pumi_PokazPrzypadki_->setChecked(true);
    pumi_Raport_ = Nazwij(new QAction(this), "pumi_Raport_");
    pumi_Raport_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_R));
    pumi_Raport_->setShortcutContext(Qt::WindowShortcut);
    addAction(pumi_Raport_);
    pum_Wykres_ = Nazwij(new QMenu(this), "pum_Wykres_");
    pum_Wykres_->addAction(pumi_Przypadki_);
    pum_Wykres_->addAction(pumi_PokazPrzypadki_);
    pum_Wykres_->addSeparator();
    pum_Wykres_->addAction(pumi_Raport_);
    pum_Przekroj_->addSeparator();
    pum_Przekroj_->addAction(pumi_Przypadki_);
    pum_Przekroj_->addAction(pumi_Raport_);

    lbl_Kursor_ = Nazwij(new QLabel(img_Przekroj_), "lbl_Kursor_");
    lbl_Kursor_->setTextFormat(Qt::PlainText);
    // Black on white whatever the green panel's colours it would inherit.
    QPalette paleta = lbl_Kursor_->palette();
    paleta.setColor(QPalette::Window, Qt::white);
    paleta.setColor(QPalette::WindowText, Qt::black);
    lbl_Kursor_->setPalette(paleta);
    lbl_Kursor_->setFrameShape(QFrame::Box);
    lbl_Kursor_->setAutoFillBackground(true);
    lbl_Kursor_->setAttribute(Qt::WA_TransparentForMouseEvents);
    lbl_Kursor_->move(2, 2);
    lbl_Kursor_->hide();
    img_Przekroj_->setMouseTracking(true);
    img_Przekroj_->installEventFilter(this);
}

void Tfrm_Zelvora3D::PolaczPrzypadki() {
    connect(pumi_Przypadki_, &QAction::triggered, this,
            Bezpiecznie([this] { pumi_Przypadki_Click(); }));
    connect(pumi_PokazPrzypadki_, &QAction::toggled, this,
            Bezpiecznie([this](bool) { Odrysuj(); }));
    connect(pumi_Raport_, &QAction::triggered, this, Bezpiecznie([this] { pumi_Raport_Click(); }));
    img_Przekroj_->na_ruch = Bezpiecznie([this](QMouseEvent* e) { img_Przekroj_MouseMove(e); });
}

void Tfrm_Zelvora3D::UstawJezykPrzypadkow() {
    const auto t = [this](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk_)); };
    pumi_Przypadki_->setText(t(menu_przypadki));
    pumi_PokazPrzypadki_->setText(t(menu_pokaz_przypadki));
    pumi_Raport_->setText(t(menu_raport));
    okno_przypadkow_->UstawJezyk(jezyk_);
    lbl_Kursor_->hide();
}

void Tfrm_Zelvora3D::pumi_Przypadki_Click() {
    okno_przypadkow_->show();
    okno_przypadkow_->raise();
    okno_przypadkow_->activateWindow();
}

void Tfrm_Zelvora3D::PrzypadkiZmienione() {
    LiczPrzypadki();
    Odrysuj();
}

void Tfrm_Zelvora3D::UsunWynikiPrzypadkow() {
    przypadki_.UsunWyniki();
    okno_przypadkow_->OdswiezWyniki(true);
}

void Tfrm_Zelvora3D::LiczPrzypadki() {
    if (!pokaz_powierzchnie_) {
        okno_przypadkow_->OdswiezWyniki(true);
        return;
    }
    // From the first row again; a run under way takes the new start.
    nastepny_przypadek_ = 0;
    if (liczenie_przypadkow_) return;
    liczenie_przypadkow_ = true;
    QTimer::singleShot(0, this, Bezpiecznie([this] { KrokPrzypadkow(); }));
}

void Tfrm_Zelvora3D::KrokPrzypadkow() {
    liczenie_przypadkow_ = false;
    // A computation started since: the meridians are the workers' now.
    if (!pokaz_powierzchnie_) return;
    const size_t n = przypadki_.Liczba();
    const size_t koniec = std::min(n, nastepny_przypadek_ + porcja_przypadkow);
    for (size_t i = nastepny_przypadek_; i < koniec; ++i) {
        const TStanWiersza& s = przypadki_.Stan(i);
        if (s.przypadek && !s.wynik) przypadki_.Licz(ramki_, Zakres(poziomy_), i, i + 1);
    }
    nastepny_przypadek_ = koniec;
    if (koniec < n) {
        liczenie_przypadkow_ = true;
        QTimer::singleShot(0, this, Bezpiecznie([this] { KrokPrzypadkow(); }));
        return;
    }
    okno_przypadkow_->OdswiezWyniki(false);
    Odrysuj();
}

std::vector<TZnacznikPrzypadku> Tfrm_Zelvora3D::ZnacznikiPrzypadkow() const {
    std::vector<TZnacznikPrzypadku> z;
    const int32_t decydujacy = przypadki_.Decydujacy();
    for (size_t i = 0; i < przypadki_.Liczba(); ++i) {
        const TStanWiersza& s = przypadki_.Stan(i);
        if (!s.przypadek || !s.wynik) continue;
        z.push_back({static_cast<float>(s.przypadek->N), static_cast<float>(s.przypadek->MEdx),
                     static_cast<float>(s.przypadek->MEdy), s.wynik->wynik.wewnatrz,
                     static_cast<int32_t>(i) == decydujacy});
    }
    return z;
}

std::vector<TZnacznikPrzypadku> Tfrm_Zelvora3D::PrzypadkiPoziomego(
    std::span<const TZnacznikPrzypadku> przypadki) const {
    return PrzypadkiCieciaPoziomego(przypadki, ciecie_poziome_.N_ciecia);
}

std::vector<TPunktPionowy> Tfrm_Zelvora3D::PrzypadkiPionowego(
    std::span<const TZnacznikPrzypadku> przypadki) const {
    return PrzypadkiCieciaPionowego(przypadki, ciecie_pionowe_.kat1, ciecie_pionowe_.kat2);
}

bool Tfrm_Zelvora3D::PokazZnaczniki() const {
    return pumi_PokazPrzypadki_->isChecked();
}

void Tfrm_Zelvora3D::WybierzPrzypadek(size_t i) {
    const std::optional<TPrzypadekObciazenia>& p = przypadki_.Stan(i).przypadek;
    if (!p) return;
    lbe_Sila_->setText(Qs(FormatujOgolnie(p->N)));
    lbe_MomX_->setText(Qs(FormatujOgolnie(p->MEdx)));
    lbe_MomY_->setText(Qs(FormatujOgolnie(p->MEdy)));
    // The radio button's own handler sets the edits and spacings of its kind.
    rb_Poziomy_->setChecked(true);
    if (btn_Przekroj_->isEnabled()) LiczCieciePoziome();
}

void Tfrm_Zelvora3D::PrzekrojPionowyPrzezPrzypadek(size_t i) {
    const std::optional<TPrzypadekObciazenia>& p = przypadki_.Stan(i).przypadek;
    if (!p) return;
    const int32_t kat = KierunekMomentu(p->MEdx, p->MEdy);
    lbe_Kat1_->setText(QString::number(kat));
    lbe_Kat2_->setText(QString::number((kat + 180) % 360));
    rb_Pionowy_->setChecked(true);
    if (!btn_Przekroj_->isEnabled()) return;
    LiczCieciePionowe();
    // The narrow diagram at the view's scales seldom holds the case: fitted,
    // it shows the case with both curves.
    pumi_Dopasuj_Click();
}

void Tfrm_Zelvora3D::img_Przekroj_MouseMove(QMouseEvent* e) {
    if (!pokaz_ciecie_poziome_ && !pokaz_ciecie_pionowe_) {
        lbl_Kursor_->hide();
        return;
    }
    const QPoint p = e->position().toPoint();
    const TSkale s = Skale(widok_);
    const TWartosciKursora w = pokaz_ciecie_pionowe_
                                   ? WartosciPionowego(p.x(), p.y(), x0_przekroju_, y0_przekroju_,
                                                       s, powiekszenie_przekroju_)
                                   : WartosciPoziomego(p.x(), p.y(), x0_przekroju_, y0_przekroju_,
                                                       s, powiekszenie_przekroju_);
    lbl_Kursor_->setText(Qs(OpisKursora(pokaz_ciecie_pionowe_, w, jezyk_)));
    lbl_Kursor_->adjustSize();
    lbl_Kursor_->show();
}

void Tfrm_Zelvora3D::OtworzPliki(const TArgumentyOkna& pliki,
                                 const std::optional<TBlad>& zle_argumenty) {
    if (zle_argumenty) {
        // The program starts as without them.
        PokazKomunikat(TRodzajKomunikatu::informacja, zle_argumenty->Tekst(jezyk_));
        return;
    }
    // Each file on its own: one that cannot be read leaves the other.
    if (pliki.plik_przekroju) Obsluz([&] { dane_->WczytajIPrzyjmij(*pliki.plik_przekroju); });
    if (pliki.plik_obciazen) Obsluz([&] { WczytajPrzypadki(*pliki.plik_obciazen); });
}

void Tfrm_Zelvora3D::WczytajPrzypadki(const std::string& nazwa) {
    // The load window reports the change, which starts the check.
    okno_przypadkow_->Importuj(nazwa);
}
