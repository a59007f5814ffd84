// The computation of the surface from the results window: the hand-over's
// effect on the window, Calculate, the progress of the workers and the timer
// that notices their end.

#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "app/aplikacja.h"
#include "app/dane.h"
#include "app/kontrolki.h"
#include "app/zelvora3d.h"
#include "common/qt/kanwa_qt.h"
#include "engine/obliczenia.h"
#include "lang/komunikat.h"
#include "lang/teksty.h"
#include "view3d/rysunek3d.h"

void Tfrm_Zelvora3D::DanePrzyjete() {
    UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::dane_przyjete, false));
    mem_Oblicz_->clear();
    pb_Obliczenia_->setValue(0);
    pokaz_powierzchnie_ = pokaz_ciecie_poziome_ = pokaz_ciecie_pionowe_ = false;
    UsunWynikiPrzypadkow();
    Odrysuj();
}

void Tfrm_Zelvora3D::DaneAnulowane() {
    UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::dane_anulowane, false));
}

void Tfrm_Zelvora3D::btn_Oblicz_Click() {
    pb_Obliczenia_->setRange(0, liczba_ramek);
    pb_Obliczenia_->setValue(0);
    UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::start_obliczen, false));
    pokaz_powierzchnie_ = pokaz_ciecie_poziome_ = pokaz_ciecie_pionowe_ = false;
    UsunWynikiPrzypadkow();
    {
        TKanwaQt wykres(img_Wykres_->Bitmapa());
        TKanwaQt przekroj(img_Przekroj_->Bitmapa());
        CzyscObrazy(wykres, przekroj);
    }
    Odrysuj();

    const int32_t numer = ++numer_obliczen_;
    TObliczenia::TUstawienia u;
    u.liczba_watkow = liczba_procesorow_;
    u.fabryka = fabryka_ramek_;
    // On a worker's thread: the step is posted, never waited for, so that
    // closing the window can wait for the workers without a deadlock.
    u.krok_paska = [this, numer] {
        QMetaObject::invokeMethod(this, Bezpiecznie([this, numer] { KrokPaska(numer); }),
                                  Qt::QueuedConnection);
    };
    obliczenia_ = std::make_unique<TObliczenia>(ramki_, std::move(u));
    // No hand-over may change the section model under the workers.
    dane_->UstawObliczenia(true);
    obliczenia_->Start();
    tim_Stoper_->start();
}

void Tfrm_Zelvora3D::KrokPaska(int32_t numer) {
    if (numer != numer_obliczen_) return;
    pb_Obliczenia_->setValue(pb_Obliczenia_->value() + 1);
}

void Tfrm_Zelvora3D::tim_Stoper_Timer() {
    if (!obliczenia_ || !obliczenia_->Zakonczone()) return;
    tim_Stoper_->stop();
    obliczenia_->Czekaj();
    const std::optional<std::string> blad = obliczenia_->Blad();
    const bool kompletne = obliczenia_->Kompletne();
    obliczenia_.reset();
    dane_->UstawObliczenia(false);
    if (blad || !kompletne) {
        UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::obliczenia_nieudane, false));
        throw TBlad(blad ? Komunikat(obliczenia_nieudane, {*blad})
                         : Komunikat(obliczenia_nieukonczone));
    }
    try {
        WyznaczPoziomy(ramki_, poziomy_, liczba_procesorow_);
    } catch (...) {
        // A force range too wide to resample: the message tells why, and the
        // data can be changed.
        UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::obliczenia_nieudane, false));
        throw;
    }
    pokaz_powierzchnie_ = true;
    mem_Oblicz_->appendPlainText(QString::fromUtf8(Tekst(obliczenia_zakonczone, jezyk_)));
    UstawPolecenia(StanPolecen(Polecenia(), TZdarzenieOkna::koniec_obliczen,
                               rb_Poziomy_->isChecked() || rb_Pionowy_->isChecked()));
    LiczPrzypadki();
    Odrysuj();
}

void Tfrm_Zelvora3D::PrzerwijObliczenia() {
    if (!obliczenia_) return;
    tim_Stoper_->stop();
    obliczenia_->Anuluj();
    obliczenia_->Czekaj();
    obliczenia_.reset();
    dane_->UstawObliczenia(false);
    // Steps still queued belong to the abandoned computation.
    ++numer_obliczen_;
}
