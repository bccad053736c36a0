/*
 * Provides two windows that build a vector and add it to the vector store: PQ = q - p from two
 * stored points, and the normal n = u × v of two stored vectors. List clicks run Waehlen, which
 * copies the chosen objects into their boxes and writes the result once both are chosen. The
 * simplify button rewrites the result boxes through ErgebnisVereinfachen, and the add button
 * stores the boxes under the typed name and refills the vector lists.
 */
#include "VektorAusPunkten.h"

#include "Geometrie.h"

#include <optional>

namespace {

const QString LinearAbhaengig = QStringLiteral("linear abhängig");

// The simplify button: the vector in the result boxes becomes the shortest integer vector of its
// direction. An unparsable box shows "falsche Koordinate(n)" in the status line; the zero vector
// stays as typed when `nullvektorLassen`. Returns the vector written, nothing when none was.
std::optional<Vektor> ErgebnisVereinfachen(const Kaesten3& ergebnis, QLabel* status, bool nullvektorLassen) {
    Rechenprotokoll r;
    // The boxes are read as they stand, so a result edited by hand is what gets simplified.
    Vektor v = PunktAusKaesten(ergebnis);
    if (!Gueltig(v)) {
        status->setText(FalscheKoordinaten);
        return std::nullopt;
    }
    if (nullvektorLassen && IstNullvektor(v)) return std::nullopt;
    // Example: (4|-6|2) becomes (2|-3|1).
    VektorGanzzahlig(v);
    // After an abort the boxes keep their old content and nothing is returned.
    if (r.abbrechen()) return std::nullopt;
    KaestenSchreiben(ergebnis, v);
    return v;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// vePQ

vePQ::vePQ() : PunktErgebnisFenster("vePQ", "Vektor = PQ = q - p", 9480, 4440) {
    Label1 = beschriftung("Vektor  von   P :", 120, 120, 2800, 285);
    List1 = liste(120, 420, 3000, 1800);
    Label2 = beschriftung("nach  Q :", 3240, 120, 2800, 285);
    List2 = liste(3240, 420, 3000, 1800);
    Label6 = beschriftung("Vektoren :", 6360, 120, 2800, 285);
    List3 = liste(6360, 420, 3000, 1800);

    Label3 = beschriftung("Vektor  PQ = q  -  p  :", 120, 2340, 3600, 285);
    const Kaesten3 q = spalte(120, 2700);
    Label4 = beschriftung("-", 1440, 3165, 200, 285);
    const Kaesten3 p = spalte(1680, 2700);
    Label5 = beschriftung(" :", 3000, 3165, 240, 285);
    const Kaesten3 pq = spalte(3300, 2700);
    Text1 = q.x1, Text2 = q.x2, Text3 = q.x3;
    Text4 = p.x1, Text5 = p.x2, Text6 = p.x3;
    Text7 = pq.x1, Text8 = pq.x2, Text9 = pq.x3;

    Label7 = beschriftung("Name :", 4800, 2745, 700, 285);
    Text10 = textfeld(5520, 2700, 1200, 330);
    Command2 = knopf("Vektor hinzufügen", 4800, 3180, 1920, 375);
    Command3 = knopf("Vereinfachen", 6840, 3180, 1440, 375);
    Label8 = beschriftung("", 4800, 3660, 3300, 285);
    Command1 = knopf("back", 8160, 3900, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Waehlen(true); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(false); });
    // Edits in the PQ boxes report to Label8, the same line the add step uses.
    ErgebnisKaestenVerbinden(pq, Label8);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Vereinfachen(); });
    zurueckMit(Command1);
}

// Only List3 is refilled; it lists the stored vectors, so a newly added one appears there.
void vePQ::VektorlisteFuellen() { ObjektlisteNeu(List3, Objektart::Vektor, "v"); }

void vePQ::Waehlen(bool startListe) {
    Rechenprotokoll r;
    const int kp = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int kq = ObjektNummerAusZeile(List2, Objektart::Punkt);
    // The start point goes to the p column and the end point to the q column, matching the layout
    // q - p.
    if (startListe && kp > 0) KaestenSchreiben({Text4, Text5, Text6}, GespeicherterPunkt(kp));
    if (!startListe && kq > 0) KaestenSchreiben({Text1, Text2, Text3}, GespeicherterPunkt(kq));
    if (kp == 0 || kq == 0) return;
    // Example: P = (1|2|3), Q = (4|0|3) gives PQ = (3|-2|0).
    const Vektor pq = VektorPQ(GespeicherterPunkt(kp), GespeicherterPunkt(kq));
    if (r.abbrechen()) return;
    KaestenSchreiben({Text7, Text8, Text9}, pq);
    // A new start point makes a new vector; a new end point keeps the name typed so far.
    if (startListe) Text10->setText("");
}

// true: a zero PQ, as from P = Q, stays as shown instead of being simplified.
void vePQ::Vereinfachen() { ErgebnisVereinfachen({Text7, Text8, Text9}, Label8, true); }

void vePQ::Hinzufuegen() {
    VektorAnhaengen({Text7, Text8, Text9}, Anhaengeziel(Text10, Label8, [this] { VektorlisteFuellen(); }));
}

// ---------------------------------------------------------------------------------------------
// veuv

veuv::veuv() : PunktErgebnisFenster("veuv", "Vektor n senkrecht zu u und v (Normalenvektor)", 8760, 4980) {
    Label1 = beschriftung("Vektor  u :", 120, 120, 2800, 285);
    List1 = liste(120, 420, 4200, 1500);
    Label6 = beschriftung("", 120, 1980, 4200, 285);
    Label2 = beschriftung("Vektor  v :", 4440, 120, 2800, 285);
    List2 = liste(4440, 420, 4200, 1500);
    Label7 = beschriftung("", 4440, 1980, 4200, 285);

    Label3 = beschriftung("n   senkrecht zu   u  und  v   (Normalenvektor)", 120, 2400, 6000, 285);
    const Kaesten3 u = spalte(120, 2760);
    Label5 = beschriftung("X", 1440, 3225, 200, 285);
    const Kaesten3 v = spalte(1680, 2760);
    Label4 = beschriftung("=  n   :", 3000, 3225, 700, 285);
    const Kaesten3 n = spalte(3720, 2760);
    Text4 = u.x1, Text5 = u.x2, Text6 = u.x3;
    Text7 = v.x1, Text8 = v.x2, Text9 = v.x3;
    Text1 = n.x1, Text2 = n.x2, Text3 = n.x3;

    Label8 = beschriftung("Name :", 5160, 2805, 700, 285);
    Text10 = textfeld(5880, 2760, 1200, 330);
    Command2 = knopf("Vektor hinzufügen", 5160, 3240, 1920, 375);
    Command3 = knopf("vereinfachen", 7200, 3240, 1440, 375);
    Label9 = beschriftung("", 5160, 3720, 3480, 285);
    // Label10 starts with the wrong-coordinate text and is the line the n boxes report to, while
    // Label9 holds only the dependence note.
    Label10 = beschriftung(FalscheKoordinaten, 5160, 4080, 3480, 285);
    Command1 = knopf("back", 7440, 4500, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Waehlen(); });
    connect(List2, &Liste::klick, this, [this] { Waehlen(); });
    ErgebnisKaestenVerbinden(n, Label10);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Vereinfachen(); });
    zurueckMit(Command1);
}

void veuv::VektorlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Vektor, "u");
    ObjektlisteNeu(List2, Objektart::Vektor, "v");
}

void veuv::Waehlen() {
    Rechenprotokoll r;
    const int ku = ObjektNummerAusZeile(List1, Objektart::Vektor);
    const int kv = ObjektNummerAusZeile(List2, Objektart::Vektor);
    Label6->setText("");
    Label7->setText("");
    Label9->setText("");
    if (ku == 0) Label6->setText("bitte Vektor u auswählen");
    if (kv == 0) Label7->setText("bitte Vektor v auswählen");
    // Unlike vePQ, both chosen vectors are rewritten on every click, not only the clicked one.
    if (ku > 0) KaestenSchreiben({Text4, Text5, Text6}, GespeicherterVektor(ku));
    if (kv > 0) KaestenSchreiben({Text7, Text8, Text9}, GespeicherterVektor(kv));
    if (ku == 0 || kv == 0) return;
    // Example: u = (1|0|0), v = (0|1|0) gives n = (0|0|1); parallel u and v give the zero vector
    // and the note "linear abhängig".
    const Vektor n = Kreuzprodukt(GespeicherterVektor(ku), GespeicherterVektor(kv));
    if (r.abbrechen()) return;
    KaestenSchreiben({Text1, Text2, Text3}, n);
    if (IstNullvektor(n)) Label9->setText(LinearAbhaengig);
}

void veuv::Vereinfachen() {
    // false: the zero vector also goes through VektorGanzzahlig, and the dependence note is set
    // again when the written result is zero.
    const std::optional<Vektor> n = ErgebnisVereinfachen({Text1, Text2, Text3}, Label10, false);
    if (n && IstNullvektor(*n)) Label9->setText(LinearAbhaengig);
}

void veuv::Hinzufuegen() {
    // Unlike the other windows, an unparsable box empties the status line here; typing it has
    // already named it there.
    Anhaengen a = Anhaengeziel(Text10, Label10, [this] { VektorlisteFuellen(); });
    a.falsch = QString();
    VektorAnhaengen({Text1, Text2, Text3}, a);
}
