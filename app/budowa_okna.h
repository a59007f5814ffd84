#pragma once
// What both windows use to put their controls in place: the font they were
// laid out for, a name tests and texts know a control by, a button or
// labelled edit with its start-up (Polish) text, and the logo panel that shows
// the information on a click.

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>

#include "lang/teksty.h"

class QPushButton;
class QWidget;
class TEdycjaZEtykieta;
class TObraz;
class TPanel;

// The typeface a window's controls were laid out for. The two windows were
// designed in different faces and sizes, each kept so its captions fit.
struct TKrojOkna {
    QStringList rodziny;  // in order of preference; none: the platform's general font
    int punkty = 0;       // the size in points, or else
    int piksele = 0;      // in pixels
};

QFont CzcionkaOkna(const TKrojOkna& kroj);

template <class T>
T* Nazwij(T* kontrolka, const QString& nazwa) {
    kontrolka->setObjectName(nazwa);
    return kontrolka;
}

template <class T>
T* Nazwij(T* kontrolka, const char* nazwa) {
    return Nazwij(kontrolka, QString::fromLatin1(nazwa));
}

// Item `pozycja` in Polish, the language every window starts in.
QString TekstStartowy(TPozycja pozycja);

QPushButton* Przycisk(QWidget* rodzic, const char* nazwa, TPozycja tekst, QRect miejsce);

// An edit with its caption above it; the caption is named after the edit.
TEdycjaZEtykieta* Edycja(QWidget* rodzic, const char* nazwa, TPozycja etykieta, const char* tekst,
                         QRect miejsce);

struct TLogo {
    TPanel* panel = nullptr;
    TObraz* obraz = nullptr;
};

// The logo, 116 × 56 at `miejsce`, with its hint and a hand cursor.
TLogo UtworzLogo(QWidget* rodzic, QPoint miejsce);
