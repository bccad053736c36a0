/*
 * Shows the distance of a selected point P from a selected plane E, rounded to three places, and
 * the exact foot L of the perpendicular, whose boxes can be edited and then added as a point. A
 * click on either list reruns berechnen on both current selections; hinzufuegen reads only the
 * boxes and the name field.
 */
#include "lagePE.h"

#include "Exakt.h"
#include "Geometrie.h"
#include "Lagerechnung.h"
#include "Runden.h"
#include "Zahltext.h"

lagePE::lagePE() : Fenster("lagePE", "Abstand von Punkt zu Ebene (mit Lotfußpunkt L)", 9600, 4440) {
    Label1 = beschriftung("Punkt  P  :", 120, 120, 3000, 300);
    List1 = liste(120, 450, 3000, 1560);
    Label2 = beschriftung("Ebene  E  :", 3240, 120, 6240, 300);
    List2 = liste(3240, 450, 6240, 1560);
    Label3 = beschriftung("", 120, 2070, 9360, 300);
    Label4 = beschriftung("Abstand vom Punkt zur Ebene :", 120, 2490, 3000, 300);
    Label5 = beschriftung("", 3240, 2490, 6240, 300);
    Label6 = beschriftung("Lotfußpunkt  L  :  Name :", 120, 2955, 3000, 300);
    Text4 = textfeld(3240, 2910, 1200, 330);
    Text1 = textfeld(120, 3360, 1500, 330);
    Text2 = textfeld(1740, 3360, 1500, 330);
    Text3 = textfeld(3360, 3360, 1500, 330);
    Command2 = knopf("Lotpunkt hinzufügen", 5040, 3340, 2280, 375);
    Label7 = beschriftung("", 120, 3900, 7200, 300);
    Command1 = knopf("back", 8280, 3880, 1200, 375);

    for (Liste* l : {List1, List2}) connect(l, &Liste::klick, this, [this] { berechnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lagePE::PunktlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Punkt, "P");
}

void lagePE::berechnen() {
    Rechenprotokoll r;
    const int p = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int k = ObjektNummerAusZeile(List2, Objektart::Ebene);
    // Result lines are cleared first, so an early return leaves no old distance on show.
    Label3->setText("");
    Label5->setText("");
    if (p == 0) Label3->setText("bitte Punkt auswählen");
    // With neither chosen, the plane prompt shows, as it is set last.
    if (k == 0) Label3->setText("bitte Ebene auswählen");
    if (p == 0 || k == 0) return;

    const Punkt& P = M().Punkte[p];
    const Ebene& E = M().Ebenen[k];
    // The point and the plane data must pass the validity check and the normal must exist before
    // the exact foot is computed. A foot that does not fit as a Punkt also ends the run.
    if (!PunkteGueltig({&P, &E.Normalenvektor, &E.Normalenpunkt})) return;
    const ExPunkt xP = Ex(P), xQ = Ex(E.Normalenpunkt);
    const ExVektor n = Ex(E.Normalenvektor);
    if (!NormaleVorhanden(n)) return;
    Punkt L;
    if (!AlsPunkt(ExLotfusspunktEbene(xP, n, xQ), L)) return;
    KaestenSchreiben({Text1, Text2, Text3}, L);
    Text4->setText("L");
    // The distance comes from the stored fractions and is rounded only for display; "P liegt in E"
    // comes from the exact test.
    QString zeile = "d(P,E) = " + ZahlText(StellenRunden(AbstandPunktEbene(P, E.Normalenvektor, E.Normalenpunkt), 3));
    if (PunktInEbene(xP, n, xQ)) zeile += "  :  P liegt in E";
    Label5->setText(zeile);
}

void lagePE::hinzufuegen() {
    Anhaengen a;
    a.name = Text4;
    a.status = Label7;
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    // The boxes are read as they stand, so an edited L is added as edited, with the status in
    // Label7.
    PunktAnhaengen({Text1, Text2, Text3}, a);
}
