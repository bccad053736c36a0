#include "Menue.h"
#include "Verbindungen.h"

void KugelLageVerbinden(Menue&) {}
