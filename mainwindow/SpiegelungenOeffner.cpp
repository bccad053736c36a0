/*
 * Connects the three plane-reflection openers to their menu items. Each opener fills its object
 * lists through an Oeffnung, empties the result boxes, sets the prompt and status labels and shows
 * the dialog modally.
 */
#include "SpiegelungenOeffner.h"

#include "Menue.h"
#include "Oeffnen.h"
#include "Spiegelungen.h"
#include "Verbindungen.h"

namespace {
// Every box of the list emptied, in order.
void Leeren(Oeffnung& o, std::initializer_list<QLineEdit*> kaesten) {
    // Returns nothing, so callers go on with o in a separate statement rather than in the chain.
    for (QLineEdit* k : kaesten) o.text(k, "");
}
}  // namespace

void spiegelEPOeffnen() {
    spiegelnEP& w = Fenster::instanz<spiegelnEP>();
    Oeffnung o(w);
    // The point and plane lists come first, and then the prompt. Only after these are the eight
    // boxes emptied and the two status labels cleared.
    o.liste(w.List1, ObjektZeilen(Objektart::Punkt, "P"))
        .liste(w.List2, ObjektZeilen(Objektart::Ebene, "E"))
        .beschriftung(w.Label1, "bitte Punkt und Ebene auswählen");
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8});
    o.beschriftung(w.Label5, "").beschriftung(w.Label15, "").zeigen();
}

void gspiegelEOeffnen() {
    spiegelnEg& w = Fenster::instanz<spiegelnEg>();
    Oeffnung o(w);
    o.liste(w.List1, ObjektZeilen(Objektart::Gerade, "g")).liste(w.List2, ObjektZeilen(Objektart::Ebene, "E"));
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7});
    o.beschriftung(w.Label7, "")
        .beschriftung(w.Label8, "bitte Gerade und Ebene auswählen")
        .beschriftung(w.Label9, "")
        .zeigen();
}

void EspiegelnEOeffnen() {
    EspiegE& w = Fenster::instanz<EspiegE>();
    // A temporary Oeffnung is chained in one expression. Its zeigen runs before the temporary
    // ends.
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List2, ObjektZeilen(Objektart::Ebene, "F"))
        .text(w.Text1, "")
        .text(w.Text2, "")
        .beschriftung(w.Label5, "bitte zu spiegelnde Ebene E und Fixebene F auswählen")
        .dialogZustandNull()
        .zeigen();
}

void SpiegelungenVerbinden(Menue& m) {
    m.verbinde(m.spiegelEP, [] { spiegelEPOeffnen(); });
    m.verbinde(m.gspiegelE, [] { gspiegelEOeffnen(); });
    m.verbinde(m.EspiegelnE, [] { EspiegelnEOeffnen(); });
}
