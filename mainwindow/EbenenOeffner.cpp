#include "EbenenOeffner.h"

#include "Oeffnen.h"
#include "ebearbeiten.h"

void AnzeigenEOeffnen() {
    ebearbeiten& w = Fenster::instanz<ebearbeiten>();
    const auto nullsetzen = [] {
        M().DialogZustand = 0;
        M().DialogModus = 0;
    };
    Oeffnung(w)
        // A step, not haken(): the box that the rule ticks again is meant to stay ticked.
        .schritt([&w] {
            w.Check1->setChecked(false);
            w.Check2->setChecked(false);
        })
        .liste(w.List1, ObjektZeilen(Objektart::Ebene, "E"))
        .beschriftung(w.Label13, "")
        .schritt(nullsetzen)
        .dialogZustandNull()
        .danach(nullsetzen)
        .zeigen();
}
