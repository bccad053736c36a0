#include "LgsOeffner.h"

#include "Kastenfarbe.h"
#include "LGSn.h"
#include "LgsRechnen.h"
#include "Oeffnen.h"

void LGSOeffnen() {
    LGSn& w = Fenster::instanz<LGSn>();
    Oeffnung oeffnung(w);
    for (int k = 1; k <= LgsKaesten; ++k) {
        QLineEdit* kasten = w.Text[k];
        oeffnung.text(kasten, QString()).schritt([kasten] { KastenSetzen(kasten, false, Systemfarbe::Schaltflaeche); });
    }
    oeffnung
        // Without a remembered size, emptying the size box leaves it empty and the grid shut.
        .schritt([] { Lgs().LgsGroesseText.clear(); })
        .text(w.Text[43], QString())
        .beschriftung(w.Label[39], QString())
        .beschriftung(w.Label[38], QString())
        .schritt([] { Lgs().LgsGroesse = 0; })
        .dialogZustandNull()
        .zeigen();
}
