// The openers of the point, vector and line editors ("Punkt", "Vektor", "Gerade" > "Bearbeiten"
// and their toolbar buttons).
#pragma once

class Menue;

// Refills the point list (or shows the hint row when there is no point), empties the status line
// and shows "Punkte bearbeiten".
void AnzeigenPOeffnen();
// Refills the vector list and shows "Vektoren bearbeiten".
void AnzeigenVOeffnen();
// Refills the line list, empties the status line and shows "Geraden bearbeiten".
void AnzeigenGOeffnen();

// Connects the three openers to their menu items.
void EditorOeffnerVerbinden(Menue& m);
