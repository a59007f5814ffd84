#include "engine/model.h"
#include "cuts/ciecia.h"
