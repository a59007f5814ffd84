#include <string>
#include "lang/teksty.h"
#include "common/liczby.h"
