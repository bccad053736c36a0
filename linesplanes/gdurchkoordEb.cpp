/*
 * Computes, for a line chosen in the upper list, the exact points where it pierces the three
 * coordinate planes (one column each) and a sentence on how it lies towards those planes and the
 * axes. A click on the line list runs GeradeWaehlen, which clears everything and then calls
 * Durchstosspunkt once per column. Each point found goes into its boxes and into a shared Modul
 * helper point, and only then is that column's add button enabled. Hinzufuegen stores the box
 * contents as a new point and may draw it. A helper point with denominator 0 in x1 means "no
 * point".
 */
#include "gdurchkoordEb.h"

#include "Bruch.h"
#include "Einzeichnen.h"
#include "Exakt.h"
#include "Geometrie.h"

#include <QString>

namespace {

constexpr int Spalte[] = {120, 3480, 6840};
// Names the name boxes get back on each new line choice, in column order.
const QString Standardname[] = {"D12", "D13", "D23"};

// Column i lies in the plane x_j = 0 (j counted from 0): D12 in x3 = 0, D13 in x2 = 0, D23 in x1 = 0.
constexpr int Achse[] = {2, 1, 0};

// The variable that keeps column i's point: D12 in Hilfspunkt3, D13 in Hilfspunkt2, D23 in Hilfspunkt1.
Punkt& Speicherplatz(int i) {
    Modul& m = M();
    return i == 0 ? m.Hilfspunkt3 : i == 1 ? m.Hilfspunkt2 : m.Hilfspunkt1;
}

// The letters of a line that lies in the coordinate plane: x1, x2, x3 of each column.
const QString Liegt[3][3] = {{"s", "t", "0"}, {"s", "0", "t"}, {"0", "s", "t"}};

// Builds the sentence from which components are 0: L12 means the line lies in x3 = 0 (u3 and A3
// both 0), and P12 means it runs parallel to that plane off it; likewise for 13 and 23. Two L
// flags name an axis, one L flag names a plane, possibly with its parallel axis, and the P cases
// are tested only after all L cases. Example: A = (1|2|0), u = (1|0|0) gives L12 and P13, so the
// x1-x2 sentence with "parallel zur x1-Achse".
QString Lagesatz(const Punkt& A, const Vektor& u) {
    const bool L12 = u.x3.Zaehler == 0 && A.x3.Zaehler == 0, P12 = u.x3.Zaehler == 0 && A.x3.Zaehler != 0;
    const bool L13 = u.x2.Zaehler == 0 && A.x2.Zaehler == 0, P13 = u.x2.Zaehler == 0 && A.x2.Zaehler != 0;
    const bool L23 = u.x1.Zaehler == 0 && A.x1.Zaehler == 0, P23 = u.x1.Zaehler == 0 && A.x1.Zaehler != 0;
    if (L12 && L13) return "die Gerade ist die x1-Achse";
    if (L12 && L23) return "die Gerade ist die x2-Achse";
    if (L13 && L23) return "die Gerade ist die x3-Achse";
    if (L12) {
        if (P13) return "die Gerade liegt in der x1-x2 - Eben und ist parallel zur x1-Achse";
        if (P23) return "die Gerade liegt in der x1-x2 - Ebene und ist parallel zur x2-Achse";
        return "die Gerade liegt in der x1-x2 - Ebene";
    }
    if (L13) {
        if (P12) return "die Gerade liegt in der x1-x3 - Eben und ist parallel zur x1-Achse";
        if (P23) return "die Gerade liegt in der x1-x3 - Eben und ist parallel zur x3-Achse";
        return "die Gerade liegt in der x1-x3 - Ebene";
    }
    if (L23) {
        if (P12) return "die Gerade liegt in der x2-x3 - Eben und ist parallel zur x2-Achse";
        if (P13) return "die Gerade liegt in der x2-x3 - Eben und ist parallel zur x3-Achse";
        return "die Gerade liegt in der x2-x3 - Ebene";
    }
    if (P12) {
        QString s = "die Gerade ist parallel zur x1-x2 - Ebene";
        if (u.x2.Zaehler == 0) return s + " und parallel zur x1-Achse";
        if (u.x1.Zaehler == 0) return s + " und parallel zur x2-Achse";
        return s;
    }
    if (P13) {
        QString s = "die Gerade ist parallel zur x1-x3 - Ebene";
        if (u.x3.Zaehler == 0) return s + " und parallel zur x1-Achse";
        if (u.x1.Zaehler == 0) return s + " und parallel zur x3-Achse";
        return s;
    }
    if (P23) {
        QString s = "die Gerade ist parallel zur x2-x3 - Ebene";
        if (u.x3.Zaehler == 0) return s + " und parallel zur x2-Achse";
        if (u.x2.Zaehler == 0) return s + " und parallel zur x3-Achse";
        return s;
    }
    return "die Gerade schneidet alle 3 Koordinatenebenen";
}

}  // namespace

gdurchkoordEb::gdurchkoordEb()
    : Fenster("gdurchkoordEb", "Schnittpunkt(e) einer Geraden mit den Koordinatenebenen (Durchstoßpunkte)", 10200,
              6000) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 2000, 300);
    List1 = liste(120, 420, 6000, 1440);
    Label3 = beschriftung("Punkteliste", 6360, 120, 2000, 300);
    List2 = liste(6360, 420, 3720, 1440);
    Label2 = beschriftung("", 120, 1980, 9960, 300);
    Label4 = beschriftung("Schnittpunkte mit den Koordinatenebenen :", 120, 2400, 6000, 300);

    // Pointer tables to the member pointers let one loop create and place the three columns. The
    // copies kept in koordinaten_, namen_, haken_ and knoepfe_ are what the other methods index by
    // column.
    QLabel** koepfe[] = {&Label5, &Label6, &Label7};
    const QString kopftexte[] = {"mit der (x1-x2) -  Ebene :", "mit der (x1-x3) -  Ebene :",
                                 "mit der (x2-x3) -  Ebene :"};
    QLabel** namenlabels[] = {&Label8, &Label9, &Label10};
    QLineEdit** namen[] = {&Text1, &Text2, &Text3};
    QCheckBox** haken[] = {&Check1, &Check2, &Check3};
    QLineEdit** boxen[] = {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12};
    QPushButton** knoepfe[] = {&Command2, &Command3, &Command4};
    for (int i = 0; i < 3; ++i) {
        const int x = Spalte[i];
        const auto s = static_cast<std::size_t>(i);
        *koepfe[i] = beschriftung(kopftexte[i], x, 2760, 3240, 300);
        *namenlabels[i] = beschriftung("Name :", x, 3165, 700, 300);
        *namen[i] = textfeld(x + 720, 3120, 1200, 330);
        *haken[i] = kasten("einzeichnen", x, 3540, 1900, 300);
        for (int j = 0; j < 3; ++j) {
            *boxen[3 * i + j] = textfeld(x, 3900 + 375 * j, 2040, 330);
            // Box 3*i+j holds coordinate x(j+1) of column i, the layout Punktkaesten reads back.
            koordinaten_[static_cast<std::size_t>(3 * i + j)] = *boxen[3 * i + j];
        }
        *knoepfe[i] = knopf("hinzufügen", x, 5040, 2040, 375);
        namen_[s] = *namen[i];
        haken_[s] = *haken[i];
        knoepfe_[s] = *knoepfe[i];
    }
    Command1 = knopf("back", 8520, 5520, 1560, 375);

    connect(List1, &Liste::klick, this, [this] { GeradeWaehlen(); });
    for (int i = 0; i < 3; ++i)
        connect(knoepfe_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { Hinzufuegen(i); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

Kaesten3 gdurchkoordEb::Punktkaesten(int i) const {
    const auto b = static_cast<std::size_t>(3 * i);
    return {koordinaten_[b], koordinaten_[b + 1], koordinaten_[b + 2]};
}

void gdurchkoordEb::PunktlisteFuellen() {
    ObjektlisteNeu(List2, Objektart::Punkt, "P");
}

void gdurchkoordEb::GeradeWaehlen() {
    Modul& m = M();
    // Unchecking and emptying all helper points comes before the selection test, so with no line
    // chosen nothing of an earlier line can still be added.
    for (QCheckBox* c : haken_) c->setChecked(false);
    for (int i = 0; i < 3; ++i) Speicherplatz(i).x1.Nenner = 0;
    m.Rechenfehler = 0;
    const int k = ObjektNummerAusZeile(List1, Objektart::Gerade);
    if (k == 0) {
        Label2->setText("bitte Gerade g auswählen");
        return;
    }
    Label2->setText("");
    for (int i = 0; i < 3; ++i) namen_[static_cast<std::size_t>(i)]->setText(Standardname[i]);
    // Nothing of an earlier line stays on show or ready to add, also when this one fails; a point
    // that does not fit takes back the points before it.
    const auto leeren = [this] {
        for (QLineEdit* t : koordinaten_) t->setText("");
        for (QPushButton* b : knoepfe_) b->setEnabled(false);
        for (int i = 0; i < 3; ++i) Speicherplatz(i).x1.Nenner = 0;
    };
    leeren();

    const Gerade g = m.Geraden[k];
    for (int i = 0; i < 3; ++i)
        if (!Durchstosspunkt(i, g)) {
            leeren();
            m.Rechenfehler = 0;
            return;
        }
    // Reached only when all three columns succeeded.
    Label2->setText(Lagesatz(g.Aufpunkt, g.Richtung));
    m.Rechenfehler = 0;
}

bool gdurchkoordEb::Durchstosspunkt(int i, const Gerade& g) {
    const auto s = static_cast<std::size_t>(i);
    const int j = Achse[i];
    const Punkt& A = g.Aufpunkt;
    const Vektor& u = g.Richtung;
    const Kaesten3 k = Punktkaesten(i);
    QLineEdit* boxen[] = {k.x1, k.x2, k.x3};
    const Bruch uj = Koordinate(u, j), Aj = Koordinate(A, j);
    // A nonzero u_j means the line crosses x_j = 0 at exactly one point. Example: A = (1|2|3), u =
    // (1|1|1), column 0 (j = 2): t = -3/1 = -3, so D = (1-3 | 2-3 | 0) = (-2|-1|0).
    if (uj.Zaehler != 0) {
        // D = A + t*u with t = -Aj/uj, exact (coordinate j comes out 0); only D must fit.
        if (!PunkteGueltig({&A, &u})) return false;
        const Exakt t = -Ex(Aj) / Ex(uj);
        const ExPunkt xD = ExPlus(Ex(A), ExMal(t, Ex(u)));
        Punkt D;
        if (!AlleAlsPunkt({{&xD, &D}})) return false;
        KaestenSchreiben(k, D);
        Speicherplatz(i) = D;
        knoepfe_[s]->setEnabled(true);
    } else {
        // The line is parallel to the plane. If A lies in it, the whole line does, and the boxes
        // show the parameter letters from Liegt with 0 in the fixed coordinate; otherwise "---"
        // means there is no point.
        for (int c = 0; c < 3; ++c) boxen[c]->setText(Aj.Zaehler == 0 ? Liegt[i][c] : QString("---"));
        knoepfe_[s]->setEnabled(false);
    }
    return true;
}

void gdurchkoordEb::Hinzufuegen(int i) {
    const auto s = static_cast<std::size_t>(i);
    Rechenprotokoll r;
    const Kaesten3 k = Punktkaesten(i);
    // What the boxes hold is stored, edited or not; text that is no number stores nothing, silently.
    if (!Gueltig(PunktAusKaesten(k)) || r.abbrechen()) return;
    // A column without a computed point (denominator 0) is never added, whatever its boxes show.
    if (Speicherplatz(i).x1.Nenner == 0) return;
    Anhaengen a;
    a.name = namen_[s];
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    const int n = PunktAnhaengen(k, a);
    // Only a successful append (n > 0) is drawn, through the column's checkbox and the new point's
    // draw flag.
    if (n > 0) Einzeichnen(haken_[s], M().PunktZeichnenFlag[n]);
}
