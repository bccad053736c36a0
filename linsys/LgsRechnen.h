// Reading the grid, the exact elimination with its classification, and the inverse. A regular system
// is solved without fractions in checked 64-bit integers; whatever that cannot decide goes to the
// elimination on exact rationals of any size (LgsIntern.h). So no intermediate value can overflow;
// only the results, which are stored as 32-bit fractions, may not fit. No windows here: the window
// LGSn drives these steps.
#pragma once

#include "LgsZustand.h"

#include <array>
#include <string>

constexpr int LgsKaesten = 42;

// The texts of the grid boxes Text1 ... Text42 (index 0 is Text1).
using LgsGitter = std::array<std::string, LgsKaesten>;

// The coefficients a(i, j) and the right-hand sides b(i).
struct LgsSystem {
    LgsQuadrat a;
    LgsSpalte b;
};

// Which coefficient a box holds: Text k is a(i, j) with i = ((k - 1) mod 6) + 1, j = ((k - 1) div 6) + 1;
// Text 37 ... 42 are b(1) ... b(6).
constexpr int GitterZeile(int k) { return k > 36 ? k - 36 : (k - 1) % 6 + 1; }
constexpr int GitterSpalte(int k) { return k > 36 ? 0 : (k - 1) / 6 + 1; }  // 0: right-hand side

enum class LeseArt { Gelesen, ZuGross, Fehleingabe };

struct GitterErgebnis {
    LeseArt art = LeseArt::Gelesen;
    LgsSystem system;
    std::string meldung;  // for Fehleingabe: the text for the verdict line
};

// Parses the 42 boxes in order. A number too large is reported once by the parser; the flag is then
// cleared and the result is ZuGross. The first invalid box, row by row and each row's right-hand
// side after its coefficients, gives Fehleingabe with its message.
GitterErgebnis GitterLesen(const LgsGitter& texte);

// The size that "Lösen" and "Inverse anzeigen" work with: LgsGroesse, taken from LgsGroesseText
// while it is 0 (and then stored). 0 when it is not from 1 to 6.
int LgsArbeitsgroesse();

// The numeric value of a text as the size box reads it: sign, digits and a decimal part, 0 otherwise.
double TextWert(const std::string& s);

enum class LgsArt { Eindeutig, Unloesbar, Unendlich };

struct LgsErgebnis {
    LgsArt art = LgsArt::Unloesbar;
    int anzahlFrei = 0;  // unknowns free, for Unendlich
    Feld<Feld<Bruch, 0, LgsMax>, 1, LgsMax> tabelle;  // as LgsLoesung; rows and columns up to n
    Feld<std::int32_t, 1, LgsMax> frei;
};

// Forward elimination, classification and reduction of an n x n system (n from 1 to 6); only rows
// and columns 1 to n of s are read, and their entries must be valid fractions. When a value of the
// solution table does not fit a Bruch, the overflow is reported once through Fehlermeldung and leaves
// Rechenfehler at 1; the result is then worthless.
LgsErgebnis LgsLoesen(const LgsSystem& s, int n);

// The verdict line of a result.
std::string LgsUrteil(const LgsErgebnis& e);

// Writes a result into LgsLoesung and LgsFrei: column 0 and the flags of rows 1 to n for one
// solution; rows and columns up to n and all six flags for infinitely many; nothing when unsolvable.
void LoesungUebernehmen(const LgsErgebnis& e, int n);

enum class InversArt { Vorhanden, Singulaer, ZuGross };

// The inverse of the n x n block of a (nothing else of a is read), column k from A x = e_k.
// Singulaer when a diagonal entry of the eliminated matrix is zero. ZuGross when an entry of the
// inverse does not fit a Bruch: the overflow is reported once (Rechenfehler is 1 afterwards) and
// inverse is unchanged.
InversArt Inversberechnen(const LgsQuadrat& a, int n, LgsQuadrat& inverse);

// Verdict texts.
inline const std::string UrteilEindeutig = "         das LGS ist eindeutig lösbar";
inline const std::string UrteilUnloesbar = "                das LGS ist unlösbar ";
std::string UrteilUnendlich(int k);
inline const std::string InverseFehlt = "Inverse existiert nicht";
