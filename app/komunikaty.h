#pragma once
// Every message box of the program goes through one sink. The program's sink
// shows a modal box; a test puts its own in place and reads what would have
// been shown, so that nothing ever waits for a click.

#include <functional>
#include <string>

#include "lang/komunikat.h"

enum class TRodzajKomunikatu {
    informacja,  // the information message, a refused force: a plain box
    blad,        // an error that ended an event handler
};

struct TKomunikatOkna {
    TRodzajKomunikatu rodzaj = TRodzajKomunikatu::informacja;
    std::string tytul;  // the caption: the application's title
    std::string tekst;  // with the table's \r\n line breaks
};

using TUjscieKomunikatow = std::function<void(const TKomunikatOkna&)>;

// Puts `ujscie` in place and gives back the one it replaces; an empty one
// restores the modal box.
TUjscieKomunikatow UstawUjscieKomunikatow(TUjscieKomunikatow ujscie);

void PokazKomunikat(TRodzajKomunikatu rodzaj, const std::string& tekst);

// The caption of every message box: the start-up title, then the title of
// the language chosen last.
void UstawTytulKomunikatow(const std::string& tytul);
const std::string& TytulKomunikatow();

// The language errors are told in: the results window's current one.
void UstawJezykKomunikatow(TJezyk jezyk);
TJezyk JezykKomunikatow();
