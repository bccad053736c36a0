// What the windows that build a point or a vector from stored objects share: boxes for a
// coordinate triple, point lists that are refilled after an add, the result written into the
// editable boxes and the "back" button.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class PunktErgebnisFenster : public Fenster {
    Q_OBJECT
protected:
    using Fenster::Fenster;

    // Three boxes one under the other, x1 at the top (rows `abstand` twips apart).
    Kaesten3 spalte(int x, int y, int b = 1200, int abstand = 420);
    // Three boxes side by side, x1 on the left, with `abstand` twips from one box to the next.
    Kaesten3 reihe(int x, int y, int b, int abstand);
    // The "back" button leaves the dialog.
    void zurueckMit(QPushButton* knopf);
};

// The stored object k of a kind as a copy (the box handlers must not see the store change under
// them); the number must come from ObjektNummerAusZeile, so 1 to the count.
Punkt GespeicherterPunkt(int k);
Vektor GespeicherterVektor(int k);
Gerade GespeicherteGerade(int k);

// What an add button passes to the append: the name box, the status line and the refill of the
// window's lists after a store.
Anhaengen Anhaengeziel(QLineEdit* name, QLabel* status, std::function<void()> listen);

