// Planes built from stored objects: through a point with two direction vectors, through a point
// with a normal vector, through a point parallel to a plane, and the equation with integer
// coefficients that the constructions from a normal show when "vereinfachen" is ticked.
//
// Every routine works in exact fractions and follows the computation protocol of the dialogs: a
// failed step is reported once through Fehlermeldung (Rechenfehler = 1 for the caller to reset),
// and the routine ends at once with its output arguments unchanged.
#pragma once

#include "Ebenenformen.h"
#include "Zustand.h"

// The plane x = A + s*u + t*v with the normal VektorGanzzahlig(u x v) and d = n.A. Aufpunkt and
// Normalenpunkt are A, u and v as given, Name empty. NichtDefiniert when u x v is the zero vector
// (parallel or zero directions).
EbenenFehler EbeneAusRichtungen(const Punkt& A, const Vektor& u, const Vektor& v, Ebene& e);

// The plane through P with the normal n as given and d = n.P. The directions come from n as the
// plane editor forms them (a != 0: (-b, a, 0), (c, 0, -a); a = 0, b != 0: (b, 0, 0), (0, c, -b);
// else (1, 0, 0), (0, 1, 0); each the shortest integer vector). Aufpunkt and Normalenpunkt are P,
// Name empty. NichtDefiniert when n is the zero vector.
EbenenFehler EbeneAusNormale(const Punkt& P, const Vektor& n, Ebene& e);

// The plane through P parallel to F: F's normal and directions as stored, d = n.P, Aufpunkt and
// Normalenpunkt P, Name empty.
EbenenFehler EbeneParallel(const Punkt& P, const Ebene& F, Ebene& e);

// The equation n.x = d of the plane through P as whole numbers: n := VektorGanzzahlig(n),
// d := n.P, both sides times the denominator of d, then the sign rule (Vorzeichenregel). The
// coefficients need not be coprime among themselves afterwards (n = (1, 1, 0) through
// (1/2, 0, 0) gives 2 * x1 + 2 * x2 = 1). A product beyond 32 bits is reported as an overflow.
// false after a reported error, with n and d unchanged.
bool GleichungGanzzahlig(const Punkt& P, Vektor& n, Bruch& d);
