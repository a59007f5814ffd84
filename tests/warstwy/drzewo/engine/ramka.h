#include "engine/model.h"
#include "common/plik.h"
#include "lang/komunikat.h"
