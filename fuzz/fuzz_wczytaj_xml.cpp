// Any bytes given to the XML-form reader.

#include "fuzz/wspolne_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* dane, size_t rozmiar) {
    return SprawdzOdczyt(dane, rozmiar, WczytajXMLZBajtow, BajtyXML);
}
