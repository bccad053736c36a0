// The openers of the point constructions, the point-line windows and the vectors built from points
// or vectors, each connected to its menu item.
#include "Menue.h"
#include "Oeffnen.h"
#include "PunktGerade.h"
#include "PunktKonstruktionen.h"
#include "VektorAusPunkten.h"
#include "Verbindungen.h"

namespace {

// Shorthands that hand the object kind to ObjektZeilen. The prefix is passed on unchanged, so the
// same points can fill both a "P" list and a "Q" list.
QStringList Punktzeilen(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }
QStringList Vektorzeilen(const char* prefix) { return ObjektZeilen(Objektart::Vektor, prefix); }
QStringList Geradenzeilen(const char* prefix) { return ObjektZeilen(Objektart::Gerade, prefix); }

// Empties the boxes, in the order given.
Oeffnung& Leeren(Oeffnung& o, std::initializer_list<QLineEdit*> kaesten) {
    // Each box becomes its own Vorgabe, so the restoring pass empties it again even if a later
    // box's handler wrote into it. Returning o lets the caller's chain go on.
    for (QLineEdit* k : kaesten) o.text(k, QString());
    return o;
}

void XPvOeffnen() {
    puPlusve& w = Fenster::instanz<puPlusve>();
    QStringList punkte = Punktzeilen("P");
    // Only the point list gets these two hint rows. They are ordinary rows to Oeffnung, so the
    // restoring pass compares against and keeps them. The vector list stays empty when there are
    // no vectors.
    if (punkte.isEmpty()) punkte << "... Punkt erst bei 'Punkte' -'Bearbeiten'" << "...Eingeben und hinzufügen";
    Oeffnung o(w);
    o.liste(w.List1, punkte).liste(w.List2, Vektorzeilen("v"));
    // The boxes are emptied after both lists are filled, so any box a list handler wrote into is
    // emptied in the first pass already.
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10})
        .beschriftung(w.Label8, "")
        .zeigen();
}

void MPQOeffnen() {
    mittePQ& w = Fenster::instanz<mittePQ>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("P")).liste(w.List2, Punktzeilen("Q"));
    // Label7 and Label8 start with the same "kein Punkt ausgewählt" text, one for each of the two
    // point lists.
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4})
        .beschriftung(w.Label10, "")
        .beschriftung(w.Label7, "kein Punkt ausgewählt")
        .beschriftung(w.Label8, "kein Punkt ausgewählt")
        .zeigen();
}

void PunktspiegelnOeffnen() {
    SpiegelnPP& w = Fenster::instanz<SpiegelnPP>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("A")).liste(w.List2, Punktzeilen("Z"));
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10})
        .beschriftung(w.Label18, "")
        .zeigen();
}

void GeradenspiegelungOeffnen() {
    spiegelnPg& w = Fenster::instanz<spiegelnPg>();
    Oeffnung o(w);
    // The prompt is set before the boxes are emptied. Label5, set last, is cleared after all four
    // boxes.
    o.liste(w.List1, Punktzeilen("P")).liste(w.List2, Geradenzeilen("g")).beschriftung(w.Label3, "Punkt und Gerade wählen");
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4}).beschriftung(w.Label5, "").zeigen();
}

void VPQOeffnen() {
    vePQ& w = Fenster::instanz<vePQ>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("P")).liste(w.List2, Punktzeilen("Q")).liste(w.List3, Vektorzeilen("v"));
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10})
        .beschriftung(w.Label8, "")
        .zeigen();
}

void vuvOeffnen() {
    veuv& w = Fenster::instanz<veuv>();
    Oeffnung o(w);
    o.liste(w.List1, Vektorzeilen("u")).liste(w.List2, Vektorzeilen("v"));
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10})
        .beschriftung(w.Label9, "")
        .beschriftung(w.Label10, "")
        .zeigen();
}

void LPGOeffnen() {
    abstandPG& w = Fenster::instanz<abstandPG>();
    Oeffnung o(w);
    o.liste(w.List1, Punktzeilen("P")).liste(w.List2, Geradenzeilen("g")).beschriftung(w.Label3, "Punkt und Gerade wählen");
    // titel() sets the caption here because this window serves more than one command. It is placed
    // after the boxes, so it is set in the first pass once they are empty.
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4}).titel("Lage  Punkt - Gerade").beschriftung(w.Label7, "").zeigen();
}

}  // namespace

// Each opener is wrapped in a lambda so that verbinde receives a std::function. An opener runs
// each time its item is triggered, also from the toolbar.
void PunktKonstruktionenVerbinden(Menue& m) {
    m.verbinde(m.XPv, [] { XPvOeffnen(); });
    m.verbinde(m.MPQ, [] { MPQOeffnen(); });
    m.verbinde(m.Punktspiegeln, [] { PunktspiegelnOeffnen(); });
    m.verbinde(m.Geradenspiegelung, [] { GeradenspiegelungOeffnen(); });
    m.verbinde(m.VPQ, [] { VPQOeffnen(); });
    m.verbinde(m.vuv, [] { vuvOeffnen(); });
    m.verbinde(m.LPG, [] { LPGOeffnen(); });
}
