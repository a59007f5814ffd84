#pragma once
// The window program's command line: `zelvora [SECTION-FILE] [--loads FILE]`.
// The section is loaded and handed over as "Wczytaj dane" then OK would do,
// the load cases go into the load-case table.

#include <optional>
#include <span>
#include <string>

#include "lang/komunikat.h"

struct TArgumentyOkna {
    std::optional<std::string> plik_przekroju;
    std::optional<std::string> plik_obciazen;
    bool pomoc = false;  // --help: the usage, and nothing else
};

// The arguments after the program's name. "--loads FILE" and "--loads=FILE"
// name the load file; "--" ends the options, so a file name may start with
// '-'. Throws TBlad naming the argument, with the usage, for an unknown
// option, a second section file or a second load file, or --loads without a
// name.
TArgumentyOkna CzytajArgumentyOkna(std::span<const std::string> argumenty);

// The usage line in both languages.
TKomunikat UzycieOkna();
