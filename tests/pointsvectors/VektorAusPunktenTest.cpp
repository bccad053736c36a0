// The windows that build the vector PQ from two points and the normal vector u x v.
#include "Geometrie.h"
#include "PunktdialogFixture.h"
#include "VektorAusPunkten.h"

namespace {

// pq() and uv() open the two windows through the menu actions VPQ and vuv.
class VektorAusPunkten : public Punktdialoge {
protected:
    vePQ& pq() { return oeffnen<vePQ>(m->VPQ); }
    veuv& uv() { return oeffnen<veuv>(m->vuv); }
};

// The one stored point fills both the P list and the Q list, and the one stored vector fills the
// vector list.
TEST_F(VektorAusPunkten, MenuItemsOpenTheWindowsWithTheirTexts) {
    punkt(P(1, 2, 3, "A"));
    vektor(P(0, 0, 1, "n"));
    vePQ& w = pq();
    EXPECT_EQ(w.windowTitle(), "Vektor = PQ = q - p");
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1=A ( 1 | 2 | 3 )"}));
    EXPECT_EQ(zeilen(w.List2), QStringList({"Q1=A ( 1 | 2 | 3 )"}));
    EXPECT_EQ(zeilen(w.List3), QStringList({"v1=n = ( 0 ; 0 ; 1 )"}));
    EXPECT_EQ(QStringList({w.Label1->text(), w.Label2->text(), w.Label3->text(), w.Label4->text(), w.Label5->text(),
                           w.Label6->text(), w.Label7->text(), w.Command1->text(), w.Command2->text(),
                           w.Command3->text()}),
              QStringList({"Vektor  von   P :", "nach  Q :", "Vektor  PQ = q  -  p  :", "-", " :", "Vektoren :",
                           "Name :", "back", "Vektor hinzufügen", "Vereinfachen"}));

    veuv& n = uv();
    EXPECT_EQ(n.windowTitle(), "Vektor n senkrecht zu u und v (Normalenvektor)");
    EXPECT_EQ(zeilen(n.List1), QStringList({"u1=n = ( 0 ; 0 ; 1 )"}));
    EXPECT_EQ(zeilen(n.List2), QStringList({"v1=n = ( 0 ; 0 ; 1 )"}));
    EXPECT_EQ(QStringList({n.Label1->text(), n.Label2->text(), n.Label3->text(), n.Label4->text(), n.Label5->text(),
                           n.Label8->text(), n.Label10->text(), n.Command3->text()}),
              QStringList({"Vektor  u :", "Vektor  v :", "n   senkrecht zu   u  und  v   (Normalenvektor)", "=  n   :",
                           "X", "Name :", "", "vereinfachen"}));
    // Both menu actions are recorded as connected by the main window.
    for (QAction* i : {m->VPQ, m->vuv}) EXPECT_TRUE(m->verbunden.contains(i));
}

// Choosing Q alone fills only the Q boxes. With P=(1,2,3) and Q=(1/2,0,5), PQ = q − p = (−1/2, −2,
// 2).
TEST_F(VektorAusPunkten, VectorFromPToQ) {
    punkt(P(1, 2, 3));
    punkt(P(B(1, 2), B(0), B(5)));
    vePQ& w = pq();
    klickAuf(w.List2, 1);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"1/2", "0", "5"}));
    EXPECT_EQ(w.Text7->text(), "");  // one list only
    klickAuf(w.List1, 0);
    EXPECT_EQ(texte({w.Text4, w.Text5, w.Text6}), QStringList({"1", "2", "3"}));
    EXPECT_EQ(texte({w.Text7, w.Text8, w.Text9}), QStringList({"-1/2", "-2", "2"}));

    // A new end point keeps the typed name, a new start point empties it.
    w.Text10->setText("a");
    // Q is now the point P itself, so PQ is the zero vector while the typed name stays.
    klickAuf(w.List2, 0);
    EXPECT_EQ(texte({w.Text7, w.Text8, w.Text9, w.Text10}), QStringList({"0", "0", "0", "a"}));
    w.Command3->click();  // the zero vector stays, without a message
    EXPECT_EQ(texte({w.Text7, w.Text8, w.Text9}), QStringList({"0", "0", "0"}));
    EXPECT_EQ(w.Label8->text(), "");
    // Choosing Q and then P empties the name box; the P choice is what clears it.
    klickAuf(w.List2, 1);
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Text10->text(), "");

    // Simplifying (−1/2,−2,2) scales it by 2 to integers and turns the signs, giving (1,4,−4).
    w.Command3->click();
    EXPECT_EQ(texte({w.Text7, w.Text8, w.Text9}), QStringList({"1", "4", "-4"}));

    // The typed name "A1" is stored and written back in lower case, and the store is marked as
    // changed.
    w.Text10->setText("A1");
    w.Command2->click();
    ASSERT_EQ(M().AnzVektoren, 1);
    EXPECT_EQ(M().Vektoren[1].x3, B(-4));
    EXPECT_EQ(M().Vektoren[1].Name, "a1");
    EXPECT_EQ(w.Text10->text(), "a1");
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List3), QStringList({"v1=a1 = ( 1 ; 4 ; -4 )"}));
    EXPECT_EQ(GewaehlteZeile(w.List1), 0);  // the point lists keep their choice
    EXPECT_EQ(GewaehlteZeile(w.List2), 1);
    // A second add stores the same result again; adding does not check for duplicates.
    w.Command2->click();
    EXPECT_EQ(M().AnzVektoren, 2);
}

// n = u × v, not simplified. For example (1/2,1,0)×(0,1/3,2) = (1·2−0, 0−1/2·2, 1/2·1/3−0) =
// (2,−1,1/6). Parallel u and v give the zero vector and the note "linear abhängig".
TEST_F(VektorAusPunkten, NormalVectorOfTwoVectors) {
    struct Fall {
        Vektor u, v;
        QStringList n;
        QString bemerkung;
    } faelle[] = {
        {P(1, 0, 0), P(0, 1, 0), {"0", "0", "1"}, ""},
        {P(0, 1, 0), P(1, 0, 0), {"0", "0", "-1"}, ""},
        {P(1, 2, 3), P(2, 4, 6), {"0", "0", "0"}, "linear abhängig"},
        {P(B(1, 2), B(1), B(0)), P(B(0), B(1, 3), B(2)), {"2", "-1", "1/6"}, ""},
    };
    for (const Fall& f : faelle) {
        // The store is emptied for each case, so u and v are always rows 0 and 1.
        NeuerZustand();
        vektor(f.u);
        vektor(f.v);
        veuv& w = uv();
        klickAuf(w.List1, 0);
        EXPECT_EQ(w.Label6->text(), "");
        EXPECT_EQ(w.Label7->text(), "bitte Vektor v auswählen");
        klickAuf(w.List2, 1);
        EXPECT_EQ(w.Label7->text(), "");
        EXPECT_EQ(texte({w.Text4, w.Text7}), QStringList({QString::fromStdString(BruchText(f.u.x1)),
                                                           QString::fromStdString(BruchText(f.v.x1))}));
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), f.n);
        EXPECT_EQ(w.Label9->text(), f.bemerkung);
        // n is perpendicular to u and v.
        const Vektor n = PunktAusKaesten({w.Text1, w.Text2, w.Text3});
        EXPECT_EQ(Skalarprodukt(n, f.u).Zaehler, 0);
        EXPECT_EQ(Skalarprodukt(n, f.v).Zaehler, 0);
    }
}

// Fractions are scaled by their common denominator (12 turns 1/2, −3/4, 5/6 into 6, −9, 10) and
// integers are divided by their common factor. The cases show signs both kept, as in (−2,4,0), and
// turned, as in (−2,−4,6) and (0,0,−4).
TEST_F(VektorAusPunkten, SimplifyGivesTheShortestIntegerVector) {
    struct Fall {
        std::initializer_list<const char*> getippt;
        QStringList ergebnis;
        QString bemerkung;
    } faelle[] = {
        {{"1/2", "-3/4", "5/6"}, {"6", "-9", "10"}, ""},
        {{"0", "0", "-4"}, {"0", "0", "1"}, ""},
        {{"-2", "4", "0"}, {"-1", "2", "0"}, ""},
        {{"-2", "-4", "6"}, {"1", "2", "-3"}, ""},
        {{"0", "", "0"}, {"0", "0", "0"}, "linear abhängig"},  // this window simplifies the zero vector too
    };
    veuv& w = uv();
    for (const Fall& f : faelle) {
        // The note line is cleared for each case, so only the zero-vector case can leave "linear
        // abhängig" there.
        w.Label9->setText("");
        tippen({w.Text1, w.Text2, w.Text3}, f.getippt);
        w.Command3->click();
        EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), f.ergebnis);
        EXPECT_EQ(w.Label9->text(), f.bemerkung);
        EXPECT_EQ(w.Label10->text(), "");
    }
    // The PQ window simplifies the same input to the same integer vector.
    vePQ& p = pq();
    tippen({p.Text7, p.Text8, p.Text9}, {"1/2", "-3/4", "5/6"});
    p.Command3->click();
    EXPECT_EQ(texte({p.Text7, p.Text8, p.Text9}), QStringList({"6", "-9", "10"}));
}

// A bad box raises the note while typing; simplify and add each raise it again and leave the typed
// text as it was.
TEST_F(VektorAusPunkten, BadTypedCoordinatesAreRefusedByBothWindows) {
    vePQ& p = pq();
    tippen({p.Text7, p.Text8, p.Text9}, {"1", "a", "3"});
    EXPECT_EQ(p.Label8->text(), "falsche Koordinate(n)");
    p.Label8->setText("");
    p.Command3->click();
    EXPECT_EQ(p.Label8->text(), "falsche Koordinate(n)");
    EXPECT_EQ(p.Text8->text(), "a");
    p.Label8->setText("");
    p.Command2->click();
    EXPECT_EQ(p.Label8->text(), "falsche Koordinate(n)");

    veuv& w = uv();
    tippen({w.Text1, w.Text2, w.Text3}, {"1", "2", "3."});
    EXPECT_EQ(w.Label10->text(), "falsche Koordinate(n)");
    w.Label10->setText("");
    w.Command3->click();
    EXPECT_EQ(w.Label10->text(), "falsche Koordinate(n)");
}

// 99999999999 exceeds 32 bits and is reported each time it is read, once while typing and once on
// add, so two answers are queued.
TEST_F(VektorAusPunkten, NormalVectorAddWithABadBoxStoresNothingAndEmptiesTheStatusLine) {
    struct Fall {
        const char* text;
        bool gemeldet;  // too large for 32 bits: reported when it is read
    };
    const Fall faelle[] = {{"x", false}, {"3.", false}, {"1/0", false}, {"99999999999", true}};
    veuv& w = uv();
    for (const Fall& f : faelle) {
        if (f.gemeldet) rechenfehlerErwarten();
        tippen({w.Text1, w.Text2, w.Text3}, {"1", "2", f.text});
        EXPECT_EQ(w.Label10->text(), "falsche Koordinate(n)") << f.text;
        if (f.gemeldet) rechenfehlerErwarten();
        w.Command2->click();
        EXPECT_EQ(w.Label10->text(), "") << f.text;
        EXPECT_EQ(M().AnzVektoren, 0);
        EXPECT_EQ(M().Geaendert, 0);
        EXPECT_EQ(M().Rechenfehler, 0);
    }
}

// The name "1n" is dropped, so the vector is stored with no name. (1,0,0)×(0,1,0) = (0,0,1). Both
// lists are refilled and lose their choice.
TEST_F(VektorAusPunkten, NormalVectorAddRefillsBothListsAndDropsABadName) {
    vektor(P(1, 0, 0));
    vektor(P(0, 1, 0));
    veuv& w = uv();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    w.Text10->setText("1n");
    w.Command2->click();
    ASSERT_EQ(M().AnzVektoren, 3);
    EXPECT_EQ(M().Vektoren[3].Name, "");
    EXPECT_EQ(M().Vektoren[3].x3, B(1));
    EXPECT_EQ(zeilen(w.List1).last(), "u3 = ( 0 ; 0 ; 1 )");
    EXPECT_EQ(zeilen(w.List2).last(), "v3 = ( 0 ; 0 ; 1 )");
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);

    // Empty result boxes are no result: nothing is stored. One typed 0 makes them the zero vector.
    tippen({w.Text1, w.Text2, w.Text3}, {"", "", ""});
    w.Command2->click();
    EXPECT_EQ(M().AnzVektoren, 3);
    // One typed 0 makes the result count, and the other empty boxes are read as 0.
    w.Text2->setText("0");
    w.Command2->click();
    ASSERT_EQ(M().AnzVektoren, 4);
    for (const Bruch& x : {M().Vektoren[4].x1, M().Vektoren[4].x2, M().Vektoren[4].x3}) EXPECT_EQ(x, B(0));
}

// zuvielSchliessen arranges for the "zuviel" window to be closed when it opens, and the full store
// stays at 100.
TEST_F(VektorAusPunkten, FullVectorStoreOpensZuviel) {
    while (M().AnzVektoren < MaxObjekte) vektor(P(1, 0, 0));
    vePQ& p = pq();
    tippen({p.Text7, p.Text8, p.Text9}, {"1", "2", "3"});
    zuvielSchliessen();
    p.Command2->click();
    EXPECT_EQ(nutzer.modaleFenster.last(), "zuviel");
    EXPECT_EQ(M().AnzVektoren, 100);
}

// u×v has x2 = −2·2147483647 and x3 = 2147483647², both beyond 32 bits, so there is one report and
// the boxes stay empty.
TEST_F(VektorAusPunkten, OverflowIsReportedOnce) {
    vektor(P(2147483647, 2, 0));
    vektor(P(0, 2147483647, 2));
    veuv& w = uv();
    klickAuf(w.List1, 0);
    rechenfehlerErwarten();
    klickAuf(w.List2, 1);
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"", "", ""}));
    EXPECT_EQ(M().Rechenfehler, 0);

    vePQ& p = pq();
    // The common denominator 2147483647·2147483646 does not fit in 32 bits, so simplify reports
    // the overflow and leaves the typed text unchanged.
    tippen({p.Text7, p.Text8, p.Text9}, {"1/2147483647", "1/2147483646", "1"});
    rechenfehlerErwarten();
    p.Command3->click();
    EXPECT_EQ(p.Text7->text(), "1/2147483647");
    EXPECT_EQ(M().Rechenfehler, 0);
}

}  // namespace
