// Point, line and plane against a sphere, and the volume of a sphere: the four windows opened
// through the main window's menu and driven through their controls. Numbers are read under
// German settings (decimal comma).
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "KugelLage.h"
#include "Kugelfixture.h"
#include "Listentexte.h"
#include "Runden.h"
#include "Zahltext.h"
#include "Zustand.h"

#include <QLocale>
#include <cmath>
#include <ostream>


namespace {

// Sphere with centre at the origin; K takes the squared radius as its second argument, so B(1)
// gives radius 1. The negative-radius tests rely on this by passing B(-4) and B(-1).
Kugel Einheitskugel() { return K(P3(0, 0, 0), B(1)); }

// Each helper opens its window through the main window's menu action under the given window name.
// Every call returns the same window object, so a reference taken earlier also sees the effects of
// a later opening.
class KugelLage : public Kugelfixture {
protected:
    // The reset tests call this a second time on purpose: a new opening rebuilds the lists and
    // clears boxes, labels and selections.
    PuK& puk() { return oeffnen<PuK>(m->LPK, "PuK"); }
    kuvol& vol() { return oeffnen<kuvol>(m->KVol, "kuvol"); }
    lagegk& gk() { return oeffnen<lagegk>(m->LGK, "lagegk"); }
    lageEK& ek() { return oeffnen<lageEK>(m->LEK, "lageEK"); }

    // The full-store case: 100 points stored.
    static void punkteVoll() {
        while (M().AnzPunkte < 100) punktDazu(P3(0, 0, 0));
    }
    // Queues one warning box, to be answered with Weiter, for the overflow test. It must be queued
    // before the click that raises it.
    void fehlermeldungErwarten() { nutzer.meldung(Antwort::Weiter, std::nullopt, "Warnung : ein Fehler ist aufgetreten"); }
};

// A measure as the windows show it, rounded to 3 places (for values near a tie).
QString Gerundet3(double x) { return ZahlText(StellenRunden(x, 3)); }

// Distance of a shown point (three boxes, decimal comma) from a centre.
double AbstandVon(const QStringList& kaesten, const Punkt& m) {
    // Collects the sum of squared differences; its square root is the Euclidean distance.
    double s = 0;
    // The centre is stored as exact fractions and is turned into doubles here only for the
    // comparison.
    const double c[3] = {double(m.x1.Zaehler) / m.x1.Nenner, double(m.x2.Zaehler) / m.x2.Nenner,
                         double(m.x3.Zaehler) / m.x3.Nenner};
    for (int i = 0; i < 3; ++i) {
        const double x = QString(kaesten[i]).replace(',', '.').toDouble();
        s += (x - c[i]) * (x - c[i]);
    }
    // Example: the boxes {"1,4142", "0", "0"} against centre (0|0|0) give 1.4142.
    return std::sqrt(s);
}

// ---------------------------------------------------------------------------------------------
// Openers

TEST_F(KugelLage, EveryMenuItemOfTheGroupOpensItsWindowWithItsCaption) {
    // One entry per menu action: the action, the window name it must record and the caption it
    // must set.
    struct Fall {
        QAction* punkt;
        const char* name;
        const char* titel;
    } faelle[] = {
        {m->LPK, "PuK", "Lage Punkt - Kugel"},
        {m->KVol, "kuvol", "Volumen und Oberfläche einer Kugel"},
        {m->LGK, "lagegk", "Lage und Schnitt der Geraden g und der Kugel K"},
        {m->LEK, "lageEK", "Lage, Abstand und Schnitt von Ebene und Kugel; Schnittkreis k"},
    };
    // All four actions are triggered in turn on one store, without any reset between them.
    for (const Fall& f : faelle) {
        // Labels a failure with the case's window name.
        SCOPED_TRACE(f.name);
        // The action has to be wired in the main window; otherwise trigger would open nothing.
        EXPECT_TRUE(m->verbunden.contains(f.punkt));
        f.punkt->trigger();
        // The window the action opened is the last one recorded as modal.
        EXPECT_EQ(nutzer.modaleFenster.last(), f.name);
    }
    // The captions are read after the loop, through the shared instances, so each window keeps its
    // caption after the others were opened.
    EXPECT_EQ(Fenster::instanz<PuK>().windowTitle(), "Lage Punkt - Kugel");
    EXPECT_EQ(Fenster::instanz<kuvol>().windowTitle(), "Volumen und Oberfläche einer Kugel");
    EXPECT_EQ(Fenster::instanz<lagegk>().windowTitle(), "Lage und Schnitt der Geraden g und der Kugel K");
    EXPECT_EQ(Fenster::instanz<lageEK>().windowTitle(), "Lage, Abstand und Schnitt von Ebene und Kugel; Schnittkreis k");
}

// Fills the store with 2 points, 2 spheres, 1 line and 1 plane, then checks what each window
// lists.
TEST_F(KugelLage, OpenersFillTheListsFromTheStoreWithTheirPrefixesAndTwoRowsPerSphereAndPlane) {
    punktDazu(P3(1, 2, 3));
    // A point with fraction coordinate 1/2 and its own name A; it is still listed with the prefix
    // P.
    punktDazu(P3(B(1, 2), B(0), B(-1), "A"));
    // Centre (1|0|0), squared radius 4.
    kugelDazu(K(P3(1, 0, 0), B(4)));
    kugelDazu(Einheitskugel());
    geradeDazu(P3(0, 0, 0), P3(1, 0, 0));
    // Normal vector (0|0|1) and right-hand side 2.
    ebeneDazu(P3(0, 0, 1), B(2));

    PuK& p = puk();
    // Points take one row each.
    EXPECT_EQ(zeilen(p.List1), QStringList({Q(PunktText("P", 1)), Q(PunktText("P", 2))}));
    EXPECT_EQ(zeilen(p.List2), ObjektZeilen(Objektart::Kugel, "K"));
    // Two spheres give 4 rows: each sphere has a centre-form row and a continuation row.
    EXPECT_EQ(p.List2->count(), 4);
    // No point is preselected at opening.
    EXPECT_EQ(GewaehlteZeile(p.List1), -1);

    kuvol& v = vol();
    EXPECT_EQ(zeilen(v.List1), ObjektZeilen(Objektart::Kugel, "K"));

    lagegk& g = gk();
    // A line takes one row.
    EXPECT_EQ(zeilen(g.List1), QStringList({Q(GeradeText("g", 1))}));
    EXPECT_EQ(zeilen(g.List2), ObjektZeilen(Objektart::Kugel, "K"));
    // The line-sphere window also lists the stored points, under the prefix P.
    EXPECT_EQ(zeilen(g.List3), ObjektZeilen(Objektart::Punkt, "P"));

    lageEK& e = ek();
    // A plane takes two rows: its coordinate form, then its parameter form.
    EXPECT_EQ(zeilen(e.List1), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    EXPECT_EQ(zeilen(e.List2), ObjektZeilen(Objektart::Kugel, "K"));
    EXPECT_EQ(zeilen(e.List3), ObjektZeilen(Objektart::Punkt, "P"));

    // A later opening shows the store as it stands then.
    M().AnzKugeln = 1;
    // With the count cut to 1, reopening shows only 2 rows. The list is rebuilt from the store at
    // each opening and is not kept from before.
    EXPECT_EQ(puk().List2->count(), 2);
}

// Fills boxes and labels with other text, reopens each window, and expects everything back at its
// default.
TEST_F(KugelLage, OpenersResetTheirLabelsAndBoxesEveryTimeAndLeaveDialogZustand) {
    // Set beforehand so the end of the test can show that no opener touches it.
    M().DialogZustand = 1;
    PuK& p = puk();
    // Text7 and Text8 are the name boxes of the two added points. They reset to Dmin and Dmax,
    // while the coordinate boxes become empty.
    tippen({p.Text1, p.Text7, p.Text8}, {"5", "X", "Y"});
    p.Label5->setText("alt");
    p.Label14->setText("alt");
    // The same window object is opened again; p still refers to it.
    puk();
    EXPECT_EQ(texte({p.Text1, p.Text2, p.Text3, p.Text4, p.Text5, p.Text6, p.Text7, p.Text8}),
              QStringList({"", "", "", "", "", "", "Dmin", "Dmax"}));
    EXPECT_EQ(labels({p.Label3, p.Label4, p.Label5, p.Label6, p.Label7, p.Label8, p.Label9, p.Label10, p.Label11,
                      p.Label14, p.Label15}),
              QStringList({"bitte Punkt auswählen", "bitte Kugel auswählen", "Lage  :",
                           "Punkt auf  K  mit minimalem Abstand  :", "Punkt auf  K  mit maximalem Abstand  :",
                           "minimaler Abstand  d =", "maximaler Abstand  D =", "Radius  r =", "Abstand  P zu M =", "",
                           ""}));

    kuvol& v = vol();
    v.Label2->setText("alt");
    vol();
    EXPECT_EQ(labels({v.Label1, v.Label2, v.Label3}), QStringList({"bitte Kugel auswählen", "", ""}));

    lagegk& g = gk();
    // Text1 and Text5 are name boxes and go back to S1 and S2; the coordinate boxes are cleared.
    tippen({g.Text1, g.Text2, g.Text5, g.Text8}, {"B", "1", "Z", "2"});
    g.Label13->setText("alt");
    gk();
    EXPECT_EQ(texte({g.Text1, g.Text2, g.Text3, g.Text4, g.Text5, g.Text6, g.Text7, g.Text8}),
              QStringList({"S1", "", "", "", "S2", "", "", ""}));
    EXPECT_EQ(labels({g.Label3, g.Label4, g.Label5, g.Label8, g.Label9, g.Label11, g.Label12, g.Label13, g.Label14}),
              QStringList({"bitte Gerade und Kugel auswählen", "Schnittpunkt  S1  :", "Schnittpunkt  S2  :", "", "", "",
                           "", "", ""}));

    lageEK& e = ek();
    tippen({e.Text1, e.Text5}, {"B", "3"});
    e.Label6->setText("alt");
    ek();
    // Here the only name box is Text1, and it resets to M'.
    EXPECT_EQ(texte({e.Text1, e.Text2, e.Text3, e.Text4, e.Text5}), QStringList({"M'", "", "", "", ""}));
    EXPECT_EQ(labels({e.Label3, e.Label4, e.Label6, e.Label12}),
              QStringList({"bitte Ebene und Kugel auswählen", "Schnittkreismittelpunkt :", "Schnittkreisradius r'  :",
                           ""}));
    EXPECT_EQ(M().DialogZustand, 1);
}

TEST_F(KugelLage, BackButtonsHideTheWindowAndShowTheEnabledMainWindow) {
    puk();
    kuvol& v = vol();
    gk();
    ek();
    // The plane window's back button is Command2. In the other three windows it is Command1.
    for (QPushButton* zurueck : {Fenster::instanz<PuK>().Command1, v.Command1, Fenster::instanz<lagegk>().Command1,
                                 Fenster::instanz<lageEK>().Command2}) {
        // Per the test name, each back button must hide its window and show the main window
        // enabled again.
        zurueckPruefen(zurueck);
    }
}

// ---------------------------------------------------------------------------------------------
// Point and sphere

struct PunktKugelFall {
    const char* name;
    Kugel kugel;
    Punkt p;
    // The order follows the first assertion: P-to-M distance, radius, minimal distance, maximal
    // distance.
    QStringList masse;    // Label11, Label10, Label8, Label9
    QString lage;         // Label5
    // Shown coordinates of the nearest and farthest point of the sphere from P.
    QStringList naechster, fernster;
    // Texts of Label14 and Label15; they read "(gerundete Werte)" only when the shown coordinates
    // are rounded.
    QString hinweisN, hinweisF;
};

TEST_F(KugelLage, PointAndSphereShowsMeasuresPositionAndTheNearestAndFarthestPoint) {
    const QString G = "(gerundete Werte)";
    // Example, case outside: P = (3|0|0), r = 1, so |PM| = 3, d = 3 - 1 = 2, D = 3 + 1 = 4. The
    // two off-by-a-little cases place the tolerance for "on K" between 0.0005 and 0.002.
    const PunktKugelFall faelle[] = {
        {"outside", Einheitskugel(), P3(3, 0, 0), {"3", "1", "2", "4"}, "außerhalb K", {"1", "0", "0"},
         {"-1", "0", "0"}, "", ""},
        {"outside on the x2 axis", Einheitskugel(), P3(0, 2, 0), {"2", "1", "1", "3"}, "außerhalb K",
         {"0", "1", "0"}, {"0", "-1", "0"}, "", ""},
        {"point is the centre", K(P3(1, 2, 3), B(4)), P3(1, 2, 3), {"0", "2", "2", "2"}, "in K", {"3", "2", "3"},
         {"-1", "2", "3"}, "", ""},
        {"inside", K(P3(0, 0, 0), B(9)), P3(0, 0, -1), {"1", "3", "2", "4"}, "in K", {"0", "0", "-3"},
         {"0", "0", "3"}, "", ""},
        {"on the sphere", Einheitskugel(), P3(0, 0, 1), {"1", "1", "0", "2"}, "auf K", {"0", "0", "1"},
         {"0", "0", "-1"}, "", ""},
        {"0.0005 off counts as on", Einheitskugel(), P3(B(2001, 2000), B(0), B(0)), {"1", "1", "0", Gerundet3(1 + 2001.0 / 2000)},
         "auf K", {"1", "0", "0"}, {"-1", "0", "0"}, "", ""},
        {"0.002 off is outside", Einheitskugel(), P3(B(501, 500), B(0), B(0)), {"1,002", "1", "0,002", "2,002"},
         "außerhalb K", {"1", "0", "0"}, {"-1", "0", "0"}, "", ""},
        {"irrational radius", K(P3(0, 0, 0), B(2)), P3(2, 0, 0), {"2", "1,414", "0,586", "3,414"}, "außerhalb K",
         {"1,4142", "0", "0"}, {"-1,4142", "0", "0"}, G, G},
    };
    // Each case starts from an empty store, so its point and sphere are row 0.
    for (const PunktKugelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        // When P equals M, as in the centre case, the nearest point (3|2|3) lies along x1 from the
        // centre.
        punktDazu(f.p);
        kugelDazu(f.kugel);
        PuK& w = puk();
        klickAuf(w.List1, 0);
        klickAuf(w.List2, 1);  // the continuation row selects the sphere too
        // In the 0.0005 case D = 1 + 1.0005 sits at a tie of the third place, so the expectation
        // is rounded the same way the window rounds.
        EXPECT_EQ(labels({w.Label11, w.Label10, w.Label8, w.Label9}),
                  QStringList({"Abstand  P zu M = " + f.masse[0], "Radius  r = " + f.masse[1],
                               "minimaler Abstand  d = " + f.masse[2], "maximaler Abstand  D = " + f.masse[3]}));
        EXPECT_EQ(w.Label5->text(), "Lage  :  P liegt " + f.lage);
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), f.naechster);
        EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), f.fernster);
        EXPECT_EQ(w.Label14->text(), f.hinweisN);
        EXPECT_EQ(w.Label15->text(), f.hinweisF);
        // Both prompts are cleared once a point and a sphere are chosen.
        EXPECT_EQ(labels({w.Label3, w.Label4}), QStringList({"", ""}));
        // Both shown points lie on the sphere.
        const double r = std::sqrt(double(f.kugel.RadiusQuadrat.Zaehler) / f.kugel.RadiusQuadrat.Nenner);
        // The 1e-4 tolerance covers the four decimal places the boxes show.
        EXPECT_NEAR(AbstandVon(f.naechster, f.kugel.Mittelpunkt), r, 1e-4);
        EXPECT_NEAR(AbstandVon(f.fernster, f.kugel.Mittelpunkt), r, 1e-4);
    }
}

TEST_F(KugelLage, PointAndSphereWithOneListChosenShowsThePromptAndKeepsTheResults) {
    punktDazu(P3(3, 0, 0));
    kugelDazu(Einheitskugel());
    PuK& w = puk();
    // Choosing the sphere first leaves only the point prompt, and the position line stays bare.
    klickAuf(w.List2, 0);
    EXPECT_EQ(labels({w.Label3, w.Label4}), QStringList({"bitte Punkt auswählen", ""}));
    EXPECT_EQ(w.Label5->text(), "Lage  :");
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label5->text(), "Lage  :  P liegt außerhalb K");

    // A new opening clears the selections: a click in one list shows only its prompt.
    puk();
    klickAuf(w.List1, 0);
    EXPECT_EQ(labels({w.Label3, w.Label4}), QStringList({"", "bitte Kugel auswählen"}));
    EXPECT_EQ(w.Label5->text(), "Lage  :");
}

TEST_F(KugelLage, PointAndSphereAddsTheShownDecimalAsAnExactPointAndRefillsThePointList) {
    punktDazu(P3(2, 0, 0));
    // Squared radius 2 gives radius √2, which is shown as 1,4142 and flagged as rounded.
    kugelDazu(K(P3(0, 0, 0), B(2)));
    PuK& w = puk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Command2 stores the nearest point shown in Text1 to Text3.
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    const Punkt& n = M().Punkte[2];
    // The shown decimal 1,4142 is stored exactly as 7071/5000 and is not recomputed as √2.
    EXPECT_EQ(BruchText(n.x1), "7071/5000");
    EXPECT_EQ(BruchText(n.x2), "0");
    // The name comes from the Text7 box, which defaults to Dmin.
    EXPECT_EQ(n.Name, "Dmin");
    EXPECT_EQ(M().PunktZeichnenFlag[2], 0);
    EXPECT_EQ(M().Geaendert, 1);
    // After the add, the point list is rebuilt with the new point and its choice is cleared, while
    // the sphere choice stays.
    EXPECT_EQ(zeilen(w.List1), ObjektZeilen(Objektart::Punkt, "P"));
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(GewaehlteZeile(w.List2), 0);
    EXPECT_EQ(w.Label14->text(), "");

    // The farthest point with its own name box, after the name rule.
    w.Text8->setText("fern");
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 3);
    EXPECT_EQ(BruchText(M().Punkte[3].x1), "-7071/5000");
    EXPECT_EQ(M().Punkte[3].Name, "Fern");
    EXPECT_EQ(w.Text8->text(), "Fern");

    // The sphere list keeps its choice; a click there asks for the point and leaves the results.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Punkt auswählen");
    EXPECT_EQ(w.Text1->text(), "1,4142");
}

TEST_F(KugelLage, PointAndSphereRefusesBadBoxesAndAFullStore) {
    punktDazu(P3(3, 0, 0));
    kugelDazu(Einheitskugel());
    PuK& w = puk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // A zero denominator counts as a bad coordinate, just as non-numeric text does.
    w.Text2->setText("1/0");
    w.Command2->click();
    EXPECT_EQ(w.Label14->text(), "falsche Koordinate(n)");
    w.Text6->setText("x");
    w.Command3->click();
    EXPECT_EQ(w.Label15->text(), "falsche Koordinate(n)");
    // Neither bad box adds a point.
    EXPECT_EQ(M().AnzPunkte, 1);

    // With 100 points the store is full; the add opens the "zuviel" window, and the count stays at
    // 100.
    punkteVoll();
    w.Text2->setText("0");
    // Queues the closing of the "zuviel" window before the click that opens it.
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 100);
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
}

TEST_F(KugelLage, PointAndSphereReportsAnOverflowOnceAndLeavesThePointBoxesEmpty) {
    // The distance from x1 = 2147483647 to the centre at x1 = -2 is 2147483649, beyond the 32-bit
    // range.
    punktDazu(P3(2147483647, 0, 0));
    kugelDazu(K(P3(-2, 0, 0), B(1)));
    PuK& w = puk();
    klickAuf(w.List1, 0);
    // The overflow box is queued before the second choice, which is the click that starts the
    // calculation.
    fehlermeldungErwarten();
    klickAuf(w.List2, 0);
    // One report only, even though several measures depend on the overflowing value.
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label5->text(), "Lage  :  P liegt außerhalb K");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6}), QStringList({"", "", "", "", "", ""}));
    // The error flag is reset once the report is shown.
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(KugelLage, ASphereWithNegativeSquaredRadiusIsRefusedByAllThreeMeasures) {
    punktDazu(P3(3, 0, 0));
    // A negative squared radius is stored as such; each window must refuse it at choice time.
    kugelDazu(K(P3(0, 0, 0), B(-4)));
    PuK& p = puk();
    klickAuf(p.List1, 0);
    klickAuf(p.List2, 0);
    EXPECT_EQ(p.Label4->text(), "Kugel nicht definiert");
    EXPECT_EQ(p.Label5->text(), "Lage  :");
    EXPECT_EQ(p.Text1->text(), "");

    kuvol& v = vol();
    klickAuf(v.List1, 0);
    EXPECT_EQ(labels({v.Label1, v.Label2, v.Label3}), QStringList({"Kugel nicht definiert", "", ""}));

    // The line is added before its window opens, so the opening lists it.
    geradeDazu(P3(0, 0, 0), P3(1, 0, 0));
    lagegk& g = gk();
    klickAuf(g.List1, 0);
    klickAuf(g.List2, 0);
    EXPECT_EQ(g.Label3->text(), "Kugel nicht definiert");
    EXPECT_EQ(g.Text2->text(), "");
}

// ---------------------------------------------------------------------------------------------
// Volume and surface

TEST_F(KugelLage, VolumeAndSurfaceOfTheChosenSphere) {
    kugelDazu(Einheitskugel());
    kugelDazu(K(P3(1, 2, 3), B(4)));
    kuvol& w = vol();
    // Row 3 is the continuation row of sphere 2, with r = 2. This gives V = 4/3·π·8 ≈ 33,510,
    // shown as 33,51, and O = 4·π·4 ≈ 50,265.
    klickAuf(w.List1, 3);
    EXPECT_EQ(labels({w.Label1, w.Label2, w.Label3}), QStringList({"", "Volumen  V = 33,51", "Oberfläche  O = 50,265"}));
    // For the unit sphere, V = 4/3·π ≈ 4,189 and O = 4π ≈ 12,566.
    klickAuf(w.List1, 0);
    EXPECT_EQ(labels({w.Label1, w.Label2, w.Label3}),
              QStringList({"", "Volumen  V = 4,189", "Oberfläche  O = 12,566"}));
}

// ---------------------------------------------------------------------------------------------
// Line and sphere

struct GeradeKugelFall {
    const char* name;
    Punkt a;
    // Direction vector of the line, written as a point.
    Vektor u;
    QString lage;
    // The order follows the assertion: first head, minimal-distance line, second head,
    // maximal-distance line.
    QStringList kopf;  // Label4, Label8, Label5, Label9
    // Default contents of the name boxes Text1 and Text5, which depend on the case.
    QString name1, name2;
    QStringList punkt1, punkt2;
    QString hinweis1, hinweis2;
};

TEST_F(KugelLage, LineAndSphereNamesTangentPassingLineAndSecantWithTheirPoints) {
    const QString G = "(gerundete Werte)";
    const QString tangente = "die Gerade ist Tangente an die Kugel";
    const QStringList sekanteKopf = {"Schnittpunkt 1 :", "", "Schnittpunkt 2 :", ""};
    // Example, passing line: the line x2 = 2 runs at distance 1 from the unit sphere. N = (0|2|0)
    // on g and Kmin = (0|1|0) on K, with maximal distance 1 + 2 = 3. The longer-direction case
    // shows that the points depend only on the line itself, not on the length of u or on the
    // support point.
    const GeradeKugelFall faelle[] = {
        {"tangent", P3(0, 1, 0), P3(1, 0, 0), tangente, {"Berührpunkt", "min. Abstand = 0", "Zenitpunkt", "max. Abstand = 2"},
         "B", "Z", {"0", "1", "0"}, {"0", "-1", "0"}, "", ""},
        {"passing line", P3(0, 2, 0), P3(1, 0, 0), "die Gerade ist Passante",
         {"nähester Punkt auf g :", "min. Abstand = 1", "nähester Punkt auf K :", "max. Abstand = 3"}, "N", "Kmin",
         {"0", "2", "0"}, {"0", "1", "0"}, "", ""},
        {"secant through the centre", P3(0, 0, 0), P3(1, 0, 0), "die Gerade ist Sekante", sekanteKopf, "S1", "S2",
         {"1", "0", "0"}, {"-1", "0", "0"}, "", ""},
        {"secant, diagonal", P3(0, 0, 0), P3(1, 1, 0), "die Gerade ist Sekante", sekanteKopf, "S1", "S2",
         {"0,7071", "0,7071", "0"}, {"-0,7071", "-0,7071", "0"}, G, G},
        {"secant, longer direction gives the same points", P3(5, 5, 0), P3(2, 2, 0), "die Gerade ist Sekante",
         sekanteKopf, "S1", "S2", {"0,7071", "0,7071", "0"}, {"-0,7071", "-0,7071", "0"}, G, G},
        {"0.0005 off counts as tangent, the exact foot shown", P3(B(3), B(2001, 2000), B(0)), P3(1, 0, 0), tangente,
         {"Berührpunkt", "min. Abstand = 0", "Zenitpunkt", "max. Abstand = 2"}, "B", "Z", {"0", "2001/2000", "0"},
         {"0", "-2001/2000", "0"}, "", ""},
    };
    for (const GeradeKugelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        geradeDazu(f.a, f.u);
        kugelDazu(Einheitskugel());
        lagegk& w = gk();
        // Choosing the sphere first must prompt for the line.
        klickAuf(w.List2, 0);
        EXPECT_EQ(w.Label3->text(), "bitte Gerade auswählen");
        // The line is chosen second, and this click computes the result.
        klickAuf(w.List1, 0);
        EXPECT_EQ(w.Label3->text(), f.lage);
        EXPECT_EQ(labels({w.Label4, w.Label8, w.Label5, w.Label9}), f.kopf);
        EXPECT_EQ(texte({w.Text1, w.Text5}), QStringList({f.name1, f.name2}));
        EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), f.punkt1);
        EXPECT_EQ(texte({w.Text6, w.Text7, w.Text8}), f.punkt2);
        EXPECT_EQ(labels({w.Label13, w.Label14}), QStringList({f.hinweis1, f.hinweis2}));
    }
}

TEST_F(KugelLage, SecantPointsLieOnTheLineAndOnTheSphere) {
    // Centre (1|2|3), squared radius 9, radius 3.
    const Kugel k = K(P3(1, 2, 3), B(9));
    geradeDazu(P3(0, 0, 1), P3(1, 1, 1));
    kugelDazu(k);
    lagegk& w = gk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    ASSERT_EQ(w.Label3->text(), "die Gerade ist Sekante");
    for (const QStringList& s : {texte({w.Text2, w.Text3, w.Text4}), texte({w.Text6, w.Text7, w.Text8})}) {
        // Both points must lie at distance 3 from M; 2e-4 allows for rounding in all three boxes.
        EXPECT_NEAR(AbstandVon(s, k.Mittelpunkt), 3, 2e-4);
        // On x = (0|0|1) + t(1|1|1): x1 = x2 = x3 - 1.
        const double x1 = QString(s[0]).replace(',', '.').toDouble(), x2 = QString(s[1]).replace(',', '.').toDouble(),
                     x3 = QString(s[2]).replace(',', '.').toDouble();
        EXPECT_NEAR(x1, x2, 2e-4);
        EXPECT_NEAR(x2, x3 - 1, 2e-4);
    }
}

TEST_F(KugelLage, LineAndSphereAsksForWhatIsMissingAndRefusesALineWithoutDirection) {
    // A zero direction vector leaves the line undefined.
    geradeDazu(P3(0, 0, 0), P3(0, 0, 0));
    kugelDazu(Einheitskugel());
    lagegk& w = gk();
    klickAuf(w.List1, 0);
    // Only the line is chosen, so the window asks for a sphere.
    EXPECT_EQ(w.Label3->text(), "bitte Kugel auswählen");
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "Gerade nicht definiert");
    // No coordinates are written for an undefined line.
    EXPECT_EQ(texte({w.Text2, w.Text6}), QStringList({"", ""}));
}

TEST_F(KugelLage, LineAndSphereAddsEitherPointAndKeepsItsSelections) {
    // One point is already stored, so the added points land at indices 2 to 4.
    punktDazu(P3(7, 7, 7));
    geradeDazu(P3(0, 1, 0), P3(1, 0, 0));
    kugelDazu(Einheitskugel());
    lagegk& w = gk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Command2 stores the first shown point; for a tangent that is the touching point, named B.
    w.Command2->click();
    // No duplicate check is made: the same point is stored a second time.
    w.Command2->click();  // the same point once more
    // Command3 stores the second shown point, the opposite point Z.
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 4);
    EXPECT_EQ(M().Punkte[2].Name, "B");
    EXPECT_EQ(PunkteGleich(M().Punkte[2], P3(0, 1, 0)), 1);
    EXPECT_EQ(PunkteGleich(M().Punkte[3], M().Punkte[2]), 1);
    EXPECT_EQ(M().Punkte[4].Name, "Z");
    EXPECT_EQ(PunkteGleich(M().Punkte[4], P3(0, -1, 0)), 1);
    // The point list is rebuilt, while the line and sphere choices stay.
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Punkt, "P"));
    EXPECT_EQ(GewaehlteZeile(w.List1), 0);
    EXPECT_EQ(GewaehlteZeile(w.List2), 0);

    // "1,2,3" is not a single number; the refusal appears in Label12, the status line of the
    // second point.
    w.Text7->setText("1,2,3");
    w.Command3->click();
    EXPECT_EQ(w.Label12->text(), "falsche Koordinate(n)");
    EXPECT_EQ(w.Label11->text(), "");
    EXPECT_EQ(M().AnzPunkte, 4);

    punkteVoll();
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 100);
}

// The line runs along the x1 axis, so it passes through the centre (-2|0|0) and cuts the sphere at
// -1 and -3.
TEST_F(KugelLage, LineFarFromItsSupportPointMeetsTheSphereExactly) {
    // The foot of the perpendicular is formed exactly: no step beyond 32 bits is reported.
    geradeDazu(P3(2147483647, 0, 0), P3(1, 0, 0));
    kugelDazu(K(P3(-2, 0, 0), B(1)));
    lagegk& w = gk();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(w.Label3->text(), "die Gerade ist Sekante");
    EXPECT_EQ(texte({w.Text2, w.Text6}), QStringList({"-1", "-3"}));
    EXPECT_EQ(M().Rechenfehler, 0);
}

// ---------------------------------------------------------------------------------------------
// Plane and sphere

struct EbeneKugelFall {
    // A plane n·x = d, with n as the normal and d as the right-hand side.
    const char* name;
    Kugel kugel;
    Vektor n;
    Bruch d;
    QString lage, kopf, punktname;
    QStringList punkt;
    // Label6 heads a distance for tangent or missing contact and the circle radius r' when there
    // is a circle.
    QString masskopf, mass;
};

TEST_F(KugelLage, PlaneAndSphereNamesTangentPlaneNoCommonPointOrCircle) {
    const QString tangential = "die Ebene ist Tangentialebene an die Kugel", kreis = "es existiert ein Schnittkreis";
    const QString abstand = "Abstand von Ebene zu Kugel", radius = "Schnittkreisradius r'  : ";
    // Example, oblique plane: x1 + x2 + x3 = 0 against centre (1|0|0). The foot is (1|0|0) -
    // 1/3·(1|1|1) = (2/3|-1/3|-1/3), and r'² = 1 - 1/3, so r' ≈ 0,816. In the fraction-centre
    // case, 2·x3 = 1 gives x3 = 1/2 and r' = √(3/4) ≈ 0,866.
    const EbeneKugelFall faelle[] = {
        {"tangent plane", Einheitskugel(), P3(0, 0, 1), B(1), tangential, "Berührpunkt :", "B", {"0", "0", "1"},
         abstand, "0"},
        {"circle through the centre", Einheitskugel(), P3(0, 0, 1), B(0), kreis, "Schnittkreismittelpunkt :", "M'",
         {"0", "0", "0"}, radius, "1"},
        {"no common point", Einheitskugel(), P3(0, 0, 1), B(2), "kein gemeinsamer Punkt vorhanden",
         "Nähster Punkt auf der Ebene :", "D", {"0", "0", "2"}, abstand, "1"},
        {"circle, fraction centre", Einheitskugel(), P3(0, 0, 2), B(1), kreis, "Schnittkreismittelpunkt :", "M'",
         {"0", "0", "1/2"}, radius, "0,866"},
        {"0.0005 off counts as tangent", Einheitskugel(), P3(0, 0, 1), B(2001, 2000), tangential, "Berührpunkt :",
         "B", {"0", "0", "2001/2000"}, abstand, "0"},
        {"oblique plane, exact foot", K(P3(1, 0, 0), B(1)), P3(1, 1, 1), B(0), kreis, "Schnittkreismittelpunkt :",
         "M'", {"2/3", "-1/3", "-1/3"}, radius, "0,816"},
    };
    // Each case starts from a fresh store holding one plane (rows 0 and 1) and one sphere.
    for (const EbeneKugelFall& f : faelle) {
        SCOPED_TRACE(f.name);
        NeuerZustand();
        ebeneDazu(f.n, f.d);
        kugelDazu(f.kugel);
        lageEK& w = ek();
        // Row 1 is the sphere's continuation row, and it selects the sphere as well.
        klickAuf(w.List2, 1);
        EXPECT_EQ(w.Label3->text(), "bitte Ebene auswählen");
        klickAuf(w.List1, 1);  // the parameter-form row selects the plane too
        EXPECT_EQ(w.Label3->text(), f.lage);
        EXPECT_EQ(w.Label4->text(), f.kopf);
        EXPECT_EQ(w.Text1->text(), f.punktname);
        EXPECT_EQ(texte({w.Text2, w.Text3, w.Text4}), f.punkt);
        EXPECT_EQ(w.Label6->text(), f.masskopf);
        EXPECT_EQ(w.Text5->text(), f.mass);
    }
}

TEST_F(KugelLage, PlaneAndSphereAddsTheFootAndRefusesBadBoxes) {
    punktDazu(P3(7, 7, 7));
    // The oblique plane from the table, met by a sphere of radius 1 around (1|0|0).
    ebeneDazu(P3(1, 1, 1), B(0));
    kugelDazu(K(P3(1, 0, 0), B(1)));
    lageEK& w = ek();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "bitte Kugel auswählen");
    klickAuf(w.List2, 0);
    w.Text1->setText("f");
    // Command1 stores the point shown in Text2 to Text4, here the exact circle centre.
    w.Command1->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(PunkteGleich(M().Punkte[2], P3(B(2, 3), B(-1, 3), B(-1, 3))), 1);
    // The typed name f is stored capitalised.
    EXPECT_EQ(M().Punkte[2].Name, "F");
    EXPECT_EQ(w.Text1->text(), "F");
    EXPECT_EQ(zeilen(w.List3), ObjektZeilen(Objektart::Punkt, "P"));
    // Both choices survive the add.
    EXPECT_EQ(GewaehlteZeile(w.List1), 0);
    EXPECT_EQ(GewaehlteZeile(w.List2), 0);

    // "1/" has no denominator, so it is refused and nothing is stored.
    w.Text4->setText("1/");
    w.Command1->click();
    EXPECT_EQ(w.Label12->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 2);
    // A new choice clears the status line.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label12->text(), "");

    punkteVoll();
    zuvielSchliessen();
    w.Command1->click();
    EXPECT_EQ(M().AnzPunkte, 100);
}

TEST_F(KugelLage, PlaneAndSphereRefusesAPlaneWithoutNormalAndASphereWithNegativeSquaredRadius) {
    Modul& s = M();
    ebeneDazu(P3(0, 0, 1), B(0));
    // Copies plane 1 into slot 2 and then zeroes its normal. Planes are stored from index 1, so
    // with the count at 2 the list has 4 rows, and row 2 is the first row of the second plane.
    s.Ebenen[2] = s.Ebenen[1];
    s.Ebenen[2].Normalenvektor = P3(0, 0, 0);
    s.AnzEbenen = 2;
    kugelDazu(Einheitskugel());
    // The second sphere fills rows 2 and 3 of the sphere list.
    kugelDazu(K(P3(0, 0, 0), B(-1)));
    lageEK& w = ek();
    // Chooses the plane without a normal, paired with the valid unit sphere.
    klickAuf(w.List1, 2);
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label3->text(), "Ebene nicht definiert");
    // Chooses a valid plane together with the sphere of negative squared radius.
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 2);
    EXPECT_EQ(w.Label3->text(), "Kugel nicht definiert");
    // A refusal leaves the point and measure boxes empty.
    EXPECT_EQ(texte({w.Text2, w.Text5}), QStringList({"", ""}));
}

}  // namespace
