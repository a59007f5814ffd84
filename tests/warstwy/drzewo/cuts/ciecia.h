#include "input/pola.h"
