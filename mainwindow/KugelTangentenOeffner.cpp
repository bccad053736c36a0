#include "Menue.h"
#include "Verbindungen.h"

void KugelTangentenVerbinden(Menue&) {}
