#include "raport/raport.h"
#include "cuts/ciecia.h"
