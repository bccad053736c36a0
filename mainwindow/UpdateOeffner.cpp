#include "Download.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

// Extras > "Download (update)": the update window opens usable, with DOWNLOAD enabled and its
// status line empty; the other texts stay as the last download left them.
void UpdateVerbinden(Menue& m) {
    m.verbinde(m.Update, [] {
        internet& w = Fenster::instanz<internet>();
        Oeffnung(w)
            .schritt([&w] {
                // The failure window leaves it disabled until its "OK"; a new opening always works.
                w.setEnabled(true);
                w.Command1->setEnabled(true);
            })
            .beschriftung(w.Label3, "")
            .zeigen();
    });
}
