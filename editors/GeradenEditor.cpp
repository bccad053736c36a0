/*
 * Builds the line editor window and wires its controls. The support point lives in Text1 to Text3
 * and the direction in Text4 to Text6, and Aufpunkt() and Richtung() reach them. Each edit of a
 * box rewrites the status line. The buttons add, change or delete a stored line, rewrite the typed
 * direction, or preset a coordinate axis, and a list click copies the chosen line into the boxes.
 * Auswahl() turns the selected row into a line number; 0 means none, and every handler that works
 * on a stored line stops on 0.
 */
#include "GeradenEditor.h"

#include "Geometrie.h"

namespace {
// Top positions of the three coordinate rows; the labels "x =" and "+ t *" sit on the middle row,
// 45 lower so their text lines up with the boxes.
constexpr int Zeile[] = {2280, 2700, 3120};
}  // namespace

geBearbeiten::geBearbeiten() : Fenster("geBearbeiten", "Geraden bearbeiten", 8760, 4500) {
    List1 = liste(120, 120, 8520, 1560);
    Label3 = beschriftung("Name :", 120, 1845, 700, 300);
    Text7 = textfeld(840, 1800, 1500, 330);
    Label1 = beschriftung("x =", 120, Zeile[1] + 45, 450, 300);
    Text1 = textfeld(600, Zeile[0], 1100, 330);
    Text2 = textfeld(600, Zeile[1], 1100, 330);
    Text3 = textfeld(600, Zeile[2], 1100, 330);
    Label2 = beschriftung("+ t *", 1800, Zeile[1] + 45, 600, 300);
    Text4 = textfeld(2460, Zeile[0], 1100, 330);
    Text5 = textfeld(2460, Zeile[1], 1100, 330);
    Text6 = textfeld(2460, Zeile[2], 1100, 330);
    Command5 = knopf("Vereinfachen", 2400, 3600, 1260, 375);
    Command2 = knopf("Hinzufügen", 3840, Zeile[0], 1200, 375);
    Command3 = knopf("Ändern", 3840, Zeile[1], 1200, 375);
    Command4 = knopf("Löschen", 3840, Zeile[2], 1200, 375);
    Label4 = beschriftung("", 3840, 3645, 2640, 300);
    Label5 = beschriftung("Koordinaten-     Achsen  :", 6600, 1845, 1860, 300);
    Command6 = knopf("x1", 6840, Zeile[0], 900, 375);
    Command7 = knopf("x2", 6840, Zeile[1], 900, 375);
    Command8 = knopf("x3", 6840, Zeile[2], 900, 375);
    Command1 = knopf("back", 6840, 3900, 1200, 375);

    // Any edit in the seven boxes rewrites the status line from the current list selection, not
    // from the typed values.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7})
        connect(t, &QLineEdit::textChanged, this, [this] { StatusZeigen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(Command5, &QPushButton::clicked, this, [this] { Vereinfachen(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Achse(1); });
    connect(Command7, &QPushButton::clicked, this, [this] { Achse(2); });
    connect(Command8, &QPushButton::clicked, this, [this] { Achse(3); });
    connect(List1, &Liste::klick, this, [this] { ZeigeAuswahl(); });
}

void geBearbeiten::GeradenlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Gerade, "g");
}

void geBearbeiten::StatusZeigen() {
    const int k = Auswahl();
    Label4->setText(k == 0 ? "        neue Gerade" : "Gerade " + QString::number(k) + " ausgewählt");
}

void geBearbeiten::Hinzufuegen() {
    // The Anhaengen record hands the shared add routine the name box, the status label and the
    // callback that refills this window's list afterwards.
    Anhaengen a;
    a.name = Text7;
    a.status = Label4;
    a.statusLeeren = true;
    a.listenFuellen = [this] { GeradenlisteFuellen(); };
    // Stored as typed: neither the support point nor the direction is simplified.
    GeradeAnhaengen(Aufpunkt(), Richtung(), a);
}

void geBearbeiten::Aendern() {
    Rechenprotokoll r;
    const int k = Auswahl();
    // With no selection nothing happens, not even a status message.
    if (k == 0) return;
    Gerade g;
    g.Aufpunkt = PunktAusKaesten(Aufpunkt());
    g.Richtung = PunktAusKaesten(Richtung());
    Label4->setText("");
    // The coordinate check comes first, so unreadable boxes report FalscheKoordinaten even when
    // the direction would also be zero.
    if (!Gueltig(g.Aufpunkt) || !Gueltig(g.Richtung)) {
        Label4->setText(FalscheKoordinaten);
        return;
    }
    // A zero direction defines no line, so it is rejected before anything is stored.
    if (IstNullvektor(g.Richtung)) {
        Label4->setText(GeradeNichtDefiniert);
        return;
    }
    if (r.abbrechen()) return;
    // The line keeps its draw flag, so a drawn line is drawn in its new position.
    GeradeAendern(k, g, Text7);
    // Redrawn first, then the list is refilled so its row shows the new values and name.
    BildNeuZeichnen();
    GeradenlisteFuellen();
}

void geBearbeiten::Loeschen() {
    const int k = Auswahl();
    if (k == 0) return;
    // Each cleared box fires StatusZeigen while the old selection still stands; the setText("") at
    // the end overwrites what those calls showed.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7}) t->setText("");
    // Later lines move down with their draw flags; the picture is redrawn.
    GeradeLoeschen(k);
    GeradenlisteFuellen();
    Label4->setText("");
}

void geBearbeiten::Vereinfachen() {
    Rechenprotokoll r;
    // Only the direction is read and rewritten; the support point boxes are left as typed.
    Vektor u = PunktAusKaesten(Richtung());
    if (!Gueltig(u)) {
        Label4->setText(FalscheKoordinaten);
        return;
    }
    if (IstNullvektor(u)) {
        Label4->setText(GeradeNichtDefiniert);
        return;
    }
    VektorGanzzahlig(u);
    // VektorGanzzahlig rewrites u in place, so it is checked again. If it is no longer valid or r
    // reports an abort, the boxes keep what the user typed.
    if (!Gueltig(u) || r.abbrechen()) return;
    KaestenSchreiben(Richtung(), u);
}

void geBearbeiten::Achse(int achse) {
    // Example: Achse(2) writes 0, 0, 0 as the support point and 0, 1, 0 as the direction. Each
    // write fires StatusZeigen.
    for (QLineEdit* t : {Text1, Text2, Text3}) t->setText("0");
    Text4->setText(achse == 1 ? "1" : "0");
    Text5->setText(achse == 2 ? "1" : "0");
    Text6->setText(achse == 3 ? "1" : "0");
}

void geBearbeiten::ZeigeAuswahl() {
    const int k = Auswahl();
    if (k == 0) return;
    // A copy is taken before any box is written.
    const Gerade g = M().Geraden[k];
    // The box writes below fire StatusZeigen, which yields this same text because the selection is
    // still k.
    Label4->setText("Gerade " + QString::number(k) + " ausgewählt");
    KaestenSchreiben(Aufpunkt(), g.Aufpunkt);
    KaestenSchreiben(Richtung(), g.Richtung);
    Text7->setText(Q(g.Name));
}
