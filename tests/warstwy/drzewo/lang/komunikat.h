#include <string>
#include "common/liczby.h"
#include "lang/teksty.h"
