#pragma once
// What the program says when an event handler fails: one message format for
// every error, whatever part of the program raised it.

#include <exception>
#include <string>

#include "lang/komunikat.h"

// The Polish start of every error message (in Polish whatever the language),
// then the error's own text in the language `jezyk`.
std::string TekstKomunikatuBledu(const std::exception& e, TJezyk jezyk);
// The same for an error that is not a std::exception.
std::string TekstNieznanegoBledu(TJezyk jezyk);
