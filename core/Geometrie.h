// Exact vector routines on points and vectors, and three distances in double precision.
// None of them touches the object stores; only VektorGanzzahlig changes its argument.
// A returned record has an empty Name. Errors of the fraction steps are reported through
// Fehlermeldung; callers test Rechenfehler after each routine.
#pragma once

#include "Zustand.h"

#include <cstdint>

// Coordinate `achse` of a point or vector: 0 is x1, 1 is x2, anything else x3.
inline Bruch& Koordinate(Punkt& p, int achse) { return achse == 0 ? p.x1 : achse == 1 ? p.x2 : p.x3; }
inline const Bruch& Koordinate(const Punkt& p, int achse) { return achse == 0 ? p.x1 : achse == 1 ? p.x2 : p.x3; }

// Q - P, componentwise.
Vektor VektorPQ(const Punkt& P, const Punkt& Q);

// X + v, componentwise (also the sum of two vectors).
Punkt PunktPlusVektor(const Punkt& X, const Vektor& v);

// (a1*b1 + a2*b2) + a3*b3.
Bruch Skalarprodukt(const Vektor& a, const Vektor& b);

// (a2*b3 - a3*b2, a3*b1 - a1*b3, a1*b2 - a2*b1).
Vektor Kreuzprodukt(const Vektor& a, const Vektor& b);

// det(a, b, c) by the rule of Sarrus; a zero result is 0/1.
Bruch Spatprodukt(const Vektor& a, const Vektor& b, const Vektor& c);

// 1 when numerators and denominators of the three coordinates are equal, else 0.
std::uint8_t PunkteGleich(const Punkt& a, const Punkt& b);

// k with a = k*b; 0/0 when a and b are not parallel, 1/0 when b is the zero vector.
Bruch Vielfaches(const Vektor& a, const Vektor& b);

// The shortest integer vector of v's direction (more than one negative component: the opposite
// direction). The coordinates of v are overwritten with it (v keeps its name) and it is returned.
// The zero vector stays (0, 0, 0); an overflow gives all fields 0.
Vektor VektorGanzzahlig(Vektor& v);

// t of s*a + t*b = c in the first two components; 0/0 when there is no unique t.
Bruch ZweiGleichungen(const Vektor& a, const Vektor& b, const Vektor& c);

// Where the line A + t*u meets the plane through Q with normal n. Markers without any report:
// all six fields 0 when the line lies in the plane, all coordinates 1/0 when it is parallel.
Punkt SchnittGeradeEbene(const Punkt& A, const Vektor& u, const Punkt& Q, const Vektor& n);

// Foot of the perpendicular from P onto the plane through Q with normal n
// (SchnittGeradeEbene(P, n, Q, n)).
Punkt LotfusspunktEbene(const Punkt& P, const Vektor& n, const Punkt& Q);

// Foot of the perpendicular from P onto the line A + t*u (u must not be zero).
Punkt LotfusspunktGerade(const Punkt& P, const Punkt& A, const Vektor& u);

// Distances in double precision; 0 after a reported error.
double AbstandPunktPunkt(const Punkt& P, const Punkt& Q);
double AbstandPunktGerade(const Punkt& P, const Punkt& A, const Vektor& u);
// Distance of A from the plane through P with normal n (Hesse normal form).
double AbstandPunktEbene(const Punkt& A, const Vektor& n, const Punkt& P);
