// The figures of four corners: what kind of quadrilateral ABCD is (exactly), and its area (in
// double precision). The quadrilateral window and the pyramid on a trapezoid share them.
#pragma once

#include "Exakt.h"
#include "Zustand.h"

enum class Viereckart {
    Keine,           // not decided (an arithmetic error struck before the first verdict)
    NichtDefiniert,  // two neighbouring corners coincide
    NichtEben,       // D does not lie in the plane of A, B, C
    Normal,          // no pair of opposite sides is parallel
    Parallelogramm,
    Rechteck,
    Trapez
};

struct Viereckpruefung {
    Viereckart art = Viereckart::Keine;
    // A corner had a denominator 0 (reported once); there is no verdict.
    bool abgebrochen = false;
    // The normal n = AB x BC of the base plane, exact whatever its size (zero after `abgebrochen`).
    ExVektor n;
    // Whether AB is parallel to CD (else the parallel pair, if any, is BC and DA).
    bool abParallelCd = false;
};

// The corners in this order, decided exactly (no intermediate value can overflow). The verdicts
// are tried in this order: neighbouring corners equal, not plane, no parallel pair, all four
// corners on one line (not defined either), AB = -CD (parallelogram; with `rechteckPruefen` a
// right angle at B makes it a rectangle), otherwise a trapezoid.
Viereckpruefung ViereckPruefen(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D,
                               bool rechteckPruefen = true);

// The area of a trapezoid or parallelogram ABCD: half the sum of the parallel sides times their
// distance. With AB parallel to CD, the height is the distance of D from line AB; otherwise the
// parallel sides are BC and DA and the height is the distance of A from line BC.
double TrapezFlaeche(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D, bool abParallelCd);
