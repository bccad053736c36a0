/*
 * Applies a ticked "einzeichnen" box after an add, then clears it.
 */
#include "Einzeichnen.h"

#include "Dialogregeln.h"

void Einzeichnen(QCheckBox* haken, std::int16_t& zeichnenFlag) {
    if (haken->isChecked()) {
        zeichnenFlag = Wahr;
        BildNeuZeichnen();
    }
    haken->setChecked(false);
}
