/*
 * Builds the range dialog and applies a typed range: the fraction read from Text1, divided by 5,
 * becomes the module's drawing unit, and the main picture is redrawn before the window goes back.
 */
#include "einheitz.h"

#include "Bildfeld.h"
#include "Parser.h"
#include "Zeichnen.h"
#include "Zustand.h"

einheitz::einheitz() : Fenster("einheitz", "Zeichenbereich ändern", 4800, 1980) {
    Label1 = beschriftung("zeichnen von 0 bis ", 240, 300, 1920, 300);
    Text1 = textfeld(2160, 240, 1800, 375);
    Label2 = beschriftung("", 240, 780, 4320, 300);
    Command1 = knopf("übernehmen", 240, 1260, 1920, 495);
    Command2 = knopf("back", 2520, 1260, 1920, 495);
    connect(Command1, &QPushButton::clicked, this, [this] { uebernehmen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { zurueck(); });
}

void einheitz::uebernehmen() {
    const Bruch r = BruchAusText(S(Text1->text()));
    // A zero denominator or a numerator below 1 is refused before the module is touched.
    if (r.Nenner == 0 || r.Zaehler < 1) {
        Label2->setText("falsche Eingabe");
        return;
    }
    Modul& m = M();
    m.Geaendert = 1;
    // A range of 50 gives a unit of 10; units 1 to 20000 match the ranges 5 to 100000 in the
    // message.
    const double U = Gleitwert(r) / 5;
    m.Einheit = U;
    if (U < KleinsteEinheit || U > GroessteEinheit) {
        // Takes effect at the next redraw.
        m.Einheit = 1;
        Text1->setText("5");
        Label2->setText("mindestens 5  -  höchstens 100000");
        return;
    }
    Label2->setText("        OK");
    NeuZeichnen();
    if (Bildfeld* b = Hauptbild()) b->Anzeigen();
    EreignisseAbarbeiten();
    zurueck();
}
