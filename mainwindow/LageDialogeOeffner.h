// The openers of the position dialogs of lines and planes: line and plane, two lines, two planes.
#pragma once

void LGEOeffnen();
void LGGOeffnen();
void LEEOeffnen();
