// Exact decisions shared by the position windows of lines and planes.
#pragma once

#include "Exakt.h"

// The position of the lines Pg + t*ug and Ph + t*uh, the first case that applies: a direction is
// the zero vector; skew; intersecting; parallel and distinct; identical.
enum class Geradenlage { Nullrichtung, Windschief, Schneiden, Parallel, Identisch };
Geradenlage LageZweierGeraden(const ExPunkt& Pg, const ExVektor& ug, const ExPunkt& Ph, const ExVektor& uh);

// A plane without a normal (only a damaged data file holds one) has neither a distance nor a foot
// point: reported as an overflow (0/0), and false. True for any other normal.
bool NormaleVorhanden(const ExVektor& n);
