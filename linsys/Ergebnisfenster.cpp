/*
 * Builds and fills the two result windows from the solver's shared state in their constructors.
 * loesungsvektor lays out seven columns of six boxes, x0 and one direction per s_j; invzeig lays
 * out a 6 x 6 grid. Both then empty and grey every box beyond the system size through RingeSetzen.
 */
#include "Ergebnisfenster.h"

#include "Kastenfarbe.h"
#include "LgsZustand.h"

#include <algorithm>

namespace {

constexpr int Breite = 735, Hoehe = 285;

// Rows are 480 apart from 240: row 1 is at 240, row 6 at 2640.
int Oben(int r) { return 240 + 480 * (r - 1); }

// Rings from the outside in: a box whose row or column lies beyond n is emptied and greyed.
template <typename Kasten>
void RingeSetzen(int spalteVon, int spalteBis, int n, Kasten kasten) {
    // Ring k holds the boxes with max(r, c) = k, visited from LgsMax down. In column 0 of
    // loesungsvektor max(r, 0) = r, so those boxes shut by row alone. With n = 3, box (r 2, c 5)
    // is in ring 5 > 3 and is emptied and greyed.
    for (int k = LgsMax; k >= 1; --k)
        for (int c = spalteVon; c <= spalteBis; ++c)
            for (int r = 1; r <= LgsMax; ++r)
                if (std::max(r, c) == k) KastenImRing(kasten(r, c), k, n);
}

}  // namespace

loesungsvektor::loesungsvektor() : Fenster("loesungsvektor", "allgemeiner Lösungsvektor des LGS", 9600, 3840) {
    for (int j = 0; j <= LgsMax; ++j)
        for (int r = 1; r <= LgsMax; ++r) {
            // Column j = 0 gives Text[1] to Text[6], and j = 6 gives Text[37] to Text[42], inside
            // the 43 entries.
            Text[6 * j + r] = textfeld(480 + 1320 * j, Oben(r), Breite, Hoehe);
        }
    Label[1] = beschriftung("x =", 120, 1440, 360, 255);
    for (int j = 1; j <= LgsMax; ++j) Label[j + 1] = beschriftung(QString("+ s%1*").arg(j), 1320 * j, 1440, 480, 255);
    Label[8] = beschriftung(QString(), 120, 3000, 4800, 255);
    Command1 = knopf("back", 8640, 3120, 735, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });

    // Load: fill from the solver's state.
    const LgsDaten& d = Lgs();
    const int n = d.LgsGroesse;
    // All LgsMax rows of x0 are written; the ring pass below empties the rows beyond n.
    for (int r = 1; r <= LgsMax; ++r) Text[r]->setText(Q(BruchText(d.LgsLoesung[r][0].Wert)));
    Label[8]->setText("(eindeutige Lösung)");
    // Any free unknown among the first n turns the unique verdict into a special one.
    for (int i = 1; i <= std::min(n, LgsMax); ++i)
        if (d.LgsFrei[i] != 0) Label[8]->setText(" (spezielle Lösung)");
    for (int j = 1; j <= LgsMax; ++j)
        if (d.LgsFrei[j] == 1)
            for (int r = 1; r <= LgsMax; ++r) Text[6 * j + r]->setText(Q(BruchText(d.LgsLoesung[r][j].Wert)));
    // This must run before the pass over bound columns, or it would reopen their boxes inside the
    // size n.
    RingeSetzen(0, LgsMax, n, [this](int r, int j) { return Text[6 * j + r]; });
    for (int j = 1; j <= LgsMax; ++j)
        if (d.LgsFrei[j] == 0)
            for (int r = 1; r <= LgsMax; ++r) {
                Text[6 * j + r]->setText(QString());
                KastenSetzen(Text[6 * j + r], false, Systemfarbe::Bildlaufleiste);
            }
}

invzeig::invzeig() : Fenster("invzeig", "Inverse einer Matrix", 7080, 3840) {
    for (int c = 1; c <= LgsMax; ++c)
        for (int r = 1; r <= LgsMax; ++r) Text[6 * (c - 1) + r] = textfeld(480 + 1080 * (c - 1), Oben(r), Breite, Hoehe);
    Command1 = knopf("back", 6120, 3120, 735, 375);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });

    const LgsDaten& d = Lgs();
    for (int c = 1; c <= LgsMax; ++c)
        for (int r = 1; r <= LgsMax; ++r) Text[6 * (c - 1) + r]->setText(Q(BruchText(d.LgsInverse[r][c])));
    // Ring pass over columns 1 to 6 against the stored size; the whole 6 x 6 inverse was written
    // first.
    RingeSetzen(1, LgsMax, d.LgsGroesse, [this](int r, int c) { return Text[6 * (c - 1) + r]; });
}
