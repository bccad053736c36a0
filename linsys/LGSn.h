// The equation-system window: the size box, the 6 x 7 grid of coefficients and right-hand sides,
// "Lösen", "Inverse anzeigen", "Löschen" and "back".
#pragma once

#include "Fenster.h"

#include <array>

class LGSn : public Fenster {
    Q_OBJECT
public:
    LGSn();

    // Text[k] is the control TextK: Text[1] ... Text[36] the coefficients column by column,
    // Text[37] ... Text[42] the right-hand sides, Text[43] the size box (Text[0] is unused).
    std::array<QLineEdit*, 44> Text{};
    // Label[k] is LabelK: Label[2] the size prompt, Label[38] the message of the inverse,
    // Label[39] the verdict line; the others the fixed "*x1+" ... "*x6  =   " (Label[0] is unused).
    std::array<QLabel*, 40> Label{};
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Lösen"
    QPushButton* Command3;  // "Löschen"
    QPushButton* Command5;  // "Inverse anzeigen"

    // The ring of a grid box: the largest size for which it is still shut is ring - 1.
    static int Ring(int k);

private:
    void groesseGeaendert();
    void loeschen();
    void loesen();
    void inverseAnzeigen();
};
