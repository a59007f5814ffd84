// The cuts in the results window: "Pokaż przekrój" with the cut kind of the
// radio buttons, the design check of the horizontal cut, the tick spacings of
// the diagram and the mouse on the cut picture.

#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTextBlock>
#include <QTextCursor>

#include "app/aplikacja.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/sprawdzenie_okna.h"
#include "app/zelvora3d.h"
#include "common/liczby.h"
#include "cuts/dopasowanie.h"
#include "cuts/sprawdzenie.h"
#include "cuts/wartosci_ciecia.h"
#include "lang/teksty.h"

namespace {

std::string T(const QLineEdit* e) {
    return e->text().toStdString();
}

}  // namespace

void Tfrm_Zelvora3D::btn_Przekroj_Click() {
    if (rb_Poziomy_->isChecked()) LiczCieciePoziome();
    if (rb_Pionowy_->isChecked()) LiczCieciePionowe();
}

void Tfrm_Zelvora3D::LiczCieciePoziome() {
    const TWartosciCiecia w = WartosciCiecia();
    try {
        ciecie_poziome_ = ::LiczCieciePoziome(ramki_, Zakres(poziomy_), w.sila,
                                              img_Przekroj_->width(), img_Przekroj_->height());
    } catch (const TOdmowaSily& e) {
        // The one check of the program's own: a plain message, the last cut stays.
        PokazKomunikat(TRodzajKomunikatu::informacja, e.Tekst(jezyk_));
        return;
    }
    x0_przekroju_ = ciecie_poziome_.x0_przekroju;
    y0_przekroju_ = ciecie_poziome_.y0_przekroju;
    pokaz_ciecie_poziome_ = true;
    UsunLinieSprawdzenia();
    DopiszLinieSprawdzenia(
        LiniaSprawdzenia(KrzywaCieciaPoziomego(ramki_), w.sila, w.punkt, jezyk_));
    Odrysuj();
}

void Tfrm_Zelvora3D::DopiszLinieSprawdzenia(const std::string& linia) {
    const QString tekst = QString::fromStdString(linia);
    mem_Oblicz_->appendPlainText(tekst);
    linia_sprawdzenia_ = {mem_Oblicz_->document()->blockCount() - 1, tekst};
}

void Tfrm_Zelvora3D::UsunLinieSprawdzenia() {
    if (!linia_sprawdzenia_) return;
    const auto [numer, tekst] = *std::exchange(linia_sprawdzenia_, std::nullopt);
    // The memo may have been cleared since: only the line itself goes.
    const QTextBlock blok = mem_Oblicz_->document()->findBlockByNumber(numer);
    if (!blok.isValid() || blok.text() != tekst) return;
    QTextCursor kursor(blok);
    if (blok.previous().isValid()) {
        // With the line break before it.
        kursor.movePosition(QTextCursor::PreviousBlock);
        kursor.movePosition(QTextCursor::EndOfBlock);
        kursor.setPosition(blok.position() + blok.length() - 1, QTextCursor::KeepAnchor);
    } else if (blok.next().isValid()) {
        kursor.setPosition(blok.next().position(), QTextCursor::KeepAnchor);
    } else {
        kursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    }
    kursor.removeSelectedText();
}

void Tfrm_Zelvora3D::LiczCieciePionowe() {
    const TWartosciCiecia w = WartosciCiecia();
    // A cut that cannot be built throws before anything here changes.
    ciecie_pionowe_ = ::LiczCieciePionowe(ramki_, poziomy_, w.kat1, w.kat2, img_Przekroj_->width(),
                                          img_Przekroj_->height());
    x0_przekroju_ = ciecie_pionowe_.x0_przekroju;
    y0_przekroju_ = ciecie_pionowe_.y0_przekroju;
    pokaz_ciecie_pionowe_ = true;
    // The check line belongs to a horizontal cut no longer shown.
    UsunLinieSprawdzenia();
    Odrysuj();
}

void Tfrm_Zelvora3D::WybierzRodzajCiecia(bool pionowe) {
    // The edits of the other kind are of no use to this one.
    lbe_MomX_->setEnabled(!pionowe);
    lbe_MomY_->setEnabled(!pionowe);
    lbe_Sila_->setEnabled(!pionowe);
    lbe_Kat1_->setEnabled(pionowe);
    lbe_Kat2_->setEnabled(pionowe);
    if (pokaz_powierzchnie_) btn_Przekroj_->setEnabled(true);
    pokaz_ciecie_poziome_ = pokaz_ciecie_pionowe_ = false;
    UsunLinieSprawdzenia();
    const TDzialki dzialki = DzialkiPoczatkowe(pionowe);
    UstawDzialki(dzialki.X, dzialki.Y);
    powiekszenie_przekroju_ = {};
    lbe_Dzialka_osX_->Etykieta()->setText(QString::fromUtf8(Tekst(podzial_x_knm, jezyk_)));
    lbe_Dzialka_osY_->Etykieta()->setText(
        QString::fromUtf8(Tekst(pionowe ? podzial_y_kn : podzial_y_knm, jezyk_)));
    Odrysuj();
}

void Tfrm_Zelvora3D::pumi_Dopasuj_Click() {
    if (!pokaz_ciecie_poziome_ && !pokaz_ciecie_pionowe_) return;
    const int W = img_Przekroj_->width(), H = img_Przekroj_->height();
    // The design point as the diagram will draw it.
    const TDopasowanie d =
        pokaz_ciecie_poziome_
            ? DopasujCieciePoziome(KrzywaCieciaPoziomego(ramki_), WartosciCiecia().punkt.M,
                                   x0_przekroju_, y0_przekroju_, W, H, Skale(widok_),
                                   PrzypadkiPoziomego(ZnacznikiPrzypadkow()))
            : DopasujCieciePionowe(ciecie_pionowe_, x0_przekroju_, y0_przekroju_, W, H,
                                   Skale(widok_), PrzypadkiPionowego(ZnacznikiPrzypadkow()));
    powiekszenie_przekroju_ = d.powiekszenie;
    UstawDzialki(d.dzialka_X, d.dzialka_Y);
    Odrysuj();
}

void Tfrm_Zelvora3D::UstawDzialki(double X, double Y) {
    lbe_Dzialka_osX_->setText(QString::fromStdString(FormatujOgolnie(X)));
    lbe_Dzialka_osY_->setText(QString::fromStdString(FormatujOgolnie(Y)));
    CzytajDzialki();
}

void Tfrm_Zelvora3D::CzytajDzialki() {
    dzialki_ = WartosciCiecia().dzialki;
}

void Tfrm_Zelvora3D::lbe_dzialka_osXYKeyDown(int klawisz) {
    CzytajDzialki();
    if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) Odrysuj();
}

void Tfrm_Zelvora3D::lbe_CieciaKeyDown(int klawisz) {
    if (klawisz != Qt::Key_Return && klawisz != Qt::Key_Enter) return;
    // As "Pokaż przekrój" does, when it could be clicked.
    if (btn_Przekroj_->isEnabled()) btn_Przekroj_Click();
}

bool Tfrm_Zelvora3D::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == img_Przekroj_ && e->type() == QEvent::Leave) lbl_Kursor_->hide();
    if (e->type() == QEvent::KeyPress) {
        // Before the key acts on the text, as the handlers expect.
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (obiekt == lbe_Dzialka_osX_ || obiekt == lbe_Dzialka_osY_) {
            Obsluz([&] { lbe_dzialka_osXYKeyDown(klawisz); });
        } else if (obiekt == lbe_MomX_ || obiekt == lbe_MomY_ || obiekt == lbe_Sila_ ||
                   obiekt == lbe_Kat1_ || obiekt == lbe_Kat2_) {
            Obsluz([&] { lbe_CieciaKeyDown(klawisz); });
        }
    }
    return QWidget::eventFilter(obiekt, e);
}

void Tfrm_Zelvora3D::UstawPodpowiedziCiecia() {
    const auto t = [this](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk_)); };
    lbe_MomX_->setToolTip(t(podpowiedz_MEdx));
    lbe_MomY_->setToolTip(t(podpowiedz_MEdy));
    lbe_Sila_->setToolTip(t(podpowiedz_sily));
}

TWartosciCiecia Tfrm_Zelvora3D::WartosciCiecia() const {
    const TTekstyCiecia t{.sila = T(lbe_Sila_),
                          .MEdx = T(lbe_MomX_),
                          .MEdy = T(lbe_MomY_),
                          .kat1 = T(lbe_Kat1_),
                          .kat2 = T(lbe_Kat2_),
                          .dzialka_X = T(lbe_Dzialka_osX_),
                          .dzialka_Y = T(lbe_Dzialka_osY_)};
    // The vertical diagram's N axis falls back to its own spacing.
    return CzytajWartosciCiecia(t, pokaz_ciecie_pionowe_);
}
