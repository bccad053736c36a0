#include "Menue.h"
#include "Verbindungen.h"

void FigurenVerbinden(Menue&) {}
