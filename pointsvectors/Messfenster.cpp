/*
 * Builds the controls of the four measuring windows at fixed twip positions and connects each list
 * click to the window's Messen. Messen reads the chosen objects by their numbers, writes their
 * coordinates into the boxes and shows the measure. Distances and lengths are rounded by
 * StellenRunden to three places and written by ZahlText; angles come from WinkelExakt as a
 * VektorWinkel and are written by WinkelText. Each "back" button returns to the menu through
 * ZurueckZumMenue.
 */
#include "Messfenster.h"

#include "Geometrie.h"
#include "Runden.h"
#include "Zahltext.h"

#include <cmath>

namespace {

QString MassText(double x) { return ZahlText(StellenRunden(x, 3)); }

// A column of three boxes, x1 at the top.
Kaesten3 Spalte(QLineEdit* a, QLineEdit* b, QLineEdit* c) { return {a, b, c}; }

}  // namespace

// A right angle gets the fixed text "90 °" instead of its computed degrees; an undefined angle
// gets the empty text, which clears the box. Only the Grad case falls through to GradText.
QString WinkelText(const VektorWinkel& w) {
    switch (w.art) {
        case VektorWinkel::NichtDefiniert: return QString();
        case VektorWinkel::Rechtwinklig: return "90 °";
        case VektorWinkel::Grad: break;
    }
    return GradText(w.grad);
}

// ---------------------------------------------------------------------------------------------
// AbstandPP

AbstandPP::AbstandPP() : Fenster("AbstandPP", "Abstand Punkt-Punkt", 7800, 3480) {
    Label1 = beschriftung("Punkt  P", 120, 120, 3600, 300);
    Label2 = beschriftung("Punkt  Q", 3960, 120, 3600, 300);
    List1 = liste(120, 480, 3600, 1800);
    List2 = liste(3960, 480, 3600, 1800);
    Label3 = beschriftung("Abstand  d (P;Q)  =  ", 120, 2505, 2400, 300);
    Text1 = textfeld(2520, 2460, 1800, 330);
    Command1 = knopf("back", 5760, 2940, 1800, 375);

    connect(List1, &Liste::klick, this, [this] { Messen(); });
    connect(List2, &Liste::klick, this, [this] { Messen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// Nothing changes until both lists have a choice, so the box keeps its last distance.
void AbstandPP::Messen() {
    Rechenprotokoll r;
    const int i = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int j = ObjektNummerAusZeile(List2, Objektart::Punkt);
    if (i == 0 || j == 0) return;
    const double d = AbstandPunktPunkt(M().Punkte[i], M().Punkte[j]);
    // When the calculation is reported as ended, the box keeps its old value.
    if (r.abbrechen()) return;
    Text1->setText(MassText(d));
}

// ---------------------------------------------------------------------------------------------
// WinkelPAQ

WinkelPAQ::WinkelPAQ() : Fenster("WinkelPAQ", "Winkel alpha beim Scheitel  A = w(P A Q)", 9600, 5040) {
    // The three rows are built in one loop from tables of pointers to the members. Row i lies at y
    // = 120 + 1260 i, so P at 120, A at 1380 and Q at 2640.
    Liste** listen[] = {&List1, &List2, &List3};
    QLabel** ueber[] = {&Label1, &Label2, &Label3};
    const char* ueberText[] = {"Schenkelpunkt :", "Scheitelpunkt :", "Schenkelpunkt :"};
    QLineEdit** kaesten[3][3] = {{&Text1, &Text2, &Text3}, {&Text4, &Text5, &Text6}, {&Text7, &Text8, &Text9}};
    QLabel** rahmen[3][4] = {{&Label4, &Label5, &Label6, &Label7},
                             {&Label8, &Label9, &Label10, &Label11},
                             {&Label12, &Label13, &Label15, &Label16}};
    const char* anfang[] = {"P : (", "A : (", "Q : ("};
    for (int i = 0; i < 3; ++i) {
        const int y = 120 + i * 1260;
        *listen[i] = liste(120, y, 3960, 1140);
        *ueber[i] = beschriftung(ueberText[i], 4320, y, 2400, 300);
        // The coordinate boxes lie 420 twips under the row's list top and 1380 twips apart, each
        // followed 1170 to the right by "|" or ")". Example: Text5, the x2 of A, lands at x = 4920
        // + 1380 = 6300, y = 1800.
        const int zy = y + 420;
        *rahmen[i][0] = beschriftung(anfang[i], 4320, zy + 45, 600, 300);
        for (int k = 0; k < 3; ++k) {
            *kaesten[i][k] = textfeld(4920 + k * 1380, zy, 1140, 330);
            *rahmen[i][k + 1] = beschriftung(k < 2 ? "|" : ")", 4920 + k * 1380 + 1170, zy + 45, 180, 300);
        }
    }
    Label18 = beschriftung("bitte 3 Punkte ausählen", 120, 3960, 3960, 300);
    Label17 = beschriftung("Winkel bei  A :  alpha=", 4320, 3960, 2400, 300);
    Text10 = textfeld(6720, 3915, 1800, 330);
    Label14 = beschriftung("", 4320, 4380, 4200, 300);
    Command1 = knopf("back", 120, 4500, 1800, 375);

    // i is captured by value, so each list passes its own number, 1 to 3.
    for (int i = 0; i < 3; ++i) connect(*listen[i], &Liste::klick, this, [this, i] { Messen(i + 1); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// Only the clicked list's row of boxes is rewritten; the other rows keep what they showed.
void WinkelPAQ::Messen(int liste) {
    const int i = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int j = ObjektNummerAusZeile(List2, Objektart::Punkt);
    const int k = ObjektNummerAusZeile(List3, Objektart::Punkt);
    const Modul& m = M();
    // The point of the clicked list appears in its row.
    if (liste == 1 && i > 0) KaestenSchreiben(Spalte(Text1, Text2, Text3), m.Punkte[i]);
    if (liste == 2 && j > 0) KaestenSchreiben(Spalte(Text4, Text5, Text6), m.Punkte[j]);
    if (liste == 3 && k > 0) KaestenSchreiben(Spalte(Text7, Text8, Text9), m.Punkte[k]);
    // The angle needs all three points; until then the prompt is shown again.
    if (i == 0 || j == 0 || k == 0) {
        Label18->setText("bitte 3 Punkte ausählen");
        return;
    }
    Label14->setText("");
    Label18->setText("");
    // The legs P - A and Q - A: zero legs, right angles, 0 and 180 degrees decided exactly, any
    // other angle from the differences of the floating-point images.
    const Punkt &P = m.Punkte[i], &A = m.Punkte[j], &Q = m.Punkte[k];
    // The vertex images are made once and shared by both legs.
    const ExPunkt xA = ExaktBild(A);
    const Gleitvektor gA = Gleitbild(A);
    const VektorWinkel w = WinkelExakt(ExVektorPQ(xA, ExaktBild(P)), ExVektorPQ(xA, ExaktBild(Q)),
                                       GleitDifferenz(gA, Gleitbild(P)), GleitDifferenz(gA, Gleitbild(Q)));
    // The message line was cleared above, so it only shows text while the angle is undefined.
    if (w.art == VektorWinkel::NichtDefiniert) Label14->setText("nicht definiert");
    Text10->setText(WinkelText(w));
}

// ---------------------------------------------------------------------------------------------
// veLaenge

veLaenge::veLaenge() : Fenster("veLaenge", "Länge eines Vektors", 7200, 3000) {
    List1 = liste(120, 120, 3600, 2160);
    Label1 = beschriftung("v = ", 3960, 525, 600, 300);
    Text1 = textfeld(4560, 120, 1800, 330);
    Text2 = textfeld(4560, 480, 1800, 330);
    Text3 = textfeld(4560, 840, 1800, 330);
    Label2 = beschriftung("Länge :", 3960, 1365, 600, 300);
    Text4 = textfeld(4560, 1320, 1800, 330);
    Command1 = knopf("back", 4560, 2400, 1800, 375);

    connect(List1, &Liste::klick, this, [this] { Messen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void veLaenge::Messen() {
    const int i = ObjektNummerAusZeile(List1, Objektart::Vektor);
    if (i == 0) return;
    const Vektor v = M().Vektoren[i];
    KaestenSchreiben(Spalte(Text1, Text2, Text3), v);
    // Numerator and denominator become doubles before squaring, so z * z is formed in floating
    // point. Example: (3/1, 4/1, 0/1) gives sqrt(9 + 16 + 0) = 5, shown as "5".
    auto quadrat = [](const Bruch& b) {
        const double z = b.Zaehler, n = b.Nenner;
        return z * z / (n * n);
    };
    Text4->setText(MassText(std::sqrt(quadrat(v.x1) + quadrat(v.x2) + quadrat(v.x3))));
}

// ---------------------------------------------------------------------------------------------
// Winkelvv

Winkelvv::Winkelvv() : Fenster("Winkelvv", "Wnkel zwischen zwei Vektoren", 9000, 4080) {
    Label1 = beschriftung("Winkel zwischen", 120, 120, 3600, 300);
    List1 = liste(120, 480, 3600, 1200);
    Label6 = beschriftung("", 120, 1740, 3600, 300);
    List2 = liste(120, 2100, 3600, 1200);
    Label7 = beschriftung("", 120, 3360, 3600, 300);
    Label2 = beschriftung("v1 =", 3960, 945, 600, 300);
    Text1 = textfeld(4560, 480, 1200, 330);
    Text2 = textfeld(4560, 900, 1200, 330);
    Text3 = textfeld(4560, 1320, 1200, 330);
    Label3 = beschriftung("und   v2 =", 5880, 945, 1080, 300);
    Text4 = textfeld(6960, 480, 1200, 330);
    Text5 = textfeld(6960, 900, 1200, 330);
    Text6 = textfeld(6960, 1320, 1200, 330);
    Label5 = beschriftung("", 3960, 2100, 4800, 300);
    Label4 = beschriftung("alpha =", 3960, 2565, 900, 300);
    Text7 = textfeld(4920, 2520, 1800, 330);
    Command1 = knopf("back", 6960, 3360, 1800, 375);

    connect(List1, &Liste::klick, this, [this] { Messen(1); });
    connect(List2, &Liste::klick, this, [this] { Messen(2); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// A click in list 1 fills u's boxes and clears the prompt under it; a click in list 2 does the
// same for v.
void Winkelvv::Messen(int liste) {
    const int i = ObjektNummerAusZeile(List1, Objektart::Vektor);
    const int j = ObjektNummerAusZeile(List2, Objektart::Vektor);
    const Modul& m = M();
    if (liste == 1 && i > 0) {
        KaestenSchreiben(Spalte(Text1, Text2, Text3), m.Vektoren[i]);
        Label6->setText("");
    }
    if (liste == 2 && j > 0) {
        KaestenSchreiben(Spalte(Text4, Text5, Text6), m.Vektoren[j]);
        Label7->setText("");
    }
    // The angle needs both vectors; the angle box keeps its old text until then.
    if (i == 0 || j == 0) return;
    const VektorWinkel w = WinkelExakt(m.Vektoren[i], m.Vektoren[j]);
    // The message is cleared again for every defined angle.
    Label5->setText(w.art == VektorWinkel::NichtDefiniert ? "Winkel nicht definiert" : "");
    Text7->setText(WinkelText(w));
}
