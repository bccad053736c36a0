/*
 * Computes base area, height and volume of a pyramid over a triangle or a trapezoid for two
 * windows. Every list click runs Berechnen, which clears the output labels, requires all points to
 * be selected, rejects degenerate figures with a verdict and writes the measures. Each window
 * finds its base area its own way; HoeheUndVolumen then turns the exact base normal and the apex
 * into the height and V = G · h / 3.
 */
#include "Pyramiden.h"

#include "Exakt.h"

#include "Dialogregeln.h"
#include "Figurtexte.h"
#include "Geometrie.h"
#include "Vierecke.h"

#include <cmath>

namespace {

// Height of the apex S over the plane through A with normal n, and the volume over the base area
// g, into their labels; false when n is the zero vector. Exact up to the final root: only rounded
// measures are shown, so nothing here can overflow.
bool HoeheUndVolumen(const ExPunkt& S, const ExVektor& n, const ExPunkt& A, double g, QLabel* hoehe, QLabel* volumen) {
    if (IstNull(n)) return false;
    // h is the distance of S from the base plane. Example: G = 6, h = 4 gives V = 6 · 4 / 3 = 8.
    const double h = ExAbstandEbene(S, n, A);
    hoehe->setText("Höhe  h = " + FigurMass(h));
    volumen->setText("Volumen  V = " + FigurMass(g * h / 3));
    return true;
}

}  // namespace

pyramide::pyramide() : Figurenfenster("pyramide", "Pyramide ABCS", 10320, 4440) {
    Label4 = beschriftung("Grundfläche  ABC :", Spalte(0), 120, 5000, 255);
    List1 = punktspalte(0, Label1, "A :", 420);
    List2 = punktspalte(1, Label2, "B :", 420);
    List3 = punktspalte(2, Label3, "C :", 420);
    List4 = punktspalte(3, Label5, "Spitze  S :", 420);
    Label6 = beschriftung("", Spalte(0), 2700, 4920, 285);
    Label7 = beschriftung("", Spalte(0), 3120, 4920, 285);
    Label8 = beschriftung("", Spalte(0), 3480, 4920, 285);
    Label9 = beschriftung("", Spalte(0), 3840, 4920, 285);
    Command1 = knopf("back", Spalte(3), 3720, SpaltenBreite, 450);
    // All four lists and the back button are handed to verbinden with Berechnen as the action.
    verbinden({List1, List2, List3, List4}, Command1, [this] { Berechnen(); });
}

void pyramide::Berechnen() {
    Rechenprotokoll r;
    for (QLabel* l : {Label6, Label7, Label8, Label9}) l->setText("");
    const int a = FigurPunktNummer(List1), b = FigurPunktNummer(List2), c = FigurPunktNummer(List3),
              s = FigurPunktNummer(List4);
    if (a == 0 || b == 0 || c == 0 || s == 0) {
        Label6->setText(FigurVierPunkte);
        return;
    }
    const Punkt A = M().Punkte[a], B = M().Punkte[b], C = M().Punkte[c], S = M().Punkte[s];
    if (!PunkteGueltig({&A, &B, &C, &S})) return;
    const ExPunkt xA = Ex(A), xS = Ex(S);
    const ExVektor u = ExVektorPQ(xA, Ex(B)), v = ExVektorPQ(xA, Ex(C)), w = ExVektorPQ(xA, xS);
    // A zero triple product means S lies in the plane of A, B, C or the three base points are
    // collinear; either way there is no solid.
    if (sgn(ExSpatprodukt(u, v, w)) == 0) {
        Label6->setText("keine Pyramide");
        return;
    }
    Label6->setText("Pyramide :");

    // Half the length of u x (B - C), in floating point.
    const double u1 = Gleitwert(u.x1), u2 = Gleitwert(u.x2), u3 = Gleitwert(u.x3);
    const double w1 = Gleitwert(B.x1) - Gleitwert(C.x1), w2 = Gleitwert(B.x2) - Gleitwert(C.x2),
                 w3 = Gleitwert(B.x3) - Gleitwert(C.x3);
    // Since u = B - A, the length of u × (B - C) is twice the triangle area. Example: A = (0|0|0),
    // B = (4|0|0), C = (0|3|0): u = (4|0|0), B - C = (4|-3|0), k = (0|0|-12), G = 6.
    const double k1 = u2 * w3 - u3 * w2, k2 = u3 * w1 - u1 * w3, k3 = u1 * w2 - u2 * w1;
    const double g = 0.5 * std::sqrt(k1 * k1 + k2 * k2 + k3 * k3);
    Label7->setText("Grundfläche  G = " + FigurMass(g));

    // u × v is the normal of the base plane; a nonzero triple product already rules out a zero
    // normal, so the return value is not checked. With S = (0|0|4) in the example above, h = 4 and
    // V = 8.
    HoeheUndVolumen(xS, ExKreuzprodukt(u, v), xA, g, Label8, Label9);
}

vpyram::vpyram()
    : Figurenfenster("vpyram", "Pyramide mit der Grundfläche ABCD (Trapez) und der Spitze S", 12840, 4080) {
    List1 = punktspalte(0, Label1, "Spitze  S  :", 120);
    List2 = punktspalte(1, Label2, "Punkt  A  :", 120);
    List3 = punktspalte(2, Label3, "Punkt  B  :", 120);
    List4 = punktspalte(3, Label4, "Punkt  C  :", 120);
    List5 = punktspalte(4, Label5, "Punkt  D  :", 120);
    Label9 = beschriftung("", Spalte(0), 2400, 4920, 285);
    Label6 = beschriftung("", Spalte(0), 2820, 4920, 285);
    Label8 = beschriftung("", Spalte(0), 3180, 4920, 285);
    Label7 = beschriftung("", Spalte(0), 3540, 4920, 285);
    Command1 = knopf("back", Spalte(4), 3420, SpaltenBreite, 450);
    verbinden({List1, List2, List3, List4, List5}, Command1, [this] { Berechnen(); });
}

void vpyram::Berechnen() {
    Rechenprotokoll r;
    for (QLabel* l : {Label6, Label7, Label8}) l->setText("");
    const int s = FigurPunktNummer(List1), a = FigurPunktNummer(List2), b = FigurPunktNummer(List3),
              c = FigurPunktNummer(List4), d = FigurPunktNummer(List5);
    if (s == 0 || a == 0 || b == 0 || c == 0 || d == 0) {
        Label9->setText(FigurFuenfPunkte);
        return;
    }
    Label9->setText("");
    const Punkt S = M().Punkte[s], A = M().Punkte[a], B = M().Punkte[b], C = M().Punkte[c], D = M().Punkte[d];
    const Viereckpruefung v = ViereckPruefen(A, B, C, D, false);
    // An aborted quadrilateral check returns without any message.
    if (v.abgebrochen) return;
    // Only the kinds left to the default branch continue; undefined, non-planar and general
    // quadrilaterals stop with a verdict in Label9.
    switch (v.art) {
        case Viereckart::NichtDefiniert: Label9->setText("Viereck nicht definiert"); return;
        case Viereckart::NichtEben: Label9->setText("kein ebenes Viereck"); return;
        case Viereckart::Normal: Label9->setText("kein Trapez"); return;
        default: break;
    }
    const double g = TrapezFlaeche(A, B, C, D, v.abParallelCd);
    Label6->setText("Grundfläche  A = " + FigurMass(g));
    // The normal stays exact: it is neither shown nor stored, so its size cannot fail the height.
    if (!PunkteGueltig({&S})) return;
    // The base normal v.n from the quadrilateral check is used with A as the point of the base
    // plane; Label8 gets the height and Label7 the volume.
    HoeheUndVolumen(Ex(S), v.n, Ex(A), g, Label8, Label7);
}
