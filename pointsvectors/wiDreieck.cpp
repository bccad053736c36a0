/*
 * Computes the interior angles, exact centroid and area of the triangle of three chosen stored
 * points, and draws it into the main picture. Seiten reads the three lists and builds the exact
 * sides AB, AC and BC. It serves both Berechnen, tied to the lists through verbinden, and
 * Einzeichnen, behind its button. Angles and area use double copies of the exact sides. The
 * centroid is computed exactly into editable boxes, whose content the add button stores as a new
 * point.
 */
#include "wiDreieck.h"

#include "Bildfeld.h"
#include "Figurtexte.h"
#include "Geometrie.h"
#include "Runden.h"
#include "Vierecke.h"
#include "Zeichnen.h"

#include <cmath>
#include <optional>

namespace {

// Double copies of the coordinates of an exact vector, for the angle and area formulas.
struct Gleit {
    double x1, x2, x3;
};
Gleit G(const ExVektor& v) { return {Gleitwert(v.x1), Gleitwert(v.x2), Gleitwert(v.x3)}; }

double Winkel(const Gleit& a, const Gleit& b) { return wiDreieck::WinkelBerechnen(a.x1, a.x2, a.x3, b.x1, b.x2, b.x3); }

// A corner of the picture rounded to a pixel within the 16-bit range, ties to even.
struct Pixel16 {
    int X, Y;
};
// Fails when GanzRunden cannot round a coordinate, or when a rounded value lies outside -32768 to
// 32767.
std::optional<Pixel16> Runden16(const BildPunkt& p) {
    const auto x = GanzRunden(p.X), y = GanzRunden(p.Y);
    if (!x || !y || *x < -32768 || *x > 32767 || *y < -32768 || *y > 32767) return std::nullopt;
    return Pixel16{*x, *y};
}

}  // namespace

wiDreieck::wiDreieck() : Figurenfenster("wiDreieck", "Dreieck  ABC  : Winkel , Fläche , Einzeichnen", 8040, 5400) {
    List1 = punktspalte(0, Label1, "Punkt  A :", 120);
    List2 = punktspalte(1, Label2, "Punkt  B :", 120);
    List3 = punktspalte(2, Label3, "Punkt  C:", 120);
    Label6 = beschriftung("alpha =", Spalte(0), 2340, SpaltenBreite, 285);
    Label7 = beschriftung("beta =", Spalte(1), 2340, SpaltenBreite, 285);
    Label8 = beschriftung("gamma =", Spalte(2), 2340, SpaltenBreite, 285);
    Label9 = beschriftung("", Spalte(0), 2820, 5700, 285);

    Label4 = beschriftung("Schwerpunkt S(", 120, 3420, 1500, 285);
    Text1 = textfeld(1620, 3360, 1080, 330);
    Label10 = beschriftung("|", 2730, 3420, 120, 285);
    Text2 = textfeld(2880, 3360, 1080, 330);
    Label11 = beschriftung("|", 3990, 3420, 120, 285);
    Text3 = textfeld(4140, 3360, 1080, 330);
    Label12 = beschriftung(")", 5250, 3420, 120, 285);
    Label5 = beschriftung("Name :", 5580, 3420, 700, 285);
    Text4 = textfeld(6360, 3360, 1080, 330);
    Label13 = beschriftung("", 1620, 3840, 3600, 285);

    Command2 = knopf("Dreieck einzeichnen", Spalte(0), 4560, SpaltenBreite, 450);
    Command3 = knopf("Punkt hinzufügen", Spalte(1), 4560, SpaltenBreite, 450);
    Command1 = knopf("back", Spalte(2), 4560, SpaltenBreite, 450);

    verbinden({List1, List2, List3}, Command1, [this] { Berechnen(); });
    ErgebnisKaestenVerbinden(Schwerpunkt(), Label13);
    connect(Command2, &QPushButton::clicked, this, [this] { Einzeichnen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
}

void wiDreieck::PunktlisteFuellen() {
    ObjektlisteFuellen(List1, Objektart::Punkt, "A");
    ObjektlisteFuellen(List2, Objektart::Punkt, "B");
    ObjektlisteFuellen(List3, Objektart::Punkt, "C");
    EreignisseAbarbeiten();
}

// The angle comes from atan(sin/cos), with c as the cosine and 180/(4·atan 1) = 180/π; fabs keeps
// 1 - c² from turning slightly negative through rounding. atan lies between -90 and 90, so an
// obtuse angle is lifted by 180. Example: a = (1, 0, 0) and b = (-1, 1, 0) give d = -1, c ≈
// -0.7071, atan(-1) = -45° and w = 135. For c = -1 the quotient is -0, so w == 0 with d < 0 yields
// 180.
double wiDreieck::WinkelBerechnen(double a1, double a2, double a3, double b1, double b2, double b3) {
    const double d = a1 * b1 + a2 * b2 + a3 * b3;
    const double L = std::sqrt(a1 * a1 + a2 * a2 + a3 * a3) * std::sqrt(b1 * b1 + b2 * b2 + b3 * b3);
    // A zero vector has no angle; 0 is what the callers refuse.
    if (L == 0) return 0;
    const double c = d / L;
    if (c == 0) return 90;
    const double faktor = 180 / (4 * std::atan(1.0));
    double w = faktor * std::atan(std::sqrt(std::fabs(1 - c * c)) / c);
    if (w == 0 && d < 0) w = 180;
    if (w < 0) w = w + 180;
    return w;
}

// Writes only the labels of lists without a choice; the other labels keep what they show.
void wiDreieck::KeinPunktZeigen(int a, int b, int c) {
    if (a == 0) Label6->setText(FigurKeinPunkt);
    if (b == 0) Label7->setText(FigurKeinPunkt);
    if (c == 0) Label8->setText(FigurKeinPunkt);
}

void wiDreieck::NichtDefiniert() {
    Label9->setText("Dreieck nicht definiert");
    Label6->setText("alpha =");
    Label7->setText("beta =");
    Label8->setText("gamma =");
}

// The numbers are stored before any early return, so the callers can always tell which lists lack
// a choice.
bool wiDreieck::Seiten(Auswahl& s, const Rechenprotokoll& r) {
    s.a = FigurPunktNummer(List1);
    s.b = FigurPunktNummer(List2);
    s.c = FigurPunktNummer(List3);
    if (s.a == 0 || s.b == 0 || s.c == 0) return false;
    s.A = M().Punkte[s.a];
    s.B = M().Punkte[s.b];
    s.C = M().Punkte[s.c];
    // The sides are exact and never shown, so they cannot overflow.
    if (!PunkteGueltig({&s.A, &s.B, &s.C})) return false;
    const ExPunkt A = Ex(s.A), B = Ex(s.B), C = Ex(s.C);
    s.AB = ExVektorPQ(A, B);
    s.AC = ExVektorPQ(A, C);
    s.BC = ExVektorPQ(B, C);
    return !r.abbrechen();
}

void wiDreieck::Berechnen() {
    Rechenprotokoll r;
    for (QLabel* l : {Label6, Label7, Label8}) l->setText("");
    auto leeren = [this] {
        for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->setText("");
    };
    Auswahl w;
    const bool gerechnet = Seiten(w, r);
    KeinPunktZeigen(w.a, w.b, w.c);
    if (w.a == 0 || w.b == 0 || w.c == 0) {
        leeren();
        Label9->setText(FigurDreiPunkte);
        return;
    }
    Label9->setText("");
    // After a reported overflow no centroid of an earlier choice stays to be added.
    if (!gerechnet) {
        leeren();
        return;
    }
    const ExVektor &AB = w.AB, &AC = w.AC, &BC = w.BC;
    // Coincident corners make no triangle. Three distinct corners on one line are a degenerate
    // triangle (angles 0°, 180°, 0°, area 0) unless an angle comes out exactly 0 or 180.
    if (IstNull(AB) || IstNull(AC) || IstNull(BC)) {
        NichtDefiniert();
        leeren();
        return;
    }
    const Gleit ab = G(AB), ac = G(AC), bc = G(BC);
    const double alpha = Winkel(ab, ac);
    // beta uses BA = -AB against BC; gamma uses BC against AC, which gives the same angle as CB
    // against CA.
    const double beta = Winkel({-ab.x1, -ab.x2, -ab.x3}, bc);
    const double gamma = Winkel(bc, ac);
    // A zero product catches any angle of 0. Example: A(0|0|0), B(4|0|0) and C(0|3|0) give alpha
    // 90, beta ≈ 36.87 and gamma ≈ 53.13.
    if (alpha * beta * gamma == 0 || alpha == 180 || beta == 180 || gamma == 180) {
        NichtDefiniert();
        leeren();
        return;
    }
    Label6->setText("alpha = " + FigurMass(alpha) + "°");
    Label7->setText("beta = " + FigurMass(beta) + "°");
    Label8->setText("gamma = " + FigurMass(gamma) + "°");

    const ExPunkt summe = ExPlus(ExPlus(Ex(w.A), Ex(w.B)), Ex(w.C));
    Punkt S;
    // If AlsPunkt cannot take the centroid, the boxes are emptied and the area line stays empty,
    // while the angles already shown remain.
    if (!AlsPunkt(ExMal(Exakt(1, 3), summe), S)) {
        leeren();
        return;
    }
    KaestenSchreiben(Schwerpunkt(), S);
    Text4->setText("S");

    // This is the cross product AB × BC, and half its length is the area. In the example it is (0,
    // 0, 12), so the area is 6, and the centroid is (4/3, 1, 0).
    const double k1 = ab.x2 * bc.x3 - ab.x3 * bc.x2;
    const double k2 = ab.x3 * bc.x1 - ab.x1 * bc.x3;
    const double k3 = ab.x1 * bc.x2 - ab.x2 * bc.x1;
    const double flaeche = 0.5 * std::sqrt(k1 * k1 + k2 * k2 + k3 * k3);
    Label9->setText("Fläche A = " + FigurMass(flaeche));
}

void wiDreieck::Einzeichnen() {
    Rechenprotokoll r;
    Auswahl w;
    const bool gerechnet = Seiten(w, r);
    KeinPunktZeigen(w.a, w.b, w.c);
    if (w.a == 0 || w.b == 0 || w.c == 0) {
        Label9->setText(FigurDreiPunkte);
        for (QLineEdit* t : {Text1, Text2, Text3, Text4}) t->setText("");
        return;
    }
    if (!gerechnet) return;
    const int a = w.a, b = w.b, c = w.c;
    const Punkt &A = w.A, &B = w.B, &C = w.C;
    // Only coincident corners are refused: three corners on one line are drawn as one line.
    if (IstNull(w.AB) || IstNull(w.AC) || IstNull(w.BC)) {
        NichtDefiniert();
        return;
    }
    Bildfeld* bild = Hauptbild();
    if (!bild) return;

    // A corner that cannot become a pixel (a drawing unit of 0, a position beyond the 16-bit
    // range) ends the drawing before anything is drawn; no point is flagged.
    const BildPunkt ecken[] = {Projektion(A), Projektion(B), Projektion(C)};
    std::optional<Pixel16> pixel[3];
    // All three corners are rounded before any side is drawn, so a failing corner leaves the
    // picture untouched.
    for (int i = 0; i < 3; ++i) {
        pixel[i] = Runden16(ecken[i]);
        if (!pixel[i]) return;
    }
    const int seiten[][2] = {{0, 1}, {0, 2}, {1, 2}};
    for (const auto& s : seiten) {
        const Pixel16 p = *pixel[s[0]], q = *pixel[s[1]];
        // A side that rounds to a single pixel leaves no mark.
        if (p.X == q.X && p.Y == q.Y) continue;
        try {
            StreckeZeichnen(*bild, p.X, p.Y, q.X, q.Y);
        } catch (const Zeichenfehler&) {
            return;
        }
    }
    // Each corner gets three short horizontal lines at rows -1, 0 and +1, a small 3 by 3 mark at
    // its unrounded position.
    for (const BildPunkt& e : ecken)
        for (int k = -1; k <= 1; ++k) Linie(*bild, e.X - 1, e.Y + k, e.X + 1, e.Y + k);

    // The three points are flagged as drawn and the module is marked changed before the picture is
    // shown.
    Modul& m = M();
    m.PunktZeichnenFlag[a] = Wahr;
    m.PunktZeichnenFlag[b] = Wahr;
    m.PunktZeichnenFlag[c] = Wahr;
    m.Geaendert = 1;
    bild->Anzeigen();
    EreignisseAbarbeiten();
}

// Stores what stands in the centroid boxes under the name in Text4, which Berechnen presets to S,
// and then refills the point lists.
void wiDreieck::Hinzufuegen() {
    Anhaengen a;
    a.name = Text4;
    a.status = Label13;
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen(Schwerpunkt(), a);
}
