// The sphere from centre and tangent plane, the tangent plane at a point of a sphere and the
// position of two spheres: opened through the main window's menu and driven through their controls.
// Numbers are read under German settings (decimal comma).
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "KugelTangenten.h"
#include "Kugelfixture.h"
#include "Listentexte.h"
#include "Zustand.h"

#include <QLocale>
#include <ostream>


namespace {

// Fixture for the three windows: each accessor opens its window through the given menu action and
// returns the same window object every time, so calling it again reopens and resets a window a
// test already holds.
class KugelTangenten : public Kugelfixture {
protected:
    KausMuTE& kmt() { return oeffnen<KausMuTE>(m->KausMuT, "KausMuTE"); }
    TangEb& tang() { return oeffnen<TangEb>(m->TangE, "TangEb"); }
    lageKK& kk() { return oeffnen<lageKK>(m->LKK, "lageKK"); }

    // Tells the scripted user to expect one warning with this text and the fixed caption, answered
    // with Weiter; call it before the click that should raise the warning.
    void fehlermeldungErwarten(const QString& text) {
        nutzer.meldung(Antwort::Weiter, text, "Warnung : ein Fehler ist aufgetreten");
    }
};

// Expected overflow warning, compared verbatim, leading spaces included.
const QString Zuviel = QStringLiteral("         Zahlen zu gross (>2147483648)");

// The object's two list rows (planes and spheres).
int Zeile(int objekt) { return 2 * objekt - 2; }

// n.x for the plane record's normal.
Bruch NormalMal(const Ebene& e, const Punkt& x) { return Skalarprodukt(e.Normalenvektor, x); }

// ---------------------------------------------------------------------------------------------
// Openers

TEST_F(KugelTangenten, EveryMenuItemOfTheGroupOpensItsWindowWithItsCaption) {
    // Menu action, the object name it must leave as the last modal window, and the caption that
    // window must carry.
    struct Fall {
        QAction* punkt;
        const char* name;
        QString titel;
    } faelle[] = {
        {m->KausMuT, "KausMuTE", "Kugel aus Mittelpunkt und Tangentialebene"},
        {m->TangE, "TangEb", "Tangentialebene an eine Kugel K mit Berührpunkt B"},
        {m->LKK, "lageKK", "Lage, Abstand und Schnitt von zwei Kugeln; Schnittkreis k"},
    };
    // Each action must already be connected in the main window, and triggering it must open
    // exactly its own window.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(m->verbunden.contains(f.punkt));
        f.punkt->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), f.name);
    }
    // Captions are checked after the loop, once all three window instances exist.
    EXPECT_EQ(Fenster::instanz<KausMuTE>().windowTitle(), faelle[0].titel);
    EXPECT_EQ(Fenster::instanz<TangEb>().windowTitle(), faelle[1].titel);
    EXPECT_EQ(Fenster::instanz<lageKK>().windowTitle(), faelle[2].titel);
}

// Two points, two spheres and one plane, with given and default names, to see how each window
// fills its lists.
TEST_F(KugelTangenten, OpenersFillTheListsWithTheirPrefixesAndTwoRowsPerSphereAndPlane) {
    punktDazu(P3(1, 2, 3));
    punktDazu(P3(B(1, 2), B(0), B(-1), "A"));
    kugelDazu(K(P3(1, 0, 0), B(4)));
    kugelDazu(K(P3(0, 0, 0), B(1), "S"));
    ebeneDazu(P3(0, 0, 1), B(2));

    KausMuTE& a = kmt();
    // Centres are listed one row per point under the prefix M; tangent planes are listed two rows
    // per plane (coordinate and parameter form) under T.
    EXPECT_EQ(zeilen(a.List1), QStringList({Q(PunktText("M", 1)), Q(PunktText("M", 2))}));
    EXPECT_EQ(zeilen(a.List2), QStringList({Q(EbeneKoordText("T", 1)), Q(EbeneParamText("T", 1))}));
    EXPECT_TRUE(zeilen(a.List2)[0].startsWith("T1 : "));
    EXPECT_EQ(zeilen(a.List3), ObjektZeilen(Objektart::Kugel, "K"));
    // Two spheres at two rows each give four rows.
    EXPECT_EQ(a.List3->count(), 4);

    TangEb& t = tang();
    EXPECT_EQ(zeilen(t.List1), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_EQ(zeilen(t.List2), QStringList({Q(PunktText("B", 1)), Q(PunktText("B", 2))}));
    EXPECT_EQ(zeilen(t.List3), ObjektZeilen(Objektart::Ebene, "E"));

    lageKK& k = kk();
    EXPECT_EQ(zeilen(k.List1), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_EQ(zeilen(k.List2), ObjektZeilen(Objektart::Kugel, "K"));
    // Worked example for sphere (1,0,0), r^2 = 4: the first row is the centre form, and the second
    // expands (x1 - 1)^2 to x1^2 - 2*x1 + 1, moving the 1 across: 4 - 1 = 3.
    EXPECT_EQ(zeilen(k.List1)[0], "K1 : (x1 - 1)^2 + x2^2 + x3^2 = 4");
    EXPECT_EQ(zeilen(k.List1)[1], "    x1^2 + x2^2 + x3^2 - 2*x1 = 3");
    // The sphere-sphere window also lists points under P and planes under E.
    EXPECT_EQ(zeilen(k.List3), ObjektZeilen(Objektart::Punkt, "P"));
    EXPECT_EQ(zeilen(k.List4), ObjektZeilen(Objektart::Ebene, "E"));

    // A later opening shows the store as it stands then.
    M().AnzKugeln = 1;
    // After the count drops to one sphere, reopening shows only that sphere's two rows, so the
    // lists are read from the store at opening time.
    EXPECT_EQ(kk().List2->count(), 2);
}

// Each window is used until a result is waiting, then reopened, which must restore its defaults.
TEST_F(KugelTangenten, OpenersResetBoxesLabelsButtonsAndDialogZustandEveryTime) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    kugelDazu(K(P3(0, 0, 0), B(14)));
    kugelDazu(K(P3(3, 0, 0), B(1)));

    // A first use leaves results behind.
    KausMuTE& a = kmt();
    // A centre and a plane are enough to enable the sphere button; the ASSERT makes sure there
    // really is a result to reset.
    ZeileWaehlen(a.List1, 0);
    ZeileWaehlen(a.List2, 0);
    ASSERT_TRUE(a.Command2->isEnabled());
    // Stale text, a stale label and a stale DialogZustand of 7 must all be undone by reopening.
    tippen({a.Text1, a.Text3}, {"X", "Y"});
    a.Label13->setText("alt");
    M().DialogZustand = 7;
    kmt();
    // Defaults after reopening: name K, point name B, and every coordinate box empty.
    EXPECT_EQ(texte({a.Text1, a.Text2, a.Text3, a.Text4, a.Text5, a.Text6}), QStringList({"K", "", "B", "", "", ""}));
    EXPECT_EQ(labels({a.Label3, a.Label13, a.Label14}),
              QStringList({"bitte Mittelpunkt und Tangentialebene auswählen", "", ""}));
    EXPECT_FALSE(a.Command2->isEnabled());
    EXPECT_FALSE(a.Command3->isEnabled());
    // Reopening also clears the list selection (-1 means no row is selected).
    EXPECT_EQ(GewaehlteZeile(a.List1), -1);
    EXPECT_EQ(M().DialogZustand, 0);

    TangEb& t = tang();
    ZeileWaehlen(t.List1, 0);
    ZeileWaehlen(t.List2, 0);
    ASSERT_TRUE(t.Command1->isEnabled());
    t.Text1->setText("X");
    M().DialogZustand = 7;
    tang();
    EXPECT_EQ(texte({t.Text1, t.Text2}), QStringList({"T", ""}));
    EXPECT_EQ(t.Label3->text(), "bitte Kugel und Berührpunkt auswählen");
    EXPECT_FALSE(t.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);

    lageKK& k = kk();
    ZeileWaehlen(k.List1, 0);
    // Row 2 is the first row of the second sphere, because each sphere takes two rows.
    ZeileWaehlen(k.List2, 2);
    ASSERT_TRUE(k.Command2->isEnabled());
    k.Label5->setText("alt");
    M().DialogZustand = 7;
    kk();
    // Defaults here are M' for the circle centre and S for the plane name; all other boxes are
    // cleared.
    EXPECT_EQ(texte({k.Text1, k.Text2, k.Text3, k.Text4, k.Text5, k.Text6, k.Text7}),
              QStringList({"", "M'", "", "", "", "", "S"}));
    EXPECT_EQ(labels({k.Label3, k.Label5, k.Label6, k.Label8, k.Label10}),
              QStringList({"bitte Kugel 1  und Kugel 2  auswählen", "", "Schnittkreismittelpunkt :",
                           "Schnittkreisradius r'  :", ""}));
    EXPECT_FALSE(k.Command2->isEnabled());
    EXPECT_FALSE(k.Command3->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

// The back button is Command1 in two windows but Command2 in the tangent-plane window.
TEST_F(KugelTangenten, BackButtonsHideTheWindowAndShowTheEnabledMainWindow) {
    kmt();
    tang();
    kk();
    for (QPushButton* zurueck : {Fenster::instanz<KausMuTE>().Command1, Fenster::instanz<TangEb>().Command2,
                                 Fenster::instanz<lageKK>().Command1}) {
        EXPECT_EQ(zurueck->text(), "back");
        zurueckPruefen(zurueck);
    }
}

// ---------------------------------------------------------------------------------------------
// Sphere from centre and tangent plane

struct MittelpunktTangentialebeneFall {
    // Centre M of the sphere.
    const char* name;
    Punkt mitte;
    // Plane n.x = d used as the tangent plane.
    Vektor n;
    Bruch d;
    // Expected foot point of M on the plane, as shown in Text4 to Text6.
    QStringList beruehrpunkt;
    // Expected r^2, the squared distance from M to the plane.
    Bruch r2;
    QString gleichung;  // Text2 with the name "K"
};

// Worked cases: with centre 0 and plane x1+x2+x3 = 1, the foot point is t(1,1,1) with 3t = 1, so
// it is (1/3,1/3,1/3) and r^2 = 3/9 = 1/3. With centre (1/2,0,0) and (2/3)x1 = 2, the plane is x1
// = 3, so r^2 = (5/2)^2 = 25/4.
TEST_F(KugelTangenten, SphereFromCentreAndTangentPlaneTouchesThePlaneAtTheFootPoint) {
    const MittelpunktTangentialebeneFall faelle[] = {
        {"plane x3 = 0", P3(1, 2, 3), P3(0, 0, 1), B(0), {"1", "2", "0"}, B(9),
         "K: (x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 9"},
        {"oblique plane", P3(0, 0, 0), P3(1, 1, 1), B(1), {"1/3", "1/3", "1/3"}, B(1, 3),
         "K: x1^2 + x2^2 + x3^2 = 1/3"},
        {"fractional normal", P3(B(1, 2), B(0), B(0)), P3(B(2, 3), B(0), B(0)), B(2), {"3", "0", "0"}, B(25, 4),
         "K: (x1 - 1/2)^2 + x2^2 + x3^2 = 25/4"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        // A decoy point is added first, so the centre is not in row 0; p is its 1-based store
        // index, and its row is therefore p - 1.
        punktDazu(P3(5, 5, 5));
        const int p = punktDazu(f.mitte);
        const int e = ebeneDazu(f.n, f.d);
        KausMuTE& w = kmt();
        klickAuf(w.List1, p - 1);
        klickAuf(w.List2, Zeile(e) + 1);  // the parameter-form row selects the same plane
        EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), f.beruehrpunkt);
        EXPECT_EQ(w.Text2->text(), f.gleichung);
        EXPECT_EQ(labels({w.Label3, w.Label13, w.Label14}), QStringList({"", "", ""}));
        EXPECT_TRUE(w.Command2->isEnabled());
        EXPECT_TRUE(w.Command3->isEnabled());
        // DialogZustand is 1 while a computed result waits to be stored, and 0 otherwise.
        EXPECT_EQ(M().DialogZustand, 1);

        // The working sphere: centre M with its name, r^2 = |M - F|^2, F on the plane.
        const Kugel& k = M().Kugeln[0];
        EXPECT_EQ(k.Mittelpunkt.x1, f.mitte.x1);
        EXPECT_EQ(k.RadiusQuadrat, f.r2);
        // Three checks together: r^2 equals |MF|^2, F lies on the plane, and MF is parallel to the
        // normal.
        const Vektor mf = VektorPQ(k.Kugelpunkt, k.Mittelpunkt);
        EXPECT_EQ(Skalarprodukt(mf, mf), f.r2);
        EXPECT_EQ(NormalMal(M().Ebenen[e], k.Kugelpunkt), M().Ebenen[e].d);
        EXPECT_TRUE(IstNullvektor(Kreuzprodukt(mf, M().Ebenen[e].Normalenvektor)));
        EXPECT_EQ(M().Rechenfehler, 0);
    }
}

// With only one of the two choices made, the window prompts for the other and computes nothing.
TEST_F(KugelTangenten, SphereFromCentreAndTangentPlanePromptsForAMissingChoice) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Tangentialebene auswählen");
    // Reopening drops the centre chosen before, so choosing only the plane now prompts for the
    // centre.
    kmt();
    ZeileWaehlen(w.List2, 1);
    EXPECT_EQ(w.Label3->text(), "bitte Mittelpunkt auswählen");
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

// With the centre on the plane, r^2 would be 0, so no sphere is offered, but the foot point (the
// centre itself) is still shown.
TEST_F(KugelTangenten, ACentreInThePlaneGivesNoSphereButShowsTheFootPoint) {
    punktDazu(P3(1, 2, 0));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Label14->text(), "Kugel nicht definiert");
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"1", "2", "0"}));
    EXPECT_EQ(w.Text2->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // A later valid choice clears the verdict.
    punktDazu(P3(1, 2, 3));
    kmt();
    ZeileWaehlen(w.List1, 1);
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Label14->text(), "");
    EXPECT_TRUE(w.Command2->isEnabled());
}

// The typed name "kugel" comes back capitalised, both in the store and in the box.
TEST_F(KugelTangenten, AddingTheSphereStoresTheWorkingRecordOnceWithTheNameRule) {
    punktDazu(P3(1, 2, 3, "Z"));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    w.Text1->setText("kugel");
    w.Command2->click();
    ASSERT_EQ(M().AnzKugeln, 1);
    // The first stored sphere is at index 1, separate from the working record in slot 0.
    const Kugel& k = M().Kugeln[1];
    EXPECT_EQ(k.Name, "Kugel");
    EXPECT_EQ(w.Text1->text(), "Kugel");
    EXPECT_EQ(k.RadiusQuadrat, B(9));
    // PunkteGleich gives 1 for equal points.
    EXPECT_EQ(PunkteGleich(k.Mittelpunkt, P3(1, 2, 3)), 1);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Kugel, "K"));
    // The sphere list is refilled at once: one stored sphere gives two rows.
    EXPECT_EQ(w.List3->count(), 2);
    // The sphere button waits for the next successful choice; the point button stays.
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_TRUE(w.Command3->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // A disabled QPushButton ignores click(), so a second click stores no second sphere.
    w.Command2->click();
    EXPECT_EQ(M().AnzKugeln, 1);
    // Clicking a plane row again recomputes the result and re-enables the button.
    klickAuf(w.List2, 0);
    EXPECT_TRUE(w.Command2->isEnabled());
}

// Without a name, Text2 holds only the equation, without the "K: " prefix.
TEST_F(KugelTangenten, AnEmptyNameShowsTheEquationAloneAndStoresANamelessSphere) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    w.Text1->setText("");
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Text2->text(), "(x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 9");
    w.Command2->click();
    ASSERT_EQ(M().AnzKugeln, 1);
    EXPECT_EQ(M().Kugeln[1].Name, "");
    // A name beginning with a digit is dropped when the result is shown.
    w.Text1->setText("1K");
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Text2->text(), "(x1 - 1)^2 + (x2 - 2)^2 + (x3 - 3)^2 = 9");
}

// The touching point is stored under the name from Text3 (default B) with drawing flag 0, and the
// centre list grows by that point.
TEST_F(KugelTangenten, AddingTheTouchingPointStoresTheBoxesAndRefillsThePointList) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(PunkteGleich(M().Punkte[2], P3(1, 2, 0)), 1);
    EXPECT_EQ(M().Punkte[2].Name, "B");
    EXPECT_EQ(M().PunktZeichnenFlag[2], 0);
    EXPECT_EQ(zeilen(w.List1), ObjektZeilen(Objektart::Punkt, "P"));
    // Only the point button is disabled; the sphere result stays ready.
    EXPECT_FALSE(w.Command3->isEnabled());
    // The sphere still waits.
    EXPECT_TRUE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 1);
}

// The coordinates are parsed from the boxes, not taken from the computed point. The string "1/0"
// is refused; "0,5" (decimal comma) reads as 1/2, an empty box as 0, and "-3/6" is reduced to
// -1/2.
TEST_F(KugelTangenten, AnEditedTouchingPointIsStoredAsTypedAndBadTextIsRefused) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    tippen({w.Text4, w.Text5, w.Text6}, {"1/0", "2", "0"});
    w.Command3->click();
    EXPECT_EQ(w.Label13->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 1);
    EXPECT_TRUE(w.Command3->isEnabled());
    tippen({w.Text4, w.Text5, w.Text6}, {"0,5", "", "-3/6"});
    w.Command3->click();
    EXPECT_EQ(w.Label13->text(), "");
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(PunkteGleich(M().Punkte[2], P3(B(1, 2), B(0), B(-1, 2))), 1);
}

// Both stores are filled to 100 entries, so each add button must refuse and show the zuviel
// window.
TEST_F(KugelTangenten, AFullStoreShowsZuvielAndTheResultKeepsWaiting) {
    punktDazu(P3(1, 2, 3));
    ebeneDazu(P3(0, 0, 1), B(0));
    while (M().AnzKugeln < 100) kugelDazu(K(P3(0, 0, 0), B(1)));
    while (M().AnzPunkte < 100) punktDazu(P3(0, 0, 0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    // zuvielSchliessen prepares the scripted closing of the next zuviel window; it is called once
    // for each expected refusal.
    zuvielSchliessen();
    // The refused sphere leaves the button enabled and DialogZustand at 1, so storing can be tried
    // again.
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzKugeln, 100);
    EXPECT_TRUE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 1);
    zuvielSchliessen();
    w.Command3->click();
    EXPECT_EQ(M().AnzPunkte, 100);
    EXPECT_TRUE(w.Command3->isEnabled());
    // erledigt confirms that every scripted answer was used.
    EXPECT_TRUE(nutzer.erledigt());
}

// Worked number: the distance of (100000,100000,100000) from x1+x2+x3 = 0 gives r^2 = 300000^2/3 =
// 3*10^10, which is larger than 2147483648.
TEST_F(KugelTangenten, AnOverflowIsReportedOnceAndNothingWaits) {
    punktDazu(P3(100000, 100000, 100000));
    ebeneDazu(P3(1, 1, 1), B(0));
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    fehlermeldungErwarten(Zuviel);
    ZeileWaehlen(w.List2, 0);
    // The overflow is reported exactly once, Rechenfehler is reset afterwards, and no result is
    // left waiting.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(w.Text2->text(), "");
}

// A plane record is written straight into the store, bypassing ebeneDazu. AnzEbenen is incremented
// first, so the record lands in the next 1-based slot.
TEST_F(KugelTangenten, APlaneWithoutNormalFromADataFileIsNamedNotUsed) {
    punktDazu(P3(1, 2, 3));
    Modul& s = M();
    s.Ebenen[++s.AnzEbenen] = Ebene{P3(0, 0, 0), P3(1, 0, 0), P3(0, 1, 0), P3(0, 0, 0), P3(0, 0, 0), B(0), ""};
    KausMuTE& w = kmt();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    // The plane's defect is shown in Label3 instead of a result, and both add buttons stay
    // disabled.
    EXPECT_EQ(w.Label3->text(), "Ebene nicht definiert");
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_FALSE(w.Command3->isEnabled());
}

// ---------------------------------------------------------------------------------------------
// Tangent plane at a point

struct TangentialebeneFall {
    // Sphere and touching point B, followed by the expected plane record: normal n, spanning
    // vectors u and v, and right-hand side d.
    const char* name;
    Kugel kugel;
    Punkt b;
    Vektor n, u, v;
    Bruch d;
    QString gleichung;  // Text2 with the name "T"
};

// Worked cases: with M = 0 and B = (1,2,2), n = B - M = (1,2,2) and d = n.B = 1+4+4 = 9. With M =
// (1,1,1) and B = (1,2,0), |B-M|^2 = 2, n = (0,1,-1) and d = 2. At the pole, n stays (0,0,3)
// rather than being reduced to (0,0,1).
TEST_F(KugelTangenten, TangentPlaneGoesThroughBWithNormalBMinusM) {
    const TangentialebeneFall faelle[] = {
        {"general point", K(P3(0, 0, 0), B(9)), P3(1, 2, 2), P3(1, 2, 2), P3(-2, 1, 0), P3(2, 0, -1), B(9),
         "T : x1 + 2 * x2 + 2 * x3 = 9"},
        {"pole, normal kept unreduced", K(P3(0, 0, 0), B(9)), P3(0, 0, 3), P3(0, 0, 3), P3(1, 0, 0), P3(0, 1, 0), B(9),
         "T : 3 * x3 = 9"},
        {"r^2 stored as 18/2", K(P3(0, 0, 0), B(18, 2)), P3(0, 0, 3), P3(0, 0, 3), P3(1, 0, 0), P3(0, 1, 0), B(9),
         "T : 3 * x3 = 9"},
        {"fractional centre", K(P3(B(1, 2), B(0), B(0)), B(1, 4)), P3(1, 0, 0), P3(B(1, 2), B(0), B(0)), P3(0, 1, 0),
         P3(0, 0, 1), B(1, 2), "T : 1/2 * x1 = 1/2"},
        {"a = 0, b != 0", K(P3(1, 1, 1), B(2)), P3(1, 2, 0), P3(0, 1, -1), P3(1, 0, 0), P3(0, 1, 1), B(2),
         "T : x2  -  x3 = 2"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        // A decoy sphere takes the first two rows; the tested sphere is chosen after the point, so
        // the order of clicks does not matter.
        kugelDazu(K(P3(7, 7, 7), B(1)));
        const int k = kugelDazu(f.kugel);
        const int b = punktDazu(f.b);
        TangEb& w = tang();
        klickAuf(w.List2, b - 1);
        // The second row of the sphere selects the same sphere as its first row.
        klickAuf(w.List1, Zeile(k) + 1);
        EXPECT_EQ(w.Label3->text(), "");
        EXPECT_EQ(w.Text2->text(), f.gleichung);
        EXPECT_TRUE(w.Command1->isEnabled());
        EXPECT_EQ(M().DialogZustand, 1);

        // The computed plane is the working record in slot 0, with B as both Aufpunkt and
        // Normalenpunkt.
        const Ebene& e = M().Ebenen[0];
        EXPECT_EQ(PunkteGleich(e.Normalenvektor, f.n), 1);
        EXPECT_EQ(PunkteGleich(e.u, f.u), 1);
        EXPECT_EQ(PunkteGleich(e.v, f.v), 1);
        EXPECT_EQ(e.d, f.d);
        EXPECT_EQ(PunkteGleich(e.Aufpunkt, f.b), 1);
        EXPECT_EQ(PunkteGleich(e.Normalenpunkt, f.b), 1);
        // B lies on the plane, and u, v span it.
        EXPECT_EQ(NormalMal(e, f.b), e.d);
        // A zero numerator means the dot product is zero, so u and v are orthogonal to the normal.
        EXPECT_EQ(Skalarprodukt(e.u, e.Normalenvektor).Zaehler, 0);
        EXPECT_EQ(Skalarprodukt(e.v, e.Normalenvektor).Zaehler, 0);
        EXPECT_FALSE(IstNullvektor(Kreuzprodukt(e.u, e.v)));
    }
}

// The test is exact: |(0,0,2.9999)|^2 = 8.99940001 and |(0,0,4)|^2 = 16 both differ from r^2 = 9,
// so both points are refused.
TEST_F(KugelTangenten, APointNotExactlyOnTheSphereGivesNoPlane) {
    kugelDazu(K(P3(0, 0, 0), B(9)));
    punktDazu(P3(B(0), B(0), B(29999, 10000)));
    punktDazu(P3(0, 0, 4));
    TangEb& w = tang();
    // Row 1 is the second row of the only sphere.
    ZeileWaehlen(w.List1, 1);
    for (int zeile : {0, 1}) {
        ZeileWaehlen(w.List2, zeile);
        EXPECT_EQ(w.Label3->text(), "der Punkt B ist kein Punkt der Kugel");
        EXPECT_EQ(w.Text2->text(), "");
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
    }
}

// A sphere with r^2 = 0 and one with the fraction 1/0 as r^2 must both be refused, just like
// missing choices.
TEST_F(KugelTangenten, TangentPlanePromptsAndRefusesDegenerateSpheres) {
    kugelDazu(K(P3(0, 0, 0), B(9)));
    kugelDazu(K(P3(1, 1, 1), B(0)));  // a data file may bring in r^2 = 0
    kugelDazu(K(P3(1, 1, 1), B(1, 0)));
    punktDazu(P3(1, 1, 1));
    TangEb& w = tang();
    ZeileWaehlen(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Berührpunkt auswählen");
    tang();
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Kugel auswählen");
    // Rows 2 and 4 are the first rows of the second and third spheres.
    for (int zeile : {2, 4}) {
        ZeileWaehlen(w.List1, zeile);
        EXPECT_EQ(w.Label3->text(), "Kugel nicht definiert");
        EXPECT_FALSE(w.Command1->isEnabled());
        EXPECT_EQ(M().DialogZustand, 0);
    }
}

// The plane name "tau" is stored capitalised. With one plane already present, the new plane goes
// to index 2, and the list shows 2 planes at 2 rows each.
TEST_F(KugelTangenten, AddingTheTangentPlaneStoresItOnceAndRefillsThePlaneList) {
    kugelDazu(K(P3(0, 0, 0), B(9)));
    punktDazu(P3(1, 2, 2, "Q"));
    ebeneDazu(P3(1, 0, 0), B(1));
    TangEb& w = tang();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    w.Text1->setText("tau");
    w.Command1->click();
    ASSERT_EQ(M().AnzEbenen, 2);
    const Ebene& e = M().Ebenen[2];
    EXPECT_EQ(e.Name, "Tau");
    EXPECT_EQ(w.Text1->text(), "Tau");
    EXPECT_EQ(PunkteGleich(e.Normalenvektor, P3(1, 2, 2)), 1);
    EXPECT_EQ(e.d, B(9));
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Ebene, "E"));
    EXPECT_EQ(w.List3->count(), 4);
    EXPECT_FALSE(w.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    // The button is disabled after storing, so the click adds nothing.
    w.Command1->click();
    EXPECT_EQ(M().AnzEbenen, 2);
}

// A full plane store refuses the tangent plane, which keeps waiting with DialogZustand 1.
TEST_F(KugelTangenten, AFullPlaneStoreShowsZuvielAndThePlaneKeepsWaiting) {
    kugelDazu(K(P3(0, 0, 0), B(9)));
    punktDazu(P3(0, 0, 3));
    while (M().AnzEbenen < 100) ebeneDazu(P3(1, 0, 0), B(1));
    TangEb& w = tang();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 0);
    zuvielSchliessen();
    w.Command1->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzEbenen, 100);
    EXPECT_TRUE(w.Command1->isEnabled());
    EXPECT_EQ(M().DialogZustand, 1);
}

// ---------------------------------------------------------------------------------------------
// Sphere and sphere

struct KugelKugelFall {
    // Expected text of each control for a pair of spheres; empty strings mean the control shows
    // nothing.
    const char* name;
    Kugel k1, k2;
    QString satz;           // Label3
    QString punktTitel;     // Label6
    QString masstitel;      // Label8
    QString mass;           // Text6
    QString ebene;          // Text1
    QStringList punkt;      // Text3 to Text5
    QStringList namen;      // Text2, Text7
    QString radiusQuadrat;  // Label10
};

// Worked cases: with centres 0 and (2,0,0) and r^2 = 4 each, the plane is x1 = (4-4+4)/4 = 1 and
// r'^2 = 4-1 = 3. With r^2 = 90000 and 90001 at distance 3, x1 = (90000-90001+9)/6 = 4/3 and r'^2
// = 90000 - 16/9 = 809984/9. The distance column shows three decimals with a comma.
TEST_F(KugelTangenten, TwoSpheresArePlacedByTheirRadiiAndTheDistanceOfTheCentres) {
    const QString schneiden = "die Kugeln schneiden sich; Schnittkreisebene :";
    const QString aussen = "die Kugeln berühren sich von außen; gemeinsame Tangentialebene :";
    const QString minimal = "minimaler Abstand :";
    const QStringList leer = {"", "", ""};
    const KugelKugelFall faelle[] = {
        {"intersecting", K(P3(0, 0, 0), B(4)), K(P3(2, 0, 0), B(4)), schneiden, "Schnittkreismittelpunkt :",
         "Schnittkreisradius r' :", "1,732", "E : x1 = 1", {"1", "0", "0"}, {"M'", "S"}, "( r'^2 = 3 )"},
        {"touching from outside", K(P3(0, 0, 0), B(1)), K(P3(2, 0, 0), B(1)), aussen, "Berührpunkt :", minimal, "0",
         "E : x1 = 1", {"1", "0", "0"}, {"B", "T"}, ""},
        {"2 touches 1 inside", K(P3(0, 0, 0), B(9)), K(P3(2, 0, 0), B(1)),
         "die Kugel 2 berührt die Kugel 1 von innen; gemeinsame Tangentialebene :", "Berührpunkt :", minimal, "0",
         "E : x1 = 3", {"3", "0", "0"}, {"B", "T"}, ""},
        {"1 touches 2 inside", K(P3(2, 0, 0), B(1)), K(P3(0, 0, 0), B(9)),
         "die Kugel 1 berührt die Kugel 2 von innen; gemeinsame Tangentialebene :", "Berührpunkt :", minimal, "0",
         "E : x1 = 3", {"3", "0", "0"}, {"B", "T"}, ""},
        {"2 in 1", K(P3(0, 0, 0), B(9)), K(P3(1, 0, 0), B(1)), "die Kugel 2 liegt in der Kugel 1", "", minimal, "1",
         "", leer, {"", ""}, ""},
        {"1 in 2", K(P3(1, 0, 0), B(1)), K(P3(0, 0, 0), B(9)), "die Kugel 1 liegt in der Kugel 2", "", minimal, "1",
         "", leer, {"", ""}, ""},
        {"apart", K(P3(0, 0, 0), B(1)), K(P3(3, 0, 0), B(1)), "die Kugeln liegen außerhalb voneinander", "", minimal,
         "1", "", leer, {"", ""}, ""},
        {"identical", K(P3(1, 2, 3), B(2)), K(P3(1, 2, 3), B(2)), "die Kugeln sind identisch", "", "Abstand :", "0",
         "", leer, {"", ""}, ""},
        {"two negative components turn the plane", K(P3(0, 0, 0), B(1)), K(P3(-1, -1, 0), B(1)), schneiden,
         "Schnittkreismittelpunkt :", "Schnittkreisradius r' :", "0,707", "E : x1 + x2 = -1",
         {"-1/2", "-1/2", "0"}, {"M'", "S"}, "( r'^2 = 1/2 )"},
        {"fractional centres", K(P3(B(1, 2), B(0), B(0)), B(1)), K(P3(B(1, 2), B(3, 2), B(0)), B(1)), schneiden,
         "Schnittkreismittelpunkt :", "Schnittkreisradius r' :", "0,661", "E : x2 = 3/4", {"1/2", "3/4", "0"},
         {"M'", "S"}, "( r'^2 = 7/16 )"},
        // r'^2 is exact, not the fraction of a rounded decimal (66667/100000).
        {"intersecting, r'^2 two thirds", K(P3(0, 0, 0), B(1)), K(P3(1, 1, 1), B(2)), schneiden,
         "Schnittkreismittelpunkt :", "Schnittkreisradius r' :", "0,816", "E : x1 + x2 + x3 = 1",
         {"1/3", "1/3", "1/3"}, {"M'", "S"}, "( r'^2 = 2/3 )"},
        // Large radii: no intermediate value is reported.
        {"intersecting, large radii", K(P3(0, 0, 0), B(90000)), K(P3(3, 0, 0), B(90001)), schneiden,
         "Schnittkreismittelpunkt :", "Schnittkreisradius r' :", "299,997", "E : x1 = 4/3", {"4/3", "0", "0"},
         {"M'", "S"}, "( r'^2 = 809984/9 )"},
        {"concentric, radii 0.0005 apart", K(P3(0, 0, 0), B(1)), K(P3(0, 0, 0), B(10010, 10000)),
         "die Kugel 1 liegt in der Kugel 2", "", minimal, "0", "", leer, {"", ""}, ""},
    };
    // Each case starts from a fresh store, so sphere 1 is store index a and sphere 2 is index b.
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        const int a = kugelDazu(f.k1);
        const int b = kugelDazu(f.k2);
        lageKK& w = kk();
        // Sphere 1 is chosen by its first row and sphere 2 by its second row.
        klickAuf(w.List1, Zeile(a));
        klickAuf(w.List2, Zeile(b) + 1);
        EXPECT_EQ(w.Label3->text(), f.satz);
        EXPECT_EQ(w.Label6->text(), f.punktTitel);
        EXPECT_EQ(w.Label8->text(), f.masstitel);
        EXPECT_EQ(w.Text6->text(), f.mass);
        EXPECT_EQ(w.Text1->text(), f.ebene);
        EXPECT_EQ(texte({w.Text3, w.Text4, w.Text5}), f.punkt);
        EXPECT_EQ(texte({w.Text2, w.Text7}), f.namen);
        EXPECT_EQ(w.Label10->text(), f.radiusQuadrat);
        // A plane shown in Text1 must go with both add buttons enabled and a waiting result; no
        // plane means neither.
        const bool ebene = !f.ebene.isEmpty();
        EXPECT_EQ(w.Command2->isEnabled(), ebene);
        EXPECT_EQ(w.Command3->isEnabled(), ebene);
        EXPECT_EQ(M().DialogZustand, ebene ? 1 : 0);
        EXPECT_EQ(M().Rechenfehler, 0);
        if (!ebene) continue;
        // The plane holds the point, and its normal runs along the line of the centres.
        const Ebene& e = M().Ebenen[0];
        // The plane record must be consistent: the point F built from M1 and the normal, and
        // Normalenpunkt, both satisfy n.x = d, and the normal is parallel to M1M2.
        const Punkt F = SchnittGeradeEbene(f.k1.Mittelpunkt, e.Normalenvektor, e.Aufpunkt, e.Normalenvektor);
        EXPECT_EQ(NormalMal(e, F), e.d);
        EXPECT_EQ(NormalMal(e, e.Normalenpunkt), e.d);
        EXPECT_TRUE(IstNullvektor(Kreuzprodukt(e.Normalenvektor, VektorPQ(f.k1.Mittelpunkt, f.k2.Mittelpunkt))));
        EXPECT_EQ(Skalarprodukt(e.u, e.Normalenvektor).Zaehler, 0);
        EXPECT_EQ(Skalarprodukt(e.v, e.Normalenvektor).Zaehler, 0);
        EXPECT_FALSE(IstNullvektor(Kreuzprodukt(e.u, e.v)));
    }
}

// A single choice prompts for the other sphere; the double space in the prompts is part of the
// expected text.
TEST_F(KugelTangenten, TwoSpheresPromptForTheMissingSphereAndResetOnEveryClick) {
    kugelDazu(K(P3(0, 0, 0), B(4)));
    kugelDazu(K(P3(2, 0, 0), B(4)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Kugel 2  auswählen");
    kk();
    // Row 3 is the second row of sphere 2.
    ZeileWaehlen(w.List2, 3);
    EXPECT_EQ(w.Label3->text(), "bitte Kugel 1  auswählen");
    ZeileWaehlen(w.List1, 0);
    ASSERT_EQ(w.Text1->text(), "E : x1 = 1");
    // A choice that gives no plane withdraws the waiting one.
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "die Kugeln sind identisch");
    EXPECT_EQ(w.Label10->text(), "");
    EXPECT_EQ(texte({w.Text1, w.Text3}), QStringList({"", ""}));
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
}

// The circle's plane is stored once with its name capitalised and Aufpunkt (1,0,0), the circle
// centre, and the plane list is refilled at once.
TEST_F(KugelTangenten, ThePlaneOfTwoSpheresIsAddedOnlyOnce) {
    kugelDazu(K(P3(0, 0, 0), B(4)));
    kugelDazu(K(P3(2, 0, 0), B(4)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 2);
    w.Text7->setText("s");
    w.Command2->click();
    ASSERT_EQ(M().AnzEbenen, 1);
    const Ebene& e = M().Ebenen[1];
    EXPECT_EQ(e.Name, "S");
    EXPECT_EQ(PunkteGleich(e.Normalenvektor, P3(1, 0, 0)), 1);
    EXPECT_EQ(e.d, B(1));
    EXPECT_EQ(PunkteGleich(e.Aufpunkt, P3(1, 0, 0)), 1);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List4), ObjektZeilen(Objektart::Ebene, "E"));
    EXPECT_EQ(M().DialogZustand, 0);
    // The button is now disabled, so nothing more is stored.
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 1);
}

// The point button stays enabled after storing, so two clicks store two copies of (1,0,0).
TEST_F(KugelTangenten, ThePointOfTwoSpheresIsAddedOnEveryClickAsTheBoxesStand) {
    kugelDazu(K(P3(0, 0, 0), B(1)));
    kugelDazu(K(P3(2, 0, 0), B(1)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 2);
    w.Command3->click();
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(PunkteGleich(M().Punkte[1], P3(1, 0, 0)), 1);
    EXPECT_EQ(M().Punkte[2].Name, "B");
    EXPECT_EQ(M().PunktZeichnenFlag[2], 0);
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Punkt, "P"));
    // The coordinate "x" is refused with a message in Label5, and nothing is stored.
    tippen({w.Text3, w.Text4, w.Text5}, {"1", "x", "0"});
    w.Command3->click();
    EXPECT_EQ(w.Label5->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 2);
    // "1,5" reads as 3/2 under the decimal comma.
    tippen({w.Text3, w.Text4, w.Text5}, {"1,5", "0", "0"});
    w.Command3->click();
    EXPECT_EQ(w.Label5->text(), "");
    ASSERT_EQ(M().AnzPunkte, 3);
    EXPECT_EQ(M().Punkte[3].x1, B(3, 2));
}

// With full plane and point stores, both add buttons refuse, and each refusal uses one scripted
// close of the zuviel window.
TEST_F(KugelTangenten, TwoSpheresWithAFullStoreShowZuviel) {
    kugelDazu(K(P3(0, 0, 0), B(1)));
    kugelDazu(K(P3(2, 0, 0), B(1)));
    while (M().AnzEbenen < 100) ebeneDazu(P3(1, 0, 0), B(1));
    while (M().AnzPunkte < 100) punktDazu(P3(0, 0, 0));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 2);
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(M().AnzEbenen, 100);
    EXPECT_EQ(M().DialogZustand, 1);
    zuvielSchliessen();
    w.Command3->click();
    EXPECT_EQ(M().AnzPunkte, 100);
    EXPECT_TRUE(nutzer.erledigt());
}

TEST_F(KugelTangenten, APlaneThatDoesNotFitIsReportedAndTheWindowStaysReset) {
    // The circle's plane 211*x1 + 199*x2 = 7276179635/5503666186: its right-hand side does not fit.
    kugelDazu(K(P3(0, 0, 0), B(65538, 65537)));
    kugelDazu(K(P3(B(1, 199), B(1, 211), B(0)), B(1)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    fehlermeldungErwarten(Zuviel);
    ZeileWaehlen(w.List2, 2);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label3->text(), "");
    // After the overflow, the result boxes are cleared, while the name boxes show their defaults
    // M' and S again.
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text6, w.Text7}), QStringList({"", "M'", "", "S"}));
    EXPECT_FALSE(w.Command2->isEnabled());
    EXPECT_EQ(M().DialogZustand, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(KugelTangenten, SpheresApartOrInsideNeedNoPlaneAndReportNothing) {
    // The plane's right-hand side with the denominators 7, 11, 13 of the normal, 1001 * 3040662,
    // leaves 32 bits, but sphere 2 lies in sphere 1 and no plane is shown.
    kugelDazu(K(P3(0, 0, 0), B(4)));
    kugelDazu(K(P3(B(1, 7), B(1, 11), B(1, 13)), B(1)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 2);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(w.Label3->text(), "die Kugel 2 liegt in der Kugel 1");
    // Worked number: |M2| = sqrt(1/49 + 1/121 + 1/169), which is about 0.186, so the minimal
    // distance 2 - 1 - 0.186 comes out as 0,814.
    EXPECT_EQ(w.Text6->text(), "0,814");
}

// The verdict names the slot, not the store index: sphere 2 chosen as Kugel 1 is reported as
// "Kugel 1 nicht definiert".
TEST_F(KugelTangenten, ASphereWithNegativeRadiusSquareIsNamed) {
    kugelDazu(K(P3(0, 0, 0), B(4)));
    kugelDazu(K(P3(2, 0, 0), B(-4)));
    lageKK& w = kk();
    ZeileWaehlen(w.List1, 2);
    ZeileWaehlen(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "Kugel 1 nicht definiert");
    ZeileWaehlen(w.List1, 0);
    ZeileWaehlen(w.List2, 2);
    EXPECT_EQ(w.Label3->text(), "Kugel 2 nicht definiert");
    // With a sphere refused, the distance box stays empty and no plane can be added.
    EXPECT_EQ(w.Text6->text(), "");
    EXPECT_FALSE(w.Command2->isEnabled());
}

}  // namespace
