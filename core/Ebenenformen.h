// The two forms of a plane, coordinate equation a*x1 + b*x2 + c*x3 = d and parameter form
// x = P + s*u + t*v, and the exact ways from one to the other.
//
// Every routine follows the computation protocol of the dialogs: a failed fraction step is reported
// once through Fehlermeldung, which leaves Rechenfehler = 1 for the caller to reset, and the routine
// ends at once. A routine that fails leaves its output arguments unchanged, so a caller never
// writes half a form.
#pragma once

#include "Zustand.h"

// A point and two integer direction vectors of a plane given by its equation.
struct Parameterform {
    Punkt P;
    Vektor u, v;
};

// The point of the plane n.x = d on the first axis whose coefficient is not 0: (d/a, 0, 0),
// (0, d/b, 0) or (0, 0, d/c). n must not be the zero vector. false after a reported error.
bool NormalenpunktAusGleichung(const Vektor& n, const Bruch& d, Punkt& Q);

// P from NormalenpunktAusGleichung and the directions
//   a != 0:        u = (-b, a, 0),  v = (c, 0, -a)
//   a = 0, b != 0: u = (b, 0, 0),   v = (0, c, -b)
//   a = b = 0:     u = (1, 0, 0),   v = (0, 1, 0)
// each made the shortest integer vector (VektorGanzzahlig). n must not be the zero vector.
bool ParameterformAusGleichung(const Vektor& n, const Bruch& d, Parameterform& ergebnis);

// The sign rule of a simplified equation: a, b, c and d are negated when two or three of a, b, c are
// negative, or when exactly one of them is not 0 and that one is negative. false after a reported
// overflow (a numerator -2147483648), with nothing changed.
bool Vorzeichenregel(Bruch& a, Bruch& b, Bruch& c, Bruch& d);
inline bool Vorzeichenregel(Vektor& n, Bruch& d) { return Vorzeichenregel(n.x1, n.x2, n.x3, d); }

// Why a plane could not be formed.
enum class EbenenFehler {
    Keiner,
    FalscheKoordinate,  // a value of the source form is invalid (Nenner 0)
    NichtDefiniert,     // a = b = c = 0, or u x v = 0
    Rechenfehler        // an arithmetic error was reported; Rechenfehler is 1
};

// The equation a, b, c, d as coprime integers with the sign of Vorzeichenregel: every value is
// multiplied by the product of the four denominators, divided by the positive greatest common
// divisor of the four, and negated by the sign rule. Tested in this order: an invalid value, a
// zero normal, an error already pending (Rechenfehler = 1). The arguments change only on success.
EbenenFehler GleichungVereinfachen(Bruch& a, Bruch& b, Bruch& c, Bruch& d);

// The values of both forms as the user typed them; Nenner = 0 marks an invalid entry.
struct EbenenEingabe {
    Vektor n;  // a, b, c
    Bruch d;
    Punkt P;
    Vektor u, v;
};

struct EbenenUmformung {
    EbenenFehler fehler = EbenenFehler::Keiner;
    // The complete plane when fehler is Keiner: Normalenvektor, d, Normalenpunkt, Aufpunkt, u, v
    // (the name is left empty).
    Ebene ebene;
    // The typed other form already describes the same plane, so it is kept as typed and nothing
    // needs to be shown anew.
    bool andereFormPasst = false;
};

// From the coordinate equation: n and d stay as typed, Normalenpunkt by NormalenpunktAusGleichung.
// The typed parameter form is kept when it is valid, u x v is a non-zero multiple of n, and P lies
// on the plane (n.P = n.Q, decided exactly); otherwise P, u, v come from ParameterformAusGleichung.
EbenenUmformung EbeneAusGleichung(const EbenenEingabe& e);

// From the parameter form: P, u, v stay as typed. The typed equation is kept when it is valid, n is
// a non-zero multiple of u x v and P lies on it (n.P = n.Q, decided exactly); otherwise
// n = VektorGanzzahlig(u x v) and d = n.P. Normalenpunkt by NormalenpunktAusGleichung. An error
// already pending (Rechenfehler = 1) ends it silently after the validity test. All of it is
// computed exactly; only the values of the plane have to fit.
EbenenUmformung EbeneAusParameterform(const EbenenEingabe& e);
