// Openers of the vector computations and the measuring windows: multiples, linear combination,
// unit vector, distance of two points, vertex angle, length, angle between vectors, and the two
// tests of linear dependence.
#include "Menue.h"
#include "Messfenster.h"
#include "Oeffnen.h"
#include "Unabhaengigkeit.h"
#include "Verbindungen.h"
#include "Vektorvielfache.h"

namespace {

// Shorthands for the vector and point lists. The prefix is passed on to ObjektZeilen unchanged.
QStringList Vektoren(const char* prefix) { return ObjektZeilen(Objektart::Vektor, prefix); }
QStringList Punkte(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }

// Empties the boxes in the order given (a box's change handler may run on the way).
Oeffnung& Leeren(Oeffnung& o, std::initializer_list<QLineEdit*> kaesten) {
    // Each box gets its own Vorgabe, so the restoring pass empties it again even if a later
    // handler wrote into it.
    for (QLineEdit* k : kaesten) o.text(k, "");
    return o;
}

void VFOeffnen() {
    vielfach& w = Fenster::instanz<vielfach>();
    Oeffnung o(w);
    // The list is filled before the boxes, so a selection handler fired by filling cannot leave
    // results in them.
    o.liste(w.List1, Vektoren("v"));
    // The factor first: its change handler writes the result boxes, which are emptied after it.
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5}).beschriftung(w.Label5, "").zeigen();
}

void LKOeffnen() {
    LinK& w = Fenster::instanz<LinK>();
    Oeffnung o(w);
    // The three lists get the same vectors under the prefixes "u", "v" and "w".
    o.liste(w.List1, Vektoren("u")).liste(w.List2, Vektoren("v")).liste(w.List3, Vektoren("w"));
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7})
        .beschriftung(w.Label12, "")
        .ereignisse()
        .zeigen();
}

void VenormOeffnen() {
    venormi& w = Fenster::instanz<venormi>();
    Oeffnung o(w);
    o.liste(w.List1, Vektoren("v")).beschriftung(w.Label2, "bitte Vektor auswählen");
    // Text4 is set to "vo" after the three coordinate boxes have been emptied, and the status
    // label is cleared last.
    Leeren(o, {w.Text1, w.Text2, w.Text3}).text(w.Text4, "vo").beschriftung(w.Label5, "").zeigen();
}

void PPOeffnen() {
    AbstandPP& w = Fenster::instanz<AbstandPP>();
    // Here the box is emptied before the lists are filled. The restoring pass still leaves it
    // empty if a list handler wrote into it.
    Oeffnung(w).text(w.Text1, "").liste(w.List1, Punkte("P")).liste(w.List2, Punkte("Q")).ereignisse().zeigen();
}

void WPAQOeffnen() {
    WinkelPAQ& w = Fenster::instanz<WinkelPAQ>();
    // The result box and its label are reset first. The three point lists and the prompt for
    // choosing three points follow.
    Oeffnung(w)
        .text(w.Text10, "")
        .beschriftung(w.Label14, "")
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Punkte("A"))
        .liste(w.List3, Punkte("Q"))
        .beschriftung(w.Label18, "bitte 3 Punkte ausählen")
        .ereignisse()
        .zeigen();
}

void VlaengeOeffnen() {
    veLaenge& w = Fenster::instanz<veLaenge>();
    // Only the list is prepared; this window's boxes and labels keep whatever they held.
    Oeffnung(w).liste(w.List1, Vektoren("v")).ereignisse().zeigen();
}

void WVVOeffnen() {
    Winkelvv& w = Fenster::instanz<Winkelvv>();
    Oeffnung o(w);
    // Label6 and Label7 ask for u and v separately, while Label5 is cleared.
    o.liste(w.List1, Vektoren("u"))
        .liste(w.List2, Vektoren("v"))
        .beschriftung(w.Label5, "")
        .beschriftung(w.Label6, "bitte Vektor u auswählen")
        .beschriftung(w.Label7, "bitte Vektor v auswählen");
    // The boxes are emptied after the labels are set, and one event pass runs before the dialog
    // shows.
    Leeren(o, {w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7}).ereignisse().zeigen();
}

void LinuvOeffnen() {
    unabhuv& w = Fenster::instanz<unabhuv>();
    // The prompt is set before the lists, so a handler run by filling them can overwrite it only
    // until the restoring pass sets it again.
    Oeffnung(w)
        .beschriftung(w.Label1, "bitte Vektoren auswählen")
        .liste(w.List1, Vektoren("u"))
        .liste(w.List2, Vektoren("v"))
        .ereignisse()
        .zeigen();
}

void LinuvwOeffnen() {
    unabhuvw& w = Fenster::instanz<unabhuvw>();
    // This is the same pattern as the two-vector test, with a third list for "w".
    Oeffnung(w)
        .beschriftung(w.Label7, "bitte Vektoren auswählen")
        .liste(w.List1, Vektoren("u"))
        .liste(w.List2, Vektoren("v"))
        .liste(w.List3, Vektoren("w"))
        .ereignisse()
        .zeigen();
}

}  // namespace

// Connects each opener to its menu item, so a toolbar button that triggers the item runs the same
// opener.
void VektorRechnungenVerbinden(Menue& m) {
    m.verbinde(m.VF, [] { VFOeffnen(); });
    m.verbinde(m.LK, [] { LKOeffnen(); });
    m.verbinde(m.venorm, [] { VenormOeffnen(); });
    m.verbinde(m.PP, [] { PPOeffnen(); });
    m.verbinde(m.WPAQ, [] { WPAQOeffnen(); });
    m.verbinde(m.Vlaenge, [] { VlaengeOeffnen(); });
    m.verbinde(m.WVV, [] { WVVOeffnen(); });
    m.verbinde(m.Linuv, [] { LinuvOeffnen(); });
    m.verbinde(m.Linuvw, [] { LinuvwOeffnen(); });
}
