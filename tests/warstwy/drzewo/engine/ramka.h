#include "common/plik.h"
#include "engine/model.h"
#include "lang/komunikat.h"
