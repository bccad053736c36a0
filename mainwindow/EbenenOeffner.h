// The opener of the plane editor ("Ebene" > "Bearbeiten" and the toolbar button "Ebene").
#pragma once

// Unticks both source boxes (by the editor's check-box rule the one that was ticked ticks itself
// again, so only the first opening shows none), refills the plane list, empties the direction
// caption, sets DialogZustand and DialogModus to 0, and shows "Ebenen bearbeiten" modal; when it
// is hidden, DialogZustand and DialogModus are set to 0 once more. Number boxes, name and status
// line keep what they held.
void AnzeigenEOeffnen();
