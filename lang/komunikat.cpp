/*
 * Turns any caught exception into user text by checking its dynamic type, TBlad before
 * std::bad_alloc.
 */
#include "lang/komunikat.h"

#include <new>

#include "lang/teksty.h"

std::string TekstBledu(const std::exception& e, TJezyk jezyk) {
    if (const auto* b = dynamic_cast<const TBlad*>(&e)) return b->Tekst(jezyk);
    if (dynamic_cast<const std::bad_alloc*>(&e)) return Tekst(brak_pamieci, jezyk);
    return e.what();
}
