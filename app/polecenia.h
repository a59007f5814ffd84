#pragma once
// Which of the results window's commands may be used at each step of the work:
// Data, then Calculate, then the cuts and the M-N file.

#include <cstdint>

struct TStanPolecen {
    bool dane = true;        // "Dane"
    bool oblicz = false;     // "Obliczenia"
    bool zapisz_mn = false;  // "Zapisz M-N"
    bool przekroj = false;   // "Pokaż przekrój"

    bool operator==(const TStanPolecen&) const = default;
};

enum class TZdarzenieOkna {
    utworzenie_okna,
    dane_przyjete,   // the data window's OK with data the section model took
    dane_odrzucone,  // the data window's OK with data it refused
    dane_anulowane,  // the data window's Cancel
    start_obliczen,
    koniec_obliczen,      // every meridian computed, the surface resampled
    obliczenia_nieudane,  // the computation or the resampling failed
};

// The commands after event `z`, from those before it. After a computation
// "Pokaż przekrój" needs a cut kind chosen; "Obliczenia" needs new data.
TStanPolecen StanPolecen(TStanPolecen przed, TZdarzenieOkna z, bool wybrany_rodzaj_ciecia);
