// The rules that every dialog of objects keeps: leaving it, guarding a computation, appending to
// the five stores, keeping a result in the working record, turning a list row into an object
// number, the text of an acute angle, the "vereinfachen" box and the check of editable result
// boxes. The editors and the construction and position dialogs call these; none keeps a copy.
//
// A typical add button:
//
//     Anhaengen a;
//     a.name = Text4;  a.status = Label5;  a.statusLeeren = true;
//     a.listenFuellen = [this] { PunktlisteFuellen(); };
//     PunktAnhaengen({Text1, Text2, Text3}, a);
//
// A typical compute handler:
//
//     Rechenprotokoll r;                 // Rechenfehler := 0 now and on every way out
//     Vektor n = Kreuzprodukt(u, v);
//     if (r.abbrechen()) return;         // the error report has been shown once; store nothing
#pragma once

#include "Exakt.h"
#include "Fenster.h"
#include "Objektspeicher.h"
#include "Zustand.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>

#include <functional>
#include <initializer_list>

// ---------------------------------------------------------------------------------------------
// Leaving a dialog

// "back": enables the main window, hides the dialog (it keeps what its controls hold for the next
// opening) and shows the main window, in this order.
void ZurueckZumMenue(Fenster& dialog);

// The redraw of the main picture (axes, then everything flagged for drawing), where the main
// window has a picture; the point and line editors run it after a change or a delete.
void BildNeuZeichnen();

// ---------------------------------------------------------------------------------------------
// Computation protocol

// Lives for one handler that computes with fractions: Rechenfehler := 0 when it is made and again
// when it ends, on every way out. After an exact step or a group of steps the handler asks
// abbrechen(); true means an overflow or a division by zero has been reported (one message box for
// the whole computation), and the handler returns at once: what it has written stays, nothing is
// stored, no result is marked ready.
class Rechenprotokoll {
public:
    Rechenprotokoll();
    ~Rechenprotokoll();
    Rechenprotokoll(const Rechenprotokoll&) = delete;
    Rechenprotokoll& operator=(const Rechenprotokoll&) = delete;

    bool abbrechen() const;
};

// ---------------------------------------------------------------------------------------------
// Typed coordinates

// Three boxes of one coordinate triple, x1 first.
struct Kaesten3 {
    QLineEdit* x1;
    QLineEdit* x2;
    QLineEdit* x3;
};

inline const QString FalscheKoordinaten = QStringLiteral("falsche Koordinate(n)");
inline const QString GeradeNichtDefiniert = QStringLiteral("Gerade nicht definiert");

// The three boxes parsed with BruchAusText (an empty box is 0, an unparsable one has Nenner 0;
// a number too large for 32 bits is reported once and has Nenner 0). The name stays empty.
Punkt PunktAusKaesten(const Kaesten3& k);
// A sphere the windows can work with: every field a fraction and r^2 not negative (a data file may
// bring in other records).
bool KugelDefiniert(const Kugel& k);
// A plane the windows can work with: normal and support point are fractions and the normal is not
// the zero vector.
bool EbeneDefiniert(const Ebene& e);
// Whether all three numerators are 0.
bool IstNullvektor(const Vektor& v);
// Writes the three coordinates into the boxes as the user reads them ("3", "-1/2"), x1 first;
// each write runs the box's change handler.
void KaestenSchreiben(const Kaesten3& k, const Punkt& p);
// Empties the boxes in order; each write runs the box's change handler.
void KaestenLeeren(std::initializer_list<QLineEdit*> kaesten);

// ---------------------------------------------------------------------------------------------
// Appends to the stores

// What an append reads and writes besides the record it stores.
struct Anhaengen {
    // The name box: its text after the name rule of the kind is stored, and written back into the
    // box (emptied when the rule drops the name). nullptr: the object gets no name.
    QLineEdit* name = nullptr;
    // The dialog's status label for the refusals below; nullptr: they are not shown.
    QLabel* status = nullptr;
    // Empty the status label before the tests (the editors do; most dialogs do not).
    bool statusLeeren = false;
    // The refusal of an unparsable coordinate box.
    QString falsch = FalscheKoordinaten;
    // Refills the dialog's lists of the kind after a store (with the list's own prefix).
    std::function<void()> listenFuellen;
    // The boxes hold a computed result: when all of them are empty there is none, and nothing is
    // stored (no message). Otherwise an empty box counts as 0.
    bool ergebnis = false;
};

// Every append below tests in this order: a result append (`ergebnis`) with every box empty stores
// nothing; an unparsable coordinate shows `falsch`; a line whose
// direction is the zero vector shows "Gerade nicht definiert"; a reported arithmetic error
// (Rechenfehler 1) is reset and stores nothing; a full store (100) shows the window "zuviel" modal
// and stores nothing. Otherwise Geaendert := 1, the object goes to the next number, a new point or
// line is not drawn, the name is stored and written back, and the lists are refilled.
// Each returns the number of the new object, 0 when nothing was stored. The record passed in may
// be a working record (slot 0) of the store.

// Point from three boxes; the name rule of points (first letter upper case).
int PunktAnhaengen(const Kaesten3& kaesten, const Anhaengen& a);
// Vector from three boxes; the name rule of vectors (first letter lower case).
int VektorAnhaengen(const Kaesten3& kaesten, const Anhaengen& a);
// Line from six boxes (support point, direction), or from a record of any source (its list
// selections, the working record Geraden[0], a kept result).
int GeradeAnhaengen(const Kaesten3& aufpunkt, const Kaesten3& richtung, const Anhaengen& a);
int GeradeAnhaengen(const Gerade& g, const Anhaengen& a);
// Plane from the working record Ebenen[0], only while a result waits (DialogZustand = 1; any
// other value is set to 0 and nothing happens). A full store shows "zuviel" and the result stays
// ready; after a store DialogZustand := 0.
int EbeneAnhaengen(const Anhaengen& a);
// Sphere from a record of the source the dialog names. With `nurBereit` it works as the plane
// append: only while DialogZustand = 1, and DialogZustand := 0 after a store. Before the store the
// sphere must pass KugelPruefen: otherwise one report and nothing changes (DialogZustand included).
int KugelAnhaengen(const Kugel& k, const Anhaengen& a, bool nurBereit = false);
// Whether the sphere's two equations can be formed, so that its list rows show it
// (KugelGleichungenPassen). When not, "Zahlen zu gross" is reported once (a field that is no
// fraction as PunkteGueltig reports it) and false returned;
// Rechenfehler is 0 on return either way. A window that stores a sphere asks this before it
// changes anything.
bool KugelPruefen(const Kugel& k);

// Changing stored object k in place (the editors' "Ändern"): the record goes to slot k with the
// name of the box after the kind's name rule, written back into the box; Geaendert := 1. Draw flags
// and draw lists stay. k outside 1 to the count changes nothing and returns false.
bool PunktAendern(int k, const Punkt& p, QLineEdit* name);
bool VektorAendern(int k, const Vektor& v, QLineEdit* name);
bool GeradeAendern(int k, const Gerade& g, QLineEdit* name);
bool EbeneAendern(int k, const Ebene& e, QLineEdit* name);
bool KugelAendern(int k, const Kugel& s, QLineEdit* name);

// ---------------------------------------------------------------------------------------------
// Result in the working record

// A construction built a valid whole line, plane or sphere in slot 0 of its store.
void ErgebnisBereit();
// A new selection failed: no result waits.
void ErgebnisVerwerfen();
// Whether a result waits in the working record (DialogZustand = 1).
bool ErgebnisWartet();

// ---------------------------------------------------------------------------------------------
// List rows and object numbers

enum class Objektart { Punkt, Vektor, Gerade, Ebene, Kugel };

// The object shown by the selected row: points, vectors and lines have one row each, planes and
// spheres two. 0 when no row is selected, or when the row shows no stored object (a hint row such
// as "... p1, p2 und p3 eingeben und hinzufügen").
int ObjektNummerAusZeile(const QListWidget* liste, Objektart art);

// The rows of every stored object of a kind, objects 1 to the count, with the given prefix:
// one row per point, vector and line; per plane the coordinate equation and the parameter form;
// per sphere the centre form and the continuation row of the expanded equation.
QStringList ObjektZeilen(Objektart art, const std::string& prefix);
// Refills a list with ObjektZeilen without running its click handler; no row is selected after.
void ObjektlisteFuellen(QListWidget* liste, Objektart art, const std::string& prefix);
// The refill after an add: ObjektlisteFuellen, then pending events run once.
void ObjektlisteNeu(QListWidget* liste, Objektart art, const std::string& prefix);

// ---------------------------------------------------------------------------------------------
// The acute angle between two directions

struct Schnittwinkel {
    enum Art { Grad, NichtDefiniert, Rechtwinklig } art;
    double grad;  // 0 to 90 (90 for Rechtwinklig, 0 for NichtDefiniert)
};
// Computed in floating point from the fractions: a zero vector gives NichtDefiniert, orthogonal
// directions Rechtwinklig, otherwise the acute angle in degrees.
Schnittwinkel SchnittwinkelBerechnen(const Vektor& p, const Vektor& q);
// The angle as text: "nicht definiert", "90 °", or vorText, the value rounded to 3 places and
// " °". The two special texts come without vorText; a dialog puts them where its description says.
QString SchnittwinkelText(const Vektor& p, const Vektor& q, const QString& vorText = QString());
// A value in degrees rounded to 3 places with " °" after it (for 90 - a of a line and a plane).
QString GradText(double grad, const QString& vorText = QString());

// ---------------------------------------------------------------------------------------------
// The "vereinfachen" box

// The first and second direction or normal vector of the current construction as computed.
Vektor& Unvereinfacht1();
Vektor& Unvereinfacht2();
// Keeps the vectors as computed (call right after computing them; zweiter may be nullptr).
void UnvereinfachtMerken(const Vektor& erster, const Vektor* zweiter = nullptr);
// Brings the shown vectors of the working record in line with the box: ticked, each is replaced
// by its shortest integer vector; unticked, the kept vectors are written back. Call it after
// computing a result too, so that a result computed while the box is ticked is shown simplified.
// Returns false when the simplification met an arithmetic error (reported once).
bool VereinfachenAnwenden(const QCheckBox* kasten, Vektor* erster, Vektor* zweiter = nullptr);
// The box's click handler: with a result waiting, VereinfachenAnwenden and then `anzeigen`
// (rewrite the display); with none, `nichtDefiniert` (the dialog's message, e.g. "Ebene nicht
// definiert").
void VereinfachenKlick(const QCheckBox* kasten, Vektor* erster, Vektor* zweiter, const std::function<void()>& anzeigen,
                       const std::function<void()>& nichtDefiniert);

// ---------------------------------------------------------------------------------------------
// Editable result boxes

// Re-parses the three boxes: "falsche Koordinate(n)" in the status label when one is invalid,
// else the label is emptied. It leaves Rechenfehler as it is: a number too large for 32 bits is
// reported once, and further keystrokes add no message until the next computation resets it.
void ErgebnisKaestenPruefen(const Kaesten3& k, QLabel* status);
// Runs ErgebnisKaestenPruefen on every change of one of the three boxes.
void ErgebnisKaestenVerbinden(const Kaesten3& k, QLabel* status);
