// The opener of the sphere editor ("Kugel" > "Bearbeiten" and the toolbar button "Kugel").
#pragma once

class Menue;

// Presets the sphere editor (empty boxes, centre "M", sphere "K", 15 circles, colour 1
// "(schwarz)", centre form and great circles ticked), fills its sphere and point lists and shows
// "Kugeln bearbeiten".
void AnzeigenKOeffnen();

// Connects the opener to its menu item.
void KugelOeffnerVerbinden(Menue& m);
