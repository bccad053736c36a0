/*
 * Builds three windows that each combine stored points or vectors into a new point: P + v, the
 * reflection of A at Z, and the midpoint of P and Q. Each constructor lays out lists, coordinate
 * boxes and buttons, then wires list clicks to Waehlen, the result boxes to the status line and
 * the add button to Hinzufuegen. Waehlen reads both list selections on every click, copies the
 * clicked object into its boxes and writes a result only once both lists have a selection.
 * Hinzufuegen stores the result boxes under the typed name and hands over PunktlisteFuellen so the
 * lists can be rebuilt.
 */
#include "PunktKonstruktionen.h"

#include "Exakt.h"
#include "Geometrie.h"

// ---------------------------------------------------------------------------------------------
// puPlusve

puPlusve::puPlusve() : PunktErgebnisFenster("puPlusve", "Punkt + Vektor = neuer Punkt", 9240, 4500) {
    Label2 = beschriftung("Punkt", 120, 120, 2000, 285);
    List1 = liste(120, 420, 4200, 1800);
    Label1 = beschriftung("+", 4470, 1200, 240, 285);
    Label3 = beschriftung("Vektor", 4800, 120, 2000, 285);
    List2 = liste(4800, 420, 4200, 1800);

    Label4 = beschriftung("x  =  p + v  =", 120, 2865, 1500, 285);
    const Kaesten3 p = spalte(1680, 2400);
    Label5 = beschriftung("+", 3000, 2865, 200, 285);
    const Kaesten3 v = spalte(3240, 2400);
    Label6 = beschriftung("=", 4560, 2865, 200, 285);
    const Kaesten3 x = spalte(4800, 2400);
    Text1 = p.x1, Text2 = p.x2, Text3 = p.x3;
    Text4 = v.x1, Text5 = v.x2, Text6 = v.x3;
    Text7 = x.x1, Text8 = x.x2, Text9 = x.x3;

    Label7 = beschriftung("neuer Punkt ; Name :", 6240, 2445, 1800, 285);
    Text10 = textfeld(8040, 2400, 1000, 330);
    Command1 = knopf("Punkt hinzufügen", 6240, 2880, 1800, 375);
    Label8 = beschriftung("", 6240, 3360, 2800, 285);
    Command2 = knopf("back", 7800, 3960, 1200, 375);

    // Both lists share Waehlen; the flag tells which list was clicked, so only that side's
    // coordinate column is rewritten.
    connect(List1, &Liste::klick, this, [this] { Waehlen(true); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(false); });
    ErgebnisKaestenVerbinden(x, Label8);
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    zurueckMit(Command2);
}

// Only the point list is refilled here; the vector list List2 is not touched by this method.
void puPlusve::PunktlisteFuellen() { ObjektlisteNeu(List1, Objektart::Punkt, "P"); }

void puPlusve::Waehlen(bool punktliste) {
    Rechenprotokoll r;
    // A hint row of an empty point list names no point: it counts as no selection.
    const int kp = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kv = ObjektNummerAusZeile(List2, Objektart::Vektor);
    // The status line is cleared on every click so an earlier message does not stay next to a new
    // result.
    Label8->setText("");
    if (punktliste && kp > 0) KaestenSchreiben({Text1, Text2, Text3}, GespeicherterPunkt(kp));
    if (!punktliste && kv > 0) KaestenSchreiben({Text4, Text5, Text6}, GespeicherterVektor(kv));
    // Both numbers must be nonzero before computing; with only one selection the X boxes keep what
    // they had. Example: P = (1|2|3), v = (4|0|-1) gives X = (5|2|2).
    if (kp == 0 || kv == 0) return;
    const Punkt x = PunktPlusVektor(GespeicherterPunkt(kp), GespeicherterVektor(kv));
    // If the computation recorded in r was aborted, X is left as it was.
    if (r.abbrechen()) return;
    KaestenSchreiben({Text7, Text8, Text9}, x);
}

void puPlusve::Hinzufuegen() {
    PunktAnhaengen({Text7, Text8, Text9}, Anhaengeziel(Text10, Label8, [this] { PunktlisteFuellen(); }));
}

// ---------------------------------------------------------------------------------------------
// SpiegelnPP

namespace {
// The rows of three boxes: where they start, their width and the step from one box to the next.
constexpr int ReiheX = 1680, ReiheB = 1080, ReiheAbstand = 1320;
}  // namespace

SpiegelnPP::SpiegelnPP() : PunktErgebnisFenster("SpiegelnPP", "Punkt spiegeln an Punkt", 9300, 4440) {
    Label1 = beschriftung("Punkt  A", 120, 120, 2000, 285);
    List1 = liste(120, 420, 4000, 1800);
    Label2 = beschriftung("spiegeln an", 4200, 1200, 900, 285);
    Label3 = beschriftung("Punkt  Z", 5160, 120, 2000, 285);
    List2 = liste(5160, 420, 4000, 1800);

    // Places the two "|" separators and the closing ")" 60 units right of the end of each box in a
    // row; for the first box that is 1680 + 1080 + 60 = 2820.
    auto trenner = [this](int y, QLabel*& s1, QLabel*& s2, QLabel*& zu) {
        s1 = beschriftung("|", ReiheX + ReiheB + 60, y + 45, 120, 285);
        s2 = beschriftung("|", ReiheX + ReiheAbstand + ReiheB + 60, y + 45, 120, 285);
        zu = beschriftung(")", ReiheX + 2 * ReiheAbstand + ReiheB + 60, y + 45, 120, 285);
    };
    Label4 = beschriftung(" A (", 1080, 2445, 560, 285);
    const Kaesten3 a = reihe(ReiheX, 2400, ReiheB, ReiheAbstand);
    trenner(2400, Label5, Label6, Label7);
    Label8 = beschriftung("spiegeln an", 120, 2925, 900, 285);
    Label9 = beschriftung("Z (", 1080, 2925, 560, 285);
    const Kaesten3 z = reihe(ReiheX, 2880, ReiheB, ReiheAbstand);
    trenner(2880, Label10, Label11, Label12);
    Label13 = beschriftung("Spiegelpunkt A' (", 120, 3405, 1520, 285);
    const Kaesten3 s = reihe(ReiheX, 3360, ReiheB, ReiheAbstand);
    trenner(3360, Label14, Label15, Label16);
    Text1 = a.x1, Text2 = a.x2, Text3 = a.x3;
    Text4 = z.x1, Text5 = z.x2, Text6 = z.x3;
    Text7 = s.x1, Text8 = s.x2, Text9 = s.x3;

    Command1 = knopf("Punkt hinzufügen", 5760, 2400, 1800, 375);
    Label18 = beschriftung("", 5760, 2925, 3400, 285);
    Label17 = beschriftung("Name :", 5760, 3405, 700, 285);
    Text10 = textfeld(6480, 3360, 1200, 330);
    Command2 = knopf("back", 7920, 3900, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Waehlen(true); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(false); });
    ErgebnisKaestenVerbinden(s, Label18);
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    zurueckMit(Command2);
}

void SpiegelnPP::PunktlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Punkt, "A");
    ObjektlisteNeu(List2, Objektart::Punkt, "Z");
}

void SpiegelnPP::Waehlen(bool aListe) {
    Rechenprotokoll r;
    const int ka = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kz = ObjektNummerAusZeile(List2, Objektart::Punkt);
    // The old A' is cleared first, so a click that cannot produce a new image leaves the boxes
    // empty rather than showing the previous result.
    for (QLineEdit* t : {Text7, Text8, Text9}) t->setText("");
    if (aListe && ka > 0) KaestenSchreiben({Text1, Text2, Text3}, GespeicherterPunkt(ka));
    if (!aListe && kz > 0) KaestenSchreiben({Text4, Text5, Text6}, GespeicherterPunkt(kz));
    if (ka == 0 || kz == 0) return;
    const Punkt A = GespeicherterPunkt(ka), Z = GespeicherterPunkt(kz);
    // Invalid stored points stop here, before any exact arithmetic.
    if (!PunkteGueltig({&A, &Z})) return;
    // A' = Z + (Z - A), exact; only A' must fit.
    const ExPunkt xBild = ExPlus(Ex(Z), ExVektorPQ(Ex(A), Ex(Z)));
    // Example: A = (1|0|2), Z = (3|1|0) gives Z - A = (2|1|-2) and A' = (5|2|-2). If A' does not
    // convert to a Punkt, the boxes stay empty.
    Punkt bild;
    if (!AlleAlsPunkt({{&xBild, &bild}})) return;
    KaestenSchreiben({Text7, Text8, Text9}, bild);
    // The name is proposed only after a successful result, and it replaces any name typed earlier.
    Text10->setText("A'");
}

void SpiegelnPP::Hinzufuegen() {
    PunktAnhaengen({Text7, Text8, Text9}, Anhaengeziel(Text10, Label18, [this] { PunktlisteFuellen(); }));
}

// ---------------------------------------------------------------------------------------------
// mittePQ

mittePQ::mittePQ() : PunktErgebnisFenster("mittePQ", "Mitte von P und Q", 8520, 3900) {
    Label1 = beschriftung("Punkt  P :", 120, 120, 2000, 285);
    List1 = liste(120, 420, 4000, 1800);
    Label7 = beschriftung("", 120, 2280, 4000, 285);
    Label2 = beschriftung("Punkt  Q :", 4320, 120, 2000, 285);
    List2 = liste(4320, 420, 4000, 1800);
    Label8 = beschriftung("", 4320, 2280, 4000, 285);

    constexpr int y = 2760, x = 1320, b = 1080, abstand = 1320;
    Label3 = beschriftung("Mitte  M (", 120, y + 45, 1160, 285);
    const Kaesten3 m = reihe(x, y, b, abstand);
    Label4 = beschriftung("|", x + b + 60, y + 45, 120, 285);
    Label5 = beschriftung("|", x + abstand + b + 60, y + 45, 120, 285);
    Label6 = beschriftung(")", x + 2 * abstand + b + 60, y + 45, 120, 285);
    Text1 = m.x1, Text2 = m.x2, Text3 = m.x3;
    Label9 = beschriftung("Name :", 5520, y + 45, 700, 285);
    Text4 = textfeld(6240, y, 1200, 330);

    Command2 = knopf("Punkt hinzufügen", 120, 3300, 1800, 375);
    Label10 = beschriftung("", 2040, 3345, 3000, 285);
    Command1 = knopf("back", 7200, 3300, 1200, 375);

    // Either list triggers the same Waehlen, which reads both selections anyway, so no flag is
    // needed.
    connect(List1, &Liste::klick, this, [this] { Waehlen(); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(); });
    ErgebnisKaestenVerbinden(m, Label10);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    zurueckMit(Command1);
}

void mittePQ::PunktlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Punkt, "P");
    ObjektlisteNeu(List2, Objektart::Punkt, "Q");
}

void mittePQ::Waehlen() {
    Rechenprotokoll r;
    const int kp = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kq = ObjektNummerAusZeile(List2, Objektart::Punkt);
    Label7->setText("");
    Label8->setText("");
    // Each list without a selection gets its own hint line; both can show at once.
    if (kp == 0) Label7->setText("kein Punkt ausgewählt");
    if (kq == 0) Label8->setText("kein Punkt ausgewählt");
    if (kp == 0 || kq == 0) return;
    const Punkt P = GespeicherterPunkt(kp), Q = GespeicherterPunkt(kq);
    if (!PunkteGueltig({&P, &Q})) return;
    // The sum P + Q may exceed 32 bits where the midpoint does not.
    const ExPunkt xMitte = ExMal(Exakt(1, 2), ExPlus(Ex(P), Ex(Q)));
    // Example: P = (1|4|0), Q = (3|0|2) gives P + Q = (4|4|2) and M = (2|2|1).
    Punkt mitte;
    if (!AlleAlsPunkt({{&xMitte, &mitte}})) return;
    KaestenSchreiben({Text1, Text2, Text3}, mitte);
    Text4->setText("M");
}

void mittePQ::Hinzufuegen() {
    // The editable M boxes are read at this point, so a value typed over the computed midpoint is
    // what gets stored.
    PunktAnhaengen({Text1, Text2, Text3}, Anhaengeziel(Text4, Label10, [this] { PunktlisteFuellen(); }));
}
