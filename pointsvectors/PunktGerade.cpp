/*
 * Two windows that take a stored point and a stored line. abstandPG shows their distance, the foot
 * of the perpendicular and, for a point on the line, its parameter t; spiegelnPg shows the mirror
 * image of the point. In both, a click in either list runs Waehlen, which reads the choice through
 * Gewaehlt, computes, and writes the result point into the editable boxes with a suggested name.
 * The add button runs Hinzufuegen, which appends the boxes' point and refills the point list.
 * After each core calculation the handler stops, and leaves the boxes as they were, when
 * r.abbrechen() is true.
 */
#include "PunktGerade.h"

#include "Bruch.h"
#include "Exakt.h"
#include "Geometrie.h"
#include "Hooks.h"
#include "Runden.h"
#include "Zahltext.h"

#include <cmath>
#include <optional>

namespace {

// Holds copies, so the calculation works on values that a store change cannot alter.
struct PunktUndGerade {
    Punkt P;
    Gerade g;
};

// The chosen point and line; with a choice missing its prompt (with neither chosen the line's
// prompt stands) and nothing.
std::optional<PunktUndGerade> Gewaehlt(Liste* punkte, Liste* geraden, QLabel* prompt) {
    const int kP = ObjektNummerAusZeile(punkte, Objektart::Punkt);
    const int kG = ObjektNummerAusZeile(geraden, Objektart::Gerade);
    if (kP == 0) prompt->setText("bitte Punkt auswählen");
    if (kG == 0) prompt->setText("bitte Gerade auswählen");
    if (kP == 0 || kG == 0) return std::nullopt;
    // Both numbers come from ObjektNummerAusZeile and are nonzero here, as GespeicherterPunkt and
    // GespeicherteGerade require.
    return PunktUndGerade{GespeicherterPunkt(kP), GespeicherteGerade(kG)};
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// abstandPG

abstandPG::abstandPG() : PunktErgebnisFenster("abstandPG", "Lage  Punkt - Gerade", 8760, 4440) {
    List1 = liste(120, 120, 4200, 1800);
    List2 = liste(4440, 120, 4200, 1800);
    Label3 = beschriftung("", 120, 2040, 8520, 285);
    Label4 = beschriftung("Punkt mit kürzestem Abstand :", 120, 2460, 3000, 285);
    Label5 = beschriftung("Lot-Punkt :", 120, 2925, 1200, 285);
    // Default width 1200 and row step 420: boxes at y = 2880, 3300 and 3720.
    const Kaesten3 f = spalte(1440, 2880);
    Text1 = f.x1, Text2 = f.x2, Text3 = f.x3;
    Label6 = beschriftung("Name :", 3000, 2925, 700, 285);
    Text4 = textfeld(3720, 2880, 1200, 330);
    Command2 = knopf("Punkt hinzufügen", 3000, 3360, 1800, 375);
    Label7 = beschriftung("", 3000, 3840, 3600, 285);
    Command1 = knopf("back", 7440, 3900, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Waehlen(); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(); });
    ErgebnisKaestenVerbinden(f, Label7);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    zurueckMit(Command1);
}

void abstandPG::PunktlisteFuellen() { ObjektlisteNeu(List1, Objektart::Punkt, "P"); }

void abstandPG::Waehlen() {
    Rechenprotokoll r;
    const std::optional<PunktUndGerade> wahl = Gewaehlt(List1, List2, Label3);
    if (!wahl) return;
    const Punkt& P = wahl->P;
    const Gerade& g = wahl->g;
    // A zero direction is reported here and ends the choice.
    const double d = AbstandPunktGerade(P, g.Aufpunkt, g.Richtung);
    if (r.abbrechen()) return;
    // On the line (decided exactly) the parameter of P is shown too.
    Bruch t{0, 0};
    // The exact test runs only when the point and both parts of the line pass PunkteGueltig.
    if (PunkteGueltig({&P, &g.Aufpunkt, &g.Richtung})) {
        const ExPunkt xP = Ex(P), xA = Ex(g.Aufpunkt);
        const ExVektor u = Ex(g.Richtung);
        // t = (AP · u) / (u · u). Example: A = (0,0,0), u = (2,0,0) and P = (1,0,0) give 2 / 4, so
        // t = 1/2. When P lies on the line but the quotient cannot be held as a Bruch, the handler
        // ends without showing anything.
        if (PunktAufGerade(xP, xA, u) && !AlsBruch(ExSkalarprodukt(ExVektorPQ(xA, xP), u) / ExSkalarprodukt(u, u), t))
            return;
    }
    if (r.abbrechen()) return;
    const Punkt F = LotfusspunktGerade(P, g.Aufpunkt, g.Richtung);
    if (r.abbrechen()) return;
    QString text = "Abstand Punkt - Gerade = " + ZahlText(StellenRunden(d, 3));
    // The distance is shown rounded to three places, the parameter exactly as a fraction.
    if (t.Nenner != 0) text += "    ( t = " + Q(BruchText(t)) + " )";
    Label3->setText(text);
    KaestenSchreiben({Text1, Text2, Text3}, F);
    // "L" is offered as the name of the foot point.
    Text4->setText("L");
}

void abstandPG::Hinzufuegen() {
    Rechenprotokoll r;
    // This window refuses a full store before it reads the boxes.
    if (M().AnzPunkte >= MaxObjekte) {
        if (Hooks().zuvielZeigen) Hooks().zuvielZeigen();
        return;
    }
    // The refill lets List1 show the new point at once.
    PunktAnhaengen({Text1, Text2, Text3}, Anhaengeziel(Text4, Label7, [this] { PunktlisteFuellen(); }));
}

// ---------------------------------------------------------------------------------------------
// spiegelnPg

spiegelnPg::spiegelnPg() : PunktErgebnisFenster("spiegelnPg", "Punkt an Gerade spiegeln", 8760, 4320) {
    Label1 = beschriftung("Punkt  P :", 120, 120, 2000, 285);
    List1 = liste(120, 420, 4200, 1800);
    Label4 = beschriftung("Gerade  g :", 4440, 120, 2000, 285);
    List2 = liste(4440, 420, 4200, 1800);
    Label3 = beschriftung("", 120, 2340, 8520, 285);
    Label2 = beschriftung("Spiegelpunkt  P' :", 120, 2805, 1700, 285);
    const Kaesten3 s = spalte(1920, 2760);
    Text1 = s.x1, Text2 = s.x2, Text3 = s.x3;
    Text4 = textfeld(3360, 2760, 1200, 330);
    Command2 = knopf("Punkt hinzufügen", 3360, 3240, 1800, 375);
    Label5 = beschriftung("", 3360, 3720, 3600, 285);
    Command1 = knopf("back", 7440, 3780, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Waehlen(); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(); });
    ErgebnisKaestenVerbinden(s, Label5);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    zurueckMit(Command1);
}

void spiegelnPg::PunktlisteFuellen() { ObjektlisteNeu(List1, Objektart::Punkt, "P"); }

void spiegelnPg::Waehlen() {
    Rechenprotokoll r;
    const std::optional<PunktUndGerade> wahl = Gewaehlt(List1, List2, Label3);
    if (!wahl) return;
    const Punkt& P = wahl->P;
    const Gerade& g = wahl->g;
    // A zero direction is reported here and ends the choice.
    const Punkt F = LotfusspunktGerade(P, g.Aufpunkt, g.Richtung);
    if (r.abbrechen()) return;
    Label3->setText("");
    // Reflection: d = F − P and P' = F + d = 2F − P. Example: P = (1,2,0) with foot F = (1,0,0)
    // gives d = (0,−2,0) and P' = (1,−2,0).
    const Vektor d = VektorPQ(P, F);
    if (r.abbrechen()) return;
    const Punkt bild = PunktPlusVektor(F, d);
    if (r.abbrechen()) return;
    KaestenSchreiben({Text1, Text2, Text3}, bild);
    Text4->setText("P'");
}

void spiegelnPg::Hinzufuegen() {
    // Unlike abstandPG, no count check comes before the append here.
    Anhaengen a = Anhaengeziel(Text4, Label5, [this] { PunktlisteFuellen(); });
    // This window words the refusal of its add button differently from its check while typing.
    a.falsch = "falsche Koordinaten";
    PunktAnhaengen({Text1, Text2, Text3}, a);
}
