// The results window's pictures and view controls: the paint handler, the
// track bars, the up-downs of their ranges, the splitter and resizing.

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QResizeEvent>
#include <QSlider>
#include <QWheelEvent>
#include <algorithm>

#include "app/kontrolki.h"
#include "app/zelvora3d.h"
#include "common/qt/kanwa_qt.h"
#include "cuts/sprawdzenie.h"
#include "view3d/przypadki3d.h"
#include "view3d/rysunek3d.h"

namespace {

// Widens a zero width or height to one pixel, so a view squeezed to nothing still gets a real
// white picture to draw on.
QImage BialyObraz(QSize rozmiar) {
    QImage obraz(rozmiar.expandedTo(QSize(1, 1)), QImage::Format_RGB32);
    obraz.fill(Qt::white);
    return obraz;
}

// A track bar's new maximum under the rule of the up-downs; a lowered
// position counts as the track bar's change, so its handler runs.
void ZmienMaksimumSuwaka(QSlider* suwak, int32_t maksimum) {
    const TSuwak stary{suwak->minimum(), suwak->maximum(), suwak->value()};
    const TSuwak nowy = ZmienMaksimum(stary, maksimum);
    if (nowy.maksimum != stary.maksimum) suwak->setMaximum(nowy.maksimum);
}

}  // namespace

const QImage& Tfrm_Zelvora3D::ObrazWykresu() const {
    return img_Wykres_->Bitmapa();
}

const QImage& Tfrm_Zelvora3D::ObrazPrzekroju() const {
    return img_Przekroj_->Bitmapa();
}

// update() only queues a paint event on each picture, and Qt merges queued requests, so a burst of
// changes does not draw once per change; the counter and the flag record that a drawing is owed.
void Tfrm_Zelvora3D::Odrysuj() {
    ++liczba_odrysowan_;
    rysunki_nieaktualne_ = true;
    img_Wykres_->update();
    img_Przekroj_->update();
}

void Tfrm_Zelvora3D::FormPaint() {
    rysunki_nieaktualne_ = false;
    TKanwaQt wykres(img_Wykres_->Bitmapa());
    TKanwaQt przekroj(img_Przekroj_->Bitmapa());
    // Both canvases pass through CzyscObrazy before any layer, and the layers follow in a fixed
    // order: surface, horizontal cut, vertical cut, then the case marks.
    CzyscObrazy(wykres, przekroj);
    if (pokaz_powierzchnie_) RysujPowierzchnie(wykres, ramki_, widok_, jezyk_);
    // The cut edits as they read now; the window keeps the spacings drawn.
    const TWartosciCiecia w = WartosciCiecia();
    if (pokaz_ciecie_poziome_ || pokaz_ciecie_pionowe_) dzialki_ = w.dzialki;
    // Read once and shared by both cuts and the marks on the surface, so all three show the same
    // set of cases.
    const std::vector<TZnacznikPrzypadku> przypadki = ZnacznikiPrzypadkow();
    // Each cut is drawn twice, on the 3D view and as a curve on the side picture; with both cuts
    // on, both curves land on the one side picture from the same origin.
    if (pokaz_ciecie_poziome_) {
        RysujCieciePoziome3D(wykres, ramki_, ciecie_poziome_, widok_, jezyk_);
        TOpisWykresu opis = OpisWykresu(w);
        opis.przypadki = PrzypadkiPoziomego(przypadki);
        opis.jezyk = jezyk_;
        RysujCieciePoziome(przekroj, KrzywaCieciaPoziomego(ramki_), x0_przekroju_, y0_przekroju_,
                           Skale(widok_), opis, powiekszenie_przekroju_);
    }
    if (pokaz_ciecie_pionowe_) {
        RysujCieciePionowe3D(wykres, ramki_, ciecie_pionowe_, widok_, jezyk_);
        const TOpisPionowego opis{PrzypadkiPionowego(przypadki), jezyk_};
        RysujCieciePionowe(przekroj, ciecie_pionowe_, x0_przekroju_, y0_przekroju_, Skale(widok_),
                           dzialki_, powiekszenie_przekroju_, opis);
    }
    // After the surface, so that the marks in front of it show.
    if (pokaz_powierzchnie_ && PokazZnaczniki()) RysujPrzypadki3D(wykres, przypadki, widok_);
}

void Tfrm_Zelvora3D::UstawPodpowiedz(QSlider* suwak, TPozycja pozycja) {
    suwak->setToolTip(QString::fromStdString(PodpowiedzSuwaka(pozycja, suwak->value(), jezyk_)));
}

// Each track bar handler copies its position into widok_, renews its own tooltip with the new
// value and asks for a redraw.
void Tfrm_Zelvora3D::tb_zi_Change() {
    widok_.zi = tb_zi_->value();
    UstawPodpowiedz(tb_zi_, skala_x);
    Odrysuj();
}

void Tfrm_Zelvora3D::tb_zj_Change() {
    widok_.zj = tb_zj_->value();
    UstawPodpowiedz(tb_zj_, skala_y);
    Odrysuj();
}

void Tfrm_Zelvora3D::tb_zk_Change() {
    widok_.zk = tb_zk_->value();
    UstawPodpowiedz(tb_zk_, skala_z);
    Odrysuj();
}

void Tfrm_Zelvora3D::tb_Alfa_Change() {
    // The track bar holds whole degrees and widok_ keeps radians: a position of 90 gives about
    // 1.5708.
    widok_.alfa = StopnieNaRadiany(tb_Alfa_->value());
    UstawPodpowiedz(tb_Alfa_, obrot_w_pionie);
    Odrysuj();
}

void Tfrm_Zelvora3D::tb_Beta_Change() {
    widok_.beta = StopnieNaRadiany(tb_Beta_->value());
    UstawPodpowiedz(tb_Beta_, obrot_w_poziomie);
    Odrysuj();
}

// Nothing is redrawn here; the view changes only through tb_zi_Change when the new maximum pulls
// the position down.
void Tfrm_Zelvora3D::ed_zi_Change() {
    ZmienMaksimumSuwaka(tb_zi_, ud_zi_->Polozenie());
}

void Tfrm_Zelvora3D::ed_zj_Change() {
    ZmienMaksimumSuwaka(tb_zj_, ud_zj_->Polozenie());
}

void Tfrm_Zelvora3D::ed_zk_Change() {
    ZmienMaksimumSuwaka(tb_zk_, ud_zk_->Polozenie());
}

// The panel takes the window less 280 pixels on the left, 10 at the top, 4 on the right and 3 at
// the bottom; FormResize then lays out its inside.
void Tfrm_Zelvora3D::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    pnl_Wykres_->setGeometry(rect().marginsRemoved(QMargins(280, 10, 4, 3)));
    FormResize();
}

void Tfrm_Zelvora3D::FormResize() {
    // The panel's bevel takes one pixel on each side.
    const int wnetrze_w = pnl_Wykres_->width() - 2;
    const int wnetrze_h = std::max(pnl_Wykres_->height() - 2, 1);
    // najwiecej is never below the least width, as std::clamp needs its lower bound not above its
    // upper. With an interior of 798, a splitter 4 wide and a least width of 50, it is max(744,
    // 50) = 744; a wanted width of 900 becomes 744, leaving the chart 798 − 4 − 744 = 50.
    const int najwiecej =
        std::max(wnetrze_w - szerokosc_rozdzielacza - najmniejsza_szerokosc_obrazu,
                 najmniejsza_szerokosc_obrazu);
    const int przekroj = std::clamp(SzerokoscPrzekroju(pnl_Wykres_->width(), udzial_przekroju_),
                                    najmniejsza_szerokosc_obrazu, najwiecej);
    const int wykres = std::max(wnetrze_w - szerokosc_rozdzielacza - przekroj, 1);
    img_Wykres_->setGeometry(1, 1, wykres, wnetrze_h);
    spt_Podziel_->setGeometry(1 + wykres, 1, szerokosc_rozdzielacza, wnetrze_h);
    spt_Podziel_->UstawGranice(1 + najmniejsza_szerokosc_obrazu, 1 + najwiecej);
    img_Przekroj_->setGeometry(1 + wykres + szerokosc_rozdzielacza, 1, przekroj, wnetrze_h);

    img_Wykres_->Bitmapa() = BialyObraz(img_Wykres_->size());
    img_Przekroj_->Bitmapa() = BialyObraz(img_Przekroj_->size());
    // The origin depends on the section picture's new size and on whether the vertical cut is
    // shown, so it is worked out only after the pictures are resized.
    const TPoczatek p =
        ::PoczatekPrzekroju(img_Przekroj_->width(), img_Przekroj_->height(), pokaz_ciecie_pionowe_);
    x0_przekroju_ = p.x;
    y0_przekroju_ = p.y;
    Odrysuj();
}

void Tfrm_Zelvora3D::spt_Podziel_Moved() {
    // The share is read back from the width the splitter left the section picture, so later
    // resizes keep that proportion of the panel through SzerokoscPrzekroju.
    udzial_przekroju_ = ::UdzialPrzekroju(img_Przekroj_->width(), pnl_Wykres_->width());
    FormResize();
    Odrysuj();
}

void Tfrm_Zelvora3D::img_Wykres_MouseDown(QMouseEvent* e) {
    if (e->button() == Qt::RightButton) {
        pum_Wykres_->popup(img_Wykres_->mapToGlobal(e->position().toPoint()));
        return;
    }
    if (e->button() != Qt::LeftButton) return;
    obracanie_ = true;
    poczatek_obrotu_ = e->position().toPoint();
    // The angles at the press are kept so every move is measured from the press, not from the last
    // move, and rounding does not build up.
    alfa_przy_nacisnieciu_ = tb_Alfa_->value();
    beta_przy_nacisnieciu_ = tb_Beta_->value();
    img_Wykres_->setCursor(Qt::ClosedHandCursor);
}

void Tfrm_Zelvora3D::img_Wykres_MouseMove(QMouseEvent* e) {
    // Moves count only between a left press and its release; any other move is ignored.
    if (!obracanie_) return;
    const QPoint przesuniecie = e->position().toPoint() - poczatek_obrotu_;
    // Rightward turns the front of the surface to the right; downward tips its
    // top toward the viewer, as if the picture were held by its front.
    tb_Beta_->setValue(ObrotPrzeciagniecia(beta_przy_nacisnieciu_, przesuniecie.x()));
    tb_Alfa_->setValue(ObrotPrzeciagniecia(alfa_przy_nacisnieciu_, -przesuniecie.y()));
}

void Tfrm_Zelvora3D::img_Wykres_MouseUp(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || !obracanie_) return;
    obracanie_ = false;
    img_Wykres_->setCursor(Qt::CrossCursor);
}

void Tfrm_Zelvora3D::img_Wykres_Wheel(QWheelEvent* e) {
    // Kroki turns the wheel's vertical delta into whole steps; with none, nothing moves.
    const int32_t kroki = kolko_.Kroki(e->angleDelta().y());
    if (kroki == 0) return;
    for (QSlider* suwak : {tb_zi_, tb_zj_, tb_zk_}) {
        suwak->setValue(
            PolozenieSkali({suwak->minimum(), suwak->maximum(), suwak->value()}, kroki));
    }
}
