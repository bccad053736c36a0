/*
 * Builds a plane from a support point and two directions. Each click in one of the three selection
 * lists reruns berechnen: it drops any waiting result, asks for missing choices, takes point,
 * directions and Normalenpunkt from the subclass's eingaben, builds the plane into the working
 * slot Ebenen[0] and shows its parameter form and equation. The "vereinfachen" box reworks the
 * directions of that working plane in place. e2PuRV also keeps its add button enabled only while a
 * shown result waits.
 */
#include "EbenenAusRichtungen.h"

#include "Ebenenkonstruktion.h"
#include "Geometrie.h"

namespace {
// Shown in Label5 when the chosen directions span no plane.
const QString NichtDefiniert = QStringLiteral("Ebene nicht definiert");
// Height in twips with no extra message lines; the constructor passes no meldungszeilen, so the
// default 0 applies.
constexpr int Hoehe = 5820;
}  // namespace

// Three columns, then result rows 0 and 1, the name row 2 with its box, and the plane list in row
// 3. einrichten must follow namenszeile, which is where Command1 and Command2 are made.
RichtungsEbenenfenster::RichtungsEbenenfenster(const QString& name, const QString& titel, const Auswahl& erste,
                                               const Auswahl& zweite, const Auswahl& dritte)
    : Ebenenfenster(name, titel, 3, Hoehe), arten_{erste.art, zweite.art, dritte.art} {
    const Spalte a = spalte(0, erste.kopf), b = spalte(1, zweite.kopf), c = spalte(2, dritte.kopf);
    Label1 = a.kopf;
    List1 = a.liste;
    Label4 = a.hinweis;
    Label2 = b.kopf;
    List2 = b.liste;
    Label5 = b.hinweis;
    Label3 = c.kopf;
    List3 = c.liste;
    Label6 = c.hinweis;
    Text1 = ergebniszeile(0, "Parameterform  :", Label7);
    Text2 = ergebniszeile(1, "Koordinatengleichung :", Label8);
    Text3 = namenszeile(2, "Name :", Label9, &Check1);
    List4 = ebenenliste(3, "Ebenenliste", &Label10);
    einrichten(Text3, List4);

    // Every list recomputes from scratch, so the three objects can be chosen in any order.
    for (Liste* l : {List1, List2, List3}) connect(l, &Liste::klick, this, [this] { berechnen(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { vereinfachen(); });
}

void RichtungsEbenenfenster::berechnen() {
    // Paired with ErgebnisBereit at the end: only a run that gets through every step leaves a
    // result waiting.
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    vorDerPruefung();
    const int k1 = ObjektNummerAusZeile(List1, arten_[0]);
    const int k2 = ObjektNummerAusZeile(List2, arten_[1]);
    const int k3 = ObjektNummerAusZeile(List3, arten_[2]);
    const Hinweise h = hinweise();
    // All three prompts are set before the return, so every missing choice is asked for at once
    // and a chosen one loses its prompt.
    Label4->setText(k1 == 0 ? h.erste : QString());
    Label5->setText(k2 == 0 ? h.zweite : QString());
    Label6->setText(k3 == 0 ? h.dritte : QString());
    if (k1 == 0 || k2 == 0 || k3 == 0) return;

    Punkt A, normalenpunkt;
    Vektor u, v;
    // EbenePQR returns false after an arithmetic error in VektorPQ; the error was already reported
    // there.
    if (!eingaben(k1, k2, k3, A, u, v, normalenpunkt)) return;
    // Kept before any shortening, so unticking "vereinfachen" can give the directions back as
    // computed.
    UnvereinfachtMerken(u, &v);
    Ebene e;
    // Only NichtDefiniert writes a message; any other failed construction just ends the run.
    if (!Gelungen(EbeneAusRichtungen(A, u, v, e), [this] { Label5->setText(NichtDefiniert); })) return;
    // Set after the construction: EbenePQR passes B here, e2PuRV passes A.
    e.Normalenpunkt = normalenpunkt;
    if (!VereinfachenAnwenden(Check1, &e.u, &e.v)) return;
    // The texts below read the working plane, so it has to be stored before they are built.
    M().Ebenen[0] = e;
    Text1->setText(ParameterText());
    Text2->setText(GleichungText());
    Text3->setText("");
    ErgebnisBereit();
    // Last, so e2PuRV enables its button only once a result is marked ready.
    ergebnisGezeigt();
}

void RichtungsEbenenfenster::vereinfachen() {
    // Acts on the stored working plane, not on the current selections; only the parameter form is
    // refreshed.
    Ebene& e = M().Ebenen[0];
    VereinfachenKlick(
        Check1, &e.u, &e.v, [this] { Text1->setText(ParameterText()); }, [this] { Label5->setText(NichtDefiniert); });
}

// ---------------------------------------------------------------------------------------------

EbenePQR::EbenePQR()
    : RichtungsEbenenfenster("EbenePQR", "Ebene aus drei Punkten  A ,  B ,  C ", {"Punkt  A  :", Objektart::Punkt},
                             {"Punkt  B  :", Objektart::Punkt}, {"Punkt  C  :", Objektart::Punkt}) {}

RichtungsEbenenfenster::Hinweise EbenePQR::hinweise() const {
    return {"bitte Punkt P auswählen", "bitte Punkt Q auswählen", "bitte Punkt R auswählen"};
}

// The directions are B - A and C - A, e.g. A = (1;0;0), B = (0;1;0), C = (0;0;1) gives u =
// (-1;1;0) and v = (-1;0;1). Rechenfehler is checked after each call, so the second subtraction is
// skipped after a failed first.
bool EbenePQR::eingaben(int k1, int k2, int k3, Punkt& A, Vektor& u, Vektor& v, Punkt& normalenpunkt) const {
    const Modul& m = M();
    A = m.Punkte[k1];
    const Punkt& B = m.Punkte[k2];
    const Punkt& C = m.Punkte[k3];
    u = VektorPQ(A, B);
    if (m.Rechenfehler == 1) return false;
    v = VektorPQ(A, C);
    if (m.Rechenfehler == 1) return false;
    // The plane keeps the second point as its point of the equation.
    normalenpunkt = B;
    return true;
}

// ---------------------------------------------------------------------------------------------

e2PuRV::e2PuRV()
    : RichtungsEbenenfenster("e2PuRV", "Ebene aus Punkt und zwei Richtungsvektoren", {"Punkt  P  :", Objektart::Punkt},
                             {"Richtungsvektor  u  :", Objektart::Vektor},
                             {"Richtungsvektor  v  :", Objektart::Vektor}) {
    Text1->setText("");
    connect(Check1, &QCheckBox::toggled, this, [this] {
        // After the shared handler: the add button follows whether a plane waits.
        Command2->setEnabled(ErgebnisWartet());
    });
}

void e2PuRV::zurueck() {
    Text1->setText("");
    RichtungsEbenenfenster::zurueck();
}

RichtungsEbenenfenster::Hinweise e2PuRV::hinweise() const {
    return {"bitte Punkt P auswählen", "bitte Vektor u auswählen", "bitte Vektor v auswählen"};
}

// Uses the stored vectors as they are; with no arithmetic there is nothing to fail, so it returns
// true.
bool e2PuRV::eingaben(int k1, int k2, int k3, Punkt& A, Vektor& u, Vektor& v, Punkt& normalenpunkt) const {
    const Modul& m = M();
    A = m.Punkte[k1];
    u = m.Vektoren[k2];
    v = m.Vektoren[k3];
    normalenpunkt = A;
    return true;
}

// Each run starts with the button disabled; only ergebnisGezeigt at the end of a completed run
// enables it again.
void e2PuRV::vorDerPruefung() { Command2->setEnabled(false); }

void e2PuRV::ergebnisGezeigt() { Command2->setEnabled(true); }

// Traced cases: a result waits and the add returns 5, so the button is disabled; a result waits
// and the add returns 0, so it stays enabled for another try; nothing waits, so it is disabled
// whatever n is.
int e2PuRV::hinzufuegen() {
    const bool wartete = ErgebnisWartet();
    const int n = RichtungsEbenenfenster::hinzufuegen();
    // Stays usable only while a result waits after "zuviel".
    if (!wartete || n > 0) Command2->setEnabled(false);
    return n;
}
