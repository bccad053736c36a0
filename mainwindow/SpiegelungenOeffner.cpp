#include "Menue.h"
#include "Verbindungen.h"

void SpiegelungenVerbinden(Menue&) {}
