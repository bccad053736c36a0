#include "Menue.h"
#include "Verbindungen.h"

void KugelKonstruktionenVerbinden(Menue&) {}
