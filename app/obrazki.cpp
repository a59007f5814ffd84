/*
 * Draws the logo and two flags into fixed-size RGB32 images with QPainter. Each function builds
 * its picture from scratch and returns a new image, so the calls do not depend on one another.
 */
#include "app/obrazki.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>

QImage RysujLogo() {
    QImage obraz(110, 50, QImage::Format_RGB32);
    obraz.fill(QColor(16, 48, 112));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    // A resistance curve: N upward, M across, the design point inside.
    const QRectF pole(6, 6, 36, 38);
    // Faint axes: a vertical one through the field's centre, and a horizontal one at 68% of its
    // height, e.g. y = 6 + 0.68·38 ≈ 31.8.
    p.setPen(QPen(QColor(255, 255, 255, 110), 1));
    p.drawLine(QPointF(pole.center().x(), pole.top()), QPointF(pole.center().x(), pole.bottom()));
    p.drawLine(QPointF(pole.left(), pole.top() + 0.68 * pole.height()),
               QPointF(pole.right(), pole.top() + 0.68 * pole.height()));
    // Two mirrored cubic segments, first down the right side and then back up the left, close the
    // curve at its top. Their control points bulge 2 px past the field's sides.
    QPainterPath krzywa;
    krzywa.moveTo(pole.center().x(), pole.top() + 1);
    krzywa.cubicTo(pole.right() + 2, pole.top() + 12, pole.right() + 2, pole.bottom() - 8,
                   pole.center().x(), pole.bottom() - 1);
    krzywa.cubicTo(pole.left() - 2, pole.bottom() - 8, pole.left() - 2, pole.top() + 12,
                   pole.center().x(), pole.top() + 1);
    p.setPen(QPen(QColor(255, 170, 40), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(krzywa);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 220, 120));
    // The design point: a green dot 6 px right of the vertical axis at 55% of the height, inside
    // the curve.
    p.drawEllipse(QPointF(pole.center().x() + 6, pole.top() + 0.55 * pole.height()), 2.5, 2.5);

    QFont duza("Sans Serif");
    duza.setStyleHint(QFont::SansSerif);
    duza.setBold(true);
    duza.setPixelSize(21);
    p.setFont(duza);
    p.setPen(Qt::white);
    // The initials go in a box from x = 46 to 108, right of the curve's field.
    p.drawText(QRectF(46, 3, 62, 26), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("WTQ"));
    QFont mala = duza;
    mala.setPixelSize(13);
    // The smaller line is spread by 3 px between letters.
    mala.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    p.setFont(mala);
    p.setPen(QColor(255, 170, 40));
    p.drawText(QRectF(47, 28, 62, 18), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("SR"));
    return obraz;
}

QImage RysujFlagePolska() {
    QImage obraz(50, 20, QImage::Format_RGB32);
    QPainter p(&obraz);
    // The two fills cover the whole 50 × 20 picture, so no background fill is needed first.
    p.fillRect(0, 0, 50, 10, Qt::white);
    p.fillRect(0, 10, 50, 10, QColor(220, 20, 60));
    return obraz;
}

QImage RysujFlageAngielska() {
    // The Union Flag at 2 : 1 would be 40 × 20; it is drawn over the whole
    // 50 × 20 picture, as the picture stretches its flags anyway.
    const double w = 50, h = 20;
    QImage obraz(50, 20, QImage::Format_RGB32);
    // A dark blue ground under the crosses.
    obraz.fill(QColor(1, 33, 105));
    QPainter p(&obraz);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor czerwony(200, 16, 46);
    // The white saltire, then the red one, narrower.
    p.setPen(QPen(Qt::white, h / 5, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    p.setPen(QPen(czerwony, h / 15, Qt::SolidLine, Qt::FlatCap));
    p.drawLine(QPointF(0, 0), QPointF(w, h));
    p.drawLine(QPointF(0, h), QPointF(w, 0));
    // The white cross, then the red one upon it.
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    // White bands h/3 ≈ 6.67 px wide, centred. The horizontal band spans y ≈ 6.67 to 13.33, the
    // vertical band x ≈ 21.67 to 28.33.
    p.drawRect(QRectF(0, h * 2 / 6, w, h / 3));
    p.drawRect(QRectF(w / 2 - h / 6, 0, h / 3, h));
    p.setBrush(czerwony);
    // Red bands h/5 = 4 px wide, centred on the white ones: y from 8 to 12, x from 23 to 27.
    p.drawRect(QRectF(0, h * 2 / 5, w, h / 5));
    p.drawRect(QRectF(w / 2 - h / 10, 0, h / 5, h));
    return obraz;
}
