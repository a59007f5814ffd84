#include "cuts/ciecia.h"
#include "engine/model.h"
