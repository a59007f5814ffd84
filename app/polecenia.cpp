/*
 * One step of the command-state machine: each window event turns the state before it into the
 * state after it. Brace lists follow the field order dane, oblicz, zapisz_mn, przekroj.
 */
#include "app/polecenia.h"

TStanPolecen StanPolecen(TStanPolecen s, TZdarzenieOkna z, bool wybrany_rodzaj_ciecia) {
    switch (z) {
        case TZdarzenieOkna::utworzenie_okna:
            return {};
        case TZdarzenieOkna::dane_przyjete:
            // New data allow a calculation and withdraw the commands of the old results; dane
            // keeps its value.
            s.oblicz = true;
            s.zapisz_mn = false;
            s.przekroj = false;
            return s;
        case TZdarzenieOkna::dane_odrzucone:
            return s;
        case TZdarzenieOkna::dane_anulowane:
            s.oblicz = false;
            return s;
        case TZdarzenieOkna::start_obliczen:
            // While the computation runs, every command is off, Data included.
            return {false, false, false, false};
        case TZdarzenieOkna::koniec_obliczen:
            // Data and the M-N file become available, Calculate waits for new data, and the cut
            // needs a chosen cut kind.
            return {true, false, true, wybrany_rodzaj_ciecia};
        case TZdarzenieOkna::obliczenia_nieudane:
            // The data can be changed; nothing needs a surface there is not.
            return {true, false, false, false};
    }
    // Reached only for a value outside the enumerators; the state is kept.
    return s;
}
