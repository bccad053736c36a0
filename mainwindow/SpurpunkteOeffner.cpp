/*
 * Opens the trace-point dialog and the coordinate-plane piercing dialog from their menu items.
 * Each opener seeds name boxes, fills "---" or empty coordinate boxes, clears labels, disables the
 * follow-up buttons and unchecks the check boxes before showing the dialog modally.
 */
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"
#include "gdurchkoordEb.h"
#include "spurpunkte.h"

namespace {

void EspurOeffnen() {
    spurpunkte& w = Fenster::instanz<spurpunkte>();
    Oeffnung o(w);
    o.liste(w.List1, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List2, ObjektZeilen(Objektart::Punkt, "P"))
        .liste(w.List3, ObjektZeilen(Objektart::Gerade, "g"))
        .text(w.Text1, "S1")
        .text(w.Text2, "S2")
        .text(w.Text3, "S3");
    // Each kept text before its box, so that the box's restoring handler keeps "---" in it.
    QLineEdit* koordinaten[] = {w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12};
    // Here b runs from 0 to 8, with b / 3 as the row and b % 3 as the column. For example, b = 4
    // sets Behalten(1, 1) and then Text8.
    for (int b = 0; b < 9; ++b)
        o.schritt([b] { spurpunkte::Behalten(b / 3, b % 3) = "---"; }).text(koordinaten[b], "---");
    o.text(w.Text13, "")
        .text(w.Text14, "s12")
        .text(w.Text15, "")
        .text(w.Text16, "s13")
        .text(w.Text17, "")
        .text(w.Text18, "s23")
        .beschriftung(w.Label8, "")
        .beschriftung(w.Label9, "")
        .beschriftung(w.Label10, "")
        .beschriftung(w.Label7, "bitte Ebene auswählen")
        .schritt([&w] {
            // These buttons are disabled in the first pass only. Nothing in the restoring pass
            // enables them again.
            for (QPushButton* k : {w.Command2, w.Command3, w.Command4, w.Command5, w.Command6, w.Command7, w.Command8})
                k->setEnabled(false);
        });
    // The check boxes are unchecked last, after all boxes and labels have been set.
    for (QCheckBox* c : {w.Check1, w.Check2, w.Check3, w.Check4, w.Check5, w.Check6}) o.haken(c, false);
    o.zeigen();
}

void GdurchkoordEOeffnen() {
    gdurchkoordEb& w = Fenster::instanz<gdurchkoordEb>();
    Oeffnung o(w);
    o.liste(w.List1, ObjektZeilen(Objektart::Gerade, "g"))
        .liste(w.List2, ObjektZeilen(Objektart::Punkt, "Q"))
        .beschriftung(w.Label2, "bitte Gerade g auswählen")
        .text(w.Text1, "D12")
        .text(w.Text2, "D13")
        .text(w.Text3, "D23");
    // The nine coordinate boxes are emptied after the three name boxes have been set.
    for (QLineEdit* t : {w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12})
        o.text(t, "");
    for (QCheckBox* c : {w.Check1, w.Check2, w.Check3}) o.haken(c, false);
    // Button states are set by a plain step, so they are not restored after handlers run.
    o.schritt([&w] {
         for (QPushButton* k : {w.Command2, w.Command3, w.Command4}) k->setEnabled(false);
     })
        .schritt([] {
            Modul& m = M();
            // A zero denominator of x1 is what the plane picture tests to decide whether a point
            // is present. Setting it to zero makes the three helper points count as absent.
            for (Punkt* p : {&m.Hilfspunkt1, &m.Hilfspunkt2, &m.Hilfspunkt3}) p->x1.Nenner = 0;
        })
        .zeigen();
}

}  // namespace

void SpurpunkteVerbinden(Menue& m) {
    m.verbinde(m.Espur, [] { EspurOeffnen(); });
    m.verbinde(m.gdurchkoordE, [] { GdurchkoordEOeffnen(); });
}
