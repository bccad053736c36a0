/*
 * The window lists the stored lines, planes and points, and a click on either the line list or the
 * plane list runs LageBerechnen. LageBerechnen reads the chosen line and plane, decides exactly
 * whether the line cuts E, runs parallel to it or lies in it, and writes the sentence, the point S
 * into three boxes and the angle. Hinzufuegen hands the S boxes and the name box to PunktAnhaengen
 * and then refills the point list.
 */
#include "LageGeradeEbene.h"

#include "Exakt.h"
#include "Geometrie.h"
#include "Lagerechnung.h"
#include "Runden.h"
#include "Zahltext.h"

namespace {
// Top of the row for S; labels sit 45 lower to line up with the 330-high boxes, and the 375-high
// button sits 22 higher.
constexpr int ZeileS = 4380;
}  // namespace

lagegE::lagegE()
    : Fenster("lagegE", "Lage, Abstand und Schnitt der Geraden g und der Ebene E", 9000, 5500) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 3000, 255);
    List1 = liste(120, 390, 5460, 1500);
    Label10 = beschriftung("Punkte  :", 5700, 120, 3000, 255);
    List3 = liste(5700, 390, 3180, 1500);
    Label2 = beschriftung("Ebene  E  :", 120, 2010, 3000, 255);
    List2 = liste(120, 2280, 8760, 1500);
    Label3 = beschriftung("", 120, 3900, 8760, 300);
    Label4 = beschriftung("Schnittpunkt  S :", 120, ZeileS + 45, 1560, 300);
    Text4 = textfeld(1680, ZeileS, 720, 330);
    Label5 = beschriftung("(", 2460, ZeileS + 45, 120, 300);
    Text1 = textfeld(2580, ZeileS, 1080, 330);
    Label6 = beschriftung("|", 3690, ZeileS + 45, 120, 300);
    Text2 = textfeld(3810, ZeileS, 1080, 330);
    Label7 = beschriftung("|", 4920, ZeileS + 45, 120, 300);
    Text3 = textfeld(5040, ZeileS, 1080, 330);
    Label8 = beschriftung(")", 6150, ZeileS + 45, 120, 300);
    Command2 = knopf("Schnittpunkt hinzufügen", 6480, ZeileS - 22, 2400, 375);
    Label11 = beschriftung("", 120, 4995, 3600, 300);
    Label9 = beschriftung("", 3840, 4995, 2640, 300);
    Command1 = knopf("back", 7680, 4950, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { LageBerechnen(); });
    connect(List2, &Liste::klick, this, [this] { LageBerechnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lagegE::PunktlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Punkt, "P");
}

void lagegE::LageBerechnen() {
    Rechenprotokoll r;
    const int g = ObjektNummerAusZeile(List1, Objektart::Gerade);
    const int e = ObjektNummerAusZeile(List2, Objektart::Ebene);
    // If neither is chosen, the plane prompt overwrites the line prompt and stays.
    if (g == 0) Label3->setText("bitte Gerade auswählen");
    if (e == 0) Label3->setText("bitte Ebene auswählen");
    // The boxes and the angle are cleared before the return, so a missing choice leaves no S from
    // the previous pair to be added.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->setText("");
    Label11->setText("");
    if (g == 0 || e == 0) return;
    // The sentence of the previous pair goes, so that a failed computation shows nothing.
    Label3->setText("");

    const Punkt A = M().Geraden[g].Aufpunkt;
    const Vektor u = M().Geraden[g].Richtung;
    const Vektor n = M().Ebenen[e].Normalenvektor;
    const Punkt Qe = M().Ebenen[e].Normalenpunkt;
    if (!PunkteGueltig({&A, &u, &n, &Qe})) return;
    ExPunkt xS;
    Exakt xt;
    // Passing &xt also asks for the parameter of S along g, which the sentence below shows.
    const ExSchnitt lage = ExSchnittGeradeEbene(Ex(A), Ex(u), Ex(Qe), Ex(n), xS, &xt);

    if (lage != ExSchnitt::Punkt) {
        // Parallel to E or lying in it, decided exactly.
        if (!NormaleVorhanden(Ex(n))) return;
        // Every point of a parallel line lies at the same distance, so the distance of the
        // Aufpunkt A is used, computed in floating point and rounded to three places.
        if (lage == ExSchnitt::LiegtIn)
            Label3->setText("g  liegt in  E  :  d(g,E) = 0");
        else
            Label3->setText("g  ist parallel zu  E  mit Abstand  d(g,E) = " +
                            ZahlText(StellenRunden(AbstandPunktEbene(A, n, Qe), 3)));
        return;
    }

    Punkt S;
    Bruch t;
    // Both S and t must convert; if either fails, the label and the boxes stay empty.
    if (!AlleAlsPunkt({{&xS, &S}}, {{&xt, &t}})) return;
    Label3->setText("g  schneidet  E  in  S  :  Parameterwert für  g  : t = " + Q(BruchText(t)));
    KaestenSchreiben(Schnittpunkt(), S);
    Text4->setText("S");

    // The angle between g and E is 90° less the acute angle between u and n.
    const Schnittwinkel w = SchnittwinkelBerechnen(u, n);
    // Example: if u meets n at 30°, then alpha = 60°.
    if (w.art == Schnittwinkel::NichtDefiniert)
        Label11->setText("nicht definiert");
    else
        Label11->setText(GradText(90 - w.grad, "Schnittwinkel  alpha = "));
}

// The boxes are handed over rather than a computed point, so whatever they hold at the click is
// what gets added.
void lagegE::Hinzufuegen() {
    Anhaengen a;
    a.name = Text4;
    a.status = Label9;
    a.statusLeeren = true;
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen(Schnittpunkt(), a);
}
