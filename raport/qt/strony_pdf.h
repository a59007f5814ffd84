#pragma once
// The report's pages painted into a PDF in memory: A4 portrait, every drawing
// as vectors and every text as text.

#include <QBuffer>
#include <QByteArray>
#include <QPainter>
#include <QPdfWriter>
#include <optional>
#include <string>

#include "common/qt/kanwa_malarza.h"
#include "raport/strony.h"

// The resolution the pages are painted at: fine enough that the report's
// 0,1 mm lands between the device's dots only in fractions of them.
constexpr int rozdzielczosc_pdf = 1200;  // [dpi]

class TStronyPdf : public TStrony {
  public:
    // `program` names the document's title and creator.
    explicit TStronyPdf(const std::string& program);
    ~TStronyPdf() override;
    TStronyPdf(const TStronyPdf&) = delete;
    TStronyPdf& operator=(const TStronyPdf&) = delete;

    Canvas& NowaStrona() override;
    Canvas& Rysunek(int x, int y, int w, int h, int szerokosc, int wysokosc) override;

    // Ends the document and gives its bytes; no page is added after it.
    std::string Zakoncz();

  private:
    QByteArray bajty_;
    QBuffer bufor_;
    QPdfWriter pisarz_;
    QPainter malarz_;
    QTransform strona_na_urzadzenie_;
    const TKanwaMalarza* aktywna_ = nullptr;
    std::optional<TKanwaMalarza> strona_, rysunek_;
    int stron_ = 0;
};
