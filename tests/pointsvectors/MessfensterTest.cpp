// The measuring windows: distance of two points, vertex angle, length of a vector and the angle
// between two vectors, opened through the menu and driven through their lists.
#include "Listentexte.h"
#include "Messfenster.h"
#include "VektorRechnungenFixture.h"
#include "Zahltext.h"

#include <cmath>

namespace {

// Builds an unnamed point from three whole coordinates.
Punkt P(int a, int b, int c) { return Punkt{B(a), B(b), B(c), ""}; }

// Each opener goes through oeffnen with the window's menu action and returns the window. Expected
// decimals are built with k from LokalesKomma instead of a fixed comma.
class Messen : public VektorRechnungen {
protected:
    AbstandPP& pp() { return oeffnen<AbstandPP>(m->PP); }
    WinkelPAQ& paq() { return oeffnen<WinkelPAQ>(m->WPAQ); }
    veLaenge& laenge() { return oeffnen<veLaenge>(m->Vlaenge); }
    Winkelvv& wvv() { return oeffnen<Winkelvv>(m->WVV); }
    const QString k = LokalesKomma();
};

TEST_F(Messen, WindowsShowTheirCaptionsAndTexts) {
    AbstandPP& a = pp();
    EXPECT_EQ(a.windowTitle(), "Abstand Punkt-Punkt");
    EXPECT_EQ(QStringList({a.Label1->text(), a.Label2->text(), a.Label3->text(), a.Command1->text()}),
              QStringList({"Punkt  P", "Punkt  Q", "Abstand  d (P;Q)  =  ", "back"}));
    WinkelPAQ& b = paq();
    EXPECT_EQ(b.windowTitle(), "Winkel alpha beim Scheitel  A = w(P A Q)");
    EXPECT_EQ(QStringList({b.Label1->text(), b.Label2->text(), b.Label3->text(), b.Label4->text(), b.Label8->text(),
                           b.Label12->text(), b.Label7->text(), b.Label17->text(), b.Label18->text()}),
              QStringList({"Schenkelpunkt :", "Scheitelpunkt :", "Schenkelpunkt :", "P : (", "A : (", "Q : (", ")",
                           "Winkel bei  A :  alpha=", "bitte 3 Punkte ausählen"}));
    veLaenge& c = laenge();
    EXPECT_EQ(c.windowTitle(), "Länge eines Vektors");
    EXPECT_EQ(QStringList({c.Label1->text(), c.Label2->text()}), QStringList({"v = ", "Länge :"}));
    Winkelvv& d = wvv();
    EXPECT_EQ(d.windowTitle(), "Wnkel zwischen zwei Vektoren");
    EXPECT_EQ(QStringList({d.Label1->text(), d.Label2->text(), d.Label3->text(), d.Label4->text(), d.Label6->text(),
                           d.Label7->text()}),
              QStringList({"Winkel zwischen", "v1 =", "und   v2 =", "alpha =", "bitte Vektor u auswählen",
                           "bitte Vektor v auswählen"}));
    // Every opening is recorded as modal, in the order the windows were opened.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"AbstandPP", "WinkelPAQ", "veLaenge", "Winkelvv"}));
}

TEST_F(Messen, DistanceOfTwoPoints) {
    punkte({P(0, 0, 0), P(1, 2, 2), P(1, 1, 0), Punkt{B(1, 2), B(-1), B(5, 3), "R"}});
    AbstandPP& w = pp();
    EXPECT_EQ(zeilen(w.List2).first(), Q(PunktText("Q", 1)));
    struct Fall {
        int p, q;
        QString d;
    } faelle[] = {
        {0, 0, "0"}, {0, 1, "3"}, {1, 0, "3"}, {0, 2, "1" + k + "414"}, {3, 1, "3" + k + "06"},
    };
    // From row 0 to row 1 the distance is sqrt(1+4+4) = 3, and to row 2 it is sqrt 2 = 1.414. From
    // R to row 1 the difference (1/2, 3, 1/3) gives 337/36 ≈ 9.361 with root 3.0596, shown as
    // 3,06: three places with the trailing zero dropped.
    for (const Fall& f : faelle) {
        klickAuf(w.List1, f.p);
        klickAuf(w.List2, f.q);
        EXPECT_EQ(w.Text1->text(), f.d) << f.p << " " << f.q;
    }
    // The opener empties the distance; with P alone chosen nothing happens.
    pp();
    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Text1->text(), "");
}

TEST_F(Messen, VertexAngle) {
    // Row 1, the origin, is vertex A in every case. For example, legs (-3,0,0) and (1,1,0) give
    // cos = -3/(3·√2), hence 135°.
    punkte({P(1, 0, 0), P(0, 0, 0), P(1, 1, 0), P(2, 0, 0), P(0, 0, 5), P(-3, 0, 0), P(0, 2, 0)});
    WinkelPAQ& w = paq();
    struct Fall {
        int p, a, q;
        QString winkel;
    } faelle[] = {
        {0, 1, 2, "45 °"},
        {3, 1, 4, "90 °"},
        {2, 1, 2, "0 °"},    // P = Q
        {0, 1, 5, "180 °"},  // A between P and Q
        {6, 1, 2, "45 °"},
        {5, 1, 2, "135 °"},
    };
    for (const Fall& f : faelle) {
        klickAuf(w.List1, f.p);
        klickAuf(w.List2, f.a);
        klickAuf(w.List3, f.q);
        EXPECT_EQ(w.Text10->text(), f.winkel) << f.p << f.a << f.q;
        // A defined angle clears both the message and the prompt.
        EXPECT_EQ(w.Label14->text(), "");
        EXPECT_EQ(w.Label18->text(), "");
    }
    // Each list shows its point in its row.
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6, w.Text7, w.Text8, w.Text9}),
              QStringList({"-3", "0", "0", "0", "0", "0", "1", "1", "0"}));
}

TEST_F(Messen, VertexAngleAtALegPointIsNotDefined) {
    punkte({P(1, 0, 0), P(0, 0, 0), P(1, 1, 0)});
    WinkelPAQ& w = paq();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Text10->text(), "45 °");
    klickAuf(w.List1, 1);  // P = A
    // A zero leg leaves the angle undefined and empties it; choosing a different P clears the
    // message again.
    EXPECT_EQ(w.Label14->text(), "nicht definiert");
    EXPECT_EQ(w.Text10->text(), "");
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label14->text(), "");
    klickAuf(w.List3, 1);  // Q = A
    EXPECT_EQ(w.Label14->text(), "nicht definiert");
}

TEST_F(Messen, VertexAngleDecidesLegsExactlyWhereTheImagesCoincide) {
    // P and A differ by less than a double can tell near 1: the leg P - A (pointing towards -x1)
    // is not the zero vector, so the angle is defined, and its cases are decided on the exact legs.
    const Bruch p1{2147483647, 2147483646}, a1{2147483646, 2147483645};
    punkte({Punkt{p1, B(0), B(0), ""}, Punkt{a1, B(0), B(0), ""}, Punkt{a1, B(1), B(0), ""}, P(2, 0, 0), P(0, 0, 0),
            P(2, 1, 0)});
    WinkelPAQ& w = paq();
    struct Fall {
        int q;
        QString winkel;
    } faelle[] = {{2, "90 °"}, {3, "180 °"}, {4, "0 °"}, {5, "135 °"}};
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    // P - A is a tiny step towards -x1. Q rows 2 to 5 give legs (0,1,0), towards +x1, towards -x1,
    // and (2 - a1, 1, 0) with 2 - a1 just under 1, hence 90°, 180°, 0° and 135°.
    for (const Fall& f : faelle) {
        klickAuf(w.List3, f.q);
        EXPECT_EQ(w.Text10->text(), f.winkel) << f.q;
        EXPECT_EQ(w.Label14->text(), "");
    }
}

TEST_F(Messen, VertexAngleWaitsForThreePointsAndKeepsItsRowsForTheNextOpening) {
    punkte({P(1, 0, 0), Punkt{B(1, 2), B(-3), B(7, 4), ""}});
    WinkelPAQ& w = paq();
    // Only A is chosen: its boxes fill, those of P and Q stay empty, and the prompt stays.
    klickAuf(w.List2, 1);
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"1/2", "-3", "7/4"}));
    EXPECT_EQ(texte({w.Text1, w.Text7}), QStringList({"", ""}));
    EXPECT_EQ(w.Label18->text(), "bitte 3 Punkte ausählen");
    klickAuf(w.List1, 0);
    klickAuf(w.List3, 0);
    EXPECT_EQ(w.Text10->text(), "0 °");
    // Reopening clears the angle and restores the prompt but keeps the coordinate boxes of the
    // chosen rows.
    paq();
    EXPECT_EQ(w.Text10->text(), "");
    EXPECT_EQ(w.Label18->text(), "bitte 3 Punkte ausählen");
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"1/2", "-3", "7/4"}));
}

TEST_F(Messen, LengthOfAVector) {
    // (1/2,1/3,1): 1/4 + 1/9 + 1 = 49/36, so the length is 7/6 ≈ 1.1667, shown as 1,167.
    // (1/16,0,0) has length 0.0625, a tie at three places that shows as the even 0,062. (-1,1,-1)
    // gives √3 ≈ 1.732.
    vektoren({V(B(1, 2), B(1, 3), B(1)), V(0, 0, 0), V(3, 4, 0), V(B(1, 16), B(0), B(0)), V(-1, 1, -1)});
    veLaenge& w = laenge();
    const QStringList laengen = {"1" + k + "167", "0", "5", "0" + k + "062", "1" + k + "732"};
    for (int i = 0; i < laengen.size(); ++i) {
        klickAuf(w.List1, i);
        EXPECT_EQ(w.Text4->text(), laengen[i]) << i;
    }
    // The boxes show the last chosen vector.
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"-1", "1", "-1"}));
    klickAuf(w.List1, 0);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"1/2", "1/3", "1"}));
    // The next opening keeps what the boxes show.
    laenge();
    EXPECT_EQ(w.Text4->text(), "1" + k + "167");
}

// For the fractional case, (-5/3)(8/39) + (-1/3)(-40/39) = -40/117 + 40/117 = 0, so the exact
// decision gives 90°. (1,0,0) against (1,2,0) gives cos = 1/√5, which is 63.435°.
TEST_F(Messen, AngleBetweenTwoVectors) {
    struct Fall {
        Vektor u, v;
        QString winkel;
    } faelle[] = {
        {V(1, 0, 0), V(-2, 0, 0), "180 °"},
        {V(1, 1, 1), V(-1, -1, -1), "180 °"},
        {V(1, 1, 1), V(1, 1, 1), "0 °"},
        {V(1, 2, 3), V(-2, 1, 0), "90 °"},
        {V(1, 0, 0), V(-1, 1, 0), "135 °"},
        {V(1, 0, 0), V(1, 2, 0), "63" + k + "435 °"},
        // The dot product of the images is not 0 here, the exact one is.
        {V(B(-5, 3), B(-1, 3), B(0)), V(B(8, 39), B(-40, 39), B(0)), "90 °"},
        {V(B(1, 2), B(0), B(0)), V(B(0), B(1, 3), B(-1, 3)), "90 °"},
    };
    // All pairs are stored at once, so case i is rows 2i and 2i+1.
    for (const Fall& f : faelle) vektoren({f.u, f.v});
    Winkelvv& w = wvv();
    for (int i = 0; i < static_cast<int>(std::size(faelle)); ++i) {
        klickAuf(w.List1, 2 * i);
        klickAuf(w.List2, 2 * i + 1);
        EXPECT_EQ(w.Text7->text(), faelle[i].winkel) << i;
        EXPECT_EQ(w.Label5->text(), "");
    }
    // The boxes hold the last pair.
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4, w.Text5, w.Text6}),
              QStringList({"1/2", "0", "0", "0", "1/3", "-1/3"}));
}

TEST_F(Messen, AngleWithAZeroVectorIsNotDefined) {
    vektoren({V(1, 0, 0), V(0, 0, 0), V(0, 1, 0)});
    Winkelvv& w = wvv();
    klickAuf(w.List1, 0);
    // Choosing u clears its prompt; v's prompt stays and no angle is shown yet.
    EXPECT_EQ(w.Label6->text(), "");
    EXPECT_EQ(w.Label7->text(), "bitte Vektor v auswählen");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text7}), QStringList({"1", "0", "0", ""}));
    klickAuf(w.List2, 2);
    EXPECT_EQ(w.Text7->text(), "90 °");
    klickAuf(w.List2, 1);
    // The zero vector makes the angle undefined and empties it; a nonzero choice clears the
    // message.
    EXPECT_EQ(w.Label5->text(), "Winkel nicht definiert");
    EXPECT_EQ(w.Text7->text(), "");
    klickAuf(w.List2, 2);
    EXPECT_EQ(w.Label5->text(), "");
    // The opener resets prompts, message and boxes.
    wvv();
    EXPECT_EQ(texte({w.Text1, w.Text4, w.Text7}), QStringList({"", "", ""}));
    EXPECT_EQ(w.Label6->text(), "bitte Vektor u auswählen");
}

TEST_F(Messen, AngleRuleCoversTheWholeRange) {
    // Directions around a full half turn in the x1-x2 plane, against the x1 axis.
    for (int grad = 0; grad <= 180; grad += 15) {
        // atan(1) is π/4, so grad · atan(1) / 45 is grad in radians.
        const double b = grad * std::atan(1.0) / 45;
        const VektorWinkel w = WinkelZwischen({1, 0, 0}, {std::cos(b), std::sin(b), 0});
        // At 90, cos(b) is a tiny nonzero number rather than 0, so only the degree value is
        // checked, not the kind.
        if (grad == 90) {
            EXPECT_NEAR(w.grad, 90, 1e-9);
            continue;
        }
        EXPECT_EQ(w.art, VektorWinkel::Grad);
        EXPECT_NEAR(w.grad, grad, 1e-9) << grad;
    }
    // A zero vector gives no angle; the axis vectors (0,3,0) and (0,0,-2) have a dot product of
    // exactly 0.
    EXPECT_EQ(WinkelZwischen({0, 0, 0}, {1, 0, 0}).art, VektorWinkel::NichtDefiniert);
    EXPECT_EQ(WinkelZwischen({0, 3, 0}, {0, 0, -2}).art, VektorWinkel::Rechtwinklig);
}

// Second case: (3/11)(45/91) + (-9/13)(15/77) = 135/1001 - 135/1001 = 0, so only the exact rule
// calls it a right angle, while the floating images of these fractions give the kind Grad.
TEST(WinkelExaktFaelle, DecidesWhatTheFloatingPointImagesMiss) {
    struct Fall {
        Vektor a, b;
        VektorWinkel::Art bilder, exakt;
        double grad;
    } faelle[] = {
        // Orthogonal, but the images' dot product is not 0.
        {V(B(-5, 3), B(-1, 3), B(0)), V(B(8, 39), B(-40, 39), B(0)), VektorWinkel::Grad, VektorWinkel::Rechtwinklig, 90},
        {V(B(3, 11), B(-9, 13), B(0)), V(B(45, 91), B(15, 77), B(0)), VektorWinkel::Grad, VektorWinkel::Rechtwinklig, 90},
        // Parallel and opposite fractions.
        {V(B(1, 3), B(1, 7), B(1, 11)), V(B(1), B(3, 7), B(3, 11)), VektorWinkel::Grad, VektorWinkel::Grad, 0},
        {V(B(1, 3), B(1, 7), B(1, 11)), V(B(-2, 3), B(-2, 7), B(-2, 11)), VektorWinkel::Grad, VektorWinkel::Grad, 180},
        {V(0, 0, 0), V(1, 2, 3), VektorWinkel::NichtDefiniert, VektorWinkel::NichtDefiniert, 0},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(WinkelZwischen(Gleitbild(f.a), Gleitbild(f.b)).art, f.bilder) << f.grad;
        const VektorWinkel w = WinkelExakt(f.a, f.b);
        EXPECT_EQ(w.art, f.exakt) << f.grad;
        // Degrees compare exactly: 90, 0 and 180, and 0 for the undefined case.
        EXPECT_EQ(w.grad, f.grad);
    }
}

}  // namespace
