/*
 * Computes the plane through a chosen point parallel to a chosen stored plane. A click in either
 * list reruns berechnen, which drops the old result, builds the plane with EbeneParallel and
 * leaves it in the working record Ebenen[0] for Text1 and the name line.
 */
#include "EPparaF.h"

#include "Ebenenkonstruktion.h"

EPparaF::EPparaF() : Ebenenfenster("EPparaF", "Ebene parallel zu Ebene F durch P", 2, 3600) {
    const Spalte a = spalte(0, "Punkt  P  :"), b = spalte(1, "Ebenenliste");
    Label1 = a.kopf;
    List1 = a.liste;
    Label2 = b.kopf;
    List2 = b.liste;
    // One prompt line for both lists.
    Label5 = a.hinweis;
    Label5->resize(Tw(Breite(2) - 240), Label5->height());
    b.hinweis->hide();
    Text1 = ergebniszeile(0, "Koordinatengleichung :", Label3);
    Text2 = namenszeile(1, "Name  :", Label4, nullptr);
    einrichten(Text2, List2);

    for (Liste* l : {List1, List2}) connect(l, &Liste::klick, this, [this] { berechnen(); });
}

void EPparaF::berechnen() {
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    const int kP = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kF = ObjektNummerAusZeile(List2, Objektart::Ebene);
    if (kP == 0) Label5->setText("bite Punkt P auswählen");
    // If neither is chosen, this prompt overwrites the point prompt.
    if (kF == 0) Label5->setText("bite Ebene auswählen");
    if (kP == 0 || kF == 0) return;

    Ebene e;
    if (EbeneParallel(M().Punkte[kP], M().Ebenen[kF], e) != EbenenFehler::Keiner) return;
    M().Ebenen[0] = e;
    Text1->setText(GleichungText());
    ErgebnisBereit();
}
