// The scale of the main picture: how far apart its axis ticks lie for a drawing unit, and which
// units the picture can be drawn with at all.
#pragma once

// The distance of the axis ticks for the drawing unit U: a power of ten by the size of the unit,
// at least 1.
double Teilung(double U);

// Whether the picture can be drawn with the unit U: U is a finite positive number, and so are the
// range 5·U and the tick distance. A data file with any other unit is refused.
bool EinheitZeichenbar(double U);
