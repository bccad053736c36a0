#include "EbenenAusGeraden.h"

#include "Exakt.h"

#include "Geometrie.h"
#include "Lagerechnung.h"
#include "Listentexte.h"

namespace {

// Puts the plane through A with directions u and v into the working record: the normal is the
// shortest integer vector of u x v, d = n . N, the normal point N. The chain is exact; v, n and d
// are stored, so all three must fit. False after a reported error.
bool ArbeitsebeneSetzen(const Punkt& A, const Vektor& u, const ExVektor& v, const Punkt& N) {
    const ExVektor xn = ExGanzzahlig(ExKreuzprodukt(Ex(u), v));
    const Exakt xd = ExSkalarprodukt(xn, Ex(N));
    Ebene e;
    if (!AlleAlsPunkt({{&v, &e.v}, {&xn, &e.Normalenvektor}}, {{&xd, &e.d}})) return false;
    e.Aufpunkt = A;
    e.u = u;
    e.Normalenpunkt = N;
    M().Ebenen[0] = e;
    return true;
}

constexpr int ListeY = 420, ListeH = 1560;

}  // namespace

// ---------------------------------------------------------------------------------------------

Eausgh::Eausgh() : Fenster("Eausgh", "Ebene aus sich schneidenden oder parallelen Geraden", 9960, 6900) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 3000, 300);
    List1 = liste(120, ListeY, 4800, ListeH);
    // A second heading of h, made first so that the list lies over it.
    Label2 = beschriftung("Gerade  h  :", 5040, ListeY, 3000, 300);
    Label3 = beschriftung("Gerade  h  :", 5040, 120, 3000, 300);
    List2 = liste(5040, ListeY, 4800, ListeH);
    Label6 = beschriftung("", 120, 2070, 9720, 300);
    Label4 = beschriftung("Parameterform  :", 120, 2505, 2000, 300);
    Text1 = textfeld(2160, 2460, 7680, 330);
    Label5 = beschriftung("Koordinatengleichung :", 120, 2925, 2000, 300);
    Text2 = textfeld(2160, 2880, 7680, 330);
    Label7 = beschriftung("Name  :", 120, 3345, 2000, 300);
    Text3 = textfeld(2160, 3300, 1500, 330);
    Command1 = knopf("Ebene hinzufügen", 3840, 3280, 1920, 375);
    Label8 = beschriftung("Ebenenliste", 120, 3840, 3000, 300);
    List3 = liste(120, 4140, 9720, 2040);
    Command2 = knopf("back", 8640, 6360, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(List2, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void Eausgh::EbenenlisteFuellen() { ObjektlisteFuellen(List3, Objektart::Ebene, "E"); }

void Eausgh::ListeKlick() {
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    const int kg = ObjektNummerAusZeile(List1, Objektart::Gerade);
    const int kh = ObjektNummerAusZeile(List2, Objektart::Gerade);
    if (kg == 0) Label6->setText("bitte Gerade g auswählen");
    if (kh == 0) Label6->setText("bitte Gerade h auswählen");
    if (kg == 0 || kh == 0) return;
    for (QLineEdit* t : {Text1, Text2, Text3}) t->setText("");

    const Gerade g = M().Geraden[kg];
    const Gerade h = M().Geraden[kh];
    // The position is decided exactly; w from h to g is stored only as the second direction of
    // two parallel lines.
    if (!PunkteGueltig({&g.Aufpunkt, &g.Richtung, &h.Aufpunkt, &h.Richtung})) return;
    const ExPunkt Ag = Ex(g.Aufpunkt), Ah = Ex(h.Aufpunkt);
    const ExVektor ug = Ex(g.Richtung), uh = Ex(h.Richtung);
    ExVektor v;
    switch (LageZweierGeraden(Ag, ug, Ah, uh)) {
        case Geradenlage::Nullrichtung:
            Label6->setText("Richtungsvektor ist Nullvektor");
            return;
        case Geradenlage::Windschief:
            Label6->setText("g und h windschief : Ebene nicht definiert");
            return;
        case Geradenlage::Schneiden:
            Label6->setText("g und h schneiden sich : eine Ebene ist definiert  :");
            v = uh;
            break;
        case Geradenlage::Parallel:
            Label6->setText("g und h sind parallel : eine Ebene ist definiert  :");
            v = ExVektorPQ(Ah, Ag);
            break;
        case Geradenlage::Identisch:
            Label6->setText("g und h sind identisch : Ebene nicht definiert");
            return;
    }
    if (!ArbeitsebeneSetzen(g.Aufpunkt, g.Richtung, v, g.Aufpunkt)) return;
    Text2->setText(Q(ArbeitsebeneGleichung()));
    Text1->setText(Q(ArbeitsebeneParameterform()));
    Text3->setText("");
    ErgebnisBereit();
}

void Eausgh::Hinzufuegen() {
    Anhaengen a;
    a.name = Text3;
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    EbeneAnhaengen(a);
}

// ---------------------------------------------------------------------------------------------

EausPug::EausPug() : Fenster("EausPug", "Ebene aus Punkt und Gerade (P nicht auf g)", 9960, 6060) {
    Label1 = beschriftung("Punkt  P  :", 120, 120, 3000, 300);
    List1 = liste(120, ListeY, 3600, ListeH);
    Label2 = beschriftung("Gerade  g  :", 3840, 120, 3000, 300);
    List2 = liste(3840, ListeY, 6000, ListeH);
    Label3 = beschriftung("", 120, 2070, 9720, 300);
    Label5 = beschriftung("Ebenengleichung :", 120, 2505, 1800, 300);
    Text2 = textfeld(1920, 2460, 7920, 330);
    Label4 = beschriftung("Name :", 120, 2925, 1800, 300);
    Text1 = textfeld(1920, 2880, 1500, 330);
    Command2 = knopf("Ebene hinzufügen", 3600, 2860, 1920, 375);
    Label6 = beschriftung("Ebenenliste", 120, 3420, 3000, 300);
    List3 = liste(120, 3720, 9720, 1680);
    Command1 = knopf("back", 8640, 5520, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(List2, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void EausPug::EbenenlisteFuellen() { ObjektlisteFuellen(List3, Objektart::Ebene, "E"); }

void EausPug::ListeKlick() {
    Rechenprotokoll r;
    ErgebnisVerwerfen();
    Command2->setEnabled(false);
    Label3->setText("");
    Text1->setText("");
    Text2->setText("");
    // The hint row shown when no point is stored names no point.
    const int kP = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kg = ObjektNummerAusZeile(List2, Objektart::Gerade);
    if (kP == 0) Label3->setText("bitte Punkt auswählen");
    if (kg == 0) Label3->setText("bitte Gerade auswählen");
    if (kP == 0 || kg == 0) return;

    const Punkt P = M().Punkte[kP];
    const Gerade g = M().Geraden[kg];
    // A line without direction would make the distance report "Zahlen zu gross"; it is named
    // plainly instead, with the sentence the window of two lines uses.
    if (IstNullvektor(g.Richtung)) {
        Label3->setText("Richtungsvektor ist Nullvektor");
        return;
    }
    if (!PunkteGueltig({&P, &g.Aufpunkt, &g.Richtung})) return;
    if (PunktAufGerade(Ex(P), Ex(g.Aufpunkt), Ex(g.Richtung))) {
        Label3->setText("Ebene nicht definiert : P liegt auf g");
        return;
    }
    // The second direction runs from P to the support point; it is stored with the plane.
    if (!ArbeitsebeneSetzen(g.Aufpunkt, g.Richtung, ExVektorPQ(Ex(P), Ex(g.Aufpunkt)), P)) return;
    Text2->setText(Q(ArbeitsebeneGleichung()));
    ErgebnisBereit();
    Command2->setEnabled(true);
}

void EausPug::Hinzufuegen() {
    const bool bereit = ErgebnisWartet();
    Anhaengen a;
    a.name = Text1;
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    const int neu = EbeneAnhaengen(a);
    // After "zuviel" the plane is still ready and may be added later.
    if (!bereit || neu > 0) Command2->setEnabled(false);
}
