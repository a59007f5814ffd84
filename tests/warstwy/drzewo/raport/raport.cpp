#include "input/pola.h"
#include "tools/argumenty.h"
#include "view3d/rysunek3d.h"
