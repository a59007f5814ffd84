/*
 * Builds an error box's text: a Polish prefix, then the error's own text or the unknown-error text
 * in `jezyk`.
 */
#include "app/komunikat_bledu.h"

#include "lang/komunikat.h"
#include "lang/teksty.h"

std::string TekstKomunikatuBledu(const std::exception& e, TJezyk jezyk) {
    return std::string(Tekst(blad_programu, jezyk_polski)) + TekstBledu(e, jezyk);
}

std::string TekstNieznanegoBledu(TJezyk jezyk) {
    return std::string(Tekst(blad_programu, jezyk_polski)) + Tekst(blad_nieznany, jezyk);
}
