/*
 * Opens the three position dialogs for line and plane, two lines and two planes, and connects them
 * to their menu items through Menue::verbinde. Each opener fills the window's lists with the
 * current lines, planes or points, empties its boxes and restores its prompts in one Oeffnung
 * chain before showing it. Of the three, only the plane-plane opener also zeroes the dialog state.
 */
#include "LageDialogeOeffner.h"

#include "LageEbeneEbene.h"
#include "LageGeradeEbene.h"
#include "LageGeradeGerade.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

void LGEOeffnen() {
    lagegE& w = Fenster::instanz<lagegE>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Gerade, "g"))
        .liste(w.List2, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List3, ObjektZeilen(Objektart::Punkt, "P"))
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .beschriftung(w.Label3, "bitte Gerade und Ebene auswählen")
        .beschriftung(w.Label9, "")
        .beschriftung(w.Label11, "")
        .zeigen();
}

void LGGOeffnen() {
    lagegh& w = Fenster::instanz<lagegh>();
    // The chain is kept in a named Oeffnung so that the loop can add the twelve emptied boxes
    // between the lists and the captions.
    Oeffnung o(w);
    o.liste(w.List1, ObjektZeilen(Objektart::Gerade, "g"))
        .liste(w.List2, ObjektZeilen(Objektart::Gerade, "h"))
        .liste(w.List3, ObjektZeilen(Objektart::Punkt, "P"))
        .beschriftung(w.Label4, "bitte Geraden g und h auswählen");
    for (QLineEdit* t : {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10,
                         w.Text11, w.Text12})
        o.text(t, "");
    o.beschriftung(w.Label1, "Gerade  g  :")
        .beschriftung(w.Label2, "Gerade  h  :")
        .beschriftung(w.Label6, "")
        .beschriftung(w.Label7, "")
        .beschriftung(w.Label11, "")
        .zeigen();
}

void LEEOeffnen() {
    lageEE& w = Fenster::instanz<lageEE>();
    // Both plane lists use the prefix "E", although the prompt names the planes E and F.
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List2, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List3, ObjektZeilen(Objektart::Gerade, "g"))
        .text(w.Text1, "")
        .beschriftung(w.Label3, "bitte Ebene  E  und  F  auswählen")
        .beschriftung(w.Label4, "")
        .text(w.Text2, "")
        .beschriftung(w.Label5, "")
        .dialogZustandNull()
        .zeigen();
}

// verbinde also records each item in Menue's set of connected items.
void LageDialogeVerbinden(Menue& m) {
    m.verbinde(m.LGE, [] { LGEOeffnen(); });
    m.verbinde(m.LGG, [] { LGGOeffnen(); });
    m.verbinde(m.LEE, [] { LEEOeffnen(); });
}
