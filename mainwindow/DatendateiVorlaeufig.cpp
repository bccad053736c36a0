// Stand-in until the data file is written: a save writes nothing, a load reads nothing.
#include "Datendatei.h"

bool DatenSpeichern(const QString&) { return false; }

void DatenLaden() {}
