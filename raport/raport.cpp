#include "raport/raport.h"

void RysujRaport(const TDaneRaportu&, TStrony&) {}
