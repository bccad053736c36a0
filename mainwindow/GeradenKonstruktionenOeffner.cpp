#include "Menue.h"
#include "Verbindungen.h"

void GeradenKonstruktionenVerbinden(Menue&) {}
