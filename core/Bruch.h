// Exact fractions in checked 32-bit arithmetic and the shared arithmetic-error report.
#pragma once

#include <cstdint>

struct Bruch {
    std::int32_t Zaehler = 0;
    std::int32_t Nenner = 0;
    friend bool operator==(const Bruch&, const Bruch&) = default;
};

// Greatest common divisor with the sign rules of the program (see Bruch.cpp).
// With -2147483648 and a non-zero partner it shows the window "Fehler" and returns 0.
// The fraction routines reduce in wide integers and never call it with such a value.
std::int32_t ggT(std::int32_t a, std::int32_t b);

// Reduces b; a negative denominator is first moved onto the numerator in the argument itself.
Bruch Kuerzen(Bruch& b);

// The four operations give the exact result, reduced, with the sign on the numerator. Only a
// result that does not fit a 32-bit fraction is reported (overflow, once per computation) and
// gives 0/0; an intermediate product never is. 0/0 results also from an indeterminate 0/0,
// and an operand with denominator 0 carries 1/0 on (the operands are not tested).
Bruch BruchPlus(const Bruch& a, const Bruch& b);
Bruch BruchMinus(const Bruch& a, const Bruch& b);
Bruch BruchMal(const Bruch& a, const Bruch& b);
// a / b; 1/0 without any report when the divisor's numerator is 0.
Bruch BruchDurch(const Bruch& a, const Bruch& b);

// The kinds of arithmetic error that Fehlermeldung can report.
enum class FehlerArt { Ueberlauf, DivisionDurchNull };

// The error that the next Fehlermeldung reports (set by the routine that failed).
void FehlerVormerken(FehlerArt art);

// Shows the error report once per computation and sets Rechenfehler to 1.
void Fehlermeldung();

// Reports an error of the given kind through Fehlermeldung (FehlerVormerken + Fehlermeldung).
void Melde(FehlerArt art);

// The fraction as a double (Zaehler / Nenner), for measures and drawing.
inline double Gleitwert(const Bruch& b) { return static_cast<double>(b.Zaehler) / static_cast<double>(b.Nenner); }

// The fraction as the user sees it: "3", "-4", "1/2", "-3/4", "5/0".
#include <string>
std::string BruchText(const Bruch& b);
