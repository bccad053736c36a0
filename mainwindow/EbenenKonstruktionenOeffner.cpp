/*
 * Opens the dialogs that build a plane from points, vectors or a line, or place a point relative
 * to a plane. Each one chains settings on an Oeffnung for its window and ends with zeigen(). The
 * object lists are rebuilt from the store through ObjektZeilen at every opening, so they match the
 * current objects, and prompts, result boxes and check boxes are reset in the order written. Every
 * opener except LPEOeffnen also calls dialogZustandNull(). EbenenKonstruktionenVerbinden ties each
 * opener to its menu item.
 */
#include "EbenenKonstruktionenOeffner.h"

#include "EPparaF.h"
#include "EbenenAusNormale.h"
#include "EbenenAusRichtungen.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"
#include "Zustand.h"
#include "lagePE.h"

namespace {
// The prefix names the role a list shows, as A, B and C for the three points of a plane.
QStringList Punkte(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }
QStringList Vektoren(const char* prefix) { return ObjektZeilen(Objektart::Vektor, prefix); }
QStringList Geraden(const char* prefix) { return ObjektZeilen(Objektart::Gerade, prefix); }
QStringList Ebenen() { return ObjektZeilen(Objektart::Ebene, "E"); }
}  // namespace

void E3POeffnen() {
    EbenePQR& w = Fenster::instanz<EbenePQR>();
    // The settings take effect in the order written; danach adds a step that sets DialogZustand to
    // 0 once more when the window is hidden.
    Oeffnung(w)
        .liste(w.List1, Punkte("A"))
        .liste(w.List2, Punkte("B"))
        .liste(w.List3, Punkte("C"))
        .liste(w.List4, Ebenen())
        .beschriftung(w.Label4, "bitte Punkt A auswählen")
        .beschriftung(w.Label5, "bitte Punkt B auswählen")
        .beschriftung(w.Label6, "bitte Punkt C auswählen")
        .haken(w.Check1, false)
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .dialogZustandNull()
        .danach([] { M().DialogZustand = 0; })
        .zeigen();
}

void EP2RVOeffnen() {
    e2PuRV& w = Fenster::instanz<e2PuRV>();
    // Text1 to Text3 are emptied a second time after Check1 is unticked, so the boxes are empty
    // when the window shows, whatever the unticking writes; Command2 starts disabled.
    Oeffnung(w)
        .liste(w.List1, Punkte("A"))
        .liste(w.List2, Vektoren("u"))
        .liste(w.List3, Vektoren("v"))
        .liste(w.List4, Ebenen())
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .beschriftung(w.Label4, "bitte Punkt P auswählen")
        .beschriftung(w.Label5, "bitte Vektor u auswählen")
        .beschriftung(w.Label6, "bitte Vektor v auswählen")
        .haken(w.Check1, false)
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .schritt([&w] { w.Command2->setEnabled(false); })
        .dialogZustandNull()
        .zeigen();
}

void EPNVOeffnen() {
    ePuNV& w = Fenster::instanz<ePuNV>();
    // This dialog has two result boxes, Text1 and Text2; Label6 is emptied while Label5 is left as
    // it was.
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Vektoren("n"))
        .liste(w.List3, Ebenen())
        .beschriftung(w.Label3, "bitte Punkt P auswählen")
        .beschriftung(w.Label4, "bitte Normalenvektor n auswählen")
        .beschriftung(w.Label6, "")
        .haken(w.Check1, false)
        .text(w.Text1, "")
        .text(w.Text2, "")
        .dialogZustandNull()
        .zeigen();
}

void EPsgOeffnen() {
    EPsenkrg& w = Fenster::instanz<EPsenkrg>();
    // Unlike the other plane dialogs, both prompts here start empty.
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Geraden("g"))
        .liste(w.List3, Ebenen())
        .haken(w.Check1, false)
        .text(w.Text1, "")
        .text(w.Text2, "")
        .beschriftung(w.Label3, "")
        .beschriftung(w.Label4, "")
        .dialogZustandNull()
        .zeigen();
}

void EPparFOeffnen() {
    EPparaF& w = Fenster::instanz<EPparaF>();
    // No check box is reset here; a single prompt asks for point and plane together.
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Ebenen())
        .text(w.Text1, "")
        .text(w.Text2, "")
        .beschriftung(w.Label5, "bitte Punkt und Ebene auswählen")
        .dialogZustandNull()
        .zeigen();
}

void LPEOeffnen() {
    lagePE& w = Fenster::instanz<lagePE>();
    // This is the only opener here without dialogZustandNull(), so DialogZustand keeps its value.
    // Four result boxes and two result labels are emptied.
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Ebenen())
        .beschriftung(w.Label3, "bitte Punkt und Ebene auswählen")
        .beschriftung(w.Label5, "")
        .beschriftung(w.Label7, "")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .zeigen();
}

// Each menu item gets a lambda that calls its opener, so the lists are refilled afresh at every
// trigger.
void EbenenKonstruktionenVerbinden(Menue& m) {
    m.verbinde(m.E3P, [] { E3POeffnen(); });
    m.verbinde(m.EP2RV, [] { EP2RVOeffnen(); });
    m.verbinde(m.EPNV, [] { EPNVOeffnen(); });
    m.verbinde(m.EPsg, [] { EPsgOeffnen(); });
    m.verbinde(m.EPparF, [] { EPparFOeffnen(); });
    m.verbinde(m.LPE, [] { LPEOeffnen(); });
}
