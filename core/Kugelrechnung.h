// The exact computations of the sphere windows. Each works in `Exakt` from the stored fractions to
// its results; an intermediate value never overflows. Only the results a window shows or stores
// are converted back, all of them together: when one does not fit, the overflow is reported once
// and none is converted (status Ueberlauf).
#pragma once

#include "Exakt.h"
#include "Zustand.h"

enum class KugelRechnung {
    Ok,
    NichtDefiniert,  // no sphere or plane (the window says which)
    Ueberlauf        // a result does not fit; reported once, nothing converted
};

// ---------------------------------------------------------------------------------------------
// Sphere constructions
//
// Each first tests its inputs: a value with denominator 0 (only a data file can bring one) is
// reported as PunkteGueltig reports it and gives the status Ueberlauf.

struct KugelAusDaten {
    KugelRechnung status = KugelRechnung::NichtDefiniert;
    Punkt mitte;  // centre (with Ok)
    Bruch r2;     // r^2 (with Ok)
};

// Centre M through P: r^2 = |P - M|^2; NichtDefiniert when M = P. The centre is M itself.
KugelAusDaten KugelMittelpunktPunkt(const Punkt& Mitte, const Punkt& P);
// Through A, B, C, D: the centre X solves 2(A - Pi).X = |A|^2 - |Pi|^2 for Pi = B, C, D;
// NichtDefiniert when the four points lie in one plane or two coincide.
KugelAusDaten KugelDurchVierPunkte(const Punkt& A, const Punkt& B, const Punkt& C, const Punkt& D);

struct KugelMitTangentialebene {
    KugelRechnung status = KugelRechnung::NichtDefiniert;
    Punkt F;  // the touching point: with Ok, and with NichtDefiniert (then F = M)
    Bruch r2;
};
// Centre M and tangent plane through P with normal n (not zero): F the foot from M, r^2 = |M - F|^2.
// NichtDefiniert when M lies in the plane.
KugelMitTangentialebene KugelMittelpunktEbene(const Punkt& Mitte, const Vektor& n, const Punkt& P);

struct TangentialebeneImPunkt {
    enum { Ok, NichtAufKugel, NichtDefiniert, Ueberlauf } status = NichtDefiniert;
    Vektor n, u, v;  // n = B - M as it is, u and v integer
    Bruch d;         // n.B
};
// The tangent plane of the sphere k at B; B must lie exactly on it (|B - M|^2 = r^2).
// NichtDefiniert for a sphere of radius 0 whose centre is B.
TangentialebeneImPunkt TangentialebeneAn(const Kugel& k, const Punkt& B);

struct KugelnDurchKreis {
    KugelRechnung status = KugelRechnung::NichtDefiniert;  // NichtDefiniert: r^2 <= r'^2
    Punkt M1, M2;
};
// The two centres M' +- lambda*n of the spheres with squared radius r2 through the circle with
// centre M', squared radius rs2 in the plane with normal n (not zero): lambda^2 = (r2 - rs2)/|n|^2,
// exact when numerator and denominator are squares, else the root rounded to 3 places.
KugelnDurchKreis KugelnDurchKreisBerechnen(const Punkt& Ms, const Vektor& n, const Bruch& r2, const Bruch& rs2);

// ---------------------------------------------------------------------------------------------
// The expanded equation

// x1^2 + x2^2 + x3^2 + a*x1 + b*x2 + c*x3 = d of the sphere with centre m and r^2:
// (a, b, c) = -2*m and d = r^2 - |m|^2.
struct ExKugelgleichung {
    ExVektor abc;
    Exakt d;
};
ExKugelgleichung ExAusmultipliziert(const ExPunkt& m, const Exakt& r2);

// ---------------------------------------------------------------------------------------------
// Two spheres

// The plane of the points of equal power to both spheres, n.x = d with coprime integer n, and the
// foot F from the first centre onto it with r'^2 = r1^2 - |F - M1|^2. Exact values; the window
// converts what the position shows.
struct ExPotenzebene {
    bool definiert = false;  // the centres differ
    ExVektor n, u, v;
    Exakt d;
    ExPunkt Q;   // (d/a, 0, 0), (0, d/b, 0) or (0, 0, d/c)
    ExPunkt F;   // foot of the perpendicular from M1
    Exakt rs2;   // r'^2
};
// Both records must be valid (every denominator non-zero).
ExPotenzebene PotenzebeneExakt(const Kugel& K1, const Kugel& K2);
