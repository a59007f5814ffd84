/*
 * Implements TStrony over a QPdfWriter that writes into an in-memory buffer through one QPainter.
 * Each page and each drawing gets a TKanwaMalarza on that painter. Its transform maps report units
 * or picture pixels to the writer's 1200 dpi device. At most one page canvas and one drawing
 * canvas exist at a time, and both are given aktywna_. NowaStrona must come before Rysunek, and
 * Zakoncz ends the painter and gives out the bytes.
 */
#include "raport/qt/strony_pdf.h"

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <algorithm>
#include <stdexcept>

#include "raport/qt/pdf.h"

namespace {

// The body text of a page and the picture font of the window's drawings.
constexpr double czcionka_strony = 9;                       // [pt]
constexpr double czcionka_rysunku = 8;                      // [pt] at …
// 96/72 turns the drawings' 8 pt font into 96 dpi pixels, the units the drawing canvas counts in.
constexpr double pikseli_na_punkt = 96.0 / 72.0;            // … 96 dpi pixels
// A point is 25,4/72 mm, about 3,53 units of 0,1 mm.
constexpr double jednostek_strony_na_punkt = 254.0 / 72.0;  // 0,1 mm in a point

// The document's metadata in XMP: the PDF's own information holds a title
// and a creator, the author is said only here.
QByteArray MetadaneXmp(const QString& program) {
    // The name is HTML-escaped before it goes into the XML, so characters such as < or & do not
    // break the packet.
    const QString n = program.toHtmlEscaped();
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
               "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
               "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/'"
               " xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:creator><rdf:Seq><rdf:li>%1</rdf:li></rdf:Seq></dc:creator>\n"
               "<xmp:CreatorTool>%1</xmp:CreatorTool>\n"
               "</rdf:Description>\n"
               "</rdf:RDF>\n"
               "</x:xmpmeta>\n"
               "<?xpacket end='w'?>")
        .arg(n)
        .toUtf8();
}

}  // namespace

// Members are built in declaration order: bajty_ first, then bufor_ over it, then pisarz_ writing
// into bufor_.
TStronyPdf::TStronyPdf(const std::string& program) : bufor_(&bajty_), pisarz_(&bufor_) {
    bufor_.open(QIODevice::WriteOnly);
    const QString nazwa = QString::fromStdString(program);
    pisarz_.setTitle(nazwa);
    pisarz_.setCreator(nazwa);
    pisarz_.setDocumentXmpMetadata(MetadaneXmp(nazwa));
    pisarz_.setResolution(rozdzielczosc_pdf);
    pisarz_.setPageLayout(
        QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    // Report units are 0,1 mm, 254 to the inch, so at 1200 dpi one unit is 1200 / 254 ≈ 4,72
    // device dots.
    const double s = rozdzielczosc_pdf / 254.0;
    strona_na_urzadzenie_ = QTransform::fromScale(s, s);
}

TStronyPdf::~TStronyPdf() {
    // The canvases on the painter go first; the painter is then ended only if a page was begun.
    rysunek_.reset();
    strona_.reset();
    if (malarz_.isActive()) malarz_.end();
}

Canvas& TStronyPdf::NowaStrona() {
    rysunek_.reset();
    strona_.reset();
    // The painter begins on the writer at the first page; later pages come from newPage. If begin
    // fails, stron_ stays 0.
    if (stron_ == 0) {
        if (!malarz_.begin(&pisarz_)) throw std::runtime_error("PDF painter");
    } else {
        pisarz_.newPage();
    }
    ++stron_;
    // Cleared together with the canvases destroyed above, which were given this pointer.
    aktywna_ = nullptr;
    TKanwaMalarza::TUstawienia u;
    u.szerokosc = szerokosc_strony;
    u.wysokosc = wysokosc_strony;
    u.przeksztalcenie = strona_na_urzadzenie_;
    u.rozmiar_czcionki = czcionka_strony;
    u.jednostek_na_punkt = jednostek_strony_na_punkt;
    strona_.emplace(malarz_, u, &aktywna_);
    return *strona_;
}

Canvas& TStronyPdf::Rysunek(int x, int y, int w, int h, int szerokosc, int wysokosc) {
    // After Zakoncz strona_ is also empty, so a drawing then throws as well.
    if (!strona_) throw std::logic_error("a drawing before the first page");
    // Only one drawing canvas lives at a time; the earlier one is destroyed here, which is why the
    // interface limits its validity.
    rysunek_.reset();
    // Sizes of zero or less are taken as 1 so the scale never divides by zero.
    const int sz = std::max(szerokosc, 1), wys = std::max(wysokosc, 1);
    // Uniform, to fit, centred in the box.
    const double k =
        std::max(0.0, std::min(static_cast<double>(w) / sz, static_cast<double>(h) / wys));
    QTransform t = strona_na_urzadzenie_;
    t.translate(x + (w - sz * k) / 2, y + (h - wys * k) / 2);
    t.scale(k, k);
    TKanwaMalarza::TUstawienia u;
    u.szerokosc = szerokosc;
    u.wysokosc = wysokosc;
    u.przeksztalcenie = t;
    // The clip is in picture pixels under the transform, so it matches the box on the page.
    u.przyciecie = QRectF(0, 0, sz, wys);
    u.rozmiar_czcionki = czcionka_rysunku;
    u.jednostek_na_punkt = pikseli_na_punkt;
    rysunek_.emplace(malarz_, u, &aktywna_);
    return *rysunek_;
}

std::string TStronyPdf::Zakoncz() {
    rysunek_.reset();
    strona_.reset();
    // A document needs a page, even an empty one.
    if (stron_ == 0) NowaStrona();
    // The page canvas made there is dropped before the painter ends.
    strona_.reset();
    malarz_.end();
    bufor_.close();
    // The bytes are copied out only after the painter has ended and the buffer is closed.
    return std::string(bajty_.constData(), static_cast<size_t>(bajty_.size()));
}

std::string RaportPdf(const TDaneRaportu& dane) {
    TStronyPdf strony(dane.program);
    // If RysujRaport throws, the destructor of strony ends the painter.
    RysujRaport(dane, strony);
    return strony.Zakoncz();
}
