// The state of the equation system that the input window, the solver, the inverse and the two
// result windows share. It lives for the whole run and starts zeroed (a fraction never written is 0/0).
#pragma once

#include "Bruch.h"
#include "Zustand.h"

#include <cstdint>
#include <string>

constexpr int LgsMax = 6;

using LgsQuadrat = Feld<Feld<Bruch, 1, LgsMax>, 1, LgsMax>;  // [Zeile][Spalte]
using LgsSpalte = Feld<Bruch, 1, LgsMax>;

struct LoesungsEintrag {
    Bruch Wert;
};

struct LgsDaten {
    // n of the system: 0 after opening, else the last accepted size (1 to 9; only 1 to 6 are solved).
    std::int16_t LgsGroesse = 0;
    // The last accepted text of the size box (one character, or empty).
    std::string LgsGroesseText;
    // Coefficients as read at the last run that passed the grid check.
    LgsQuadrat LgsMatrix;
    // Column 0: particular solution; column j >= 1: direction vector of the free unknown x_j.
    Feld<Feld<LoesungsEintrag, 0, LgsMax>, 1, LgsMax> LgsLoesung;
    // 1 when x_i is free in the last solution.
    Feld<std::int32_t, 1, LgsMax> LgsFrei;
    LgsQuadrat LgsInverse;
};

LgsDaten& Lgs();

// Fresh state (start of every test).
void NeuerLgsZustand();
