/*
 * Three dialogs that compute exactly with fractions: a sphere from a chosen centre and tangent
 * plane, the tangent plane of a sphere at a chosen point, and the position of two spheres with
 * their common plane. Each Berechnen runs on a click in either selection list. It first throws
 * away the previous result, then reads the selected object numbers, which are 0 when nothing is
 * chosen, and stops with a prompt or message when something is missing or undefined. A result is
 * written into slot 0 of the sphere or plane store, ErgebnisBereit is called and the add buttons
 * are enabled. The add handlers pass an Anhaengen record (name box, optional status label, list
 * refill callback) to the store routines, so they can act only after a successful Berechnen.
 */
#include "KugelTangenten.h"

#include "Bruch.h"
#include "Geometrie.h"
#include "Kugelrechnung.h"
#include "Listentexte.h"
#include "Objektspeicher.h"
#include "Runden.h"
#include "Zahltext.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <initializer_list>

namespace {

// Shared by KausMuTE, which shows it in Label14, and TangEb, which shows it in Label3.
const QString KugelNichtDefiniert = QStringLiteral("Kugel nicht definiert");

// The name box after the name rule of planes and spheres, written back into the box.
std::string NameAusKasten(QLineEdit* kasten) {
    // The normalised name is written back so the box shows exactly the name used in the equation
    // text and handed to the add step.
    const std::string name = NameGross(S(kasten->text()));
    kasten->setText(Q(name));
    return name;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Sphere from centre and tangent plane

KausMuTE::KausMuTE() : Fenster("KausMuTE", "Kugel aus Mittelpunkt und Tangentialebene", 10200, 7020) {
    Label1 = beschriftung("Mittelpunkt  M  :", 120, 120, 3000, 300);
    List1 = liste(120, 420, 3000, 1800);
    Label2 = beschriftung("Tangentialebene  T  :", 3360, 120, 6720, 300);
    List2 = liste(3360, 420, 6720, 1800);
    Label3 = beschriftung("bitte Mittelpunkt und Tangentialebene auswählen", 120, 2340, 9960, 300);
    Label6 = beschriftung("Kugelliste", 120, 2760, 3000, 300);
    List3 = liste(120, 3060, 9960, 1200);

    beschriftung("Name  :", 120, 4440, 800, 300);
    Text1 = textfeld(960, 4400, 900, 330);
    beschriftung("Kugelgleichung :", 2040, 4440, 1600, 300);
    Text2 = textfeld(3660, 4400, 6420, 330);
    Text2->setReadOnly(true);
    Label14 = beschriftung("", 3660, 4800, 4000, 300);
    Command2 = knopf("Kugel hinzufügen", 7800, 4780, 2280, 375);

    beschriftung("Berührpunkt :", 120, 5280, 1800, 300);
    beschriftung("Name :", 120, 5680, 800, 300);
    Text3 = textfeld(960, 5640, 900, 330);
    Text4 = textfeld(2040, 5640, 1740, 330);
    Text5 = textfeld(3840, 5640, 1740, 330);
    Text6 = textfeld(5640, 5640, 1740, 330);
    Command3 = knopf("Punkt hinzufügen", 7800, 5620, 2280, 375);
    Label13 = beschriftung("", 120, 6060, 7260, 300);

    Command1 = knopf("back", 8880, 6480, 1200, 375);

    // Default names; both add buttons stay disabled until Berechnen has produced a sphere.
    Text1->setText("K");
    Text3->setText("B");
    Command2->setEnabled(false);
    Command3->setEnabled(false);

    // Either list triggers a full recomputation, so changing one selection never leaves a result
    // built from the old pair.
    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { KugelHinzu(); });
    connect(Command3, &QPushButton::clicked, this, [this] { PunktHinzu(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void KausMuTE::KugellisteFuellen() { ObjektlisteFuellen(List3, Objektart::Kugel, "K"); }

void KausMuTE::PunktlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Punkt, "P");
}

void KausMuTE::Berechnen() {
    Rechenprotokoll r;
    // Everything shown before is cleared and both buttons are disabled first, so any early return
    // below leaves no stale sphere or point that could still be added.
    ErgebnisVerwerfen();
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    Label13->setText(QString());
    Label14->setText(QString());

    const int m = ObjektNummerAusZeile(List1, Objektart::Punkt);
    const int t = ObjektNummerAusZeile(List2, Objektart::Ebene);
    // With both lists empty the second line wins, so the plane prompt is shown; the product below
    // is 0 when either number is 0.
    if (m == 0) Label3->setText("bitte Mittelpunkt auswählen");
    if (t == 0) Label3->setText("bitte Tangentialebene auswählen");
    if (m * t == 0) return;
    Label3->setText(QString());

    const Punkt Mitte = M().Punkte[m];
    const Ebene& T = M().Ebenen[t];
    // The plane is checked before its normal and point are passed on for the foot of the
    // perpendicular.
    if (!EbeneDefiniert(T)) {
        Label3->setText("Ebene nicht definiert");
        return;
    }
    const KugelMitTangentialebene kugel = KugelMittelpunktEbene(Mitte, T.Normalenvektor, T.Aufpunkt);
    // On overflow the method returns before anything new is written, and Label3 stays empty.
    if (kugel.status == KugelRechnung::Ueberlauf) return;
    const Punkt& F = kugel.F;
    // The foot F is shown before the definedness check, so it stays visible even when the sphere
    // is refused, while both buttons remain disabled.
    KaestenSchreiben({Text4, Text5, Text6}, F);
    if (kugel.status == KugelRechnung::NichtDefiniert) {
        Label14->setText(KugelNichtDefiniert);
        return;
    }
    const Bruch& r2 = kugel.r2;

    // Slot 0 of the sphere store is the working sphere; its name stays empty here and the add step
    // takes the name from Text1.
    Kugel& K = M().Kugeln[0];
    K.Mittelpunkt = Mitte;
    K.RadiusQuadrat = r2;
    K.Kugelpunkt = F;
    K.Name.clear();
    const std::string name = NameAusKasten(Text1);
    // With the name "K" the text is "K: " followed by KugelText for slot 0; an empty name drops
    // both the prefix and the colon.
    Text2->setText(Q((name.empty() ? std::string() : name + ": ") + KugelText("", 0)));
    ErgebnisBereit();
    Command2->setEnabled(true);
    Command3->setEnabled(true);
}

// A positive result from KugelAnhaengen disables the button, so the same working sphere is not
// stored twice; otherwise it stays enabled for another try.
void KausMuTE::KugelHinzu() {
    Anhaengen a;
    a.name = Text1;
    a.listenFuellen = [this] { KugellisteFuellen(); };
    if (KugelAnhaengen(M().Kugeln[0], a, true) > 0) Command2->setEnabled(false);
}

// The point is read back from the three coordinate boxes rather than from a stored record, and its
// status goes to Label13.
void KausMuTE::PunktHinzu() {
    Anhaengen a;
    a.name = Text3;
    a.status = Label13;
    a.statusLeeren = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    if (PunktAnhaengen({Text4, Text5, Text6}, a) > 0) Command3->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Tangent plane at a point of a sphere

TangEb::TangEb() : Fenster("TangEb", "Tangentialebene an eine Kugel K mit Berührpunkt B", 9600, 5160) {
    Label1 = beschriftung("Kugel  K  :", 120, 120, 5400, 300);
    List1 = liste(120, 420, 5400, 1500);
    Label2 = beschriftung("Punkt  B  :", 5700, 120, 3780, 300);
    List2 = liste(5700, 420, 3780, 1500);
    Label3 = beschriftung("bitte Kugel und Berührpunkt auswählen", 120, 2040, 9360, 300);
    Label6 = beschriftung("Ebenenliste", 120, 2460, 3000, 300);
    List3 = liste(120, 2760, 9360, 1200);

    beschriftung("Name :", 120, 4140, 700, 300);
    Text1 = textfeld(840, 4100, 900, 330);
    beschriftung("Ebenengleichung :", 1920, 4140, 1700, 300);
    Text2 = textfeld(3660, 4100, 5820, 330);
    Text2->setReadOnly(true);

    Command1 = knopf("Ebene hinzufügen", 120, 4620, 2280, 375);
    Command2 = knopf("back", 8280, 4620, 1200, 375);

    Text1->setText("T");
    Command1->setEnabled(false);

    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { EbeneHinzu(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void TangEb::EbenenlisteFuellen() { ObjektlisteFuellen(List3, Objektart::Ebene, "E"); }

void TangEb::Berechnen() {
    Rechenprotokoll r;
    ErgebnisVerwerfen();
    const int k = ObjektNummerAusZeile(List1, Objektart::Kugel);
    const int q = ObjektNummerAusZeile(List2, Objektart::Punkt);
    Command1->setEnabled(false);
    Text2->setText(QString());
    Label3->setText(QString());
    // As in KausMuTE, the point prompt wins when both selections are missing.
    if (k == 0) Label3->setText("bitte Kugel auswählen");
    if (q == 0) Label3->setText("bitte Berührpunkt auswählen");
    if (k * q == 0) return;

    const Kugel K = M().Kugeln[k];
    const Punkt B = M().Punkte[q];
    // The sphere is checked before TangentialebeneAn, which tests B against it exactly.
    if (!KugelDefiniert(K)) {
        Label3->setText(KugelNichtDefiniert);
        return;
    }
    const TangentialebeneImPunkt t = TangentialebeneAn(K, B);
    switch (t.status) {
        case TangentialebeneImPunkt::Ueberlauf: return;
        // Exactly on the sphere (no tolerance).
        case TangentialebeneImPunkt::NichtAufKugel: Label3->setText("der Punkt B ist kein Punkt der Kugel"); return;
        // Only a sphere of radius 0 has its centre on it; it has no tangent plane.
        case TangentialebeneImPunkt::NichtDefiniert: Label3->setText(KugelNichtDefiniert); return;
        case TangentialebeneImPunkt::Ok: break;
    }
    // The normal n, the vectors u and v and the constant d are copied into the working plane
    // unchanged.
    const Vektor &n = t.n, &u = t.u, &v = t.v;
    const Bruch& d = t.d;

    Ebene& E = M().Ebenen[0];
    E.Normalenvektor = n;
    // B serves both as the plane's point and as its normal point, since the normal B - M starts at
    // B.
    E.Aufpunkt = B;
    E.Normalenpunkt = B;
    E.u = u;
    E.v = v;
    E.d = d;
    E.Name.clear();

    const std::string name = NameAusKasten(Text1);
    // Keeps everything after the first two characters of the text built for the name "E" and puts
    // the box's name in front, so the shown equation carries the chosen name.
    Text2->setText(Q(name + EbeneKoordText("E", 0).substr(2)));
    Command1->setEnabled(true);
    ErgebnisBereit();
}

// As in KugelHinzu, a positive result disables the button.
void TangEb::EbeneHinzu() {
    Anhaengen a;
    a.name = Text1;
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    if (EbeneAnhaengen(a) > 0) Command1->setEnabled(false);
}

// ---------------------------------------------------------------------------------------------
// Sphere and sphere

namespace {

enum class KugelLage {
    Ausserhalb,
    BeruehrenAussen,
    Schneiden,
    Beruehren2in1,  // sphere 2 touches sphere 1 from inside
    Beruehren1in2,
    Identisch,
    Liegt2in1,  // sphere 2 lies in sphere 1
    Liegt1in2
};

// The position of two spheres with radii ra, rb whose centres are dist apart; the first rule that
// holds wins.
KugelLage LageBestimmen(double ra, double rb, double dist) {
    // With ra = 2 and rb = 1: dist 4 is apart (3.001 < 4), dist 3.0005 touches from outside, dist
    // 2 cuts (1.001 <= 2), dist 1.0005 touches from inside (1 - 1.0005 <= 0.001), and dist 0.5
    // lies inside. The band from |ra - rb| to |ra - rb| + 0.001 counts as touching from inside,
    // not as cutting.
    constexpr double toleranz = 0.001;
    if (ra + rb + toleranz < dist) return KugelLage::Ausserhalb;
    if (std::fabs(dist - (ra + rb)) <= toleranz) return KugelLage::BeruehrenAussen;
    if (std::fabs(ra - rb) + toleranz <= dist) return KugelLage::Schneiden;
    // For ra == rb and dist >= 0 this test always holds, so the last line only ever sees different
    // radii.
    if (std::fabs(ra - rb) - dist <= toleranz) {
        if (ra > rb) return KugelLage::Beruehren2in1;
        if (ra < rb) return KugelLage::Beruehren1in2;
        return KugelLage::Identisch;
    }
    return ra > rb ? KugelLage::Liegt2in1 : KugelLage::Liegt1in2;
}

// The four cases in which the spheres share a plane: touching from outside, touching from inside,
// or cutting in a circle.
bool MitEbene(KugelLage l) {
    return l == KugelLage::BeruehrenAussen || l == KugelLage::Schneiden || l == KugelLage::Beruehren2in1 ||
           l == KugelLage::Beruehren1in2;
}

}  // namespace

lageKK::lageKK() : Fenster("lageKK", "Lage, Abstand und Schnitt von zwei Kugeln; Schnittkreis k", 11400, 7080) {
    Label1 = beschriftung("Kugel 1  :", 120, 120, 5520, 300);
    List1 = liste(120, 420, 5520, 1500);
    Label2 = beschriftung("Kugel 2  :", 5760, 120, 5520, 300);
    List2 = liste(5760, 420, 5520, 1500);
    Label3 = beschriftung("bitte Kugel 1  und Kugel 2  auswählen", 120, 2040, 11160, 300);

    Text1 = textfeld(120, 2400, 6600, 330);
    Text1->setReadOnly(true);
    Label7 = beschriftung("Name :", 6840, 2440, 700, 300);
    Text7 = textfeld(7560, 2400, 900, 330);
    Command2 = knopf("Ebene hinzufügen", 8640, 2380, 2640, 375);

    Label6 = beschriftung("Schnittkreismittelpunkt :", 120, 2880, 4000, 300);
    Label11 = beschriftung("Name :", 120, 3280, 700, 300);
    Text2 = textfeld(840, 3240, 900, 330);
    Text3 = textfeld(1860, 3240, 1500, 330);
    Text4 = textfeld(3420, 3240, 1500, 330);
    Text5 = textfeld(4980, 3240, 1500, 330);
    Command3 = knopf("Punkt hinzufügen", 8640, 3220, 2640, 375);
    Label5 = beschriftung("", 120, 3640, 6360, 300);

    Label8 = beschriftung("Schnittkreisradius r'  :", 120, 4060, 3000, 300);
    Text6 = textfeld(3240, 4020, 1500, 330);
    Label10 = beschriftung("", 4920, 4060, 6360, 300);

    Label4 = beschriftung("Punkteliste", 120, 4560, 5520, 300);
    List3 = liste(120, 4860, 5520, 1500);
    Label9 = beschriftung("Ebenenliste", 5760, 4560, 5520, 300);
    List4 = liste(5760, 4860, 5520, 1500);

    Command1 = knopf("back", 10080, 6540, 1200, 375);

    // Default names for the circle centre and the plane; Zuruecksetzen restores them because the
    // touching cases change them to "B" and "T".
    Text2->setText("M'");
    Text7->setText("S");
    Command2->setEnabled(false);
    Command3->setEnabled(false);

    connect(List1, &Liste::klick, this, [this] { Berechnen(); });
    connect(List2, &Liste::klick, this, [this] { Berechnen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { EbeneHinzu(); });
    connect(Command3, &QPushButton::clicked, this, [this] { PunktHinzu(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lageKK::PunktlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Punkt, "P");
}

void lageKK::EbenenlisteFuellen() { ObjektlisteFuellen(List4, Objektart::Ebene, "E"); }

// Runs at the start of each Berechnen. It clears the result boxes, restores every caption and
// default name a previous case may have changed, and disables both add buttons until a case with a
// plane is reached.
void lageKK::Zuruecksetzen() {
    ErgebnisVerwerfen();
    KaestenLeeren({Text1, Text3, Text4, Text5, Text6});
    Label5->setText(QString());
    Label10->setText(QString());
    Text2->setText("M'");
    Text7->setText("S");
    Label6->setText("Schnittkreismittelpunkt :");
    Label8->setText("Schnittkreisradius r'  :");
    Label3->setText("bitte Kugel 1  und Kugel 2  auswählen");
    Command2->setEnabled(false);
    Command3->setEnabled(false);
}

void lageKK::Berechnen() {
    Rechenprotokoll r;
    Zuruecksetzen();

    const int k1 = ObjektNummerAusZeile(List1, Objektart::Kugel);
    const int k2 = ObjektNummerAusZeile(List2, Objektart::Kugel);
    // As in the other dialogs, the second prompt wins when both spheres are missing.
    if (k1 == 0) Label3->setText("bitte Kugel 1  auswählen");
    if (k2 == 0) Label3->setText("bitte Kugel 2  auswählen");
    if (k1 * k2 == 0) return;
    Label3->setText(QString());

    const Kugel K1 = M().Kugeln[k1], K2 = M().Kugeln[k2];
    if (!KugelDefiniert(K1) || !KugelDefiniert(K2)) {
        // When both spheres are undefined, the message names sphere 1.
        Label3->setText(KugelDefiniert(K1) ? "Kugel 2 nicht definiert" : "Kugel 1 nicht definiert");
        return;
    }
    // Radii and centre distance in double precision decide the case; the plane itself comes exact
    // from PotenzebeneExakt below.
    const double ra = std::sqrt(Gleitwert(K1.RadiusQuadrat));
    const double rb = std::sqrt(Gleitwert(K2.RadiusQuadrat));
    const double dist = AbstandPunktPunkt(K1.Mittelpunkt, K2.Mittelpunkt);
    // If r.abbrechen() is true the method stops here with Label3 empty.
    if (r.abbrechen()) return;

    const ExPotenzebene e = PotenzebeneExakt(K1, K2);

    // The floating values decide the case within 0.001. For example, ra = 1 and rb = 1.0005 with
    // equal centres gives Beruehren1in2 here, which the next step turns into Liegt1in2.
    KugelLage lage = LageBestimmen(ra, rb, dist);
    // Concentric spheres have no common plane: the one lies in the other, or they are the same.
    if (MitEbene(lage) && !e.definiert)
        lage = ra == rb ? KugelLage::Identisch : ra > rb ? KugelLage::Liegt2in1 : KugelLage::Liegt1in2;

    // The plane, its point, the foot F and, for a circle, r'^2: all of them fit, or nothing is shown.
    Ebene ebene;
    // F and rs2 are filled only for cases with a plane, and rs2 only when the spheres cut.
    Punkt F;
    Bruch rs2;
    if (MitEbene(lage)) {
        // Only locals are written, so a refused r'^2 after the plane still leaves nothing shown.
        const bool passt = AlleAlsPunkt({{&e.n, &ebene.Normalenvektor}, {&e.u, &ebene.u}, {&e.v, &ebene.v},
                                         {&e.Q, &ebene.Aufpunkt}, {&e.F, &F}},
                                        {{&e.d, &ebene.d}}) &&
                           (lage != KugelLage::Schneiden || AlleAlsBruch({{&e.rs2, &rs2}}));
        if (!passt) return;  // Label3 is still empty
        // As in TangEb, the plane's normal point is its point.
        ebene.Normalenpunkt = ebene.Aufpunkt;
    }

    // Shows a double after rounding it with StellenRunden(x, 3).
    const auto gerundet = [](double x) { return ZahlText(StellenRunden(x, 3)); };
    // Used for the cases without a plane. It shows the message, an empty point caption and one
    // distance in Text6, and empties the equation, name and coordinate boxes; the add buttons stay
    // disabled from Zuruecksetzen.
    const auto ohneEbene = [this](const QString& satz, const QString& abstandText, const QString& wert) {
        Label3->setText(satz);
        Label6->setText(QString());
        Label8->setText(abstandText);
        Text6->setText(wert);
        KaestenLeeren({Text1, Text2, Text3, Text4, Text5, Text7});
    };
    const QString minimal = QStringLiteral("minimaler Abstand :");
    switch (lage) {
        case KugelLage::Ausserhalb:
            // The gap between the surfaces: ra = 2, rb = 1 and dist = 5 give 2.
            ohneEbene("die Kugeln liegen außerhalb voneinander", minimal, gerundet(dist - (ra + rb)));
            return;
        case KugelLage::Identisch: ohneEbene("die Kugeln sind identisch", "Abstand :", "0"); return;
        case KugelLage::Liegt2in1:
            // The gap from the inner to the outer surface: ra = 5, rb = 1 and dist = 2 give 2.
            ohneEbene("die Kugel 2 liegt in der Kugel 1", minimal, gerundet(ra - rb - dist));
            return;
        case KugelLage::Liegt1in2:
            ohneEbene("die Kugel 1 liegt in der Kugel 2", minimal, gerundet(rb - ra - dist));
            return;
        case KugelLage::BeruehrenAussen:
            Label3->setText("die Kugeln berühren sich von außen; gemeinsame Tangentialebene :");
            break;
        case KugelLage::Beruehren2in1:
            Label3->setText("die Kugel 2 berührt die Kugel 1 von innen; gemeinsame Tangentialebene :");
            break;
        case KugelLage::Beruehren1in2:
            Label3->setText("die Kugel 1 berührt die Kugel 2 von innen; gemeinsame Tangentialebene :");
            break;
        case KugelLage::Schneiden: Label3->setText("die Kugeln schneiden sich; Schnittkreisebene :"); break;
    }

    // Slot 0 is written only here, after every case without a plane has returned.
    // ArbeitsebeneGleichung takes no argument, so Text1 is filled after the write.
    M().Ebenen[0] = ebene;
    ErgebnisBereit();
    Text1->setText(Q(ArbeitsebeneGleichung()));
    KaestenSchreiben({Text3, Text4, Text5}, F);
    Command2->setEnabled(true);
    Command3->setEnabled(true);

    // In the touching cases F is the touching point, the distance is 0, and the default names
    // become "B" and "T".
    if (lage != KugelLage::Schneiden) {
        Label6->setText("Berührpunkt :");
        Label8->setText(minimal);
        Text6->setText("0");
        Text2->setText("B");
        Text7->setText("T");
        return;
    }
    Label6->setText("Schnittkreismittelpunkt :");
    Label8->setText("Schnittkreisradius r' :");
    Text2->setText("M'");
    Text7->setText("S");
    // r' comes from the radius and |F - M1|: with ra = 5 and a distance of 3 it is sqrt(25 - 9) =
    // 4. Clamping at 0 keeps a rounding error from passing a negative value to sqrt, which would
    // give NaN. Label10 shows the exact r'^2 beside it.
    const double abstand = AbstandPunktPunkt(F, K1.Mittelpunkt);
    const double quadrat = std::max(0.0, ra * ra - abstand * abstand);
    Text6->setText(gerundet(std::sqrt(quadrat)));
    Label10->setText("( r'^2 = " + Q(BruchText(rs2)) + " )");
}

// The result of EbeneAnhaengen is not used here, and Command2 stays enabled.
void lageKK::EbeneHinzu() {
    Anhaengen a;
    a.name = Text7;
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    EbeneAnhaengen(a);
}

// The point is read from the three boxes with its name in Text2, and Label5 takes its status.
void lageKK::PunktHinzu() {
    Anhaengen a;
    a.name = Text2;
    a.status = Label5;
    a.statusLeeren = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen({Text3, Text4, Text5}, a);
}
