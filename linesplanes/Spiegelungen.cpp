/*
 * Three windows reflect one stored object in a plane. spiegelnEP reflects a point and shows the
 * foot L and the image P', spiegelnEg reflects a line into editable point and direction boxes, and
 * EspiegE reflects a plane into the working record M().Ebenen[0]. In each window a click on either
 * list runs Berechnen through BeideListenRechnen, and BeideGewaehlt writes the prompts. The add
 * buttons fill an Anhaengen, whose listenFuellen refills the list that can show the new object.
 */
#include "Spiegelungen.h"

#include "Geometrie.h"
#include "Listentexte.h"
#include "Spiegelrechnung.h"

#include <functional>
#include <string>

namespace {

// One result row framed like a point, "P' (" x1 "|" x2 "|" x3 ")", with its heading above it and
// the name box and the add button on the same row.
struct Punktzeile {
    // kopf is the heading above the row, auf the opening text, strich1 and strich2 the separators,
    // and zu the closing bracket.
    QLabel *kopf, *auf, *strich1, *strich2, *zu;
    QLineEdit *x1, *x2, *x3, *name;
    QPushButton* knopf;
};

// A click on either list runs the dialog's one compute handler.
void BeideListenRechnen(QObject* dialog, Liste* a, Liste* b, const std::function<void()>& berechnen) {
    // Both connections run the same handler, so the result always depends on the pair currently
    // chosen.
    for (Liste* l : {a, b}) QObject::connect(l, &Liste::klick, dialog, berechnen);
}

// The object chosen in one list, with the prompt shown when none is.
struct Wahl {
    const QListWidget* liste;
    Objektart art;
    const char* bitte;
    // The list is read on each call; 0 stands for no choice.
    int nummer() const { return ObjektNummerAusZeile(liste, art); }
};

// The prompts of the lists without a selection go into the prompt label in list order, so the
// second list's prompt stands when both are missing. True when both objects are chosen.
bool BeideGewaehlt(QLabel* prompt, const Wahl& a, const Wahl& b) {
    const int ka = a.nummer(), kb = b.nummer();
    if (ka == 0) prompt->setText(a.bitte);
    if (kb == 0) prompt->setText(b.bitte);
    return ka != 0 && kb != 0;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Point at a plane

spiegelnEP::spiegelnEP() : Fenster("spiegelnEP", "Punkt an Ebene spiegeln", 10320, 5880) {
    Label2 = beschriftung("Punkt  P :", 120, 120, 3000, 255);
    List1 = liste(120, 375, 3600, 1800);
    Label3 = beschriftung("Ebene  E  :", 3960, 120, 3000, 255);
    List2 = liste(3960, 375, 6240, 1800);
    Label1 = beschriftung("", 120, 2295, 10080, 255);

    // Every position follows from y. With y=3000 the heading sits at 2640, the labels at 3045 and
    // the button at 2978.
    const auto zeile = [this](const QString& kopf, const QString& auf, int y) {
        Punktzeile z;
        z.kopf = beschriftung(kopf, 120, y - 360, 3000, 255);
        z.auf = beschriftung(auf, 120, y + 45, 480, 255);
        z.x1 = textfeld(600, y, 1260, 330);
        z.strich1 = beschriftung("|", 1920, y + 45, 120, 255);
        z.x2 = textfeld(2100, y, 1260, 330);
        z.strich2 = beschriftung("|", 3420, y + 45, 120, 255);
        z.x3 = textfeld(3600, y, 1260, 330);
        z.zu = beschriftung(")", 4920, y + 45, 120, 255);
        z.name = textfeld(5280, y, 1200, 330);
        z.knopf = knopf("Punkt hinzufügen", 6720, y - 22, 2000, 375);
        return z;
    };
    const Punktzeile p = zeile("Spiegelpunkt  P'  :", "P' (", 3000);
    Label4 = p.kopf, Label6 = p.auf, Label7 = p.strich1, Label8 = p.strich2, Label9 = p.zu;
    Text1 = p.x1, Text2 = p.x2, Text3 = p.x3, Text4 = p.name, Command2 = p.knopf;
    // The status line sits 420 below the P' row, at the same offset as L's status line below its
    // row.
    Label5 = beschriftung("", 600, 3420, 8000, 255);

    const Punktzeile l = zeile("Lotfußpunkt  L  :", "L (", 4440);
    Label10 = l.kopf, Label11 = l.auf, Label12 = l.strich1, Label13 = l.strich2, Label14 = l.zu;
    Text5 = l.x1, Text6 = l.x2, Text7 = l.x3, Text8 = l.name, Command3 = l.knopf;
    Label15 = beschriftung("", 600, 4860, 8000, 255);

    Command1 = knopf("back", 8880, 5340, 1200, 375);

    BeideListenRechnen(this, List1, List2, [this] { Berechnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen({Text1, Text2, Text3}, Text4, Label5); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen({Text5, Text6, Text7}, Text8, Label15); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void spiegelnEP::PunktlisteFuellen() { ObjektlisteFuellen(List1, Objektart::Punkt, "P"); }

void spiegelnEP::Berechnen() {
    Rechenprotokoll r;
    const Wahl punkt{List1, Objektart::Punkt, "bitte Punkt auswählen"};
    const Wahl ebene{List2, Objektart::Ebene, "bitte Ebene auswählen"};
    if (!BeideGewaehlt(Label1, punkt, ebene)) return;
    // Both numbers are read again, now known to be nonzero.
    const int p = punkt.nummer(), k = ebene.nummer();

    const Ebene& e = M().Ebenen[k];
    // The steps reached decide what appears: from one the prompt goes, from two L is written, and
    // P' only when fertig holds.
    const Spiegelschritt s = Spiegeln(M().Punkte[p], e.Normalenvektor, e.Normalenpunkt);
    if (s.geschafft >= 1) Label1->setText("");
    // An error on the way to P' leaves L shown and the previous P'.
    if (s.geschafft >= 2) {
        KaestenSchreiben({Text5, Text6, Text7}, s.L);
        Text8->setText("L'");
    }
    if (s.fertig()) {
        KaestenSchreiben({Text1, Text2, Text3}, s.bild);
        Text4->setText("P'");
    }
}

void spiegelnEP::Hinzufuegen(const Kaesten3& k, QLineEdit* name, QLabel* status) {
    // The status line keeps its text until the next opening; the button never clears it.
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.falsch = QStringLiteral("falsche Koordinaten");
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen(k, a);
}

// ---------------------------------------------------------------------------------------------
// Line at a plane

spiegelnEg::spiegelnEg() : Fenster("spiegelnEg", "Gerade an Ebene spiegeln", 10560, 5400) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 3000, 255);
    List1 = liste(120, 375, 4800, 1800);
    Label2 = beschriftung("Ebene  E  :", 5160, 120, 3000, 255);
    List2 = liste(5160, 375, 5280, 1800);
    Label8 = beschriftung("", 120, 2295, 10320, 255);
    Label3 = beschriftung("gespiegelte Gerade  g'  :", 120, 2760, 3000, 255);

    // One row for each coordinate; the point sits in the left column and the direction in the
    // right one.
    constexpr int Zeile[] = {3120, 3540, 3960};
    Label5 = beschriftung("x =", 120, Zeile[1] + 45, 450, 255);
    Text1 = textfeld(600, Zeile[0], 1260, 330);
    Text2 = textfeld(600, Zeile[1], 1260, 330);
    Text3 = textfeld(600, Zeile[2], 1260, 330);
    // Under the point column, it marks the point as the intersection when g cuts E.
    Label9 = beschriftung("", 600, Zeile[2] + 420, 1500, 255);
    Label4 = beschriftung("+ s*", 2040, Zeile[1] + 45, 540, 255);
    Text4 = textfeld(2640, Zeile[0], 1260, 330);
    Text5 = textfeld(2640, Zeile[1], 1260, 330);
    Text6 = textfeld(2640, Zeile[2], 1260, 330);
    Command3 = knopf("vereinfachen", 2640, Zeile[2] + 420, 1260, 375);

    Label6 = beschriftung("Name :", 4320, Zeile[0] + 45, 660, 255);
    Text7 = textfeld(5040, Zeile[0], 1500, 330);
    Command2 = knopf("Gerade hinzufügen", 4320, Zeile[1], 2220, 375);
    Label7 = beschriftung("", 4320, Zeile[2] + 45, 6000, 255);
    Command1 = knopf("back", 9120, 4800, 1200, 375);

    BeideListenRechnen(this, List1, List2, [this] { Berechnen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Vereinfachen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void spiegelnEg::GeradenlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Gerade, "g");
}

void spiegelnEg::Berechnen() {
    Rechenprotokoll r;
    // Both labels are cleared first, so a missing choice leaves only the prompt.
    Label8->setText("");
    Label9->setText("");
    const Wahl gerade{List1, Objektart::Gerade, "bitte Gerade auswählen"};
    const Wahl ebene{List2, Objektart::Ebene, "bitte Ebene auswählen"};
    if (!BeideGewaehlt(Label8, gerade, ebene)) return;
    const Gerade& g = M().Geraden[gerade.nummer()];
    const Ebene& e = M().Ebenen[ebene.nummer()];

    const GeradenSpiegelung s = GeradeSpiegeln(g.Aufpunkt, g.Richtung, e.Normalenvektor, e.Normalenpunkt);
    // The LiegtIn and Parallel sentences are set before the fertig check, so they stay even if the
    // computation does not finish; the Schneidet sentence appears only with a result.
    if (s.lage == GeradeZuEbene::LiegtIn) Label8->setText("g liegt in E  --->  g' = g");
    if (s.lage == GeradeZuEbene::Parallel)
        Label8->setText("g parallel zu E  --->  Richtungsvektoren von g und g' sind z.B. gleich");
    if (!s.fertig) return;
    KaestenSchreiben(Aufpunkt(), s.aufpunkt);
    KaestenSchreiben(Richtung(), s.richtung);
    if (s.lage == GeradeZuEbene::Schneidet) {
        Label8->setText("g schneidet E");
        Label9->setText("(Schnittpunkt)");
    }
}

void spiegelnEg::Vereinfachen() {
    // Works on whatever the direction boxes hold; it cannot be undone.
    Rechenprotokoll r;
    // Reads the boxes as they stand, user edits included.
    Vektor u = PunktAusKaesten(Richtung());
    if (!Gueltig(u)) {
        Label7->setText(FalscheKoordinaten);
        return;
    }
    // u is changed in place; if r reports an abort, the boxes keep their old values.
    VektorGanzzahlig(u);
    if (r.abbrechen()) return;
    KaestenSchreiben(Richtung(), u);
}

void spiegelnEg::Hinzufuegen() {
    Anhaengen a;
    a.name = Text7;
    a.status = Label7;
    a.statusLeeren = true;
    a.ergebnis = true;
    a.listenFuellen = [this] { GeradenlisteFuellen(); };
    // The boxes are passed rather than s, so edited or simplified values are what gets added.
    GeradeAnhaengen(Aufpunkt(), Richtung(), a);
}

// ---------------------------------------------------------------------------------------------
// Plane at a plane

EspiegE::EspiegE() : Fenster("EspiegE", "Ebene E an Ebene F spiegeln", 10560, 4320) {
    Label1 = beschriftung("Ebene  E  :", 120, 120, 3000, 255);
    List1 = liste(120, 375, 5040, 1800);
    Label2 = beschriftung("spiegeln an Ebene  F  :", 5400, 120, 3000, 255);
    List2 = liste(5400, 375, 5040, 1800);
    Label5 = beschriftung("", 120, 2295, 10320, 255);
    Label3 = beschriftung("Koordinatengleichung :", 120, 2760, 3000, 255);
    Text1 = textfeld(120, 3015, 10320, 330);
    // The append takes the working record, never this box.
    Text1->setReadOnly(true);
    Label4 = beschriftung("Name  :", 120, 3645, 720, 255);
    Text2 = textfeld(900, 3600, 1500, 330);
    Command1 = knopf("Ebene hinzufügen", 2640, 3578, 2100, 375);
    Command2 = knopf("back", 9240, 3578, 1200, 375);

    BeideListenRechnen(this, List1, List2, [this] { Berechnen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// Both lists are refilled, since a new plane belongs in either.
void EspiegE::EbenenlisteFuellen() {
    ObjektlisteFuellen(List1, Objektart::Ebene, "E");
    ObjektlisteFuellen(List2, Objektart::Ebene, "F");
}

void EspiegE::Berechnen() {
    Rechenprotokoll r;
    // Any waiting result is dropped first; only a finished run restores one through ErgebnisBereit
    // at the end.
    ErgebnisVerwerfen();
    Label5->setText("");
    const Wahl E{List1, Objektart::Ebene, "bitte zu spiegelnde Ebene E auswählen"};
    const Wahl F{List2, Objektart::Ebene, "bitte Spiegelebene F auswählen"};
    if (!BeideGewaehlt(Label5, E, F)) return;

    // The same plane may be chosen in both lists.
    const EbenenSpiegelung s = EbeneSpiegeln(M().Ebenen[E.nummer()], M().Ebenen[F.nummer()]);
    switch (s.lage) {
        // No sentence for Offen; the fertig check below still decides.
        case EbeneZuEbene::Offen: break;
        case EbeneZuEbene::Parallel: Label5->setText("die Ebenen sind parallel"); break;
        case EbeneZuEbene::Identisch: Label5->setText("die Ebenen sind identisch"); break;
        case EbeneZuEbene::Schneiden: Label5->setText("die Ebenen schneiden sich"); break;
    }
    // After an error no result waits, so nothing half computed can be added.
    if (!s.fertig) return;
    // Slot 0 is the working record that the shown equation is built from.
    M().Ebenen[0] = s.bild;
    Text1->setText(Q(ArbeitsebeneGleichung()));
    ErgebnisBereit();
}

// Only the name box and the list refill are set; this append has no status label.
void EspiegE::Hinzufuegen() {
    Anhaengen a;
    a.name = Text2;
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    EbeneAnhaengen(a);
}
