#include "app/dane.h"
#include "nowy/x.h"
#include "view3d/rysunek3d.h"
