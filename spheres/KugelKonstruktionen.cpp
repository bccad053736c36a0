#include "KugelKonstruktionen.h"

#include "Bruch.h"
#include "Geometrie.h"
#include "Kugelrechnung.h"
#include "Listentexte.h"
#include "Objektspeicher.h"
#include "Parser.h"

#include <cmath>
#include <string>
#include <utility>

namespace {

const Bruch Null{0, 1};
const QString NichtDefiniert = QStringLiteral("Kugel nicht definiert");

// The working sphere's equation as the dialogs show it: the centre form without a head, after
// "K: " when the name box holds a valid name. The name box gets the name as the rule leaves it.
QString Gleichungstext(QLineEdit* name) {
    std::string s = KugelText("", 0);
    const std::string n = NameGross(S(name->text()));
    name->setText(Q(n));
    if (!n.empty()) s = n + ": " + s;
    return Q(s);
}

// The add of a sphere that waits in the working record (DialogZustand 1): the button is spent
// once the sphere is stored; a full store leaves it waiting.
void WartendeKugelAnhaengen(QLineEdit* name, QPushButton* knopf, std::function<void()> listeFuellen) {
    Anhaengen a;
    a.name = name;
    a.listenFuellen = std::move(listeFuellen);
    if (KugelAnhaengen(M().Kugeln[0], a, true) > 0) knopf->setEnabled(false);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The lower half of the windows from points

KugelAusPunkten::KugelAusPunkten(const QString& name, const QString& titel, int breiteTwips)
    : Fenster(name, titel, breiteTwips, 6600) {
    const int breite = breiteTwips - 240;
    gleichungKopf = beschriftung("Kugelgleichung :", 120, 2640, 3000, 255);
    gleichung = textfeld(120, 2895, breite, 330);
    // The add takes the working record, never this box.
    gleichung->setReadOnly(true);
    nameKopf = beschriftung("Name  :", 120, 3450, 720, 255);
    nameKasten = textfeld(900, 3405, 1500, 330);
    hinzu = knopf("Kugel hinzufügen", 2640, 3383, 2100, 375);
    listeKopf = beschriftung("Kugelliste", 120, 3960, 3000, 255);
    kugeln = liste(120, 4215, breite, 1620);
    zurueckKnopf = knopf("back", breiteTwips - 1320, 6060, 1200, 375);

    connect(hinzu, &QPushButton::clicked, this,
            [this] { WartendeKugelAnhaengen(nameKasten, hinzu, [this] { KugellisteFuellen(); }); });
    connect(zurueckKnopf, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void KugelAusPunkten::KugellisteFuellen() { ObjektlisteFuellen(kugeln, Objektart::Kugel, "K"); }

// ---------------------------------------------------------------------------------------------
// Centre and point

KausMuP::KausMuP() : KugelAusPunkten("KausMuP", "Kugel mit Mittelpunkt M durch den Punkt P", 10200) {
    Label1 = beschriftung("Mittelpunkt  M  :", 120, 120, 3000, 255);
    List1 = liste(120, 375, 4800, 1800);
    Label2 = beschriftung("Punkt  P  :", 5160, 120, 3000, 255);
    List2 = liste(5160, 375, 4800, 1800);
    Label3 = beschriftung("", 120, 2235, 4800, 255);
    Label4 = beschriftung("", 5160, 2235, 4800, 255);
    Label7 = beschriftung("", 4980, 3450, 4980, 255);
    Label5 = gleichungKopf, Text1 = gleichung, Label6 = nameKopf, Text2 = nameKasten, Command2 = hinzu;
    Label8 = listeKopf, List3 = kugeln, Command1 = zurueckKnopf;

    for (Liste* l : {List1, List2}) connect(l, &Liste::klick, this, [this] { Berechnen(); });
}

void KausMuP::Berechnen() {
    Rechenprotokoll r;
    Label7->setText("");
    Text1->setText("");
    Command2->setEnabled(false);
    ErgebnisVerwerfen();

    const int i = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int j = ObjektNummerAusZeile(List2, Objektart::Punkt);
    if (i == 0) Label3->setText("bitte Mittelpunkt M auswählen");
    if (j == 0) Label4->setText("bitte Punkt P auswählen");
    if (i == 0 || j == 0) return;

    const Punkt& m = M().Punkte[i];
    const Punkt& p = M().Punkte[j];
    const KugelAusDaten kugel = KugelMittelpunktPunkt(m, p);
    if (kugel.status == KugelRechnung::Ueberlauf) return;
    if (kugel.status == KugelRechnung::NichtDefiniert) {
        Label7->setText(NichtDefiniert);
        return;
    }
    ErgebnisBereit();
    Kugel& k = M().Kugeln[0];
    k.Mittelpunkt = m;
    k.Kugelpunkt = p;
    k.RadiusQuadrat = kugel.r2;
    Text1->setText(Gleichungstext(Text2));
    Command2->setEnabled(true);
    Label7->setText("");
}

// ---------------------------------------------------------------------------------------------
// Four points

Kaus4Pu::Kaus4Pu()
    : KugelAusPunkten("Kaus4Pu", "Kugel aus vier Kugelpunkten A, B, C, D (nicht in einer Ebene)", 12360) {
    QLabel** koepfe[] = {&Label1, &Label2, &Label3, &Label4};
    Liste** listen[] = {&List1, &List2, &List3, &List4};
    const char* titel[] = {"Punkt  A  :", "Punkt  B  :", "Punkt  C  :", "Punkt  D  :"};
    for (int i = 0; i < 4; ++i) {
        const int x = 120 + i * 3030;
        *koepfe[i] = beschriftung(titel[i], x, 120, 2880, 255);
        *listen[i] = liste(x, 375, 2880, 1800);
    }
    Label5 = beschriftung("", 120, 2235, 12000, 255);
    Label6 = gleichungKopf, Text1 = gleichung, Label7 = nameKopf, Text2 = nameKasten, Command2 = hinzu;
    Label8 = listeKopf, List5 = kugeln, Command1 = zurueckKnopf;

    for (Liste* l : {List1, List2, List3, List4}) connect(l, &Liste::klick, this, [this] { Berechnen(); });
}

void Kaus4Pu::Berechnen() {
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    Label5->setText("");
    Text1->setText("");
    Command2->setEnabled(false);

    int nummer[4];
    const Liste* listen[] = {List1, List2, List3, List4};
    for (int i = 0; i < 4; ++i) nummer[i] = ObjektNummerAusZeile(listen[i], Objektart::Punkt);
    if (nummer[0] == 0 || nummer[1] == 0 || nummer[2] == 0 || nummer[3] == 0) {
        Label5->setText("bitte 4 Punkte auswählen");
        return;
    }
    // The same point may be chosen twice: the system is then singular.
    const Punkt& A = M().Punkte[nummer[0]];
    const Punkt* P[3] = {&M().Punkte[nummer[1]], &M().Punkte[nummer[2]], &M().Punkte[nummer[3]]};

    const KugelAusDaten kugel = KugelDurchVierPunkte(A, *P[0], *P[1], *P[2]);
    if (kugel.status == KugelRechnung::Ueberlauf) return;
    // Four points in one plane, or two of them equal.
    if (kugel.status == KugelRechnung::NichtDefiniert) {
        Label5->setText(NichtDefiniert);
        return;
    }

    // Only the centre's coordinates and r^2: the other members of the working sphere stay.
    Kugel& k = M().Kugeln[0];
    k.RadiusQuadrat = kugel.r2;
    k.Mittelpunkt.x1 = kugel.mitte.x1;
    k.Mittelpunkt.x2 = kugel.mitte.x2;
    k.Mittelpunkt.x3 = kugel.mitte.x3;
    Text1->setText(Gleichungstext(Text2));
    ErgebnisBereit();
    Command2->setEnabled(true);
}

// ---------------------------------------------------------------------------------------------
// Circle and radius

KausBur::KausBur() : Fenster("KausBur", "Kugel mit Schnittkreis k und Radius r", 11040, 7800) {
    Label1 = beschriftung("Schnittkreismittelpunkt  M'  :", 120, 120, 3600, 255);
    List1 = liste(120, 375, 4200, 1800);
    Label11 = beschriftung("", 120, 2235, 4200, 255);
    Label2 = beschriftung("Schnittkreisebene  E  :", 4560, 120, 3600, 255);
    List3 = liste(4560, 375, 6360, 1800);
    Label8 = beschriftung("", 4560, 2235, 6360, 255);

    Label3 = beschriftung("(Schnittkreisradius r')^2 : r'^2 =", 120, 2745, 3480, 255);
    Text1 = textfeld(3660, 2700, 1500, 330);
    Label5 = beschriftung("", 5400, 2745, 5520, 255);
    Label4 = beschriftung("Kugelradius  r^2 :", 120, 3225, 3480, 255);
    Text4 = textfeld(3660, 3180, 1500, 330);
    Label10 = beschriftung("", 5400, 3225, 5520, 255);

    // One row per sphere: name, equation and its add button.
    const auto zeile = [this](QLabel*& nameKopf, QLineEdit*& name, QLabel*& kopf, QLineEdit*& gleichung,
                              QPushButton*& taste, const QString& titel, const QString& tastenText, int y) {
        kopf = beschriftung(titel, 120, y, 3000, 255);
        nameKopf = beschriftung("Name :", 120, y + 300, 660, 255);
        name = textfeld(840, y + 255, 1200, 330);
        gleichung = textfeld(2160, y + 255, 6360, 330);
        // The add takes the kept centres, never this box.
        gleichung->setReadOnly(true);
        taste = knopf(tastenText, 8640, y + 233, 2280, 375);
    };
    zeile(Label6, Text2, Label7, Text3, Command1, "Kugelgleichung  1 :", "Kugel 1 hinzufügen", 3720);
    zeile(Label9, Text5, Label12, Text6, Command3, "Kugelgleichung  2 :", "Kugel 2 hinzufügen", 4500);

    Label13 = beschriftung("Kugelliste", 120, 5340, 3000, 255);
    List2 = liste(120, 5595, 10800, 1500);
    Command2 = knopf("back", 9720, 7260, 1200, 375);

    // The design texts of the two input boxes, which the opener empties.
    Text1->setText("Text1");
    Text4->setText("Text4");

    // Every list click and every keystroke in the two input boxes computes again.
    for (Liste* l : {List1, List3}) connect(l, &Liste::klick, this, [this] { Berechnen(); });
    for (QLineEdit* t : {Text1, Text4}) connect(t, &QLineEdit::textChanged, this, [this] { Berechnen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(1); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen(2); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void KausBur::KugellisteFuellen() { ObjektlisteFuellen(List2, Objektart::Kugel, "K"); }

void KausBur::Berechnen() {
    Modul& m = M();
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    const int k = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int e = ObjektNummerAusZeile(List3, Objektart::Ebene);
    for (QLabel* l : {Label5, Label8, Label10, Label11}) l->setText("");
    Command1->setEnabled(false);
    Command3->setEnabled(false);

    if (k == 0) Label11->setText("bitte Schnittkreismittelpunkt M' auswählen");
    if (e == 0) Label8->setText("bitte Schnittkreisebene E auswählen");
    const auto falsch = [](const Bruch& b) { return b.Zaehler < 0 || b.Nenner == 0; };
    const Bruch r2 = BruchAusText(S(Text4->text()));
    if (r2 == Null) Label10->setText("bitte r^2 eingeben");
    if (falsch(r2)) Label10->setText("falscher Wert");
    const Bruch rs2 = BruchAusText(S(Text1->text()));
    if (r.abbrechen()) return;
    if (rs2 == Null) Label5->setText("bitte r'^2 eingeben");
    if (falsch(rs2)) Label11->setText("falscher Wert");
    if (k == 0 || e == 0) return;

    const Punkt& Ms = m.Punkte[k];
    const Vektor& n = m.Ebenen[e].Normalenvektor;
    const Punkt& Aufpunkt = m.Ebenen[e].Aufpunkt;
    // A plane without a normal or with an invalid field (only a data file can bring either) has no
    // distance to test.
    if (!EbeneDefiniert(m.Ebenen[e])) {
        Label8->setText("Ebene nicht definiert");
        return;
    }
    if (!PunkteGueltig({&Ms})) return;
    const double abstand = AbstandPunktEbene(Ms, n, Aufpunkt);
    const bool nichtAufE = std::fabs(abstand) > 0.0001;
    if (nichtAufE) Label11->setText("Schnittkreismittelpunkt M' nicht auf E");
    if (r2.Zaehler <= 0 || rs2.Zaehler <= 0 || r2.Nenner == 0 || rs2.Nenner == 0 || nichtAufE) return;

    const KugelnDurchKreis kugeln = KugelnDurchKreisBerechnen(Ms, n, r2, rs2);
    if (kugeln.status == KugelRechnung::NichtDefiniert) {
        Label10->setText("Kugel nicht definiert : Radius zu klein");
        return;
    }
    if (kugeln.status == KugelRechnung::Ueberlauf) return;
    const Punkt& M1 = kugeln.M1;
    const Punkt& M2 = kugeln.M2;

    // The two centres are kept in the working plane for the add buttons.
    Kugel& w = m.Kugeln[0];
    w.RadiusQuadrat = r2;
    w.Mittelpunkt = M1;
    m.Ebenen[0].Aufpunkt = M1;
    Text3->setText(Gleichungstext(Text2));
    w.Mittelpunkt = M2;
    m.Ebenen[0].Normalenpunkt = M2;
    Text6->setText(Gleichungstext(Text5));

    m.DialogZustand = 3;
    Command1->setEnabled(true);
    Command3->setEnabled(true);
}

void KausBur::Hinzufuegen(int kugel) {
    // DialogZustand: bit 1 sphere 1 waits, bit 2 sphere 2; the mark is spent before the store is
    // asked, so a full store leaves the sphere to a new computation.
    // A sphere the lists cannot show is refused with its mark kept.
    Modul& m = M();
    if (m.DialogZustand != 3 && m.DialogZustand != kugel) return;
    Kugel neu = m.Kugeln[0];
    neu.Mittelpunkt = kugel == 1 ? m.Ebenen[0].Aufpunkt : m.Ebenen[0].Normalenpunkt;
    if (!KugelPruefen(neu)) return;
    m.DialogZustand = m.DialogZustand == 3 ? 3 - kugel : 0;

    Anhaengen a;
    a.name = kugel == 1 ? Text2 : Text5;
    a.listenFuellen = [this] { KugellisteFuellen(); };
    if (KugelAnhaengen(neu, a) > 0) (kugel == 1 ? Command1 : Command3)->setEnabled(false);
}
