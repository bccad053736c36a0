// Exact position tests and constructions that the position windows chain: intersections, feet of
// perpendiculars, "lies in" decisions and the shortest integer direction, all in `Exakt`, so that
// no intermediate value can overflow. A window converts only what it shows or stores.
#pragma once

#include "Exakt.h"

#include <initializer_list>

// The stored points and vectors as exact values. False (with one report: 0/0 as an overflow,
// a zero denominator otherwise as a division by zero) when a coordinate has denominator 0.
bool ExaktLesen(std::initializer_list<const Punkt*> punkte);

// How the line A + t*u lies to the plane through Q with normal n.
enum class ExLage { Schneidet, Parallel, LiegtIn };
struct ExGeradeEbene {
    ExLage lage;
    Exakt t;     // the parameter of S (0 unless Schneidet)
    ExPunkt S;   // A + t*u (A unless Schneidet)
};
ExGeradeEbene ExLageGeradeEbene(const ExPunkt& A, const ExVektor& u, const ExPunkt& Q, const ExVektor& n);

// Whether P lies in the plane through Q with normal n: n·(P - Q) = 0.
bool ExLiegtInEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);
// Foot of the perpendicular from P onto the plane through Q with normal n (n not zero).
ExPunkt ExLotEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);
// Foot of the perpendicular from P onto the line A + t*u (u not zero).
ExPunkt ExLotGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u);
// Whether P lies on the line A + t*u: (P - A) x u = 0.
bool ExLiegtAufGerade(const ExPunkt& P, const ExPunkt& A, const ExVektor& u);

// Rounded measures from exact values.
double ExLaenge(const ExVektor& v);
double ExAbstand(const ExPunkt& P, const ExPunkt& Q);
// |n·(P - Q)| / |n| (n not zero).
double ExAbstandPunktEbene(const ExPunkt& P, const ExVektor& n, const ExPunkt& Q);

// The shortest integer vector of v's direction by the rule of VektorGanzzahlig: more than one
// negative component gives the opposite direction, a lone non-zero component becomes 1.
ExVektor ExRichtungGanzzahlig(const ExVektor& v);

// Every value as a Bruch, all or none: on failure one overflow report and false.
bool AlleAlsBruch(std::initializer_list<std::pair<const Exakt*, Bruch*>> werte);
bool AlleAlsPunkt(std::initializer_list<std::pair<const ExPunkt*, Punkt*>> punkte);
