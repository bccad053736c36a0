/*
 * Relates a stored sphere to a chosen point, line or plane, and shows a sphere's volume and
 * surface, each in its own window. Clicking either list runs that window's Berechnen, which reads
 * the chosen object numbers, stops on a missing choice (number 0) or an undefined object, and
 * otherwise fills labels and coordinate boxes. Foot points and tangent points are computed exactly
 * and converted with AlleAlsPunkt; distances, the radius and points on the sphere are computed in
 * double and shown rounded to 3 or 4 places. The add buttons store the point currently in a row's
 * boxes and then refill that window's point list.
 */
#include "KugelLage.h"

#include "Bruch.h"
#include "Geometrie.h"
#include "Kugelrechnung.h"
#include "Runden.h"
#include "Zahltext.h"

#include <array>
#include <cmath>
#include <initializer_list>

namespace {

// Status texts shared by the windows; GerundeteWerte flags a row whose boxes show rounded rather
// than computed coordinates.
const QString GerundeteWerte = QStringLiteral("(gerundete Werte)");
const QString KugelNichtDefiniert = QStringLiteral("Kugel nicht definiert");
const QString BitteKugel = QStringLiteral("bitte Kugel auswählen");

using Drei = std::array<double, 3>;

// Both point kinds become plain doubles via Gleitwert, so the sphere points can be built with
// sqrt, which has no exact form.
Drei Werte(const Punkt& p) { return {Gleitwert(p.x1), Gleitwert(p.x2), Gleitwert(p.x3)}; }
Drei Werte(const ExPunkt& p) { return {Gleitwert(p.x1), Gleitwert(p.x2), Gleitwert(p.x3)}; }

// |p - q| in double precision, in the order of AbstandPunktPunkt.
double Abstand(const Drei& p, const Drei& q) {
    // Example: p = (1, 2, 2), q = (0, 0, 0) gives sqrt(4 + 1 + 4) = 3.
    const double d1 = p[0] - q[0], d2 = p[1] - q[1], d3 = p[2] - q[2];
    return std::sqrt(d2 * d2 + d1 * d1 + d3 * d3);
}

// A measure rounded to the given places, as the user reads it.
QString Gerundet(double x, int stellen) { return ZahlText(StellenRunden(x, stellen)); }

// A point of the sphere, rounded to 4 places into its boxes; the note says whether rounding
// changed a coordinate.
void PunktGerundetZeigen(const Kaesten3& k, const Drei& p, QLabel* hinweis) {
    // The flag turns true as soon as one coordinate differs from its 4-place rounding; 1.23456
    // becomes 1.2346 and shows the note, while (1, 0.5, 2) leaves it empty.
    bool veraendert = false;
    for (double x : p) veraendert = veraendert || x != StellenRunden(x, 4);
    hinweis->setText(veraendert ? GerundeteWerte : QString());
    // The boxes always get the rounded text, so the add button later stores exactly what the user
    // sees.
    k.x1->setText(Gerundet(p[0], 4));
    k.x2->setText(Gerundet(p[1], 4));
    k.x3->setText(Gerundet(p[2], 4));
}

// The point M + s * (r / |u|) * u of the sphere with centre M and radius r in the direction of u
// (s = 1) or against it (s = -1); u is not the zero vector.
Drei PunktAufKugel(const Punkt& Mitte, const ExVektor& u, double r, int s) {
    const Drei m = Werte(Mitte), w = Werte(u);
    // Scaling u by r / betrag makes the step exactly r long. Example: M = (0,0,0), u = (0,3,4), r
    // = 10 gives (0,6,8) for s = 1 and (0,-6,-8) for s = -1.
    const double betrag = std::sqrt(w[0] * w[0] + w[1] * w[1] + w[2] * w[2]);
    Drei p;
    for (int i = 0; i < 3; ++i) p[i] = s > 0 ? m[i] + (r / betrag) * w[i] : m[i] - (r / betrag) * w[i];
    return p;
}

// The add buttons of these windows: the three boxes, the name box and the button's status line; the
// point list of the window is refilled after a store.
void PunktAusKaestenAnfuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status, std::function<void()> fuellen) {
    // Bundles the settings PunktAnhaengen needs: the name box, the status line, statusLeeren set,
    // and the list refill to run after a store.
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.statusLeeren = true;
    a.listenFuellen = std::move(fuellen);
    PunktAnhaengen(kaesten, a);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Point and sphere

PuK::PuK() : Fenster("PuK", "Lage Punkt - Kugel", 9120, 6600) {
    Label1 = beschriftung("Punkt  P  :", 120, 120, 4200, 300);
    List1 = liste(120, 420, 4200, 1500);
    Label3 = beschriftung("bitte Punkt auswählen", 120, 1980, 4200, 300);
    Label2 = beschriftung("Kugel  K  :", 4560, 120, 4440, 300);
    List2 = liste(4560, 420, 4440, 1500);
    Label4 = beschriftung(BitteKugel, 4560, 1980, 4440, 300);
    Label5 = beschriftung("Lage  :", 120, 2400, 8880, 300);
    Label11 = beschriftung("Abstand  P zu M =", 120, 2760, 4200, 300);
    Label10 = beschriftung("Radius  r =", 4560, 2760, 4440, 300);
    Label8 = beschriftung("minimaler Abstand  d =", 120, 3120, 4200, 300);
    Label9 = beschriftung("maximaler Abstand  D =", 4560, 3120, 4440, 300);

    // Each result row has its name box (Text7, Text8), three coordinate boxes, a rounding note
    // (Label14, Label15) and its own add button.
    Label6 = beschriftung("Punkt auf  K  mit minimalem Abstand  :", 120, 3600, 6000, 300);
    Label12 = beschriftung("Name :", 120, 3985, 700, 300);
    Text7 = textfeld(840, 3940, 900, 330);
    Text1 = textfeld(1860, 3940, 1500, 330);
    Text2 = textfeld(3420, 3940, 1500, 330);
    Text3 = textfeld(4980, 3940, 1500, 330);
    Label14 = beschriftung("", 120, 4330, 6360, 300);
    Command2 = knopf("Punkt hinzufügen", 6720, 3920, 2280, 375);

    Label7 = beschriftung("Punkt auf  K  mit maximalem Abstand  :", 120, 4800, 6000, 300);
    Label13 = beschriftung("Name :", 120, 5185, 700, 300);
    Text8 = textfeld(840, 5140, 900, 330);
    Text4 = textfeld(1860, 5140, 1500, 330);
    Text5 = textfeld(3420, 5140, 1500, 330);
    Text6 = textfeld(4980, 5140, 1500, 330);
    Label15 = beschriftung("", 120, 5530, 6360, 300);
    Command3 = knopf("Punkt hinzufügen", 6720, 5120, 2280, 375);

    Command1 = knopf("back", 7800, 6060, 1200, 375);

    // Default names for the nearest and the farthest point.
    Text7->setText("Dmin");
    Text8->setText("Dmax");

    // Both lists recompute on every click, so results appear as soon as the second of point and
    // sphere is chosen, in either order.
    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    // Each button passes its own row's boxes, name box and note, so the two rows are stored
    // independently.
    connect(Command2, &QPushButton::clicked, this, [this] { Anfuegen({Text1, Text2, Text3}, Text7, Label14); });
    connect(Command3, &QPushButton::clicked, this, [this] { Anfuegen({Text4, Text5, Text6}, Text8, Label15); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// Only List1 is refilled, so a point just stored becomes choosable as P.
void PuK::PunktlisteFuellen() { ObjektlisteNeu(List1, Objektart::Punkt, "P"); }

void PuK::Berechnen() {
    Rechenprotokoll r;
    Label3->setText(QString());
    Label4->setText(QString());
    const int p = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int k = ObjektNummerAusZeile(List2, Objektart::Kugel);
    if (p == 0) Label3->setText("bitte Punkt auswählen");
    if (k == 0) Label4->setText(BitteKugel);
    // Both prompts may show at once; the product is 0 if either choice is missing.
    if (p * k == 0) return;

    // The boxes are emptied before the sphere check, so an undefined sphere leaves them blank.
    KaestenLeeren({Text1, Text2, Text3, Text4, Text5, Text6});
    const Punkt& P = M().Punkte[p];
    const Kugel& K = M().Kugeln[k];
    if (!KugelDefiniert(K)) {
        // The measures of the sphere chosen before are withdrawn with it.
        Label4->setText(KugelNichtDefiniert);
        Label5->setText("Lage  :");
        Label11->setText("Abstand  P zu M =");
        Label10->setText("Radius  r =");
        Label8->setText("minimaler Abstand  d =");
        Label9->setText("maximaler Abstand  D =");
        Label14->setText(QString());
        Label15->setText(QString());
        return;
    }
    const Punkt& Mitte = K.Mittelpunkt;

    // If the Rechenprotokoll reports abbrechen after this distance, the labels keep the previous
    // results while the boxes stay empty.
    const double dist = AbstandPunktPunkt(P, Mitte);
    if (r.abbrechen()) return;
    const double radius = std::sqrt(Gleitwert(K.RadiusQuadrat));

    Label11->setText("Abstand  P zu M = " + Gerundet(dist, 3));
    Label10->setText("Radius  r = " + Gerundet(radius, 3));
    // d = |r - dist| and D = r + dist: with r = 5, a point at distance 3 gives d = 2, D = 8; at
    // distance 7, d = 2, D = 12.
    Label8->setText("minimaler Abstand  d = " + Gerundet(std::fabs(radius - dist), 3));
    Label9->setText("maximaler Abstand  D = " + Gerundet(radius + dist, 3));
    Label6->setText("Punkt auf  K  mit minimalem Abstand  :");
    Label7->setText("Punkt auf  K  mit maximalem Abstand  :");

    // The 0.001 tolerance absorbs double rounding: dist = 4.9995 with r = 5 counts as on K.
    if (std::fabs(radius - dist) < 0.001)
        Label5->setText("Lage  :  P liegt auf K");
    else if (radius < dist)
        Label5->setText("Lage  :  P liegt außerhalb K");
    else
        Label5->setText("Lage  :  P liegt in K");

    // The direction is exact; only the rounded points are shown.
    ExVektor u = ExVektorPQ(Ex(Mitte), Ex(P));
    // When P is the centre every direction gives the same distance; the x1 direction is taken so
    // both points M ± r·e1 still show, with d = D = r.
    if (IstNull(u)) u = {Exakt(1), Exakt(0), Exakt(0)};

    // Direction toward P gives the nearest point, against it the farthest. Example: M = (0,0,0), r
    // = 5, P = (0,0,10) gives (0,0,5) and (0,0,-5).
    PunktGerundetZeigen({Text1, Text2, Text3}, PunktAufKugel(Mitte, u, radius, 1), Label14);
    PunktGerundetZeigen({Text4, Text5, Text6}, PunktAufKugel(Mitte, u, radius, -1), Label15);
}

void PuK::Anfuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status) {
    PunktAusKaestenAnfuegen(kaesten, name, status, [this] { PunktlisteFuellen(); });
}

// ---------------------------------------------------------------------------------------------
// Volume and surface

kuvol::kuvol() : Fenster("kuvol", "Volumen und Oberfläche einer Kugel", 6600, 3480) {
    // Label1 serves both as the prompt and as the status of an undefined sphere.
    Label1 = beschriftung(BitteKugel, 120, 120, 6360, 300);
    List1 = liste(120, 480, 6360, 1500);
    Label2 = beschriftung("", 120, 2100, 6360, 300);
    Label3 = beschriftung("", 120, 2460, 6360, 300);
    Command1 = knopf("back", 5280, 2940, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void kuvol::Berechnen() {
    const int k = ObjektNummerAusZeile(List1, Objektart::Kugel);
    // Without a choice nothing changes, so the last values stay visible.
    if (k == 0) return;
    const Kugel& K = M().Kugeln[k];
    if (!KugelDefiniert(K)) {
        Label1->setText(KugelNichtDefiniert);
        Label2->setText(QString());
        Label3->setText(QString());
        return;
    }
    const double r = std::sqrt(Gleitwert(K.RadiusQuadrat));
    // pi is derived as 4·atan(1). With r = 1 the window shows V = 4.189 and O = 12.566.
    const double pi = 4 * std::atan(1.0);
    const double V = (4 * pi / 3) * (r * r * r);
    const double O = 4 * pi * (r * r);
    // Clearing Label1 removes the prompt or an earlier status once a defined sphere is chosen.
    Label1->setText(QString());
    Label2->setText("Volumen  V = " + Gerundet(V, 3));
    Label3->setText("Oberfläche  O = " + Gerundet(O, 3));
}

// ---------------------------------------------------------------------------------------------
// Line and sphere

lagegk::lagegk() : Fenster("lagegk", "Lage und Schnitt der Geraden g und der Kugel K", 10320, 6960) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 4800, 300);
    List1 = liste(120, 420, 4800, 1500);
    Label2 = beschriftung("Kugel  K  :", 5160, 120, 5040, 300);
    List2 = liste(5160, 420, 5040, 1500);
    Label3 = beschriftung("bitte Gerade und Kugel auswählen", 120, 2040, 10080, 300);

    // Each row holds a name box, three coordinate boxes, a rounding note (Label13, Label14), a
    // store status (Label11, Label12) and an add button; Label8 and Label9 take the minimal and
    // maximal distance.
    Label4 = beschriftung("Schnittpunkt  S1  :", 120, 2520, 3000, 300);
    Label8 = beschriftung("", 3240, 2520, 3000, 300);
    Label6 = beschriftung("Name :", 120, 2905, 700, 300);
    Text1 = textfeld(840, 2860, 900, 330);
    Text2 = textfeld(1860, 2860, 1500, 330);
    Text3 = textfeld(3420, 2860, 1500, 330);
    Text4 = textfeld(4980, 2860, 1500, 330);
    Label13 = beschriftung("", 120, 3250, 3000, 300);
    Label11 = beschriftung("", 3240, 3250, 3240, 300);
    Command2 = knopf("Punkt hinzufügen", 120, 3580, 2280, 375);

    Label5 = beschriftung("Schnittpunkt  S2  :", 120, 4120, 3000, 300);
    Label9 = beschriftung("", 3240, 4120, 3000, 300);
    Label7 = beschriftung("Name :", 120, 4505, 700, 300);
    Text5 = textfeld(840, 4460, 900, 330);
    Text6 = textfeld(1860, 4460, 1500, 330);
    Text7 = textfeld(3420, 4460, 1500, 330);
    Text8 = textfeld(4980, 4460, 1500, 330);
    Label14 = beschriftung("", 120, 4850, 3000, 300);
    Label12 = beschriftung("", 3240, 4850, 3240, 300);
    Command3 = knopf("Punkt hinzufügen", 120, 5180, 2280, 375);

    Label10 = beschriftung("Punkteliste :", 6720, 2520, 3480, 300);
    List3 = liste(6720, 2820, 3480, 2730);
    Command1 = knopf("back", 9000, 6420, 1200, 375);

    Text1->setText("S1");
    Text5->setText("S2");

    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    // The row's own status label receives the result of storing; List3 is refilled afterwards.
    connect(Command2, &QPushButton::clicked, this, [this] {
        PunktAusKaestenAnfuegen({Text2, Text3, Text4}, Text1, Label11, [this] { PunktlisteFuellen(); });
    });
    connect(Command3, &QPushButton::clicked, this, [this] {
        PunktAusKaestenAnfuegen({Text6, Text7, Text8}, Text5, Label12, [this] { PunktlisteFuellen(); });
    });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lagegk::PunktlisteFuellen() { ObjektlisteNeu(List3, Objektart::Punkt, "P"); }

void lagegk::Berechnen() {
    Rechenprotokoll r;
    const int g = ObjektNummerAusZeile(List1, Objektart::Gerade);
    const int k = ObjektNummerAusZeile(List2, Objektart::Kugel);
    Label3->setText(QString());
    Label13->setText(QString());
    Label14->setText(QString());
    // With neither choice made, Label3 ends with the sphere prompt because it is set last.
    if (g == 0) Label3->setText("bitte Gerade auswählen");
    if (k == 0) Label3->setText(BitteKugel);
    if (g * k == 0) return;

    const Gerade& G = M().Geraden[g];
    const Kugel& K = M().Kugeln[k];
    // A line needs a valid point and a non-zero direction; otherwise no foot point can be formed.
    const bool geradeDefiniert =
        Gueltig(G.Aufpunkt) && Gueltig(G.Richtung) && !IstNullvektor(G.Richtung);
    if (!geradeDefiniert || !KugelDefiniert(K)) {
        Label3->setText(geradeDefiniert ? KugelNichtDefiniert : GeradeNichtDefiniert);
        // Only coordinates and distance labels are cleared; row titles and names keep their
        // previous text.
        KaestenLeeren({Text2, Text3, Text4, Text6, Text7, Text8});
        Label8->setText(QString());
        Label9->setText(QString());
        return;
    }
    const Punkt& Mitte = K.Mittelpunkt;

    // F is the exact foot of the perpendicular from M onto g and dist = |FM| chooses the case with
    // the same 0.001 tolerance. Example: M = (0,0,0), r = 5, g through (3,0,0) along (0,1,0) gives
    // F = (3,0,0), dist = 3, a secant.
    const ExPunkt F = ExLotfusspunktGerade(Ex(Mitte), Ex(G.Aufpunkt), Ex(G.Richtung));
    const double dist = Abstand(Werte(F), Werte(Mitte));
    const double radius = std::sqrt(Gleitwert(K.RadiusQuadrat));

    if (std::fabs(dist - radius) < 0.001)
        Tangente(F, Mitte, radius);
    else if (dist > radius)
        Passante(F, Mitte, radius, dist);
    else
        Sekante(F, G.Richtung, radius, dist);
}

// The touching point F and the point opposite it, 2M - F, both exact; both fit or nothing is shown.
void lagegk::Tangente(const ExPunkt& F, const Punkt& Mitte, double r) {
    const ExPunkt z = ExPlus(Ex(Mitte), ExVektorPQ(F, Ex(Mitte)));
    Punkt beruehr, Z;
    // On a failed conversion Label3 stays empty, as Berechnen cleared it.
    if (!AlleAlsPunkt({{&F, &beruehr}, {&z, &Z}})) return;
    Label3->setText("die Gerade ist Tangente an die Kugel");
    Label4->setText("Berührpunkt");
    Label8->setText("min. Abstand = 0");
    Text1->setText("B");
    KaestenSchreiben({Text2, Text3, Text4}, beruehr);
    Label5->setText("Zenitpunkt");
    Text5->setText("Z");
    Label9->setText("max. Abstand = " + Gerundet(2 * r, 4));
    KaestenSchreiben({Text6, Text7, Text8}, Z);
}

// The point of the line nearest to the sphere (exact) and the point of the sphere nearest to the line.
void lagegk::Passante(const ExPunkt& F, const Punkt& Mitte, double r, double dist) {
    Punkt naechster;
    // The nearest point on g is F itself; the minimal distance is dist - r.
    if (!AlleAlsPunkt({{&F, &naechster}})) return;
    Label3->setText("die Gerade ist Passante");
    Text1->setText("N");
    Label8->setText("min. Abstand = " + Gerundet(dist - r, 4));
    Label4->setText("nähester Punkt auf g :");
    Label13->setText(QString());
    KaestenSchreiben({Text2, Text3, Text4}, naechster);
    Text5->setText("Kmin");
    Label9->setText("max. Abstand = " + Gerundet(r + dist, 4));
    Label5->setText("nähester Punkt auf K :");
    // Since dist > r ≥ 0, F differs from M and the direction is non-zero as PunktAufKugel
    // requires. Example: M = (0,0,0), r = 5, F = (0,8,0) gives Kmin = (0,5,0), minimum 3, maximum
    // 13.
    PunktGerundetZeigen({Text6, Text7, Text8}, PunktAufKugel(Mitte, ExVektorPQ(Ex(Mitte), F), r, 1), Label14);
}

// The two points F +- lambda*u where the line meets the sphere.
void lagegk::Sekante(const ExPunkt& F, const Vektor& u, double r, double dist) {
    Label3->setText("die Gerade ist Sekante");
    Label4->setText("Schnittpunkt 1 :");
    Label5->setText("Schnittpunkt 2 :");
    Label8->setText(QString());
    Label9->setText(QString());
    Text1->setText("S1");
    Text5->setText("S2");
    const Drei f = Werte(F), w = Werte(u);
    const double uu = w[0] * w[0] + w[1] * w[1] + w[2] * w[2];
    // Half the chord is sqrt(r² - dist²), positive because dist < r - 0.001 here; dividing by |u|²
    // allows a non-unit direction. Example: r = 5, dist = 3, u = (0,2,0) gives lambda = sqrt(16/4)
    // = 2 and the points F ± (0,4,0).
    const double lambda = std::sqrt((r * r - dist * dist) / uu);
    Drei s1, s2;
    for (int i = 0; i < 3; ++i) {
        s1[i] = f[i] + lambda * w[i];
        s2[i] = f[i] - lambda * w[i];
    }
    PunktGerundetZeigen({Text2, Text3, Text4}, s1, Label13);
    PunktGerundetZeigen({Text6, Text7, Text8}, s2, Label14);
}

// ---------------------------------------------------------------------------------------------
// Plane and sphere

lageEK::lageEK() : Fenster("lageEK", "Lage, Abstand und Schnitt von Ebene und Kugel; Schnittkreis k", 11160, 6240) {
    Label1 = beschriftung("Ebene  :", 120, 120, 5400, 300);
    List1 = liste(120, 420, 5400, 1500);
    Label2 = beschriftung("Kugel  :", 5640, 120, 5400, 300);
    List2 = liste(5640, 420, 5400, 1500);
    Label3 = beschriftung("bitte Ebene und Kugel auswählen", 120, 2040, 10920, 300);

    // One row shows the foot point with name, bracketed coordinates, the store status Label12 and
    // its add button; Text5 shows either the gap to the sphere or the circle radius.
    Label4 = beschriftung("Schnittkreismittelpunkt :", 120, 2520, 4000, 300);
    Label5 = beschriftung("Name  :", 120, 2905, 800, 300);
    Text1 = textfeld(940, 2860, 900, 330);
    Label8 = beschriftung("(", 1960, 2905, 150, 300);
    Text2 = textfeld(2140, 2860, 1300, 330);
    Label9 = beschriftung("|", 3480, 2905, 120, 300);
    Text3 = textfeld(3640, 2860, 1300, 330);
    Label10 = beschriftung("|", 4980, 2905, 120, 300);
    Text4 = textfeld(5140, 2860, 1300, 330);
    Label11 = beschriftung(")", 6480, 2905, 150, 300);
    Label12 = beschriftung("", 120, 3250, 6500, 300);
    Command1 = knopf("Hinzufügen", 120, 3600, 1800, 375);

    Label6 = beschriftung("Schnittkreisradius r'  :", 120, 4200, 3600, 300);
    Text5 = textfeld(3720, 4155, 1500, 330);

    Label7 = beschriftung("Punkteliste", 7080, 2520, 3960, 300);
    List3 = liste(7080, 2820, 3960, 2700);
    Command2 = knopf("back", 9840, 5700, 1200, 375);

    Text1->setText("M'");

    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    // Stores whatever the row currently names, M', B or D, and refills List3.
    connect(Command1, &QPushButton::clicked, this, [this] {
        PunktAusKaestenAnfuegen({Text2, Text3, Text4}, Text1, Label12, [this] { PunktlisteFuellen(); });
    });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lageEK::PunktlisteFuellen() { ObjektlisteNeu(List3, Objektart::Punkt, "P"); }

void lageEK::Berechnen() {
    Rechenprotokoll r;
    Label3->setText(QString());
    Label12->setText(QString());
    const int e = ObjektNummerAusZeile(List1, Objektart::Ebene);
    const int k = ObjektNummerAusZeile(List2, Objektart::Kugel);
    if (e == 0) Label3->setText("bitte Ebene auswählen");
    if (k == 0) Label3->setText(BitteKugel);
    if (e * k == 0) return;

    const Ebene& E = M().Ebenen[e];
    const Kugel& K = M().Kugeln[k];
    const bool ebeneDefiniert = EbeneDefiniert(E);
    if (!ebeneDefiniert || !KugelDefiniert(K)) {
        Label3->setText(ebeneDefiniert ? KugelNichtDefiniert : QStringLiteral("Ebene nicht definiert"));
        // Text1, Label4 and Label6 keep the wording of the previous case.
        KaestenLeeren({Text2, Text3, Text4, Text5});
        return;
    }
    const Punkt& Mitte = K.Mittelpunkt;
    const Vektor& n = E.Normalenvektor;

    const ExPunkt fuss = ExLotfusspunktEbene(Ex(Mitte), Ex(n), Ex(E.Aufpunkt));
    Punkt F;
    // If the exact foot cannot become a Punkt, the boxes keep their earlier contents.
    if (!AlleAlsPunkt({{&fuss, &F}})) return;
    const double d = AbstandPunktEbene(Mitte, n, E.Aufpunkt);
    const double radius = std::sqrt(Gleitwert(K.RadiusQuadrat));

    KaestenSchreiben({Text2, Text3, Text4}, F);
    // |d - r| is the gap between plane and sphere; the cut case overwrites it with r'.
    Text5->setText(Gerundet(std::fabs(d - radius), 3));

    // Example: M = (0,0,0), r = 5 and the plane x3 = 3 give d = 3, centre (0,0,3) and r' = sqrt(25
    // - 9) = 4; for x3 = 5 the plane touches and Text5 shows 0.
    if (std::fabs(d - radius) < 0.001) {
        Label3->setText("die Ebene ist Tangentialebene an die Kugel");
        Label4->setText("Berührpunkt :");
        Text1->setText("B");
        Label6->setText("Abstand von Ebene zu Kugel");
    } else if (d > radius) {
        Label3->setText("kein gemeinsamer Punkt vorhanden");
        Label4->setText("Nähster Punkt auf der Ebene :");
        Text1->setText("D");
        Label6->setText("Abstand von Ebene zu Kugel");
    } else {
        Label3->setText("es existiert ein Schnittkreis");
        Label4->setText("Schnittkreismittelpunkt :");
        Text1->setText("M'");
        Label6->setText("Schnittkreisradius r'  : ");
        Text5->setText(Gerundet(std::sqrt(radius * radius - d * d), 3));
    }
}
