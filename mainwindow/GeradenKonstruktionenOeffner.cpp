// Openers of the line constructions and of the planes built from lines.
#include "EbenenAusGeraden.h"
#include "GeradenKonstruktionen.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Verbindungen.h"

namespace {

// Each helper rebuilds its rows from the store at every call; the prefix names the role the list
// plays in the dialog.
QStringList Punkte(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }
QStringList Geraden(const char* prefix) { return ObjektZeilen(Objektart::Gerade, prefix); }
QStringList Ebenen() { return ObjektZeilen(Objektart::Ebene, "E"); }

// Like gPVOeffnen and gPphOeffnen, this opener leaves DialogZustand as it is; only gPsEOeffnen,
// EghOeffnen and EausPingOeffnen call dialogZustandNull(). Both point lists hold every point.
void g2POeffnen() {
    gausPQ& w = Fenster::instanz<gausPQ>();
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Punkte("Q"))
        .liste(w.List3, Geraden("g"))
        .haken(w.Check1, false)
        .beschriftung(w.Label3, "bitte P und Q auswählen")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .zeigen();
}

// Vectors get the prefix u, matching the prompt that asks for P and u.
void gPVOeffnen() {
    gausPv& w = Fenster::instanz<gausPv>();
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, ObjektZeilen(Objektart::Vektor, "u"))
        .liste(w.List3, Geraden("g"))
        .haken(w.Check1, false)
        .beschriftung(w.Label3, "bitte P und u auswählen")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .zeigen();
}

// Check1 is unticked after the text boxes are emptied, the same order as in gPsEOeffnen.
void gPphOeffnen() {
    gparh& w = Fenster::instanz<gparh>();
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Geraden("g"))
        .beschriftung(w.Label5, "bitte P und g auswählen")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .haken(w.Check1, false)
        .zeigen();
}

void gPsEOeffnen() {
    gPsenkrE& w = Fenster::instanz<gPsenkrE>();
    // Unticking "vereinfachen" may write the last line back; the line box still opens empty.
    Oeffnung(w)
        .liste(w.List1, Punkte("P"))
        .liste(w.List2, Geraden("g"))
        .liste(w.List3, Ebenen())
        .text(w.Text1, "")
        .text(w.Text2, "")
        .beschriftung(w.Label3, "bitte Punkt P auswählen")
        .beschriftung(w.Label4, "bitte Ebene E auswählen")
        .haken(w.Check1, false)
        .dialogZustandNull()
        .zeigen();
}

// This dialog has no check box to reset; three result boxes are emptied.
void EghOeffnen() {
    Eausgh& w = Fenster::instanz<Eausgh>();
    Oeffnung(w)
        .liste(w.List1, Geraden("g"))
        .liste(w.List2, Geraden("h"))
        .liste(w.List3, Ebenen())
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .beschriftung(w.Label6, "bitte Geraden g und h auswählen")
        .dialogZustandNull()
        .zeigen();
}

void EausPingOeffnen() {
    EausPug& w = Fenster::instanz<EausPug>();
    QStringList punkte = Punkte("P");
    // When AnzPunkte is 0 a hint row is appended to the otherwise empty point list; Command2
    // starts disabled in every case.
    if (M().AnzPunkte == 0) punkte << ">leer<: Punkt vorher eingeben!";
    Oeffnung(w)
        .liste(w.List1, punkte)
        .liste(w.List2, Geraden("g"))
        .liste(w.List3, Ebenen())
        .beschriftung(w.Label3, "bitte Punkt und Gerade auswählen")
        .schritt([&w] { w.Command2->setEnabled(false); })
        .text(w.Text1, "")
        .text(w.Text2, "")
        .dialogZustandNull()
        .zeigen();
}

}  // namespace

// Connects the six openers to their menu items through Menue::verbinde.
void GeradenKonstruktionenVerbinden(Menue& m) {
    m.verbinde(m.g2P, [] { g2POeffnen(); });
    m.verbinde(m.gPV, [] { gPVOeffnen(); });
    m.verbinde(m.gPph, [] { gPphOeffnen(); });
    m.verbinde(m.gPsE, [] { gPsEOeffnen(); });
    m.verbinde(m.Egh, [] { EghOeffnen(); });
    m.verbinde(m.EausPing, [] { EausPingOeffnen(); });
}
