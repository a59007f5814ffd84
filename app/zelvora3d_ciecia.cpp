// The cuts in the results window: "Pokaż przekrój" with the cut kind of the
// radio buttons, the design check of the horizontal cut, the tick spacings of
// the diagram and the mouse on the cut picture.

#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/aplikacja.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/sprawdzenie_okna.h"
#include "app/zelvora3d.h"
#include "common/liczby.h"
#include "cuts/dopasowanie.h"
#include "cuts/sprawdzenie.h"
#include "engine/model.h"
#include "lang/teksty.h"

namespace {

std::string T(const QLineEdit* e) {
    return e->text().toStdString();
}

float Liczba(const QLineEdit* e, float domyslna) {
    return static_cast<float>(TekstNaRzeczywista(T(e), domyslna));
}

}  // namespace

void Tfrm_Zelvora3D::btn_Przekroj_Click() {
    if (rb_Poziomy_->isChecked()) LiczCieciePoziome();
    if (rb_Pionowy_->isChecked()) LiczCieciePionowe();
}

void Tfrm_Zelvora3D::LiczCieciePoziome() {
    try {
        ciecie_poziome = ::LiczCieciePoziome(ramki, poziomy, T(lbe_Sila_), img_Przekroj_->width(),
                                             img_Przekroj_->height());
    } catch (const TOdmowaSily& e) {
        // The one check of the program's own: a plain message, the last cut stays.
        PokazKomunikat(TRodzajKomunikatu::informacja, e.Tekst(jezyk));
        return;
    }
    TGlobal::N_ciecia = ciecie_poziome.N_ciecia;
    x0_przekroju = ciecie_poziome.x0_przekroju;
    y0_przekroju = ciecie_poziome.y0_przekroju;
    pokaz_ciecie_poziome = true;
    mem_Oblicz_->appendPlainText(QString::fromStdString(
        LiniaSprawdzenia(KrzywaCieciaPoziomego(ramki), T(lbe_MomX_), T(lbe_MomY_), jezyk)));
    Odrysuj();
}

void Tfrm_Zelvora3D::LiczCieciePionowe() {
    // A cut that cannot be built throws before anything here changes.
    ciecie_pionowe = ::LiczCieciePionowe(ramki, poziomy, T(lbe_Kat1_), T(lbe_Kat2_),
                                         img_Przekroj_->width(), img_Przekroj_->height());
    x0_przekroju = ciecie_pionowe.x0_przekroju;
    y0_przekroju = ciecie_pionowe.y0_przekroju;
    pokaz_ciecie_pionowe = true;
    Odrysuj();
}

void Tfrm_Zelvora3D::rb_Poziomy_Click() {
    lbe_MomX_->setEnabled(true);
    lbe_MomY_->setEnabled(true);
    lbe_Sila_->setEnabled(true);
    lbe_Kat1_->setEnabled(false);
    lbe_Kat2_->setEnabled(false);
    if (pokaz_powierzchnie) btn_Przekroj_->setEnabled(true);
    pokaz_ciecie_poziome = pokaz_ciecie_pionowe = false;
    lbe_Dzialka_osX_->setText(QStringLiteral("100"));
    dzialka_X = 100;
    lbe_Dzialka_osY_->setText(QStringLiteral("100"));
    dzialka_Y = 100;
    powiekszenie_przekroju = {};
    lbe_Dzialka_osX_->Etykieta()->setText(QString::fromUtf8(Tekst(podzial_x_knm, jezyk)));
    lbe_Dzialka_osY_->Etykieta()->setText(QString::fromUtf8(Tekst(podzial_y_knm, jezyk)));
    Odrysuj();
}

void Tfrm_Zelvora3D::rb_Pionowy_Click() {
    lbe_MomX_->setEnabled(false);
    lbe_MomY_->setEnabled(false);
    lbe_Sila_->setEnabled(false);
    lbe_Kat1_->setEnabled(true);
    lbe_Kat2_->setEnabled(true);
    if (pokaz_powierzchnie) btn_Przekroj_->setEnabled(true);
    pokaz_ciecie_poziome = pokaz_ciecie_pionowe = false;
    lbe_Dzialka_osX_->setText(QStringLiteral("100"));
    dzialka_X = 100;
    lbe_Dzialka_osY_->setText(QStringLiteral("1000"));
    dzialka_Y = 1000;
    powiekszenie_przekroju = {};
    lbe_Dzialka_osX_->Etykieta()->setText(QString::fromUtf8(Tekst(podzial_x_knm, jezyk)));
    lbe_Dzialka_osY_->Etykieta()->setText(QString::fromUtf8(Tekst(podzial_y_kn, jezyk)));
    Odrysuj();
}

void Tfrm_Zelvora3D::pumi_Dopasuj_Click() {
    if (!pokaz_ciecie_poziome && !pokaz_ciecie_pionowe) return;
    const int W = img_Przekroj_->width(), H = img_Przekroj_->height();
    // The design point as the diagram will draw it.
    const TDopasowanie d =
        pokaz_ciecie_poziome
            ? DopasujCieciePoziome(KrzywaCieciaPoziomego(ramki),
                                   TMomenty{Liczba(lbe_MomX_, 50), Liczba(lbe_MomY_, 60)},
                                   x0_przekroju, y0_przekroju, W, H, Skale(widok))
            : DopasujCieciePionowe(ciecie_pionowe, x0_przekroju, y0_przekroju, W, H, Skale(widok));
    powiekszenie_przekroju = d.powiekszenie;
    lbe_Dzialka_osX_->setText(QString::fromStdString(FormatujOgolnie(d.dzialka_X)));
    lbe_Dzialka_osY_->setText(QString::fromStdString(FormatujOgolnie(d.dzialka_Y)));
    CzytajDzialki();
    Odrysuj();
}

void Tfrm_Zelvora3D::CzytajDzialki() {
    dzialka_X = Liczba(lbe_Dzialka_osX_, 100);
    dzialka_Y = Liczba(lbe_Dzialka_osY_, 100);
}

void Tfrm_Zelvora3D::lbe_dzialka_osXYKeyDown(int klawisz) {
    CzytajDzialki();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) Odrysuj();
}

bool Tfrm_Zelvora3D::eventFilter(QObject* obiekt, QEvent* e) {
    if (e->type() == QEvent::KeyPress &&
        (obiekt == lbe_Dzialka_osX_ || obiekt == lbe_Dzialka_osY_)) {
        // Before the key acts on the text, as the handler expects.
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        Obsluz([&] { lbe_dzialka_osXYKeyDown(klawisz); });
    }
    return QWidget::eventFilter(obiekt, e);
}

TTekstyWykresu Tfrm_Zelvora3D::TekstyWykresu() const {
    TTekstyWykresu t;
    t.dzialka_X = T(lbe_Dzialka_osX_);
    t.dzialka_Y = T(lbe_Dzialka_osY_);
    t.MEdx = T(lbe_MomX_);
    t.MEdy = T(lbe_MomY_);
    // A design moment the check refuses has no place in the diagram either.
    t.punkt_obliczeniowy = WZakresiePola(TekstNaRzeczywista(t.MEdx, 50)) &&
                           WZakresiePola(TekstNaRzeczywista(t.MEdy, 60));
    return t;
}
