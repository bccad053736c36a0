#include "Menue.h"
#include "Verbindungen.h"

void EbenenKonstruktionenVerbinden(Menue&) {}
