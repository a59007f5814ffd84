/*
 * Small widgets the windows build on. TObraz draws a held bitmap in one of three fits and passes
 * mouse and wheel events to optional callbacks. TEdycjaZEtykieta keeps a label above a line edit,
 * and TGoraDol steps a clamped whole number held in a line edit. TRozdzielacz is a bar dragged
 * sideways within limits that reports where it was let go.
 */
#include "app/kontrolki.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>

#include "common/liczby.h"

TObraz::TObraz(QWidget* rodzic, TDopasowanie dopasowanie)
    : QWidget(rodzic), dopasowanie_(dopasowanie) {
    // The bitmap covers the picture: nothing beneath it needs painting.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void TObraz::paintEvent(QPaintEvent*) {
    // The owner may redraw the bitmap here, before it is drawn.
    if (przed_malowaniem) przed_malowaniem();
    QPainter p(this);
    switch (dopasowanie_) {
        case TDopasowanie::brak:
            // With WA_OpaquePaintEvent, the area the bitmap leaves uncovered must be filled here.
            p.fillRect(rect(), palette().window());
            p.drawImage(0, 0, bitmapa_);
            break;
        case TDopasowanie::rozciagniety:
            // The stretched bitmap covers the whole widget, so nothing is filled.
            p.drawImage(rect(), bitmapa_);
            break;
        case TDopasowanie::proporcjonalny: {
            p.fillRect(rect(), palette().window());
            QSize rozmiar = bitmapa_.size();
            // A 200x100 bitmap in a 300x300 widget becomes 300x150, centred at (0,75).
            rozmiar.scale(size(), Qt::KeepAspectRatio);
            const QRect cel(
                QPoint((width() - rozmiar.width()) / 2, (height() - rozmiar.height()) / 2),
                rozmiar);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.drawImage(cel, bitmapa_);
            break;
        }
    }
}

void TObraz::mousePressEvent(QMouseEvent* e) {
    // Only the left button starts a click, but the press callback hears every button.
    if (e->button() == Qt::LeftButton) nacisniety_ = true;
    if (na_nacisniecie) na_nacisniecie(e);
}

void TObraz::mouseReleaseEvent(QMouseEvent* e) {
    // A click is a left press followed by a left release inside the widget; a release outside
    // cancels it. The click callback runs after the release callback.
    const bool klik = e->button() == Qt::LeftButton && nacisniety_ && rect().contains(e->pos());
    if (e->button() == Qt::LeftButton) nacisniety_ = false;
    if (na_zwolnienie) na_zwolnienie(e);
    if (klik && na_klikniecie) na_klikniecie();
}

void TObraz::mouseMoveEvent(QMouseEvent* e) {
    if (na_ruch) na_ruch(e);
}

void TObraz::wheelEvent(QWheelEvent* e) {
    // Without a callback the wheel goes to QWidget's handling, so it can reach the parent.
    if (!na_kolko) {
        QWidget::wheelEvent(e);
        return;
    }
    na_kolko(e);
    e->accept();
}

TPanel::TPanel(QWidget* rodzic) : QFrame(rodzic) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
}

void TPanel::UstawKolor(const QColor& kolor) {
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, kolor);
    setPalette(paleta);
    // Without autoFillBackground the frame would not paint its Window colour.
    setAutoFillBackground(true);
}

TEdycjaZEtykieta::TEdycjaZEtykieta(QWidget* rodzic, const QString& etykieta, const QString& tekst)
    : QLineEdit(tekst, rodzic), etykieta_(new QLabel(etykieta, rodzic)) {
    setAlignment(Qt::AlignCenter);
    etykieta_->setBuddy(this);
}

void TEdycjaZEtykieta::UstawMiejsce(int x, int y, int szerokosc, int wysokosc) {
    setGeometry(x, y, szerokosc, wysokosc);
    const int wysokosc_etykiety = etykieta_->fontMetrics().height();
    // The label sits one font height plus 2 pixels above the edit and is 40 pixels wider than it.
    etykieta_->setGeometry(x, y - wysokosc_etykiety - 2, szerokosc + 40, wysokosc_etykiety);
}

void TEdycjaZEtykieta::changeEvent(QEvent* e) {
    // The label greys out and back together with the edit.
    if (e->type() == QEvent::EnabledChange) etykieta_->setEnabled(isEnabled());
    QLineEdit::changeEvent(e);
}

TGoraDol::TGoraDol(QWidget* rodzic, QLineEdit* edycja, int32_t minimum, int32_t maksimum,
                   int32_t polozenie)
    : QWidget(rodzic),
      edycja_(edycja),
      minimum_(minimum),
      maksimum_(maksimum),
      ostatnie_(polozenie),
      gora_(new QToolButton(this)),
      dol_(new QToolButton(this)) {
    gora_->setArrowType(Qt::UpArrow);
    dol_->setArrowType(Qt::DownArrow);
    for (QToolButton* b : {gora_, dol_}) {
        b->setAutoRepeat(true);
        b->setFocusPolicy(Qt::NoFocus);
    }
    connect(gora_, &QToolButton::clicked, this, [this] { Krok(1); });
    connect(dol_, &QToolButton::clicked, this, [this] { Krok(-1); });
    edycja_->setText(QString::number(polozenie));
    // The filter lets the Up and Down keys in the edit step the value.
    edycja_->installEventFilter(this);
}

bool TGoraDol::eventFilter(QObject* obiekt, QEvent* e) {
    if (obiekt == edycja_ && e->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent*>(e)->key();
        if (klawisz == Qt::Key_Up || klawisz == Qt::Key_Down) {
            Krok(klawisz == Qt::Key_Up ? 1 : -1);
            return true;
        }
    }
    return QWidget::eventFilter(obiekt, e);
}

int32_t TGoraDol::Polozenie() const {
    // Unreadable text falls back to the last value, then it is clamped and stored. With range 0 to
    // 10 and last value 4, "abc" gives 4 and "25" gives 10.
    const int32_t z_tekstu = TekstNaCalkowita(edycja_->text().toStdString(), ostatnie_);
    ostatnie_ = std::clamp(z_tekstu, minimum_, maksimum_);
    return ostatnie_;
}

void TGoraDol::UstawPolozenie(int32_t polozenie) {
    ostatnie_ = std::clamp(polozenie, minimum_, maksimum_);
    const QString tekst = QString::number(ostatnie_);
    if (edycja_->text() != tekst) edycja_->setText(tekst);
}

void TGoraDol::Krok(int32_t o) {
    // Steps by krok_, and the clamp holds the value at either end.
    UstawPolozenie(Polozenie() + o * krok_);
}

void TGoraDol::resizeEvent(QResizeEvent*) {
    // An odd height gives the extra pixel to the lower button: 21 splits into 10 and 11.
    const int polowa = height() / 2;
    gora_->setGeometry(0, 0, width(), polowa);
    dol_->setGeometry(0, polowa, width(), height() - polowa);
}

TRozdzielacz::TRozdzielacz(QWidget* rodzic) : QWidget(rodzic) {
    setCursor(Qt::SplitHCursor);
}

void TRozdzielacz::UstawGranice(int najmniej, int najwiecej) {
    najmniej_ = najmniej;
    // The upper limit is kept at least the lower, as std::clamp requires.
    najwiecej_ = std::max(najmniej, najwiecej);
}

void TRozdzielacz::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), QColor(128, 0, 128));
}

void TRozdzielacz::mousePressEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton) return;
    // chwyt_ is where within the bar it was grabbed; a negative value means no drag.
    chwyt_ = e->position().toPoint().x();
    raise();
}

void TRozdzielacz::mouseMoveEvent(QMouseEvent* e) {
    if (chwyt_ < 0) return;
    // Subtracting the grab offset keeps the bar under the same point of the cursor.
    const int x = mapToParent(e->position().toPoint()).x() - chwyt_;
    move(std::clamp(x, najmniej_, najwiecej_), y());
}

void TRozdzielacz::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() != Qt::LeftButton || chwyt_ < 0) return;
    // The final position is applied before the drag ends, and the callback hears only that
    // position.
    mouseMoveEvent(e);
    chwyt_ = -1;
    if (na_przesuniecie) na_przesuniecie(x());
}
