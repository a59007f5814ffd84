// Zelvora N-M: the results window, with the program's error handler in place
// before anything else runs.

#include "app/aplikacja.h"
#include "app/zelvora3d.h"

int main(int argc, char** argv) {
    TExcept obsluga;
    TAplikacja aplikacja(argc, argv, obsluga);
    QApplication::setApplicationName(QStringLiteral("zelvora"));
    int wynik = 0;
    {
        Tfrm_Zelvora3D okno;
        okno.show();
        wynik = QApplication::exec();
    }
    return wynik;
}
