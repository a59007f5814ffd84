#include "cuts/ciecia.h"
#include "raport/raport.h"
