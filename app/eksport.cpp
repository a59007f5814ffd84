/*
 * Takes the cut picture out of the program. It paints the picture on any paint device, sized by
 * ProstokatWydruku from the device's and the screen's resolutions, and builds a one-page A4 PDF in
 * memory that way. It also saves the picture as an image file.
 */
#include "app/eksport.h"

#include <QBuffer>
#include <QByteArray>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include "app/wydruk.h"
#include "common/cytat.h"
#include "common/format_obrazu.h"
#include "common/plik.h"
#include "common/qt/kanwa_qt.h"
#include "lang/teksty.h"

void DrukujObraz(const QImage& obraz, QPaintDevice& urzadzenie, int dpi_ekranu_x, int dpi_ekranu_y,
                 const std::string& nazwa_urzadzenia) {
    QPainter malarz;
    // A device that cannot begin painting raises TBlad naming it, and nothing is drawn.
    if (!malarz.begin(&urzadzenie)) {
        throw TBlad(Komunikat(wydruk_nieudany, {Zacytuj(nazwa_urzadzenia)}));
    }
    const TProstokatWydruku p =
        ProstokatWydruku(obraz.width(), obraz.height(), urzadzenie.logicalDpiX(),
                         urzadzenie.logicalDpiY(), dpi_ekranu_x, dpi_ekranu_y);
    // A rectangle of zero width or height is skipped, leaving the page blank.
    if (p.szerokosc > 0 && p.wysokosc > 0) {
        malarz.drawImage(QRect(0, 0, p.szerokosc, p.wysokosc), obraz);
    }
    malarz.end();
}

std::string ObrazJakoPdf(const QImage& obraz, int dpi_ekranu_x, int dpi_ekranu_y) {
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bufor);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        // This resolution is the device DPI that DrukujObraz reads through logicalDpiX and
        // logicalDpiY.
        pdf.setResolution(600);
        pdf.setCreator(QStringLiteral("Zelvora N-M"));
        DrukujObraz(obraz, pdf, dpi_ekranu_x, dpi_ekranu_y, "PDF");
    }
    return std::string(bajty.constData(), static_cast<size_t>(bajty.size()));
}

void ZapiszObrazPrzekroju(const QImage& obraz, const std::string& nazwa_pliku) {
    if (ZnanyFormatObrazu(nazwa_pliku)) {
        ZapiszObraz(obraz, nazwa_pliku);
        return;
    }
    // Other names get BMP bytes built in memory and written through ZapiszPlikBezpiecznie.
    QByteArray bajty;
    QBuffer bufor(&bajty);
    bufor.open(QIODevice::WriteOnly);
    obraz.save(&bufor, "BMP");
    ZapiszPlikBezpiecznie(nazwa_pliku, std::string_view(bajty.constData(), bajty.size()));
}
