// The language of the results window: the two flags and the relabelling of
// every control from the text table.

#include <QAction>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "app/dane.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/zelvora3d.h"
#include "lang/teksty.h"

void Tfrm_Zelvora3D::img_Polski_Click() {
    ZmienJezyk(jezyk_polski);
}

void Tfrm_Zelvora3D::img_English_Click() {
    ZmienJezyk(jezyk_angielski);
}

void Tfrm_Zelvora3D::ZmienJezyk(TJezyk nowy) {
    // The memo's lines are of the old language: they go, even when it stays.
    mem_Oblicz_->clear();
    jezyk_ = nowy;
    UstawJezyk();
    // The preview's tag follows the language.
    dane_->update();
}

void Tfrm_Zelvora3D::UstawJezyk() {
    const auto t = [this](TPozycja p) { return QString::fromUtf8(Tekst(p, jezyk_)); };
    UstawTytulKomunikatow(Tekst(tytul_aplikacji, jezyk_));
    UstawJezykKomunikatow(jezyk_);
    setWindowTitle(t(tytul_okna_glownego));

    btn_Oblicz_->setText(t(przycisk_obliczenia));
    btn_Dane_->setText(t(przycisk_dane));
    btn_Zapisz_MN_->setText(t(przycisk_zapisz_mn));
    gbx_Przekroj_->setTitle(t(ramka_przekroj));
    rb_Poziomy_->setText(t(przekroj_poziomy));
    rb_Pionowy_->setText(t(przekroj_pionowy));
    btn_Przekroj_->setText(t(przycisk_pokaz_przekroj));
    lbe_Dzialka_osX_->Etykieta()->setText(t(podzial_x_knm));
    lbe_Dzialka_osY_->Etykieta()->setText(
        t(rb_Pionowy_->isChecked() ? podzial_y_kn : podzial_y_knm));

    img_LogoWTQ_->setToolTip(t(podpowiedz_logo));
    UstawPodpowiedziCiecia();
    UstawPodpowiedz(tb_Alfa_, obrot_w_pionie);
    UstawPodpowiedz(tb_Beta_, obrot_w_poziomie);
    UstawPodpowiedz(tb_zi_, skala_x);
    UstawPodpowiedz(tb_zj_, skala_y);
    UstawPodpowiedz(tb_zk_, skala_z);

    pumi_Drukuj_->setText(t(menu_drukuj));
    pumi_Zapisz_->setText(t(menu_zapisz));
    pumi_Dopasuj_->setText(t(menu_dopasuj));
    dane_->UstawJezyk(jezyk_);
    UstawJezykPrzypadkow();
}
