// The two forms of a sphere and the exact conversion between them:
// the centre M = (m1, m2, m3) with r^2, and x1^2 + x2^2 + x3^2 + a*x1 + b*x2 + c*x3 = d, where
// a = -2*m1, b = -2*m2, c = -2*m3 and d = r^2 - (m1^2 + m2^2 + m3^2).
#pragma once

#include "Bruch.h"
#include "Zustand.h"

#include <string>

struct KugelFormen {
    Bruch m1, m2, m3, r2;  // centre and r^2
    Bruch a, b, c, d;      // the expanded equation
};

enum class KugelStatus {
    Kugel,           // both forms hold one sphere with r^2 > 0
    NichtDefiniert,  // a text that is not a number, or r^2 <= 0
    Rechenfehler     // an overflow, reported once through Fehlermeldung
};

struct KugelUmformung {
    KugelStatus status = KugelStatus::NichtDefiniert;
    KugelFormen f;  // complete only for KugelStatus::Kugel
};

// Each runs with the computation protocol of its own: Rechenfehler is 0 when it starts and when it
// returns, whatever the result; an overflow shows the error report once and gives Rechenfehler.
// An empty text is read as 0.

// From the four texts of the centre form (m1, m2, m3, r^2).
KugelUmformung KugelAusMittelform(const std::string& m1, const std::string& m2, const std::string& m3,
                                  const std::string& r2);
// From the four texts of the expanded equation (a, b, c, d).
KugelUmformung KugelAusGleichung(const std::string& a, const std::string& b, const std::string& c,
                                 const std::string& d);
// The expanded form of a stored sphere as taken from a list (no test of r^2): a = -2*m1, ... and
// d = r^2 - (m1^2 + m2^2 + m3^2). NichtDefiniert when a field of the record is no fraction.
KugelUmformung KugelGleichungAus(const Kugel& k);
