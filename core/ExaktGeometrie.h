// Exact geometry on exact values, and exact "lies in / lies on" decisions on stored values.
// None of these routines reports anything or touches Rechenfehler, and none divides by zero.
#pragma once

#include "Exakt.h"

// Coordinate `achse` of an exact point: 0 is x1, 1 is x2, anything else x3.
inline const Exakt& Koordinate(const ExPunkt& p, int achse) { return achse == 0 ? p.x1 : achse == 1 ? p.x2 : p.x3; }

// The shortest integer vector of v's direction: more than one negative component gives the
// opposite direction, a lone non-zero component becomes +1 on its axis, the zero vector stays.
ExVektor ExGanzzahlig(const ExVektor& v);

// The sign rule of a simplified equation: all four negated when two or three of a, b, c are
// negative, or when exactly one of them is not 0 and that one is negative.
void ExVorzeichenregel(Exakt& a, Exakt& b, Exakt& c, Exakt& d);

// a, b, c, d as coprime integers (times a common multiple of the denominators, divided by the
// greatest common divisor of the four) with the sign rule; (a, b, c) must not be the zero vector.
void ExGleichungVereinfachen(Exakt& a, Exakt& b, Exakt& c, Exakt& d);

// The point of the plane n.x = d on the first axis whose coefficient is not 0: (d/a, 0, 0),
// (0, d/b, 0) or (0, 0, d/c); n must not be the zero vector.
ExPunkt ExNormalenpunkt(const ExVektor& n, const Exakt& d);

// Where the line A + t*u meets the plane through Q with normal n (S, and the parameter *t when
// asked for, are set only for Punkt).
enum class ExSchnitt { Punkt, LiegtIn, Parallel };
ExSchnitt ExSchnittGeradeEbene(const ExPunkt& A, const ExVektor& u, const ExPunkt& Q, const ExVektor& n, ExPunkt& S,
                               Exakt* t = nullptr);

// The two direction vectors of the plane with normal n in the parameter form made from its
// equation, each the shortest integer vector: (-b, a, 0) and (c, 0, -a) when a is not 0, else
// (b, 0, 0) and (0, c, -b) when b is not 0, else the first two axes.
void ExRichtungen(const ExVektor& n, ExVektor& u, ExVektor& v);

// Feet of the perpendicular from P onto the plane through Q with normal n, and onto the line
// A + t*u; n and u must not be the zero vector.
ExPunkt ExLotfusspunktEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);
ExPunkt ExLotfusspunktGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u);

// |P - Q|^2.
Exakt ExAbstandQuadrat(const ExPunkt& P, const ExPunkt& Q);
// The squared distance of P from the plane through Q with normal n: (n.P - n.Q)^2 / n.n (n != 0).
Exakt ExAbstandQuadratEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);
// The same distances as rounded measures: the root of the exact square.
double ExAbstand(const ExPunkt& P, const ExPunkt& Q);
double ExAbstandEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);

// Whether P lies in the plane through Q with normal n (n.P = n.Q); false for the zero normal.
bool PunktInEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);
// Whether P lies on the line A + t*u ((P - A) x u = 0); false for the zero direction.
bool PunktAufGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u);

// The same on stored values; false also when a coordinate has denominator 0.
bool PunktInEbene(const Punkt& P, const Vektor& n, const Punkt& Q);
bool PunktInEbene(const Punkt& P, const Ebene& E);
bool PunktAufGerade(const Punkt& P, const Punkt& A, const Vektor& u);
bool PunktAufGerade(const Punkt& P, const Gerade& g);
