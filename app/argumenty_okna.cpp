/*
 * Reads the window program's arguments from left to right into at most one section file, one load
 * file and a help flag. Anything else is refused with a bilingual error that has the usage
 * appended. The first bad argument throws, so later arguments are never read.
 */
#include "app/argumenty_okna.h"

#include "common/cytat.h"
#include "lang/teksty.h"

namespace {

[[noreturn]] void Odrzuc(TKomunikat powod) {
    const TKomunikat u = UzycieOkna();
    // In each language, the reason comes first and the usage follows on the next line.
    throw TBlad({powod.pl + "\n" + u.pl, powod.en + "\n" + u.en});
}

void UstawRaz(std::optional<std::string>& pole, const std::string& wartosc) {
    if (pole) Odrzuc(Komunikat(argument_okna_nadmiarowy, {Zacytuj(wartosc)}));
    pole = wartosc;
}

}  // namespace

TKomunikat UzycieOkna() {
    return Komunikat(uzycie_okna);
}

TArgumentyOkna CzytajArgumentyOkna(std::span<const std::string> argumenty) {
    constexpr std::string_view opcja_obciazen = "--loads";
    TArgumentyOkna a;
    // The first "--" clears this. After it, every argument, even "-h" or "--loads", is taken as a
    // section file name.
    bool opcje = true;
    for (size_t i = 0; i < argumenty.size(); ++i) {
        const std::string& arg = argumenty[i];
        if (opcje && arg == "--") {
            opcje = false;
        } else if (opcje && (arg == "--help" || arg == "-h")) {
            a.pomoc = true;
        } else if (opcje && arg == opcja_obciazen) {
            if (i + 1 == argumenty.size()) Odrzuc(Komunikat(argument_okna_bez_pliku));
            UstawRaz(a.plik_obciazen, argumenty[++i]);
        } else if (opcje && arg.starts_with(std::string(opcja_obciazen) + "=")) {
            const std::string nazwa = arg.substr(opcja_obciazen.size() + 1);
            if (nazwa.empty()) Odrzuc(Komunikat(argument_okna_bez_pliku));
            UstawRaz(a.plik_obciazen, nazwa);
        } else if (opcje && arg.size() > 1 && arg.front() == '-') {
            Odrzuc(Komunikat(argument_okna_nieznany, {Zacytuj(arg)}));
        } else {
            UstawRaz(a.plik_przekroju, arg);
        }
    }
    return a;
}
