// The three states of a box in the equation-system windows: open (window background), shut by a
// size (scroll-bar grey) and shut by the opener (button face).
#pragma once

#include <QColor>

class QLineEdit;

enum class Systemfarbe {
    Fensterhintergrund,  // &H80000005
    Bildlaufleiste,      // &H80000000
    Schaltflaeche,       // &H8000000F
};

QColor FarbeVon(Systemfarbe f);

// Enables or disables the box and gives it the background colour.
void KastenSetzen(QLineEdit* t, bool offen, Systemfarbe f);

// A box of ring k for the size n: emptied when n < k, then open when n >= k, else shut in grey.
void KastenImRing(QLineEdit* t, int k, int n);
