// The piercing-point dialog, opened through its menu item and driven through its controls.
#include "Geometrie.h"
#include "Spurfixture.h"

namespace {

// Fixture for the piercing-point dialog; koordinaten reads the nine coordinate boxes in the order
// D12, D13, D23 (three per point), knoepfe gives one flag per add button Command2 to Command4, and
// vorhanden treats a zero first denominator as "no point kept".
class Durchstosspunkte : public Spurfixture {
protected:
    static QStringList koordinaten(const gdurchkoordEb& w) {
        return texte({w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9, w.Text10, w.Text11, w.Text12});
    }
    static std::vector<bool> knoepfe(const gdurchkoordEb& w) { return an({w.Command2, w.Command3, w.Command4}); }
    static bool vorhanden(const Punkt& p) { return p.x1.Nenner != 0; }
};

// A first use that selects a line, renames a point, ticks a box and leaves through Command1 must
// leave no trace: the reopened dialog shows the default names, empty boxes, disabled buttons and
// no kept helper point.
TEST_F(Durchstosspunkte, OpensWithDefaultNamesEmptyBoxesAndNoPointAlsoAfterAnEarlierUse) {
    GeradeDazu(P(1, 2, 3), P(1, 1, 1));
    PunkteDazu(1);
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    w.Text1->setText("X");
    w.Check2->setChecked(true);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());

    gdurchkoordEb& v = durch();
    EXPECT_EQ(v.windowTitle(), "Schnittpunkt(e) einer Geraden mit den Koordinatenebenen (Durchstoßpunkte)");
    EXPECT_EQ(zeilen(v.List1), QStringList({Q(GeradeText("g", 1))}));
    EXPECT_EQ(zeilen(v.List2), QStringList({Q(PunktText("Q", 1))}));
    EXPECT_EQ(v.Label2->text(), "bitte Gerade g auswählen");
    EXPECT_EQ(texte({v.Text1, v.Text2, v.Text3}), QStringList({"D12", "D13", "D23"}));
    EXPECT_EQ(koordinaten(v), QStringList(9, ""));
    EXPECT_EQ(knoepfe(v), std::vector<bool>(3, false));
    for (QCheckBox* c : {v.Check1, v.Check2, v.Check3}) EXPECT_FALSE(c->isChecked());
    for (const Punkt* p : {&M().Hilfspunkt1, &M().Hilfspunkt2, &M().Hilfspunkt3}) EXPECT_FALSE(vorhanden(*p));
    EXPECT_EQ(QStringList({v.Label5->text(), v.Label6->text(), v.Label7->text(), v.Label4->text(), v.Command2->text()}),
              QStringList({"mit der (x1-x2) -  Ebene :", "mit der (x1-x3) -  Ebene :", "mit der (x2-x3) -  Ebene :",
                           "Schnittpunkte mit den Koordinatenebenen :", "hinzufügen"}));
}

// One line and what the dialog must show for it: kaesten holds three coordinates per piercing
// point, "---" where the line misses that plane and "s", "t" where it lies in it.
struct Fall {
    Punkt A;
    Vektor u;
    QStringList kaesten;  // D12, D13, D23
    QString satz;
};

// Worked case one: A = (1|2|3), u = (1|1|1); x3 = 0 needs t = -3, giving (-2|-1|0); x2 = 0 needs t
// = -2, giving (-1|0|1); x1 = 0 needs t = -1, giving (0|1|2).
TEST_F(Durchstosspunkte, PiercingPointsAndPositionSentenceOfLines) {
    const auto p = [](int a, int b, int c) { return P(a, b, c); };
    const Fall faelle[] = {
        {p(1, 2, 3), p(1, 1, 1), {"-2", "-1", "0", "-1", "0", "1", "0", "1", "2"},
         "die Gerade schneidet alle 3 Koordinatenebenen"},
        {p(1, 1, 1), p(2, 3, 4), {"1/2", "1/4", "0", "1/3", "0", "-1/3", "0", "-1/2", "-1"},
         "die Gerade schneidet alle 3 Koordinatenebenen"},
        {p(1, 2, 3), p(1, 0, 0), {"---", "---", "---", "---", "---", "---", "0", "2", "3"},
         "die Gerade ist parallel zur x1-x2 - Ebene und parallel zur x1-Achse"},
        {p(0, 0, 0), p(1, 0, 0), {"s", "t", "0", "s", "0", "t", "0", "0", "0"}, "die Gerade ist die x1-Achse"},
        {p(0, 0, 0), p(0, 1, 0), {"s", "t", "0", "0", "0", "0", "0", "s", "t"}, "die Gerade ist die x2-Achse"},
        {p(0, 0, 0), p(0, 0, 1), {"0", "0", "0", "s", "0", "t", "0", "s", "t"}, "die Gerade ist die x3-Achse"},
        {p(0, 5, 0), p(1, 0, 0), {"s", "t", "0", "---", "---", "---", "0", "5", "0"},
         "die Gerade liegt in der x1-x2 - Eben und ist parallel zur x1-Achse"},
        {p(5, 0, 0), p(0, 1, 0), {"s", "t", "0", "5", "0", "0", "---", "---", "---"},
         "die Gerade liegt in der x1-x2 - Ebene und ist parallel zur x2-Achse"},
        {p(1, 1, 0), p(1, 2, 0), {"s", "t", "0", "1/2", "0", "0", "0", "-1", "0"}, "die Gerade liegt in der x1-x2 - Ebene"},
        {p(0, 1, 1), p(0, 1, 2), {"0", "1/2", "0", "0", "0", "-1", "0", "s", "t"}, "die Gerade liegt in der x2-x3 - Ebene"},
        {p(0, 3, 0), p(0, 0, 1), {"0", "3", "0", "---", "---", "---", "0", "s", "t"},
         "die Gerade liegt in der x2-x3 - Eben und ist parallel zur x3-Achse"},
        {p(1, 2, 3), p(1, 1, 0), {"---", "---", "---", "-1", "0", "3", "0", "1", "3"},
         "die Gerade ist parallel zur x1-x2 - Ebene"},
        {p(1, 2, 3), p(0, 1, 1), {"1", "-1", "0", "1", "0", "1", "---", "---", "---"},
         "die Gerade ist parallel zur x2-x3 - Ebene"},
    };
    // All lines are stored before opening, so list row i is case i.
    for (const Fall& f : faelle) GeradeDazu(f.A, f.u);
    gdurchkoordEb& w = durch();
    for (std::size_t i = 0; i < std::size(faelle); ++i) {
        SCOPED_TRACE(i);
        const Fall& f = faelle[i];
        klickAuf(w.List1, static_cast<int>(i));
        EXPECT_EQ(koordinaten(w), f.kaesten);
        EXPECT_EQ(w.Label2->text(), f.satz);
        EXPECT_EQ(M().Rechenfehler, 0);
        // A point is kept and can be added exactly where it was computed; it lies on the line and
        // in its coordinate plane.
        const Punkt* gespeichert[] = {&M().Hilfspunkt3, &M().Hilfspunkt2, &M().Hilfspunkt1};
        // The helper points run in reverse of the boxes: D12 is kept in Hilfspunkt3, D13 in
        // Hilfspunkt2, D23 in Hilfspunkt1.
        for (int k = 0; k < 3; ++k) {
            // A point counts as computed only when its triple has neither "---" nor "s"; for the
            // x1-axis D12 reads "s", "t", "0", so no point is kept and its button stays off.
            const bool berechnet = f.kaesten[3 * k] != "---" && f.kaesten.mid(3 * k, 3).indexOf("s") < 0;
            const Punkt& D = *gespeichert[k];
            EXPECT_EQ(vorhanden(D), berechnet) << k;
            EXPECT_EQ(knoepfe(w)[static_cast<std::size_t>(k)], berechnet) << k;
            if (!berechnet) continue;
            // D lies on the line exactly when the vector from A to D is parallel to u, that is,
            // their cross product is the zero vector.
            EXPECT_EQ(PunkteGleich(Kreuzprodukt(VektorPQ(f.A, D), f.u), P(0, 0, 0)), 1);
            // The coordinate that must vanish: x3 for D12, x2 for D13, x1 for D23.
            const Bruch* x[] = {&D.x3, &D.x2, &D.x1};
            EXPECT_EQ(*x[k], B(0));
        }
    }
}

// Choosing a line again, even the same row, restores the default name and clears the tick.
TEST_F(Durchstosspunkte, ChoosingResetsNamesAndTicks) {
    GeradeDazu(P(1, 2, 3), P(1, 1, 1));
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    w.Text2->setText("Z");
    w.Check3->setChecked(true);
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Text2->text(), "D13");
    EXPECT_FALSE(w.Check3->isChecked());
}

// Command4 adds D23 = (0|1|2) from boxes Text10 to Text12; the typed name "d" is stored and shown
// as "D", and the tick sets the draw flag and is then cleared.
TEST_F(Durchstosspunkte, AddStoresWhatTheBoxesHoldAsOftenAsPressed) {
    GeradeDazu(P(1, 2, 3), P(1, 1, 1));
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    w.Text3->setText("d");
    w.Check3->setChecked(true);
    w.Command4->click();
    ASSERT_EQ(M().AnzPunkte, 1);
    EXPECT_EQ(PunkteGleich(M().Punkte[1], P(0, 1, 2)), 1);
    EXPECT_EQ(M().Punkte[1].Name, "D");
    EXPECT_EQ(w.Text3->text(), "D");
    EXPECT_EQ(M().PunktZeichnenFlag[1], Wahr);
    EXPECT_FALSE(w.Check3->isChecked());
    EXPECT_TRUE(w.Command4->isEnabled());
    // After an add the point list shows the store with the prefix "P".
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(PunktText("P", 1))}));

    // Again, and with an edited box: the edited value is stored.
    w.Text10->setText("7/2");
    // The second add finds the tick cleared, so the point is stored with draw flag Falsch and x1 =
    // 7/2 from the edited box.
    w.Command4->click();
    ASSERT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(M().Punkte[2].x1, B(7, 2));
    EXPECT_EQ(M().PunktZeichnenFlag[2], Falsch);

    // Text that is no number stores nothing and says nothing.
    w.Text5->setText("zwei");
    // Text5 is D12's second coordinate; the unparseable "zwei" keeps the count at 2 without any
    // message.
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 2);
    EXPECT_TRUE(nutzer.meldungen.empty());
}

// With MaxObjekte points already stored, adding opens the "zuviel" window instead of storing.
TEST_F(Durchstosspunkte, AFullPointStoreShowsTooMany) {
    GeradeDazu(P(1, 2, 3), P(1, 1, 1));
    PunkteDazu(MaxObjekte);
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzPunkte, MaxObjekte);
}

// Row 0 is selected first so that its three points are kept; the overflow on row 1 must clear them
// too.
TEST_F(Durchstosspunkte, AnOverflowShowsNoneOfTheThreePoints) {
    GeradeDazu(P(1, 2, 3), P(1, 1, 1));
    // D12 = (2147483647 | 1 | 0) fits; D13 needs 2147483647 + 1.
    GeradeDazu({B(2147483647), B(1), B(0), {}}, P(1, -1, 1));
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    // Queues the answer for the one overflow message expected on the next selection.
    nutzer.meldung(Antwort::Weiter);
    klickAuf(w.List1, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(w.Label2->text(), "");
    EXPECT_EQ(koordinaten(w), QStringList(9, ""));
    EXPECT_EQ(knoepfe(w), std::vector<bool>(3, false));
    EXPECT_FALSE(vorhanden(M().Hilfspunkt3));
    EXPECT_FALSE(vorhanden(M().Hilfspunkt2));
    EXPECT_FALSE(vorhanden(M().Hilfspunkt1));
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 0);
}

// A = (2147483647|2147483647|0), u = (1/2|1/2|0): x2 = 0 needs t = -2·2147483647, beyond 32 bits,
// yet x1 = 2147483647 + t/2 = 0, so D13 and D23 are the origin; D12 is the x1-x2 plane itself,
// hence "s", "t" and its button off.
TEST_F(Durchstosspunkte, AParameterBeyond32BitsIsNoError) {
    // t = -2 * 2147483647 for D13 and D23; both points are the origin.
    GeradeDazu(P(2147483647, 2147483647, 0), {B(1, 2), B(1, 2), B(0), {}});
    gdurchkoordEb& w = durch();
    klickAuf(w.List1, 0);
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(koordinaten(w), QStringList({"s", "t", "0", "0", "0", "0", "0", "0", "0"}));
    EXPECT_EQ(knoepfe(w), std::vector<bool>({false, true, true}));
}

// The main window is disabled first, so its enabled state afterwards shows that Back re-enabled
// it.
TEST_F(Durchstosspunkte, BackShowsTheMainWindowAgain) {
    gdurchkoordEb& w = durch();
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(m->isVisible());
}

}  // namespace
