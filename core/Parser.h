// Typed numbers: integers, decimals with "." or ",", and fractions a/b.
#pragma once

#include "Bruch.h"

#include <string>

// The reduced fraction of a typed text; Nenner = 0 for a text that is not a number.
Bruch BruchAusText(const std::string& s);

// -1 when z is not one of "0" to "9" (also for the empty text), +1 when it is.
int IstKeineZiffer(const std::string& z);

// Replaces every "," by "." in s and returns the changed text.
std::string& KommaZuPunkt(std::string& s);
