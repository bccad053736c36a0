// The angle between two directions in degrees, from 0 to 180, in double precision; the measuring
// windows for two vectors and for a vertex angle use it, and so may every window that shows the
// angle of a figure.
#pragma once

#include "Exakt.h"
#include "Zustand.h"

#include <array>

// A point or vector as three doubles, each coordinate Zaehler / Nenner.
using Gleitvektor = std::array<double, 3>;
Gleitvektor Gleitbild(const Punkt& p);
// q - p in double precision.
Gleitvektor GleitDifferenz(const Gleitvektor& p, const Gleitvektor& q);

struct VektorWinkel {
    enum Art { Grad, NichtDefiniert, Rechtwinklig } art;
    double grad;  // 0 to 180; 90 for Rechtwinklig, 0 for NichtDefiniert
};

// The angle between a and b: NichtDefiniert when one of them is the zero vector, Rechtwinklig when
// their cosine is exactly 0, otherwise the angle from the arctangent of sin/cos, opposite
// directions giving 180 and equal ones 0.
VektorWinkel WinkelZwischen(const Gleitvektor& a, const Gleitvektor& b);

// The same on exact vectors, with every case decided exactly: a zero vector is NichtDefiniert, a
// dot product 0 Rechtwinklig, parallel vectors 0 and opposite ones 180 degrees; any other angle as
// above. A coordinate with denominator 0 is taken as 0, as Gleitbild does.
VektorWinkel WinkelExakt(const Vektor& a, const Vektor& b);
// The same for exact vectors given with their floating-point images ga and gb (a difference of two
// points and the difference of their images): the cases decided on a and b, any other angle from
// ga and gb.
VektorWinkel WinkelExakt(const ExVektor& a, const ExVektor& b, const Gleitvektor& ga, const Gleitvektor& gb);
// The exact value of p with a coordinate of denominator 0 taken as 0, as Gleitbild takes it.
ExPunkt ExaktBild(const Punkt& p);
