// The tests of linear dependence of two and three stored vectors.
#include "Listentexte.h"
#include "Unabhaengigkeit.h"
#include "VektorRechnungenFixture.h"

namespace {

// The expected result lines of the three-vector window are compared verbatim, spaces included; the
// determinant itself is shown apart, in Text1.
const QString Abhaengig3 = "u,v,w linear     abhängig;  Diskriminante = ";
const QString Unabhaengig3 = "u,v,w linear unabhängig;  Determinante = ";

// Each helper opens its window through the main window's menu action, so the window's opener runs
// and fills its lists from the store.
class Abhaengigkeit : public VektorRechnungen {
protected:
    unabhuv& zwei() { return oeffnen<unabhuv>(m->Linuv); }
    unabhuvw& drei() { return oeffnen<unabhuvw>(m->Linuvw); }
};

// With one stored vector, each list of each window has exactly one row.
TEST_F(Abhaengigkeit, WindowsShowTheirCaptionsAndPrompt) {
    vektoren({V(1, 0, 0)});
    unabhuv& a = zwei();
    EXPECT_EQ(a.windowTitle(), "Lineare (Un)abhängigkeit von u, v");
    EXPECT_EQ(QStringList({a.Label4->text(), a.Label5->text(), a.Label1->text(), a.Command1->text()}),
              QStringList({"Vektor  u", "Vektor  v", "bitte Vektoren auswählen", "back"}));
    EXPECT_EQ(zeilen(a.List2), QStringList({Q(VektorText("v", 1))}));
    unabhuvw& b = drei();
    EXPECT_EQ(b.windowTitle(), "Lineare (Un)abhängigkeit von u, v, w");
    EXPECT_EQ(QStringList({b.Label1->text(), b.Label2->text(), b.Label3->text(), b.Label7->text()}),
              QStringList({"Vektor  u", "Vektor  v", "Vektor  w", "bitte Vektoren auswählen"}));
    EXPECT_EQ(zeilen(b.List3), QStringList({Q(VektorText("w", 1))}));
    // Both windows are shown modally, and the fake user records their names in the order they
    // opened.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"unabhuv", "unabhuvw"}));
}

// List rows are 0-based, so row i is stored vector i+1. Traced: (1,0,0)×(0,1,0) = (0,0,1) is
// independent; (1/2,1/3,-1) and (3,2,-6) are dependent because (3,2,-6) is 6 times the first, so
// all cross-product components are 0; (3,2,-6)×(1,0,0) = (0,-6,-2) is independent.
TEST_F(Abhaengigkeit, PairIsDependentExactlyWhenTheCrossProductVanishes) {
    vektoren({V(1, 0, 0), V(2, 0, 0), V(0, 1, 0), V(0, 0, 0), V(B(1, 2), B(1, 3), B(-1)), V(3, 2, -6)});
    unabhuv& w = zwei();
    struct Fall {
        int u, v;
        const char* urteil;
    } faelle[] = {
        {0, 1, "u,v linear abhängig"}, {0, 2, "u,v linear unabhängig"}, {0, 3, "u,v linear abhängig"},
        {2, 2, "u,v linear abhängig"}, {4, 5, "u,v linear abhängig"},  {5, 0, "u,v linear unabhängig"},
    };
    for (const Fall& f : faelle) {
        klickAuf(w.List1, f.u);
        klickAuf(w.List2, f.v);
        EXPECT_EQ(w.Label1->text(), f.urteil) << f.u << " " << f.v;
        // Label2 and Label3 are the notes under the u and v lists, and both are empty once each
        // list has a choice.
        EXPECT_EQ(w.Label2->text() + w.Label3->text(), "");
    }
}

TEST_F(Abhaengigkeit, PairWaitsForBothVectors) {
    vektoren({V(1, 0, 0), V(2, 0, 0)});
    unabhuv& w = zwei();
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label2->text(), "");
    // Only u is chosen, so the note stands under the v list and the result line keeps its prompt.
    EXPECT_EQ(w.Label3->text(), "kein Vektor ausgewählt");
    EXPECT_EQ(w.Label1->text(), "bitte Vektoren auswählen");
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label3->text(), "");
    // The notes under the lists stay for the next opening, the result line gets the prompt.
    klickAuf(w.List2, 1);
    zwei();
    // After reopening, no u row is chosen, so a v choice alone puts the note under the u list.
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label2->text(), "kein Vektor ausgewählt");
    EXPECT_EQ(w.Label1->text(), "bitte Vektoren auswählen");
}

// Row 3 × row 4: (100000,100000,0)×(1,1,0) has z = 100000·1 − 100000·1 = 0, so the pair is
// dependent. Row 0 × row 1 gives z = 10^10.
TEST_F(Abhaengigkeit, PairOfLargeVectorsIsDecidedWithoutAReport) {
    // The cross products reach 10^10; they are never shown.
    vektoren({V(100000, 0, 0), V(0, 100000, 0), V(1, 0, 0), V(100000, 100000, 0), V(1, 1, 0)});
    unabhuv& w = zwei();
    klickAuf(w.List1, 2);
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label1->text(), "u,v linear unabhängig");
    klickAuf(w.List1, 3);
    klickAuf(w.List2, 4);
    EXPECT_EQ(w.Label1->text(), "u,v linear abhängig");
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label1->text(), "u,v linear unabhängig");
    // Neither a message nor a counted arithmetic error follows from these large cross products.
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Traced: swapping the first two identity vectors gives -1; diag(1/2,1/3,1) gives 1/6; u=(0,0,1),
// v=(1,1,0), w=(1/2,0,0) gives v×w=(0,0,-1/2), so u·(v×w) = -1/2. A zero vector, a repeated
// vector, or w=(1,1,0) lying in the span of the first two all give 0.
TEST_F(Abhaengigkeit, TripleShowsItsDeterminant) {
    vektoren({V(1, 0, 0), V(0, 1, 0), V(0, 0, 1), V(B(1, 2), B(0), B(0)), V(B(0), B(1, 3), B(0)), V(1, 1, 0),
              V(0, 0, 0)});
    unabhuvw& w = drei();
    struct Fall {
        int u, v, x;
        QString urteil, det;
    } faelle[] = {
        {0, 1, 2, Unabhaengig3, "1"},   {1, 0, 2, Unabhaengig3, "-1"}, {3, 4, 2, Unabhaengig3, "1/6"},
        {0, 1, 5, Abhaengig3, "0"},     {0, 6, 2, Abhaengig3, "0"},    {2, 2, 0, Abhaengig3, "0"},
        {2, 5, 3, Unabhaengig3, "-1/2"},
    };
    for (const Fall& f : faelle) {
        klickAuf(w.List1, f.u);
        klickAuf(w.List2, f.v);
        klickAuf(w.List3, f.x);
        EXPECT_EQ(w.Label7->text(), f.urteil) << f.u << f.v << f.x;
        EXPECT_EQ(w.Text1->text(), f.det) << f.u << f.v << f.x;
    }
}

// Label4 to Label6 are the notes under the u, v and w lists, and Label7 is the result line.
TEST_F(Abhaengigkeit, TripleWaitsForAllThreeAndKeepsItsValue) {
    vektoren({V(1, 0, 0), V(0, 1, 0), V(0, 0, 1)});
    unabhuvw& w = drei();
    klickAuf(w.List1, 0);
    EXPECT_EQ(QStringList({w.Label4->text(), w.Label5->text(), w.Label6->text()}),
              QStringList({"", "kein Vektor ausgewählt", "kein Vektor ausgewählt"}));
    klickAuf(w.List2, 1);
    EXPECT_EQ(w.Label6->text(), "kein Vektor ausgewählt");
    EXPECT_EQ(w.Label7->text(), "bitte Vektoren auswählen");
    EXPECT_EQ(w.Text1->text(), "");
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Text1->text(), "1");
    // Reopened: the prompt returns, the determinant box and notes keep their last values.
    drei();
    EXPECT_EQ(w.Label7->text(), "bitte Vektoren auswählen");
    EXPECT_EQ(w.Text1->text(), "1");
    klickAuf(w.List3, 0);
    EXPECT_EQ(w.Label7->text(), "bitte Vektoren auswählen");
    EXPECT_EQ(w.Text1->text(), "1");
}

// Rows 3,1,2 give diag(1,100000,1) with det 100000. Replacing u by (100000,0,0) makes the det
// 10^10, which overflows 32 bits.
TEST_F(Abhaengigkeit, TripleOverflowKeepsTheResult) {
    vektoren({V(100000, 0, 0), V(0, 100000, 0), V(0, 0, 1), V(1, 0, 0), V(100000, 100000, 0)});
    unabhuvw& w = drei();
    klickAuf(w.List1, 3);
    klickAuf(w.List2, 1);
    klickAuf(w.List3, 2);
    EXPECT_EQ(w.Text1->text(), "100000");
    // The fake user will answer the coming overflow report with Weiter.
    ueberlaufErwarten();
    klickAuf(w.List1, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // After the overflow, the result line and the determinant box keep the last fitting result,
    // and the error counter is back at 0.
    EXPECT_EQ(w.Label7->text(), Unabhaengig3);
    EXPECT_EQ(w.Text1->text(), "100000");
    EXPECT_EQ(M().Rechenfehler, 0);

    // Terms of 10^10 that cancel: the determinant 0 fits, no report.
    klickAuf(w.List2, 3);
    // u=(100000,100000,0), v=(1,0,0), w=(0,0,1): v×w = (0,-1,0), so the det is -100000.
    klickAuf(w.List1, 4);
    EXPECT_EQ(w.Text1->text(), "-100000");
    // u and v are now equal, so the products 100000·100000 cancel to 0 and no second report is
    // raised.
    klickAuf(w.List2, 4);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(w.Label7->text(), Abhaengig3);
    EXPECT_EQ(w.Text1->text(), "0");
}

}  // namespace
