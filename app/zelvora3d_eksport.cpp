// Results out of the results window: the M-N file of every surface point, and
// the cut picture printed or saved through its popup menu.

#include <QCoreApplication>
#include <QDir>
#include <QPlainTextEdit>

#include "app/dialogi.h"
#include "app/eksport.h"
#include "app/komunikaty.h"
#include "app/kontrolki.h"
#include "app/zelvora3d.h"
#include "common/format_obrazu.h"
#include "common/plik.h"
#include "cuts/zapis_mn.h"
#include "lang/teksty.h"

namespace {

// The M-N file is offered under this name in the program's own folder.
constexpr const char* nazwa_pliku_mn = "tolvenka";

std::string KatalogProgramu() {
    return (QCoreApplication::applicationDirPath() + QDir::separator()).toStdString();
}

}  // namespace

void Tfrm_Zelvora3D::UstawDialogi(std::unique_ptr<TDialogi> dialogi) {
    dialogi_ = std::move(dialogi);
}

void Tfrm_Zelvora3D::btn_Zapisz_MN_Click() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_dialogu_zapisu, jezyk_);
    d.filtr = Tekst(filtr_pliku_mn, jezyk_);
    d.nazwa = nazwa_pliku_mn;
    d.rozszerzenie = "txt";
    d.katalog = KatalogProgramu();
    const std::optional<std::string> nazwa = dialogi_->Zapisz(d);
    if (!nazwa) return;
    ZapiszMN(*nazwa, ramki_);
    mem_Oblicz_->appendPlainText(QString::fromUtf8(Tekst(zapis_zakonczony, jezyk_)));
}

void Tfrm_Zelvora3D::pumi_Drukuj_Click() {
    const std::unique_ptr<QPrinter> drukarka = dialogi_->DomyslnaDrukarka();
    if (!drukarka) {
        // The diagram is not lost for want of a printer: a PDF can be printed later.
        if (dialogi_->Zapytaj(TytulKomunikatow(), Tekst(brak_drukarki_pdf, jezyk_))) {
            ZapiszPrzekrojPdf();
        }
        return;
    }
    DrukujObraz(img_Przekroj_->Bitmapa(), *drukarka, logicalDpiX(), logicalDpiY(),
                drukarka->printerName().toStdString());
}

void Tfrm_Zelvora3D::ZapiszPrzekrojPdf() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_dialogu_zapisu, jezyk_);
    d.filtr = Tekst(filtr_pdf, jezyk_);
    d.rozszerzenie = "pdf";
    const std::optional<std::string> nazwa = dialogi_->Zapisz(d);
    if (!nazwa) return;
    ZapiszPlikBezpiecznie(*nazwa,
                          ObrazJakoPdf(img_Przekroj_->Bitmapa(), logicalDpiX(), logicalDpiY()));
}

void Tfrm_Zelvora3D::pumi_Zapisz_Click() {
    TDialogZapisu d;
    d.tytul = Tekst(tytul_dialogu_zapisu, jezyk_);
    d.filtr = Tekst(filtr_obrazu, jezyk_);
    // For the entry of all picture types: lossless, and compressed.
    d.rozszerzenie = "png";
    d.nazwa_do_zapisu = [filtr = d.filtr, domyslne = d.rozszerzenie](const std::string& nazwa,
                                                                     int indeks_filtra) {
        return NazwaObrazu(nazwa, filtr, indeks_filtra, domyslne);
    };
    const std::optional<TWybranyPlik> plik = dialogi_->ZapiszWRodzaju(d);
    if (!plik) return;
    // The chosen type gives a name without a known extension its own.
    ZapiszObrazPrzekroju(img_Przekroj_->Bitmapa(),
                         d.nazwa_do_zapisu(plik->nazwa, plik->indeks_filtra));
}
