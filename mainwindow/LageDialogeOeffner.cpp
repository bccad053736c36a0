#include "Menue.h"
#include "Verbindungen.h"

void LageDialogeVerbinden(Menue&) {}
