#include "Menue.h"
#include "Verbindungen.h"

void VektorRechnungenVerbinden(Menue&) {}
