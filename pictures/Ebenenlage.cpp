#include "Ebenenlage.h"

#include "Bildfeld.h"
#include "Fenster.h"
#include "Listentexte.h"
#include "Plattform.h"
#include "Zahltext.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QFile>
#include <QLabel>

namespace {

bool Vorhanden(const Punkt& p) { return p.x1.Nenner != 0; }
bool Vorhanden(const Gerade& g) { return g.Richtung.x1.Nenner != 0; }

// A trace point at the origin: present, and every numerator 0.
bool Ursprung(const Punkt& p) {
    return Vorhanden(p) && p.x1.Zaehler == 0 && p.x2.Zaehler == 0 && p.x3.Zaehler == 0;
}

bool GleichAlsZahl(const Punkt& p, const Punkt& q) {
    return Gleitwert(p.x1) == Gleitwert(q.x1) && Gleitwert(p.x2) == Gleitwert(q.x2) &&
           Gleitwert(p.x3) == Gleitwert(q.x3);
}

struct Parallel {
    bool x1 = false, x2 = false, x3 = false;
};

// One drawing step; a position that cannot become a pixel ends that step only.
template <typename F>
void Schritt(bool& fehler, F&& zeichnen) {
    try {
        zeichnen();
    } catch (const Zeichenfehler&) {
        fehler = true;
    }
}

// A trace point as a 3 x 3 block.
void PunktZeichnen(Bildfeld& b, const Punkt& p) {
    const auto [X, Y] = Projektion(p);
    Linie(b, X - 1, Y - 1, X + 1, Y - 1);
    Linie(b, X - 1, Y, X + 1, Y);
    Linie(b, X - 1, Y + 1, X + 1, Y + 1);
}

// A trace line with its pair of trace points; records which axis it runs parallel to.
void SpurZeichnen(Bildfeld& b, const Gerade& g, const Punkt& P, const Punkt& Q, bool striche, Parallel& par,
                  bool& fehler) {
    const Punkt& A = g.Aufpunkt;
    const Vektor& u = g.Richtung;
    const auto [X, Y] = Projektion(A);
    if (u.x1.Zaehler == 0 && u.x3.Zaehler == 0) {
        Linie(b, X, Y, 420, Y);
        if (striche) LinieGestrichelt5(b, X, Y, 0, Y);
        par.x2 = true;
        return;
    }
    if (u.x1.Zaehler == 0 && u.x2.Zaehler == 0) {
        Linie(b, X, Y, X, 0);
        if (striche) LinieGestrichelt5(b, X, Y, X, 420);
        par.x3 = true;
        return;
    }
    if (u.x2.Zaehler == 0 && u.x3.Zaehler == 0) {
        Linie(b, X, Y, X - 280, Y + 280);
        if (striche) LinieGestrichelt5(b, X, Y, X + 280, Y - 280);
        par.x1 = true;
        return;
    }
    // Through its trace points; where they fall together (at the origin) through that point along u.
    // The dialog stores such a line only with both points present; without them it starts at A.
    const Punkt p1 = Vorhanden(P) ? P : A;
    const Punkt q1 = Vorhanden(Q) ? Q : A;
    const BildPunkt s1 = Projektion(p1);
    if (GleichAlsZahl(p1, q1)) {
        const BildPunkt s2 =
            Projektion(Gleitwert(p1.x1) + Gleitwert(u.x1), Gleitwert(p1.x2) + Gleitwert(u.x2),
                       Gleitwert(p1.x3) + Gleitwert(u.x3));
        Schritt(fehler, [&] { GeradeGestrichelt(b, s1.X, s1.Y, s2.X, s2.Y); });
        return;
    }
    const BildPunkt s2 = Projektion(q1);
    if (striche) Schritt(fehler, [&] { GeradeGestrichelt(b, s1.X, s1.Y, s2.X, s2.Y); });
    Schritt(fehler, [&] { StreckeZeichnen(b, s1.X, s1.Y, s2.X, s2.Y); });
}

// The sentences on the plane's position from the axes its trace lines run parallel to.
void Saetze(const Parallel& par, int ebene, QLabel* satz1, QLabel* satz2) {
    const Modul& m = M();
    const QString E = "E" + QString::number(ebene);
    if (!par.x1 && !par.x2 && !par.x3) return;
    if (par.x1 && par.x2 && Ursprung(m.Hilfspunkt3)) {
        satz1->setText(E + " ist die x1; x2 - Ebene  (Koordinatenebene)");
    } else if (par.x1 && par.x3 && Ursprung(m.Hilfspunkt2)) {
        satz1->setText(E + " ist die x1; x3 - Ebene  (Koordinatenebene)");
    } else if (par.x2 && par.x3 && Ursprung(m.Hilfspunkt1)) {
        satz1->setText(E + " ist die x2; x3 - Ebene  (Koordinatenebene)");
    } else if (par.x1 && Ursprung(m.Hilfspunkt2)) {
        satz1->setText("Die x1 - Achse liegt in " + E);
    } else if (par.x2 && Ursprung(m.Hilfspunkt1)) {
        satz1->setText("Die x2 - Achse liegt in " + E);
    } else if (par.x3 && Ursprung(m.Hilfspunkt1)) {
        satz1->setText("Die x3 - Achse liegt in " + E);
    } else {
        QStringList teile;
        if (par.x1) teile << "parallel zur  x1 - Achse";
        if (par.x2) teile << "parallel zur  x2 - Achse";
        if (par.x3) teile << "parallel zur  x3 - Achse";
        satz1->setText(E + " ist " + teile.join("  und  ") + ".");
        QString ebene2;
        if (par.x1 && par.x2) ebene2 = "x1; x2 - Ebene";
        if (par.x1 && par.x3) ebene2 = "x1; x3 - Ebene";
        if (par.x2 && par.x3) ebene2 = "x2; x3 - Ebene";
        if (!ebene2.isEmpty()) satz2->setText("Damit ist " + E + " parallel zur " + ebene2 + ".");
    }
}

}  // namespace

void LeerbildSichern(Bildfeld& b) {
    const QString leer = Programmordner() + "/leer.img";
    QFile probe(leer);
    const bool offen = probe.open(QIODevice::ReadOnly);
    probe.close();
    if (offen && b.Laden(leer)) return;
    // Every pixel, also the two columns beyond 420 of the plane picture, so that no trace drawn
    // there before becomes part of the background.
    for (int x = 0; x < b.breite(); ++x)
        for (int y = 0; y < b.hoehe(); ++y) b.SetPixel(x, y, 0xFFFFFFFFu);
    // A folder that cannot take the file leaves the frame to clear the picture itself.
    b.Speichern(leer);
}

QString BereichText() { return ZahlText(5 * M().Einheit); }

Ebenenlage EbenenlageZeichnen(const Ebenenlagebild& z, int ebene, bool allesZeichnen, Rahmen rahmen) {
    Modul& m = M();
    Ebenenlage ergebnis;
    m.DialogZustand = m.DialogModus == 1 ? 1 : 0;
    const bool striche = m.DialogZustand == 0;
    if (!Vorhanden(m.Spurgerade12) && !Vorhanden(m.Spurgerade13) && !Vorhanden(m.Spurgerade23)) return ergebnis;
    ergebnis.gezeichnet = true;

    Bildfeld& b = *z.bild;
    if (rahmen == Rahmen::HintergrundPruefen) LeerbildSichern(b);
    KoordinatensystemZeichnenAuf(b, z.bereich);
    if (allesZeichnen) AllesZeichnenAuf(b, b.breite() * 15.0 / 3);

    bool& fehler = ergebnis.zeichenfehler;
    for (const Punkt* s : {&m.Hilfspunkt1, &m.Hilfspunkt2, &m.Hilfspunkt3})
        if (Vorhanden(*s)) PunktZeichnen(b, *s);

    Parallel par;
    const struct {
        const Gerade& g;
        const Punkt& P;
        const Punkt& Q;
    } spuren[] = {{m.Spurgerade12, m.Hilfspunkt1, m.Hilfspunkt2},
                  {m.Spurgerade13, m.Hilfspunkt1, m.Hilfspunkt3},
                  {m.Spurgerade23, m.Hilfspunkt2, m.Hilfspunkt3}};
    for (const auto& s : spuren)
        if (Vorhanden(s.g)) SpurZeichnen(b, s.g, s.P, s.Q, striche, par, fehler);
    b.Anzeigen();

    const int k = ebene >= 0 && ebene <= MaxObjekte ? ebene : 0;
    z.kopf->setText("Eigenschaften der Ebene  " + Q(EbeneKoordText("E", k)));
    z.satz1->setText("");
    z.satz2->setText("");
    Saetze(par, k, z.satz1, z.satz2);
    EreignisseAbarbeiten();
    return ergebnis;
}
