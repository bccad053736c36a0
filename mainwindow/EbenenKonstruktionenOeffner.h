// The openers of the planes from points and vectors ("Ebene" > "Herstellen": "aus 3 Punkten",
// "aus Punkt und 2 Richtungsvektoren", "aus Punkt und Normalenvektor", "durch Punkt P senkrecht zu
// Gerade g", "durch Punkt P parallel zu Ebene E") and of the distance of a point from a plane
// ("Lage/Schnitt" > "Punkt-Ebene"). Each refills its dialog's lists from the store, sets its
// prompts, empties its result boxes and shows it modal.
#pragma once

void E3POeffnen();
void EP2RVOeffnen();
void EPNVOeffnen();
void EPsgOeffnen();
void EPparFOeffnen();
void LPEOeffnen();
