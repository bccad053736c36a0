// "Zeichenbereich ändern": how far the axes of the pictures reach.
#pragma once

#include "Fenster.h"

class einheitz : public Fenster {
    Q_OBJECT
public:
    einheitz();

    QLabel* Label1;         // "zeichnen von 0 bis "
    QLineEdit* Text1;       // the drawing range
    QLabel* Label2;         // message line
    QPushButton* Command1;  // "übernehmen"
    QPushButton* Command2;  // "back"

    // Takes the typed range: the drawing unit becomes a fifth of it, the picture is redrawn and the
    // window goes back; a range that cannot be taken is reported in Label2.
    void uebernehmen();
};

// The smallest and largest drawing unit this window sets.
constexpr double KleinsteEinheit = 1;
constexpr double GroessteEinheit = 20000;
