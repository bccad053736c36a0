/*
 * Opens the figure dialogs (triangle, quadrilateral check and the two pyramids) by resetting their
 * prompts and result labels, refilling one point list per vertex from the store and showing them.
 * FigurenVerbinden ties each opener to its menu item. Every chain calls ereignisse() before
 * zeigen(). In Pyramide4Oeffnen it comes before the labels are set; in the others it comes after
 * all settings.
 */
#include "Dialogregeln.h"
#include "Figurtexte.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "Pyramiden.h"
#include "Verbindungen.h"
#include "istparallelo.h"
#include "wiDreieck.h"

namespace {

// Every vertex list is the full point list; only the prefix naming the vertex differs.
QStringList Punktzeilen(const char* prefix) { return ObjektZeilen(Objektart::Punkt, prefix); }

void DreieckOeffnen() {
    wiDreieck& w = Fenster::instanz<wiDreieck>();
    // Labels 6 to 8 get their angle captions back and the four text boxes are emptied before the
    // three-point prompt is set in Label9.
    Oeffnung(w)
        .beschriftung(w.Label6, "alpha =")
        .beschriftung(w.Label7, "beta =")
        .beschriftung(w.Label8, "gamma =")
        .text(w.Text1, "")
        .text(w.Text2, "")
        .text(w.Text3, "")
        .text(w.Text4, "")
        .liste(w.List1, Punktzeilen("A"))
        .liste(w.List2, Punktzeilen("B"))
        .liste(w.List3, Punktzeilen("C"))
        .beschriftung(w.Label9, FigurDreiPunkte)
        .beschriftung(w.Label13, "")
        .ereignisse()
        .zeigen();
}

void ViereckOeffnen() {
    istparallelo& w = Fenster::instanz<istparallelo>();
    Oeffnung(w)
        .liste(w.List1, Punktzeilen("A"))
        .liste(w.List2, Punktzeilen("B"))
        .liste(w.List3, Punktzeilen("C"))
        .liste(w.List4, Punktzeilen("D"))
        .beschriftung(w.Label5, FigurVierPunkte)
        .beschriftung(w.Label6, "")
        .ereignisse()
        .zeigen();
}

void PyramideOeffnen() {
    // The apex S is the last list here, List4, after the three base points.
    pyramide& w = Fenster::instanz<pyramide>();
    Oeffnung(w)
        .liste(w.List1, Punktzeilen("A"))
        .liste(w.List2, Punktzeilen("B"))
        .liste(w.List3, Punktzeilen("C"))
        .liste(w.List4, Punktzeilen("S"))
        .beschriftung(w.Label6, FigurVierPunkte)
        .beschriftung(w.Label7, "")
        .beschriftung(w.Label8, "")
        .beschriftung(w.Label9, "")
        .ereignisse()
        .zeigen();
}

void Pyramide4Oeffnen() {
    vpyram& w = Fenster::instanz<vpyram>();
    // The apex S comes first here, in List1, followed by the four base points A to D.
    Oeffnung(w)
        .liste(w.List1, Punktzeilen("S"))
        .liste(w.List2, Punktzeilen("A"))
        .liste(w.List3, Punktzeilen("B"))
        .liste(w.List4, Punktzeilen("C"))
        .liste(w.List5, Punktzeilen("D"))
        .ereignisse()
        .beschriftung(w.Label6, "")
        .beschriftung(w.Label7, "")
        .beschriftung(w.Label8, "")
        .beschriftung(w.Label9, FigurFuenfPunkte)
        .zeigen();
}

}  // namespace

void FigurenVerbinden(Menue& m) {
    m.verbinde(m.Dreieck, [] { DreieckOeffnen(); });
    m.verbinde(m.pruefeparallelo, [] { ViereckOeffnen(); });
    m.verbinde(m.Vpyr, [] { PyramideOeffnen(); });
    m.verbinde(m.Vpyr4, [] { Pyramide4Oeffnen(); });
}
