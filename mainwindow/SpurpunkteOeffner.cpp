#include "Menue.h"
#include "Verbindungen.h"

void SpurpunkteVerbinden(Menue&) {}
