// The openers of the reflections at a plane: "Punkt" > "Spiegeln an Ebene", "Gerade" > "Spiegeln an E"
// and "Ebene" > "Spiegeln an E".
#pragma once

// Fills the point and plane lists, sets the prompt, empties the eight result boxes and both status
// lines, and shows "Punkt an Ebene spiegeln".
void spiegelEPOeffnen();
// Fills the line and plane lists, empties the seven result boxes, the status line and the note on
// the intersection point, sets the prompt and shows "Gerade an Ebene spiegeln".
void gspiegelEOeffnen();
// Fills both plane lists ("E" and "F"), empties the equation and name boxes, sets the prompt,
// DialogZustand := 0 and shows "Ebene E an Ebene F spiegeln".
void EspiegelnEOeffnen();
