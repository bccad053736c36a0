/*
 * Builds a plane from a point P and a normal. NormalenEbenenfenster holds the two lists, the
 * result line, the name line with Check1 and the plane list; through normale, ePuNV takes the
 * normal from a stored vector and EPsenkrg takes it from the direction of a stored line. A click
 * in either list runs berechnen, which leaves the plane in Ebenen[0] and remembers the normal as
 * chosen. Toggling Check1 runs vereinfachen, which switches the waiting equation between its
 * integer form and that normal, and each subclass supplies keinErgebnis for a toggle with nothing
 * waiting.
 */
#include "EbenenAusNormale.h"

#include "Ebenenkonstruktion.h"
#include "Geometrie.h"

namespace {
const QString NichtDefiniert = QStringLiteral("Ebene nicht definiert");
const QString PunktHinweis = QStringLiteral("bitte Punkt P auswählen");
constexpr int Hoehe = 5400;
}  // namespace

NormalenEbenenfenster::NormalenEbenenfenster(const QString& name, const QString& titel, const QString& kopf2,
                                             Objektart art2, const QString& listenkopf, int meldungszeilen)
    : Ebenenfenster(name, titel, 2, Hoehe, meldungszeilen), art2_(art2) {
    const Spalte a = spalte(0, "Punkt  P  :"), b = spalte(1, kopf2);
    Label1 = a.kopf;
    List1 = a.liste;
    Label3 = a.hinweis;
    Label2 = b.kopf;
    List2 = b.liste;
    Label4 = b.hinweis;
    Text1 = ergebniszeile(0, "Koordinatengleichung :", Label5);
    Text2 = namenszeile(1, "Name  :", Label7, &Check1);
    List3 = ebenenliste(2, listenkopf, &listenkopf_);
    einrichten(Text2, List3);

    for (Liste* l : {List1, List2}) connect(l, &Liste::klick, this, [this] { berechnen(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { vereinfachen(); });
}

void NormalenEbenenfenster::meldungenLeeren() {
    Label3->setText("");
    Label4->setText("");
}

void NormalenEbenenfenster::berechnen() {
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    const int kP = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kN = ObjektNummerAusZeile(List2, art2_);
    meldungenLeeren();
    if (kP == 0) Label3->setText(PunktHinweis);
    if (kN == 0) Label4->setText(normalenHinweis());
    if (kP == 0 || kN == 0) return;

    const Punkt P = M().Punkte[kP];
    const Vektor n = normale(kN);
    // Kept so that unticking Check1 can bring this normal back through Unvereinfacht1.
    UnvereinfachtMerken(n);
    Ebene e;
    const auto nichtDefiniert = [this] {
        meldung()->setText(NichtDefiniert);
        Text1->setText("");
    };
    // nichtDefiniert is handed to Gelungen for the case where EbeneAusNormale finds no plane.
    if (!Gelungen(EbeneAusNormale(P, n, e), nichtDefiniert)) return;
    // With Check1 ticked, the equation is made integer before storing; if that fails, no result
    // waits.
    if (Check1->isChecked() && !GleichungGanzzahlig(P, e.Normalenvektor, e.d)) return;
    M().Ebenen[0] = e;
    Text1->setText(GleichungText());
    ErgebnisBereit();
}

void NormalenEbenenfenster::vereinfachen() {
    Rechenprotokoll r;
    // Nothing waits to be rewritten, so the subclass shows its own hint.
    if (!ErgebnisWartet()) {
        keinErgebnis();
        return;
    }
    Ebene& e = M().Ebenen[0];
    if (Check1->isChecked()) {
        if (!GleichungGanzzahlig(e.Aufpunkt, e.Normalenvektor, e.d)) return;
    } else {
        // The normal as chosen, with its right-hand side; both change together or not at all.
        const Vektor n = Unvereinfacht1();
        // Computed before either field is assigned, so an abort leaves the old equation whole.
        const Bruch d = Skalarprodukt(n, e.Aufpunkt);
        if (r.abbrechen()) return;
        e.Normalenvektor = Vektor{n.x1, n.x2, n.x3, {}};
        e.d = d;
    }
    Text1->setText(GleichungText());
}

// ---------------------------------------------------------------------------------------------

ePuNV::ePuNV()
    : NormalenEbenenfenster("ePuNV", "Ebene aus Punkt und Normalenvektor", "Normalenvektor  n  :", Objektart::Vektor,
                            QString(), 1) {
    // The one message line this window asks for in its constructor call.
    Label6 = meldungszeile(0);
}

void ePuNV::meldungenLeeren() {
    NormalenEbenenfenster::meldungenLeeren();
    Label6->setText("");
}

Vektor ePuNV::normale(int k) const { return M().Vektoren[k]; }

void ePuNV::keinErgebnis() {
    Label6->setText(NichtDefiniert);
    Text1->setText("");
}

// ---------------------------------------------------------------------------------------------

EPsenkrg::EPsenkrg()
    : NormalenEbenenfenster("EPsenkrg", "Ebene E durch P senkrecht zu g", "Gearde  g  :", Objektart::Gerade,
                            "Ebenenliste", 0) {
    // With no message line, Label6 is the heading of the plane list.
    Label6 = listenkopf_;
}

Vektor EPsenkrg::normale(int k) const { return M().Geraden[k].Richtung; }

void EPsenkrg::keinErgebnis() {
    Label3->setText(PunktHinweis);
    Label4->setText("bitte Gerade g auswählen");
    Text1->setText("");
}
