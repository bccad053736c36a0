// The openers of the windows that set a point, a line or a plane against a sphere, and of the
// volume of a sphere.
#include "KugelLage.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

namespace {

// Opens the point-and-sphere window with points under "P" and spheres under "K". The chain
// restores the prompts and result captions and empties the six result boxes. It names the nearest
// and farthest points "Dmin" and "Dmax" and clears both message labels. None of the four openers
// in this group zeroes the dialog state.
void LPKOeffnen() {
    PuK& w = Fenster::instanz<PuK>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Punkt, "P"))
        .liste(w.List2, ObjektZeilen(Objektart::Kugel, "K"))
        .beschriftung(w.Label3, "bitte Punkt auswählen")
        .beschriftung(w.Label4, "bitte Kugel auswählen")
        .beschriftung(w.Label5, "Lage  :")
        .beschriftung(w.Label6, "Punkt auf  K  mit minimalem Abstand  :")
        .beschriftung(w.Label7, "Punkt auf  K  mit maximalem Abstand  :")
        .beschriftung(w.Label8, "minimaler Abstand  d =")
        .beschriftung(w.Label9, "maximaler Abstand  D =")
        .beschriftung(w.Label10, "Radius  r =")
        .beschriftung(w.Label11, "Abstand  P zu M =")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .text(w.Text5, "")
        .text(w.Text6, "")
        .text(w.Text7, "Dmin")
        .text(w.Text8, "Dmax")
        .beschriftung(w.Label14, "")
        .beschriftung(w.Label15, "")
        .zeigen();
}

// The volume window needs only the sphere list and its two result labels emptied.
void KVolOeffnen() {
    kuvol& w = Fenster::instanz<kuvol>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Kugel, "K"))
        .beschriftung(w.Label1, "bitte Kugel auswählen")
        .beschriftung(w.Label2, "")
        .beschriftung(w.Label3, "")
        .zeigen();
}

// Lines, spheres and points are listed under "g", "K" and "P". The two intersection-point boxes
// Text1 and Text5 get "S1" and "S2", and the other six boxes are emptied.
void LGKOeffnen() {
    lagegk& w = Fenster::instanz<lagegk>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Gerade, "g"))
        .liste(w.List2, ObjektZeilen(Objektart::Kugel, "K"))
        .liste(w.List3, ObjektZeilen(Objektart::Punkt, "P"))
        .beschriftung(w.Label3, "bitte Gerade und Kugel auswählen")
        .beschriftung(w.Label4, "Schnittpunkt  S1  :")
        .beschriftung(w.Label5, "Schnittpunkt  S2  :")
        .beschriftung(w.Label8, "")
        .beschriftung(w.Label9, "")
        .beschriftung(w.Label11, "")
        .beschriftung(w.Label12, "")
        .beschriftung(w.Label13, "")
        .beschriftung(w.Label14, "")
        .text(w.Text1, "S1")
        .text(w.Text5, "S2")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .text(w.Text6, "")
        .text(w.Text7, "")
        .text(w.Text8, "")
        .zeigen();
}

// Planes are listed under "E", spheres under "K" and points under "P". Text1 gets "M'" as the name
// of the circle's centre, and the result labels are emptied.
void LEKOeffnen() {
    lageEK& w = Fenster::instanz<lageEK>();
    Oeffnung(w)
        .liste(w.List1, ObjektZeilen(Objektart::Ebene, "E"))
        .liste(w.List2, ObjektZeilen(Objektart::Kugel, "K"))
        .liste(w.List3, ObjektZeilen(Objektart::Punkt, "P"))
        .beschriftung(w.Label3, "bitte Ebene und Kugel auswählen")
        .text(w.Text1, "M'")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .text(w.Text5, "")
        .beschriftung(w.Label4, "Schnittkreismittelpunkt :")
        .beschriftung(w.Label6, "Schnittkreisradius r'  :")
        .beschriftung(w.Label12, "")
        .zeigen();
}

}  // namespace

// Each item is connected through Menue::verbinde and opens its window with fresh lists on every
// click.
void KugelLageVerbinden(Menue& m) {
    m.verbinde(m.LPK, [] { LPKOeffnen(); });
    m.verbinde(m.KVol, [] { KVolOeffnen(); });
    m.verbinde(m.LGK, [] { LGKOeffnen(); });
    m.verbinde(m.LEK, [] { LEKOeffnen(); });
}
