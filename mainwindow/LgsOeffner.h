// The opener of the equation-system window ("Extras" > "Lineares Gleichungssystem (LGS)" and the
// toolbar button "LGS").
#pragma once

// Empties, disables and greys in the button-face colour all 42 grid boxes, empties the size box
// and both messages, sets DialogZustand and LgsGroesse to 0, and shows LGSn modal. No size is
// remembered across openings, so the size box stays empty and the whole grid shut.
void LGSOeffnen();
