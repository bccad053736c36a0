// Fixture and helpers of the equation-system tests: open the window through its opener, type a
// system into the real boxes, and check results exactly in 128-bit rationals of their own.
#pragma once

#include "Ergebnisfenster.h"
#include "FensterTest.h"
#include "LGSn.h"
#include "LgsZustand.h"

#include <string>
#include <vector>

// One equation: the n coefficients, then the right-hand side, as typed.
using Zeile = std::vector<std::string>;

class LgsTest : public FensterTest {
protected:
    void SetUp() override;

    // Opens the window as the main window does and returns it.
    LGSn& oeffnen();
    // Types the size and then the n x (n + 1) texts into the grid.
    void eingeben(LGSn& w, const std::vector<Zeile>& zeilen);
    // The text of grid box a(i, j), j = 0 for b(i).
    static QLineEdit* kasten(LGSn& w, int i, int j);
};

// An exact rational with room for every product of two 32-bit fractions and their sums.
struct Rational {
    __int128 p = 0, q = 1;
};
Rational Rat(const std::string& text);  // parsed by the program's parser; must be valid
Rational operator+(Rational a, Rational b);
Rational operator*(Rational a, Rational b);
bool operator==(Rational a, Rational b);
std::string Text(Rational a);

// The box states.
bool IstOffen(const QLineEdit* t);
bool IstGrau(const QLineEdit* t);          // shut by a size, scroll-bar grey
bool IstSchaltflaeche(const QLineEdit* t); // shut by the opener, button face
