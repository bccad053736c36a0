#include "LgsOeffnen.h"

#include "Kastenfarbe.h"
#include "LGSn.h"
#include "LgsRechnen.h"

void LGSOeffnen() {
    LGSn& w = Fenster::instanz<LGSn>();
    for (int k = 1; k <= LgsKaesten; ++k) {
        w.Text[k]->setText(QString());
        KastenSetzen(w.Text[k], false, Systemfarbe::Schaltflaeche);
    }
    // Without a remembered size, emptying the size box leaves it empty and the grid shut.
    Lgs().LgsGroesseText.clear();
    w.Text[43]->setText(QString());
    w.Label[39]->setText(QString());
    w.Label[38]->setText(QString());
    M().DialogZustand = 0;
    Lgs().LgsGroesse = 0;
    w.modalZeigen();
}
