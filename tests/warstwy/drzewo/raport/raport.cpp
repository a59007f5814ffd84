#include "tools/argumenty.h"
#include "view3d/rysunek3d.h"
#include "input/pola.h"
