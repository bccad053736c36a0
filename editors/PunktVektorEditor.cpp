/*
 * Implements the shared point and vector editor and its two windows. The Dreiereditor constructor
 * places the list, the coordinate and name boxes and the buttons, and each subclass adds its
 * labels and then calls verbinden. art_ decides in each handler whether the point store or the
 * vector store is used. Auswahl() maps the selected row to an object number, with 0 for none, and
 * change, delete and list click stop on 0. veBearbeiten adds a button that rewrites the typed
 * vector through VektorGanzzahlig.
 */
#include "PunktVektorEditor.h"

#include "Geometrie.h"

namespace {
// Layout in twips: the list on the left, the boxes in a column to its right, the buttons beside them.
constexpr int Breite = 7440, Hoehe = 3840;
constexpr int BeschriftungX = 3960, KastenX = 4440, KnopfX = 6120;
// Top positions of the three coordinate rows; labels sit 45 lower so their text lines up with the
// boxes.
constexpr int Zeile[] = {660, 1080, 1500};
}  // namespace

Dreiereditor::Dreiereditor(const QString& name, const QString& titel, Objektart art, const QString& wort,
                           const QString& neu)
    : Fenster(name, titel, Breite, Hoehe), art_(art), wort_(wort), neu_(neu) {
    // Text4 is the name box, above the coordinate column.
    List1 = liste(120, 120, 3700, 3600);
    Text4 = textfeld(4800, 120, 1200, 330);
    Text1 = textfeld(KastenX, Zeile[0], 1560, 330);
    Text2 = textfeld(KastenX, Zeile[1], 1560, 330);
    Text3 = textfeld(KastenX, Zeile[2], 1560, 330);
    Label5 = beschriftung("", BeschriftungX, 2040, 2100, 300);
    Command2 = knopf("Hinzufügen", KnopfX, Zeile[0], 1200, 375);
    Command4 = knopf("Ändern", KnopfX, Zeile[1], 1200, 375);
    Command3 = knopf("Löschen", KnopfX, Zeile[2], 1200, 375);
    Command1 = knopf("back", KnopfX, 3240, 1200, 375);
}

// Calling this twice would connect each handler twice, because Qt's connect does not skip
// duplicates.
void Dreiereditor::verbinden() {
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) connect(t, &QLineEdit::textChanged, this, [this] { StatusZeigen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command4, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(List1, &Liste::klick, this, [this] { ZeigeAuswahl(); });
}

int Dreiereditor::Auswahl() const { return ObjektNummerAusZeile(List1, art_); }

void Dreiereditor::listeFuellen() {
    // Row prefix "P" for points and "v" for vectors.
    ObjektlisteNeu(List1, art_, art_ == Objektart::Punkt ? "P" : "v");
}

void Dreiereditor::StatusZeigen() {
    const int k = Auswahl();
    // Example: with point 2 selected the status reads "Punkt 2 ausgewählt".
    Label5->setText(k == 0 ? neu_ : wort_ + " " + QString::number(k) + " ausgewählt");
}

void Dreiereditor::Hinzufuegen() {
    Anhaengen a;
    a.name = Text4;
    a.status = Label5;
    a.statusLeeren = true;
    a.listenFuellen = [this] { listeFuellen(); };
    // Both kinds are added through the same Anhaengen record; only the store routine differs.
    if (art_ == Objektart::Punkt)
        PunktAnhaengen(Koordinaten(), a);
    else
        VektorAnhaengen(Koordinaten(), a);
}

void Dreiereditor::Aendern() {
    Rechenprotokoll r;
    const int k = Auswahl();
    if (k == 0) return;
    // Read under the protocol r, so an abort it reports stops the change before the store is
    // touched.
    const Punkt p = PunktAusKaesten(Koordinaten());
    Label5->setText("");
    if (!Gueltig(p)) {
        Label5->setText(FalscheKoordinaten);
        return;
    }
    if (r.abbrechen()) return;
    if (art_ == Objektart::Punkt) {
        PunktAendern(k, p, Text4);
        listeFuellen();
        // A point flagged for drawing is drawn at its new place.
        BildNeuZeichnen();
    } else {
        VektorAendern(k, p, Text4);
        listeFuellen();
    }
}

void Dreiereditor::Loeschen() {
    const int k = Auswahl();
    if (k == 0) return;
    // Each cleared box fires StatusZeigen with the old selection; the final setText("") replaces
    // that text.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->setText("");
    // The store's delete moves the later objects down; for points it also carries the draw flags,
    // renumbers both draw lists and redraws the picture.
    if (art_ == Objektart::Punkt)
        PunktLoeschen(k);
    else
        VektorLoeschen(k);
    listeFuellen();
    Label5->setText("");
}

void Dreiereditor::ZeigeAuswahl() {
    const int k = Auswahl();
    if (k == 0) return;
    // Both stores hold Punkt records, so one reference serves either kind.
    const Punkt& p = art_ == Objektart::Punkt ? M().Punkte[k] : M().Vektoren[k];
    // A copy: the box handlers must not see the record change under them.
    const Punkt kopie = p;
    Label5->setText(wort_ + " " + QString::number(k) + " ausgewählt");
    KaestenSchreiben(Koordinaten(), kopie);
    Text4->setText(Q(kopie.Name));
}

puBearbeiten::puBearbeiten()
    : Dreiereditor("puBearbeiten", "Punkte bearbeiten", Objektart::Punkt, "Punkt", "neuer Punkt") {
    Label1 = beschriftung("Name :", BeschriftungX, 180, 800, 300);
    Label2 = beschriftung("p1:", BeschriftungX, Zeile[0] + 45, 450, 300);
    Label3 = beschriftung("p2:", BeschriftungX, Zeile[1] + 45, 450, 300);
    Label4 = beschriftung("p3:", BeschriftungX, Zeile[2] + 45, 450, 300);
    verbinden();
}

veBearbeiten::veBearbeiten()
    : Dreiereditor("veBearbeiten", "Vektoren bearbeiten", Objektart::Vektor, "Vektor", "neuer Vektor") {
    Label4 = beschriftung("Vektor :", BeschriftungX, 180, 800, 300);
    Label1 = beschriftung("v1:", BeschriftungX, Zeile[0] + 45, 450, 300);
    Label2 = beschriftung("v2:", BeschriftungX, Zeile[1] + 45, 450, 300);
    Label3 = beschriftung("v3:", BeschriftungX, Zeile[2] + 45, 450, 300);
    Command5 = knopf("Vereinfachen", KnopfX, 1920, 1200, 375);
    verbinden();
    // Connected after verbinden; only the vector window has this button.
    connect(Command5, &QPushButton::clicked, this, [this] { Vereinfachen(); });
}

void veBearbeiten::Vereinfachen() {
    Rechenprotokoll r;
    Vektor v = PunktAusKaesten(Koordinaten());
    // An overflowing typed number has been reported; nothing further is shown.
    if (r.abbrechen()) return;
    if (!Gueltig(v)) {
        Label5->setText(FalscheKoordinaten);
        return;
    }
    if (IstNullvektor(v)) {
        Label5->setText("Vektor nicht definiert");
        return;
    }
    // VektorGanzzahlig rewrites v in place; after an abort reported by r the boxes keep what was
    // typed.
    VektorGanzzahlig(v);
    if (r.abbrechen()) return;
    KaestenSchreiben(Koordinaten(), v);
}
