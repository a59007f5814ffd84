#pragma once
// The cut picture taken out of the program: printed, or saved as a file.

#include <QImage>
#include <QPaintDevice>
#include <string>

// One page with the picture at the top-left corner, widened by the whole
// quotient of the device's and the screen's resolution. `nazwa_urzadzenia`
// names the printer in the message when the job cannot begin (TBlad).
void DrukujObraz(const QImage& obraz, QPaintDevice& urzadzenie, int dpi_ekranu_x, int dpi_ekranu_y,
                 const std::string& nazwa_urzadzenia);

// The picture as the bytes of a one-page PDF, placed as DrukujObraz places
// it on a page.
std::string ObrazJakoPdf(const QImage& obraz, int dpi_ekranu_x, int dpi_ekranu_y);

// Saves the picture in the format its name asks for, PNG, BMP or JPEG; a name
// of another kind (.gif, none) gets a bitmap. Safe save; throws TBladPliku.
void ZapiszObrazPrzekroju(const QImage& obraz, const std::string& nazwa_pliku);
