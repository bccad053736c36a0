#include "Menue.h"
#include "Verbindungen.h"

void PunktKonstruktionenVerbinden(Menue&) {}
