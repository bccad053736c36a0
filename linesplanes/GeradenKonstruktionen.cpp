/*
 * Builds lines x = P + t * u in two ways. gausPQ, gausPv and gparh keep no result: every list
 * click, box toggle and add reruns Berechnen on the current selections, with the subclass
 * supplying the direction through RichtungAus. gPsenkrE stores its result in the working record
 * Geraden[0], marks it ready and lets the box rework that record. Both kinds add through
 * GeradeAnhaengen, with the name box, a status label and a list refill.
 */
#include "GeradenKonstruktionen.h"

#include "Geometrie.h"
#include "Listentexte.h"

namespace {

const QString BittePunktP = QStringLiteral("bitte Punkt P auswählen");

// Layout of the three windows without a working record (twips): two lists side by side, the
// status line, the line with "vereinfachen", the name with the add button, the line list.
constexpr int Breite = 9000;
// RechtsX = 120 + 4320 + 120: the right list begins one gap after the left one.
constexpr int ListeY = 420, ListeH = 1560, RechtsX = 4560, ListeB = 4320;
constexpr int StatusY = 2070, LinieY = 2460, NameY = 2880, GeradenY = 3420, GeradenH = 1560;

}  // namespace

// Each coordinate goes through BruchText; the same lambda formats the direction, so both
// parentheses read "a ; b ; c".
QString GeradenGleichungText(const Punkt& P, const Vektor& u) {
    auto teil = [](const Punkt& p) {
        return Q(BruchText(p.x1)) + " ; " + Q(BruchText(p.x2)) + " ; " + Q(BruchText(p.x3));
    };
    return "x = ( " + teil(P) + " ) + t * ( " + teil(u) + " ) ";
}

// ---------------------------------------------------------------------------------------------

GeradeAusPunktUndAuswahl::GeradeAusPunktUndAuswahl(const QString& name, const QString& titel, int breite, int hoehe,
                                                   Objektart zweite, const QString& bitteZweites)
    : Fenster(name, titel, breite, hoehe), zweite_(zweite), bitteZweites_(bitteZweites) {}

// Must follow the creation of every control it connects, Command1 included, which the subclasses
// make after Anordnen.
void GeradeAusPunktUndAuswahl::Verbinden(QLabel* status, QListWidget* geradenliste) {
    status_ = status;
    geradenliste_ = geradenliste;
    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(List2, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { KastenKlick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

GeradeAusPunktUndAuswahl::Stand GeradeAusPunktUndAuswahl::Berechnen(Punkt& P, Vektor& u, bool prompts,
                                                                    bool vereinfachen) {
    const int p = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int k = ObjektNummerAusZeile(List2, zweite_);
    // One status label serves both prompts, so when both choices are missing only the prompt for
    // the second list stays visible.
    if (prompts) {
        if (p == 0) status_->setText(BittePunktP);
        if (k == 0) status_->setText(bitteZweites_);
    }
    // Also ends a toggle of the box with an incomplete choice, which then changes nothing.
    if (p == 0 || k == 0) return Stand::Fehlt;
    P = M().Punkte[p];
    u = RichtungAus(P, k);
    // An error already reported is not mistaken for a line without direction.
    if (M().Rechenfehler == 1) return Stand::Abbruch;
    // Invalid values end the run without a message, and the shown line stays as it was.
    if (!Gueltig(P) || !Gueltig(u)) return Stand::Ungueltig;
    // E.g. gausPQ with the same point chosen as P and Q gives u = (0;0;0), so the message is shown
    // and the line cleared.
    if (IstNullvektor(u)) {
        status_->setText(GeradeNichtDefiniert);
        Text1->setText("");
        return Stand::NichtDefiniert;
    }
    // Only the direction is simplified; the point stays as stored.
    if (vereinfachen) {
        VektorGanzzahlig(u);
        if (M().Rechenfehler == 1) return Stand::Abbruch;
    }
    return Stand::Fertig;
}

// If the box was ticked, unticking it first runs KastenKlick through toggled. With a choice still
// missing, Text1 keeps the last line shown.
void GeradeAusPunktUndAuswahl::ListeKlick() {
    Rechenprotokoll r;
    // A new choice shows the direction as computed.
    Check1->setChecked(false);
    status_->setText("");
    Punkt P;
    Vektor u;
    if (Berechnen(P, u, true, false) == Stand::Fertig) Text1->setText(GeradenGleichungText(P, u));
}

// No prompts and no status clearing: a toggle changes only the shown line, or reports a zero
// direction.
void GeradeAusPunktUndAuswahl::KastenKlick() {
    Rechenprotokoll r;
    Punkt P;
    Vektor u;
    if (Berechnen(P, u, false, Check1->isChecked()) == Stand::Fertig) Text1->setText(GeradenGleichungText(P, u));
}

void GeradeAusPunktUndAuswahl::Hinzufuegen() {
    Rechenprotokoll r;
    status_->setText("");
    Gerade g;
    // Recomputed from the current selections and box, so the added line follows the selections,
    // not whatever Text1 shows.
    if (Berechnen(g.Aufpunkt, g.Richtung, true, Check1->isChecked()) != Stand::Fertig) return;
    Anhaengen a;
    a.name = Text2;
    a.status = status_;
    a.listenFuellen = [this] { GeradenlisteFuellen(); };
    GeradeAnhaengen(g, a);
}

void GeradeAusPunktUndAuswahl::GeradenlisteFuellen() {
    ObjektlisteNeu(geradenliste_, Objektart::Gerade, "g");
}

// ---------------------------------------------------------------------------------------------

int GeradeAusPunktUndAuswahl::Anordnen(QLabel*& kopf1, QLabel*& kopf2, const QString& kopf2Text, QLabel*& status,
                                       QLabel*& linie, const QString& linieText, QLabel*& name) {
    kopf1 = beschriftung("Punkt  P :", 120, 120, 3000, 300);
    List1 = liste(120, ListeY, ListeB, ListeH);
    kopf2 = beschriftung(kopf2Text, RechtsX, 120, 3000, 300);
    List2 = liste(RechtsX, ListeY, ListeB, ListeH);
    status = beschriftung("", 120, StatusY, 8760, 300);
    linie = beschriftung(linieText, 120, LinieY + 45, 600, 300);
    Text1 = textfeld(720, LinieY, 6600, 330);
    Check1 = kasten("vereinfachen", 7440, LinieY, 1500, 330);
    name = beschriftung("Name :", 120, NameY + 45, 700, 300);
    Text2 = textfeld(840, NameY, 1500, 330);
    Command2 = knopf("Gerade hinzufügen", 2520, NameY - 20, 1920, 375);
    return GeradenY;
}

GeradeMitGeradenliste::GeradeMitGeradenliste(const QString& name, const QString& titel, Objektart zweite,
                                             const QString& kopfZweite, const QString& bitteZweites)
    : GeradeAusPunktUndAuswahl(name, titel, Breite, 5640, zweite, bitteZweites) {
    const int y = Anordnen(Label1, Label2, kopfZweite, Label3, Label4, "g :", Label5);
    List3 = liste(120, y, 8760, GeradenH);
    Command1 = knopf("back", 7680, 5100, 1200, 375);
    Verbinden(Label3, List3);
}

gausPQ::gausPQ()
    : GeradeMitGeradenliste("gausPQ", "Gerade aus P und Q", Objektart::Punkt, "Punkt  Q :", "bitte Punkt Q auswählen") {}

// Q - P; equal points give the zero vector, reported as "Gerade nicht definiert".
Vektor gausPQ::RichtungAus(const Punkt& P, int k) const { return VektorPQ(P, M().Punkte[k]); }

gausPv::gausPv()
    : GeradeMitGeradenliste("gausPv", "Gerade aus Punkt und Richtungsvektor", Objektart::Vektor,
                            "Richtungsvektor  u :", "bitte Vektor u auswählen") {}

Vektor gausPv::RichtungAus(const Punkt&, int k) const {
    Vektor u = M().Vektoren[k];
    // The new line's direction takes the values but not the name of the stored vector.
    u.Name.clear();
    return u;
}

gparh::gparh()
    : GeradeAusPunktUndAuswahl("gparh", "Gerade h durch P parallel zu g", Breite, 3900, Objektart::Gerade,
                               "bitte Gerade g auswählen") {
    // Label5 is the status here, Label3 the caption "h :" and Label4 the name caption.
    Anordnen(Label1, Label2, "Gerade  g :", Label5, Label3, "h :", Label4);
    Command1 = knopf("back", 7680, 3360, 1200, 375);
    // The list of g is the window's only line list: an add refills it and drops the choice of g.
    Verbinden(Label5, List2);
}

// The direction of g unchanged; P is not needed.
Vektor gparh::RichtungAus(const Punkt&, int k) const { return M().Geraden[k].Richtung; }

// ---------------------------------------------------------------------------------------------

gPsenkrE::gPsenkrE() : Fenster("gPsenkrE", "Gerade durch einen Punkt P senkrecht zu einer Ebene E", 9960, 6060) {
    Label1 = beschriftung("Punkt  P  :", 120, 120, 3000, 300);
    // The point list is narrower than the plane list, which needs room for two rows per plane;
    // each list has its own prompt label below.
    List1 = liste(120, ListeY, 3360, ListeH);
    Label3 = beschriftung("", 120, StatusY, 3360, 300);
    Label2 = beschriftung("Ebene  E  :", 3600, 120, 3000, 300);
    List3 = liste(3600, ListeY, 6240, ListeH);
    Label4 = beschriftung("", 3600, StatusY, 6240, 300);
    Label6 = beschriftung("Geradengleichung  :", 120, LinieY + 45, 1800, 300);
    Text1 = textfeld(1920, LinieY, 6300, 330);
    Check1 = kasten("vereinfachen", 8400, LinieY, 1500, 330);
    Label8 = beschriftung("Name :", 120, NameY + 45, 700, 300);
    Text2 = textfeld(840, NameY, 1500, 330);
    Command2 = knopf("Gerade hinzufügen", 2520, NameY - 20, 1920, 375);
    Label5 = beschriftung("Geradenliste", 120, 3360, 3000, 300);
    List2 = liste(120, 3660, 9720, GeradenH);
    Command1 = knopf("back", 8640, 5460, 1200, 375);

    // Connected here, since this window does not derive from GeradeAusPunktUndAuswahl.
    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(List3, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Check1, &QCheckBox::toggled, this, [this] { KastenKlick(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void gPsenkrE::GeradenlisteFuellen() {
    ObjektlisteNeu(List2, Objektart::Gerade, "g");
}

void gPsenkrE::Anzeigen() {
    // The working line's list text from "x = ( " on.
    Text1->setText(Q(GeradeText("g", 0)).mid(5));
}

// Unlike Berechnen, the two prompts go to separate labels, so both can show at once.
void gPsenkrE::ListeKlick() {
    ErgebnisVerwerfen();
    Rechenprotokoll r;
    const int p = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int e = ObjektNummerAusZeile(List3, Objektart::Ebene);
    Label3->setText("");
    Label4->setText("");
    if (p == 0) Label3->setText(BittePunktP);
    if (e == 0) Label4->setText("bitte Ebene E auswählen");
    if (p == 0 || e == 0) return;

    // A reference to the working record; it is written only after the checks below pass.
    Gerade& g = M().Geraden[0];
    const Punkt& P = M().Punkte[p];
    const Vektor& n = M().Ebenen[e].Normalenvektor;
    if (!Gueltig(P) || !Gueltig(n)) return;
    // A plane without a normal (only a damaged data file holds one) gives no line.
    if (IstNullvektor(n)) {
        Label4->setText(GeradeNichtDefiniert);
        Text1->setText("");
        return;
    }
    // Reset first, so that no field of a previous result survives in the new line.
    g = Gerade{};
    g.Aufpunkt = P;
    g.Richtung = n;
    g.Richtung.Name.clear();
    // Kept before simplification, so unticking the box restores the normal as stored in the plane.
    UnvereinfachtMerken(g.Richtung);
    // A result computed while "vereinfachen" is ticked is shown simplified at once.
    if (!VereinfachenAnwenden(Check1, &g.Richtung)) return;
    Anzeigen();
    Text2->setText("");
    ErgebnisBereit();
}

void gPsenkrE::KastenKlick() {
    // The line has a single direction, hence nullptr for the second; its messages go to the plane
    // prompt Label4.
    VereinfachenKlick(
        Check1, &M().Geraden[0].Richtung, nullptr, [this] { Anzeigen(); },
        [this] { Label4->setText(GeradeNichtDefiniert); });
}

void gPsenkrE::Hinzufuegen() {
    // Only after a completed ListeKlick; without one the click does nothing and shows no message.
    if (!ErgebnisWartet()) return;
    Anhaengen a;
    a.name = Text2;
    a.status = Label4;
    a.listenFuellen = [this] { GeradenlisteFuellen(); };
    // The result stays ready: a further click adds the same line again.
    GeradeAnhaengen(M().Geraden[0], a);
}
