#include "Menue.h"
#include "Verbindungen.h"

void UpdateVerbinden(Menue&) {}
