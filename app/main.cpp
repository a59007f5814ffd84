// Zelvora N-M: the results window, with the program's error handler in place
// before anything else runs, and the files named on the command line opened
// once the window shows.

#include <QTimer>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/aplikacja.h"
#include "app/argumenty_okna.h"
#include "app/zelvora3d.h"

int main(int argc, char** argv) {
    TExcept obsluga;
    // Takes the toolkit's own options out of argv.
    TAplikacja aplikacja(argc, argv, obsluga);
    QApplication::setApplicationName(QStringLiteral("zelvora"));
    const std::vector<std::string> argumenty(argv + 1, argv + argc);
    TArgumentyOkna pliki;
    std::optional<TBlad> zle_argumenty;
    try {
        pliki = CzytajArgumentyOkna(argumenty);
    } catch (const TBlad& e) {
        zle_argumenty = e;
    }
    if (pliki.pomoc) {
        const TKomunikat u = UzycieOkna();
        std::printf("%s\n%s\n", u.pl.c_str(), u.en.c_str());
        return 0;
    }
    int wynik = 0;
    {
        Tfrm_Zelvora3D okno;
        okno.show();
        // Messages about the files show over the window.
        QTimer::singleShot(0, &okno, [&] { okno.OtworzPliki(pliki, zle_argumenty); });
        wynik = QApplication::exec();
    }
    return wynik;
}
