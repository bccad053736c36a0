/*
 * The window lagegh compares two stored lines. A click on either list runs LageBerechnen, which
 * clears every box and result label, copies both lines into exact values once as a Paar, and lets
 * LageZweierGeraden choose the case. Windschief, Schneiden and Parallel fill Label4 and the
 * matching boxes. Three add buttons share Hinzufuegen, each passing its own boxes, name box and
 * status label, and G and H share the status label Label11.
 */
#include "LageGeradeGerade.h"

#include "Geometrie.h"
#include "Lagerechnung.h"
#include "Runden.h"
#include "Zahltext.h"

namespace {

// Row tops for S, G and H; the three columns are shared by all rows so that x1, x2 and x3 line up.
constexpr int ZeileS = 2280, ZeileG = 3480, ZeileH = 3900;
constexpr int Spalte[] = {1680, 2940, 4200};

// Rounds to three places before formatting.
QString Abstand(double d) { return ZahlText(StellenRunden(d, 3)); }

}  // namespace

lagegh::lagegh() : Fenster("lagegh", "Lage, Abstand und Schnitt der Geraden g und h", 10000, 6300) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 4800, 255);
    List1 = liste(120, 390, 4800, 1300);
    Label2 = beschriftung("Gerade  h  :", 5040, 120, 4800, 255);
    List2 = liste(5040, 390, 4800, 1300);
    Label3 = beschriftung("Lage :", 120, 1830, 700, 300);
    Label4 = beschriftung("", 840, 1830, 9000, 300);

    Label5 = beschriftung("Schnittpunkt S :", 120, ZeileS + 45, 1500, 300);
    Text1 = textfeld(Spalte[0], ZeileS, 1140, 330);
    Text2 = textfeld(Spalte[1], ZeileS, 1140, 330);
    Text3 = textfeld(Spalte[2], ZeileS, 1140, 330);
    Label10 = beschriftung("Name :", 5460, ZeileS + 45, 660, 300);
    Text4 = textfeld(6120, ZeileS, 900, 330);
    Command2 = knopf("Schnittpunkt hinzufügen", 7200, ZeileS - 22, 2640, 375);
    Label6 = beschriftung("", Spalte[0], ZeileS + 400, 4000, 300);

    Label7 = beschriftung("", 120, 3120, 4000, 300);
    Label8 = beschriftung("Name G :", 120, ZeileG + 45, 900, 300);
    Text11 = textfeld(1020, ZeileG, 600, 330);
    Text5 = textfeld(Spalte[0], ZeileG, 1140, 330);
    Text6 = textfeld(Spalte[1], ZeileG, 1140, 330);
    Text7 = textfeld(Spalte[2], ZeileG, 1140, 330);
    Command3 = knopf("G  Hinzufügen", 7200, ZeileG - 22, 2640, 375);
    Label9 = beschriftung("und H :", 120, ZeileH + 45, 900, 300);
    Text12 = textfeld(1020, ZeileH, 600, 330);
    Text8 = textfeld(Spalte[0], ZeileH, 1140, 330);
    Text9 = textfeld(Spalte[1], ZeileH, 1140, 330);
    Text10 = textfeld(Spalte[2], ZeileH, 1140, 330);
    Command4 = knopf("H  Hinzufügen", 7200, ZeileH - 22, 2640, 375);
    Label11 = beschriftung("", Spalte[0], ZeileH + 400, 4000, 300);

    List3 = liste(120, 4800, 8280, 1350);
    Command1 = knopf("back", 8640, 5775, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { LageBerechnen(); });
    connect(List2, &Liste::klick, this, [this] { LageBerechnen(); });
    // G and H report into the same label, Label11.
    ErgebnisKaestenVerbinden(KaestenS(), Label6);
    ErgebnisKaestenVerbinden(KaestenG(), Label11);
    ErgebnisKaestenVerbinden(KaestenH(), Label11);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenS(), Text4, Label6); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenG(), Text11, Label11); });
    connect(Command4, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenH(), Text12, Label11); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lagegh::PunktlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Punkt, "P");
}

void lagegh::LageBerechnen() {
    Rechenprotokoll r;
    // All twelve boxes, including the names, are cleared, so no value from the previous pair can
    // be added.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12})
        t->setText("");
    for (QLabel* l : {Label6, Label7, Label4, Label11}) l->setText("");
    // The headings come back because Schneiden replaces them with the parameters.
    Label1->setText("Gerade  g  :");
    Label2->setText("Gerade  h  :");

    const int g = ObjektNummerAusZeile(List1, Objektart::Gerade);
    const int h = ObjektNummerAusZeile(List2, Objektart::Gerade);
    // If neither line is chosen, the prompt for h overwrites the one for g.
    if (g == 0) Label4->setText("bitte Gerade g auswählen");
    if (h == 0) Label4->setText("bitte Gerade h auswählen");
    if (g == 0 || h == 0) return;

    const Punkt Pg = M().Geraden[g].Aufpunkt, Ph = M().Geraden[h].Aufpunkt;
    const Vektor ug = M().Geraden[g].Richtung, uh = M().Geraden[h].Richtung;
    if (!PunkteGueltig({&Pg, &Ph, &ug, &uh})) return;
    // One exact conversion feeds the case decision and the later computation alike.
    const Paar p{Ex(Pg), Ex(Ph), Ex(ug), Ex(uh)};

    switch (LageZweierGeraden(p.Pg, p.ug, p.Ph, p.uh)) {
        case Geradenlage::Nullrichtung: Label4->setText("Richtungsvektor ist Nullvektor"); break;
        case Geradenlage::Windschief: Windschief(p); break;
        case Geradenlage::Schneiden: Schneiden(p, ug, uh); break;
        case Geradenlage::Parallel: Parallel(p); break;
        case Geradenlage::Identisch: Label4->setText("g und h sind identisch : g = h , Abstand d(g,h) = 0"); break;
    }
}

void lagegh::Windschief(const Paar& p) {
    // G: where g meets the plane through h that holds the common perpendicular; H the other way.
    const ExVektor n = ExKreuzprodukt(p.ug, p.uh);
    // ug.(n x uh) = -|n|^2 is not 0 for skew lines, so both meet their plane.
    ExPunkt xG, xH;
    // The plane through Ph with normal n x uh contains h and the direction n; with n x ug the
    // roles swap. Example: Pg=(0,0,0), ug=(1,0,0), Ph=(0,0,1), uh=(0,1,0) gives n=(0,0,1),
    // G=(0,0,0), H=(0,0,1), distance 1.
    ExSchnittGeradeEbene(p.Pg, p.ug, p.Ph, ExKreuzprodukt(n, p.uh), xG);
    ExSchnittGeradeEbene(p.Ph, p.uh, p.Pg, ExKreuzprodukt(n, p.ug), xH);
    Punkt Gf, Hf;
    // If either foot does not convert, only the cleared fields remain.
    if (!AlleAlsPunkt({{&xG, &Gf}, {&xH, &Hf}})) return;
    Label4->setText("g und h sind windschief mit Abstand d(g,h)=d(G,H) = ");
    Label7->setText("Lotfusspunkte  G  und  H  :");
    Text11->setText("G");
    Text12->setText("H");
    KaestenSchreiben(KaestenG(), Gf);
    KaestenSchreiben(KaestenH(), Hf);
    // The distance is taken from the exact G and H, not from the rounded boxes, and appended only
    // after the boxes are written.
    Label4->setText(Label4->text() + Abstand(ExAbstand(xG, xH)));
}

void lagegh::Schneiden(const Paar& p, const Vektor& ug, const Vektor& uh) {
    // Pg + s*ug = Ph + t*uh: crossing with uh, and with ug, leaves one unknown each.
    const ExVektor w = ExVektorPQ(p.Pg, p.Ph);
    // n is not the zero vector here, because LageZweierGeraden has already ruled out parallel
    // directions, so nn is not 0.
    const ExVektor n = ExKreuzprodukt(p.ug, p.uh);
    const Exakt nn = ExSkalarprodukt(n, n);
    // Example: Pg=(0,0,0), ug=(1,0,0), Ph=(2,-1,0), uh=(0,1,0) gives w=(2,-1,0), n=(0,0,1), nn=1,
    // s=2, t=1, and S=(2,0,0) from either line.
    const Exakt xs = ExSkalarprodukt(ExKreuzprodukt(w, p.uh), n) / nn;
    const Exakt xt = ExSkalarprodukt(ExKreuzprodukt(w, p.ug), n) / nn;
    // S is built from h with t; g with s gives the same point.
    const ExPunkt xS = ExPlus(p.Ph, ExMal(xt, p.uh));
    Bruch s, t;
    Punkt Sp;
    if (!AlleAlsPunkt({{&xS, &Sp}}, {{&xs, &s}, {&xt, &t}})) return;
    Label4->setText("g und h schneiden sich in S");
    Text4->setText("S");
    // Label1 shows s, the value along g, and Label2 shows t, the value along h.
    Label1->setText("Gerade  g  :  Parameterwert  t = " + Q(BruchText(s)));
    Label2->setText("Gerade  h  :  Parameterwert  t = " + Q(BruchText(t)));
    KaestenSchreiben(KaestenS(), Sp);

    // The angle is computed from the floating-point directions, which is why they are passed
    // besides the exact Paar.
    const Schnittwinkel a = SchnittwinkelBerechnen(ug, uh);
    if (a.art == Schnittwinkel::Rechtwinklig)
        Label4->setText(Label4->text() + "   -   Winkel  alpha = 90 °");
    else
        Label4->setText(Label4->text() + GradText(a.grad, "   -   Schnittwinkel  alpha = "));
}

void lagegh::Parallel(const Paar& p) {
    Label4->setText("g und h sind parallel mit Abstand d(g,h) = ");
    // F is the foot from Pg onto h, and the distance is |F - Pg|. Example: Pg=(0,0,0), Ph=(0,3,4),
    // uh=(2,0,0) gives F=(0,3,4) and d=5.
    const ExPunkt F = ExLotfusspunktGerade(p.Pg, p.Ph, p.uh);
    Label4->setText(Label4->text() + Abstand(ExAbstand(F, p.Pg)));
}

// The boxes passed decide which of S, G or H is added.
void lagegh::Hinzufuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status) {
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen(kaesten, a);
}
