// Reflections at a plane, exactly in fractions: of a point, of a line and of a plane.
//
// All three rest on the mirror step: for a point X and a mirror plane through Q with normal n,
// L := the foot of the perpendicular from X onto the plane, D := L - X and X' := L + D.
//
// Each routine computes exactly: only the values of its result have to fit 32-bit fractions. When one
// does not, the overflow is reported once through Fehlermeldung (Rechenfehler = 1) and the result is
// not finished; an operand with denominator 0 (or a zero mirror normal) is reported the same way.
#pragma once

#include "Geometrie.h"
#include "Zustand.h"

// The mirror step of one point.
struct Spiegelschritt {
    Punkt L;           // foot of the perpendicular
    Vektor D;          // L - X
    Punkt bild;        // X' = L + D
    int geschafft = 0; // 0 nothing (an error was reported), 3 all three
    bool fertig() const { return geschafft == 3; }
};
Spiegelschritt Spiegeln(const Punkt& X, const Vektor& n, const Punkt& Q);

// A line x = A + t*u at a plane.
enum class GeradeZuEbene { Offen, LiegtIn, Parallel, Schneidet };
struct GeradenSpiegelung {
    // The case (Offen only after an invalid operand); it is decided exactly, also when the image
    // then does not fit.
    GeradeZuEbene lage = GeradeZuEbene::Offen;
    // The image g': lying in or parallel: the mirror image of A and u as it is; meeting: the
    // intersection point S and the shortest integer direction of S to the mirror image of a point
    // of g off the plane.
    Punkt aufpunkt;
    Vektor richtung;
    bool fertig = false;
};
GeradenSpiegelung GeradeSpiegeln(const Punkt& A, const Vektor& u, const Vektor& n, const Punkt& Q);

// A plane E at a plane F.
enum class EbeneZuEbene { Offen, Parallel, Identisch, Schneiden };
struct EbenenSpiegelung {
    // Decided exactly (Offen only after an invalid operand): Parallel, Identisch when E's
    // Normalenpunkt lies in F, or Schneiden; also when the image then does not fit.
    EbeneZuEbene lage = EbeneZuEbene::Offen;
    // The complete image E' (empty name) when fertig:
    //  parallel:  the normal, u and v of F, d = nF.Q' with Q' the image of E's Normalenpunkt, which is
    //             also Aufpunkt and Normalenpunkt; nothing is scaled;
    //  meeting:   an integer normal with d over 1 (the normal times d's denominator) and the sign rule
    //             of simplified equations, Aufpunkt the image Y' of a point of E off the line of
    //             intersection, Normalenpunkt a point X of that line, u its direction, v = Y' - X.
    Ebene bild;
    bool fertig = false;
};
EbenenSpiegelung EbeneSpiegeln(const Ebene& E, const Ebene& F);
