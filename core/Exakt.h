// Exact rationals of any size for computations that chain several steps. A computation works in
// `Exakt` from the stored 32-bit fractions to its results and converts only what it shows or
// stores back into a `Bruch`; an intermediate value can never overflow.
#pragma once

#include "Zustand.h"

#include <gmpxx.h>

#include <initializer_list>
#include <utility>

using Exakt = mpq_class;

// A point or vector with exact coordinates.
struct ExPunkt {
    Exakt x1, x2, x3;
};
using ExVektor = ExPunkt;

// The value of b; b.Nenner must not be 0 (test with Gueltig first).
Exakt Ex(const Bruch& b);
ExPunkt Ex(const Punkt& p);

// True when b has a non-zero denominator, i.e. is a value the exact routines can take.
inline bool Gueltig(const Bruch& b) { return b.Nenner != 0; }
inline bool Gueltig(const Punkt& p) { return Gueltig(p.x1) && Gueltig(p.x2) && Gueltig(p.x3); }

// True when q fits a reduced 32-bit fraction (numerator -2147483648 .. 2147483647,
// denominator 1 .. 2147483647).
bool Passt(const Exakt& q);
bool Passt(const ExPunkt& p);

// The double nearest to q, a tie to the even neighbour: for a value that fits a 32-bit fraction
// its numerator divided by its denominator in double precision (as Gleitwert of the Bruch), for
// any other value the same rounding. Beyond the largest double it is infinite. Every exact value
// that enters a floating-point formula goes through here.
double Gleitwert(const Exakt& q);

// q as a reduced Bruch. When it does not fit: the overflow is reported through Fehlermeldung
// (once per computation), r is 0/0 and the result is false.
bool AlsBruch(const Exakt& q, Bruch& r);
// The three coordinates, all or none: on failure r's coordinates are all 0/0. The name stays.
bool AlsPunkt(const ExPunkt& q, Punkt& r);

// One result and where it goes.
using Ziel = std::pair<const Exakt*, Bruch*>;
using PunktZiel = std::pair<const ExPunkt*, Punkt*>;
// Every value as a Bruch, all or none: when one does not fit a reduced 32-bit fraction the overflow
// is reported once and false is returned with every target unchanged.
bool AlleAlsBruch(std::initializer_list<Ziel> ziele);
// The coordinates of every point and the further values, all or none, as AlleAlsBruch.
bool AlleAlsPunkt(std::initializer_list<PunktZiel> punkte, std::initializer_list<Ziel> weitere = {});

// Reports an operand with denominator 0 (0/0 as an overflow, anything else as a division by
// zero) and returns false; true when every operand is valid.
bool OperandenGueltig(std::initializer_list<Bruch> werte);
// The same for every coordinate of the stored points and vectors, then for the further values.
bool PunkteGueltig(std::initializer_list<const Punkt*> punkte, std::initializer_list<Bruch> weitere = {});

// Componentwise and vector operations.
ExVektor ExVektorPQ(const ExPunkt& P, const ExPunkt& Q);
ExPunkt ExPlus(const ExPunkt& a, const ExVektor& b);
ExVektor ExMal(const Exakt& k, const ExVektor& v);
Exakt ExSkalarprodukt(const ExVektor& a, const ExVektor& b);
ExVektor ExKreuzprodukt(const ExVektor& a, const ExVektor& b);
Exakt ExSpatprodukt(const ExVektor& a, const ExVektor& b, const ExVektor& c);
bool IstNull(const ExVektor& v);
bool operator==(const ExPunkt& a, const ExPunkt& b);

// Exact geometry and the exact position predicates.
#include "ExaktGeometrie.h"
