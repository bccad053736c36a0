/*
 * Classifies the quadrilateral ABCD of four chosen stored points with ViereckPruefen. For a
 * trapezoid, parallelogram or rectangle it also shows the area from TrapezFlaeche. Pruefen does
 * the work and is tied to the four lists through verbinden.
 */
#include "istparallelo.h"

#include "Dialogregeln.h"
#include "Figurtexte.h"
#include "Vierecke.h"

namespace {

// Maps each kind to its verdict; Keine yields an empty text, which clears the verdict line.
QString ViereckartText(Viereckart art) {
    switch (art) {
        case Viereckart::NichtDefiniert: return "Viereck nicht definiert";
        case Viereckart::NichtEben: return "kein ebenes Viereck";
        case Viereckart::Normal: return "normales Viereck";
        case Viereckart::Parallelogramm: return "ist Parallelogramm";
        case Viereckart::Rechteck: return "ist Rechteck";
        case Viereckart::Trapez: return "ist Trapez";
        case Viereckart::Keine: break;
    }
    return QString();
}

}  // namespace

istparallelo::istparallelo()
    : Figurenfenster("istparallelo", "Viereck ABCD : Fläche bei Trapez oder Parallelogramm", 10320, 3960) {
    List1 = punktspalte(0, Label1, "Punkt  A :", 120);
    List2 = punktspalte(1, Label2, "Punkt  B :", 120);
    List3 = punktspalte(2, Label3, "Punkt  C :", 120);
    List4 = punktspalte(3, Label4, "Punkt  D :", 120);
    Label5 = beschriftung("", Spalte(0), 2400, 4920, 285);
    Label6 = beschriftung("", Spalte(2), 2400, 4920, 285);
    Command1 = knopf("back", Spalte(3), 3240, SpaltenBreite, 450);
    verbinden({List1, List2, List3, List4}, Command1, [this] { Pruefen(); });
}

void istparallelo::Pruefen() {
    Rechenprotokoll r;
    // The area line is emptied first, so an area of an earlier choice never stays beside a new
    // verdict.
    Label6->setText("");
    const int a = FigurPunktNummer(List1), b = FigurPunktNummer(List2), c = FigurPunktNummer(List3),
              d = FigurPunktNummer(List4);
    if (a == 0 || b == 0 || c == 0 || d == 0) {
        Label5->setText(FigurVierPunkte);
        return;
    }
    const Punkt A = M().Punkte[a], B = M().Punkte[b], C = M().Punkte[c], D = M().Punkte[d];
    const Viereckpruefung v = ViereckPruefen(A, B, C, D);
    // An error after the parallelogram was recognised still shows that verdict, but no area; an
    // error before any verdict leaves no verdict of an earlier choice standing.
    Label5->setText(ViereckartText(v.art));
    if (v.abgebrochen) return;
    // Only these three kinds get an area; a normal, non-planar or undefined quadrilateral leaves
    // the area line empty.
    if (v.art == Viereckart::Parallelogramm || v.art == Viereckart::Rechteck || v.art == Viereckart::Trapez)
        Label6->setText("    Fläche  A = " + FigurMass(TrapezFlaeche(A, B, C, D, v.abParallelCd)));
}
