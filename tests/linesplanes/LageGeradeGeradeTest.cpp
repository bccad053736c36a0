// The dialog "Lage, Abstand und Schnitt der Geraden g und h", opened through the menu.
#include "LageDialogeHilfe.h"
#include "LageGeradeGerade.h"
#include "Listentexte.h"

using namespace lage;

namespace {

class LageGeradeGerade : public Lagefixture {
protected:
    lagegh& oeffnen() { return oeffnenUeber<lagegh>(m->LGG, "lagegh"); }
    // A fresh store holding just the two lines, chosen as g and h.
    lagegh& paarWaehlen(const Gerade& g, const Gerade& h) {
        NeuerZustand();
        GeradeSpeichern(g.Aufpunkt, g.Richtung);
        GeradeSpeichern(h.Aufpunkt, h.Richtung);
        return waehlen(1, 2);
    }
    // Lines take one row each in both lists, so line n is row n-1.
    lagegh& waehlen(int g, int h) {
        lagegh& w = oeffnen();
        klickAuf(w.List1, g - 1);
        klickAuf(w.List2, h - 1);
        return w;
    }
    // Collects the texts of the given boxes in order.
    static QStringList boxen(std::initializer_list<QLineEdit*> k) {
        QStringList z;
        for (QLineEdit* t : k) z << t->text();
        return z;
    }
    // s holds S and its name. g holds the foot G with name box Text11, and h holds the foot H with
    // name box Text12.
    static QStringList s(const lagegh& w) { return boxen({w.Text1, w.Text2, w.Text3, w.Text4}); }
    static QStringList g(const lagegh& w) { return boxen({w.Text5, w.Text6, w.Text7, w.Text11}); }
    static QStringList h(const lagegh& w) { return boxen({w.Text8, w.Text9, w.Text10, w.Text12}); }
};

const QStringList Leer = {"", "", "", ""};

TEST_F(LageGeradeGerade, MenuItemOpensTheWindowWithFilledListsAndHeadings) {
    EXPECT_TRUE(m->verbunden.contains(m->LGG));
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    GeradeSpeichern(P(0, 1, 0), P(1, -1, 0));
    // Two points are stored so that List3 has rows to show.
    PunkteFuellen(2);
    lagegh& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), "Lage, Abstand und Schnitt der Geraden g und h");
    EXPECT_EQ(zeilen(w.List1), QStringList({Q(GeradeText("g", 1)), Q(GeradeText("g", 2))}));
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(GeradeText("h", 1)), Q(GeradeText("h", 2))}));
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(PunktText("P", 1)), Q(PunktText("P", 2))}));
    EXPECT_EQ(w.Label4->text(), "bitte Geraden g und h auswählen");
    EXPECT_EQ(QStringList({w.Label3->text(), w.Label5->text(), w.Label8->text(), w.Label9->text(), w.Label10->text()}),
              QStringList({"Lage :", "Schnittpunkt S :", "Name G :", "und H :", "Name :"}));
    EXPECT_EQ(QStringList({w.Command1->text(), w.Command2->text(), w.Command3->text(), w.Command4->text()}),
              QStringList({"back", "Schnittpunkt hinzufügen", "G  Hinzufügen", "H  Hinzufügen"}));

    // The parameter headings, the boxes and the messages of the last use are reset.
    klickAuf(w.List1, 0);
    // The x-axis and the line (t|1-t|0) meet at (1|0|0) with t = 1 on both, so the heading shows
    // the parameter.
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label1->text(), "Gerade  g  :  Parameterwert  t = 1");
    // Text9 is checked while typing, and the message appears without any button.
    w.Text9->setText("1/0");
    EXPECT_EQ(w.Label11->text(), "falsche Koordinate(n)");
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    oeffnen();
    // Reopening resets both headings to their plain text.
    EXPECT_EQ(w.Label1->text(), "Gerade  g  :");
    EXPECT_EQ(w.Label2->text(), "Gerade  h  :");
    EXPECT_EQ(w.Label4->text(), "bitte Geraden g und h auswählen");
    EXPECT_EQ(s(w), Leer);
    EXPECT_EQ(g(w), Leer);
    EXPECT_EQ(h(w), Leer);
    for (QLabel* l : {w.Label6, w.Label7, w.Label11}) EXPECT_TRUE(l->text().isEmpty());
}

// One table row: the lines g and h by support point and direction, the expected sentence, both
// headings, the boxes of S, G and H, and the Label7 text.
struct Fall {
    const char* was;
    Punkt Pg;
    Vektor ug;
    Punkt Ph;
    Vektor uh;
    QString lage, ueberG, ueberH;
    QStringList s, g, h;
    QString lotfuss;
};

TEST_F(LageGeradeGerade, DecidesEveryPosition) {
    const QString kopfG = "Gerade  g  :", kopfH = "Gerade  h  :";
    // Worked cases: the directions (1,0,0) and (1,-1,0) enclose 45°. (0|0|t) and (1+t|0|1) meet at
    // (0|0|1) with t = 1 on g and t = -1 on h. The x-axis and (0|1|1+t) are skew with feet
    // G(0|0|0) and H(0|1|0), so they are 1 apart. The x-axis and the line through (0|1|1) are √2 ≈
    // 1.414 apart.
    const Fall faelle[] = {
        {"zero direction of g", P(0, 0, 0), P(0, 0, 0), P(1, 1, 1), P(1, 0, 0), "Richtungsvektor ist Nullvektor",
         kopfG, kopfH, Leer, Leer, Leer, ""},
        {"zero direction of h", P(0, 0, 0), P(1, 0, 0), P(1, 1, 1), P(0, 0, 0), "Richtungsvektor ist Nullvektor",
         kopfG, kopfH, Leer, Leer, Leer, ""},
        {"identical, other support point", P(0, 0, 0), P(1, 2, 3), P(2, 4, 6), P(-1, -2, -3),
         "g und h sind identisch : g = h , Abstand d(g,h) = 0", kopfG, kopfH, Leer, Leer, Leer, ""},
        {"cut at 45 degrees", P(0, 0, 0), P(1, 0, 0), P(0, 1, 0), P(1, -1, 0),
         "g und h schneiden sich in S   -   Schnittwinkel  alpha = 45 °", "Gerade  g  :  Parameterwert  t = 1",
         "Gerade  h  :  Parameterwert  t = 1", {"1", "0", "0", "S"}, Leer, Leer, ""},
        {"cut at a right angle, pair 1 and 3", P(0, 0, 0), P(0, 0, 1), P(1, 0, 1), P(1, 0, 0),
         "g und h schneiden sich in S   -   Winkel  alpha = 90 °", "Gerade  g  :  Parameterwert  t = 1",
         "Gerade  h  :  Parameterwert  t = -1", {"0", "0", "1", "S"}, Leer, Leer, ""},
        {"skew", P(0, 0, 0), P(1, 0, 0), P(0, 1, 1), P(0, 0, 1),
         "g und h sind windschief mit Abstand d(g,h)=d(G,H) = 1", kopfG, kopfH, Leer, {"0", "0", "0", "G"},
         {"0", "1", "0", "H"}, "Lotfusspunkte  G  und  H  :"},
        {"parallel", P(0, 0, 0), P(1, 1, 0), P(0, 0, 2), P(2, 2, 0), "g und h sind parallel mit Abstand d(g,h) = 2",
         kopfG, kopfH, Leer, Leer, Leer, ""},
        {"parallel, rounded", P(0, 0, 0), P(1, 0, 0), P(0, 1, 1), P(-3, 0, 0),
         "g und h sind parallel mit Abstand d(g,h) = " + Dezimal("1.414"), kopfG, kopfH, Leer, Leer, Leer, ""},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        GeradeSpeichern(f.Pg, f.ug);
        GeradeSpeichern(f.Ph, f.uh);
        lagegh& w = waehlen(1, 2);
        EXPECT_EQ(w.Label4->text(), f.lage) << f.was;
        EXPECT_EQ(w.Label1->text(), f.ueberG) << f.was;
        EXPECT_EQ(w.Label2->text(), f.ueberH) << f.was;
        EXPECT_EQ(s(w), f.s) << f.was;
        EXPECT_EQ(g(w), f.g) << f.was;
        EXPECT_EQ(h(w), f.h) << f.was;
        EXPECT_EQ(w.Label7->text(), f.lotfuss) << f.was;
        // Label6 and Label11 only carry coordinate messages, and no case types anything.
        EXPECT_TRUE(w.Label6->text().isEmpty() && w.Label11->text().isEmpty()) << f.was;
        EXPECT_EQ(M().Rechenfehler, 0) << f.was;
    }
}

// The same line chosen in both lists counts as identical.
TEST_F(LageGeradeGerade, TheSameLineInBothListsIsIdentical) {
    GeradeSpeichern(P(1, 2, 3), P(4, 5, 6));
    lagegh& w = waehlen(1, 1);
    EXPECT_EQ(w.Label4->text(), "g und h sind identisch : g = h , Abstand d(g,h) = 0");
}

TEST_F(LageGeradeGerade, IntersectionLiesOnBothLinesAtTheirParameters) {
    const std::pair<Gerade, Gerade> faelle[] = {
        {{P(1, 2, 3), P(2, -1, 1), {}, {}}, {P(3, 1, 4), P(1, 1, -2), {}, {}}},       // meet at t = 1 on g
        {{P(0, 0, 0), P(0, 3, 0), {}, {}}, {P(5, 1, 0), P(-2, 0, 0), {}, {}}},        // only coordinates 1, 2
        {{P(2, 0, -1), P(0, 0, 5), {}, {}}, {P(2, 7, 3), P(0, 2, 1), {}, {}}},        // only coordinates 2, 3
        {{Punkt{B(1, 2), B(0), B(0), {}}, P(1, 1, 1), {}, {}}, {P(0, 0, 0), P(3, 1, 1), {}, {}}},
    };
    for (const auto& [gg, hh] : faelle) {
        lagegh& w = paarWaehlen(gg, hh);
        ASSERT_TRUE(w.Label4->text().startsWith("g und h schneiden sich in S")) << S(w.Label4->text());
        const Punkt Sp = AusKaesten(w.Text1, w.Text2, w.Text3);
        // The parameters of g and h are read from the two headings.
        const Bruch s = ParameterAus(w.Label1->text()), t = ParameterAus(w.Label2->text());
        EXPECT_TRUE(Gleich(Sp, AufGerade(gg.Aufpunkt, s, gg.Richtung))) << S(w.Label1->text());
        EXPECT_TRUE(Gleich(Sp, AufGerade(hh.Aufpunkt, t, hh.Richtung))) << S(w.Label2->text());
    }
}

TEST_F(LageGeradeGerade, FeetOfSkewLinesLieOnThemAndTheirJoinIsPerpendicularToBoth) {
    const std::pair<Gerade, Gerade> faelle[] = {
        {{P(1, 2, 3), P(2, -1, 1), {}, {}}, {P(0, 0, 0), P(1, 1, 1), {}, {}}},
        {{P(-4, 0, 2), P(0, 3, -1), {}, {}}, {P(5, 5, 5), P(7, 0, 2), {}, {}}},
    };
    for (const auto& [gg, hh] : faelle) {
        lagegh& w = paarWaehlen(gg, hh);
        ASSERT_TRUE(w.Label4->text().startsWith("g und h sind windschief")) << S(w.Label4->text());
        const Punkt G = AusKaesten(w.Text5, w.Text6, w.Text7), H = AusKaesten(w.Text8, w.Text9, w.Text10);
        // The joining vector of the feet must be orthogonal to both directions.
        const Vektor GH = VektorPQ(G, H);
        EXPECT_EQ(Skalarprodukt(GH, gg.Richtung), B(0));
        EXPECT_EQ(Skalarprodukt(GH, hh.Richtung), B(0));
        // A nonzero denominator from Vielfaches is taken as proof that the foot lies on its line.
        const Bruch aufG = Vielfaches(VektorPQ(gg.Aufpunkt, G), gg.Richtung);
        const Bruch aufH = Vielfaches(VektorPQ(hh.Aufpunkt, H), hh.Richtung);
        EXPECT_NE(aufG.Nenner, 0);
        EXPECT_NE(aufH.Nenner, 0);
        // The distance shown is |GH| rounded.
        const double d = AbstandPunktPunkt(G, H);
        // The sentence must end with |GH| rounded to three places.
        EXPECT_TRUE(w.Label4->text().endsWith(ZahlText(StellenRunden(d, 3)))) << S(w.Label4->text());
    }
}

TEST_F(LageGeradeGerade, PromptsNameTheMissingLine) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    lagegh& w = oeffnen();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label4->text(), "bitte Gerade h auswählen");
    // Reopening clears the choice of g, so only h is chosen after the next click.
    oeffnen();
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label4->text(), "bitte Gerade g auswählen");
    EXPECT_EQ(s(w), Leer);
}

TEST_F(LageGeradeGerade, EachAddButtonStoresItsPointWithItsName) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    GeradeSpeichern(P(0, 1, 1), P(0, 0, 1));
    GeradeSpeichern(P(0, 1, 0), P(1, -1, 0));
    // One point is already stored, so G becomes point 2 and H becomes point 3.
    PunkteFuellen(1);
    lagegh& w = waehlen(1, 2);  // skew: G and H
    // G is stored under its default name.
    w.Command3->click();
    // The lower-case name is stored and shown as "H".
    w.Text12->setText("h");
    w.Command4->click();
    ASSERT_EQ(M().AnzPunkte, 3);
    EXPECT_TRUE(Gleich(M().Punkte[2], P(0, 0, 0)));
    EXPECT_EQ(M().Punkte[2].Name, "G");
    EXPECT_TRUE(Gleich(M().Punkte[3], P(0, 1, 0)));
    EXPECT_EQ(M().Punkte[3].Name, "H");
    EXPECT_EQ(w.Text12->text(), "H");
    EXPECT_EQ(M().PunktZeichnenFlag[3], 0);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3), QStringList({Q(PunktText("P", 1)), Q(PunktText("P", 2)), Q(PunktText("P", 3))}));

    klickAuf(w.List2, 2);  // cut in S = (1|0|0)
    w.Text4->setText("s");
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 4);
    EXPECT_TRUE(Gleich(M().Punkte[4], P(1, 0, 0)));
    EXPECT_EQ(M().Punkte[4].Name, "S");
    EXPECT_EQ(w.Text4->text(), "S");

    // Empty boxes are no point: nothing is stored. A typed coordinate is one, the empty boxes count
    // as 0; a name beginning with a digit is dropped and the box emptied.
    klickAuf(w.List2, 0);  // identical: no box filled
    // The name box of G gets a name that begins with a digit.
    w.Text11->setText("1A");
    w.Command3->click();
    EXPECT_EQ(M().AnzPunkte, 4);
    // Only x1 is typed, so G becomes (2|0|0).
    w.Text5->setText("2");
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 5);
    EXPECT_TRUE(Gleich(M().Punkte[5], P(2, 0, 0)));
    EXPECT_EQ(M().Punkte[5].Name, "");
    EXPECT_EQ(w.Text11->text(), "");
}

TEST_F(LageGeradeGerade, BoxesAreCheckedWhileTypingAndBadOnesAreNotAdded) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    GeradeSpeichern(P(0, 1, 1), P(0, 0, 1));
    lagegh& w = waehlen(1, 2);
    // This is a coordinate box of H; its message goes to Label11 at once.
    w.Text9->setText("1/0");
    EXPECT_EQ(w.Label11->text(), "falsche Koordinate(n)");
    w.Command4->click();
    EXPECT_EQ(M().AnzPunkte, 0);
    EXPECT_EQ(w.Label11->text(), "falsche Koordinate(n)");
    // A valid fraction clears the message.
    w.Text9->setText("1/2");
    EXPECT_TRUE(w.Label11->text().isEmpty());
    // G and H share their label: a check of G clears the message left by H.
    w.Text9->setText("a");
    EXPECT_EQ(w.Label11->text(), "falsche Koordinate(n)");
    w.Text5->setText("2");
    EXPECT_TRUE(w.Label11->text().isEmpty());

    // "1,2,3" is no single coordinate. The box of S reports into its own label, Label6.
    w.Text2->setText("1,2,3");
    EXPECT_EQ(w.Label6->text(), "falsche Koordinate(n)");
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 0);
    w.Text2->setText("-3");
    EXPECT_TRUE(w.Label6->text().isEmpty());
}

TEST_F(LageGeradeGerade, FullStoreShowsZuvielForEveryAddButton) {
    GeradeSpeichern(P(0, 0, 0), P(1, 0, 0));
    GeradeSpeichern(P(0, 1, 1), P(0, 0, 1));
    PunkteFuellen(100);
    lagegh& w = waehlen(1, 2);
    w.Text1->setText("1");  // skew: the box of S holds a point only when typed
    // Each of the three add buttons must refuse the add in the same way.
    for (QPushButton* k : {w.Command2, w.Command3, w.Command4}) {
        zuvielSchliessen();
        k->click();
        EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
        EXPECT_EQ(M().AnzPunkte, 100);
    }
    // No refused add marks the store as changed.
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(LageGeradeGerade, OverflowIsReportedOnceAndStopsTheComputation) {
    // They cut at t = 1/4294967294 on both lines: neither the parameter nor S fits.
    GeradeSpeichern(P(0, 0, 0), Punkt{B(INT_MAX), B(INT_MAX), B(1), {}});
    GeradeSpeichern(P(1, 0, 0), Punkt{B(-INT_MAX), B(INT_MAX), B(1), {}});
    // Shifted to (2|0|0) they cut at t = 1/2147483647 in S(1|1|1/2147483647), which fits.
    GeradeSpeichern(P(2, 0, 0), Punkt{B(-INT_MAX), B(INT_MAX), B(1), {}});
    lagegh& w = oeffnen();
    klickAuf(w.List1, 0);
    // The overflow report is expected before the click that causes it.
    nutzer.meldung(Antwort::OK, Ueberlauf, FehlerTitel);
    klickAuf(w.List2, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(s(w), Leer);
    EXPECT_EQ(M().Rechenfehler, 0);
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 0);

    // Row 2, the shifted line, computes normally and adds no further report.
    klickAuf(w.List2, 2);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(s(w), QStringList({"1", "1", "1/2147483647", "S"}));
    EXPECT_EQ(w.Label1->text(), "Gerade  g  :  Parameterwert  t = 1/2147483647");
}

}  // namespace
