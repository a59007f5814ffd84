#include "app/dane.h"
#include "view3d/rysunek3d.h"
#include "nowy/x.h"
