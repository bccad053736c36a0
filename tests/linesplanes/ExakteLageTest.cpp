// Position decisions made exactly on the stored fractions, and the add buttons of results that
// have no point.
#include "Bestand.h"
#include "Hauptfensterfixture.h"
#include "LageEbeneEbene.h"
#include "LageGeradeEbene.h"
#include "LageGeradeGerade.h"
#include "lagePE.h"

namespace {

const QString Ueberlauf = "         Zahlen zu gross (>2147483648)";

class ExakteLage : public Hauptfensterfixture {};

TEST_F(ExakteLage, APointInThePlaneIsSaidToLieInItWhateverTheRoundingOfItsDistance) {
    // The double distance of P from E is 5.6e-17; exactly P lies in E.
    PunktSpeichern(T("1/10", "1/5", "0"));
    EbeneSpeichern(T("1", "1", "0"), "3/10");
    lagePE& w = oeffnen<lagePE>(m->LPE);
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label5->text(), "d(P,E) = 0  :  P liegt in E");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"1/10", "1/5", "0"}));
}

TEST_F(ExakteLage, ALineInThePlaneAndOneBarelyBesideItAreToldApartExactly) {
    EbeneSpeichern(T("1", "1", "0"), "3/10");
    GeradeSpeichern(T("1/10", "1/5", "0"), T("1", "-1", "7"));
    GeradeSpeichern(T("1/10", "1/5", "1/10000"), T("1", "-1", "0"));
    // Parallel at the distance 1/(10000*sqrt(2)): rounded to 0, but not in E.
    GeradeSpeichern(T("1/10", "2001/10000", "0"), T("1", "-1", "0"));
    lagegE& w = oeffnen<lagegE>(m->LGE);
    klickAuf(w.List2, 0);
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label3->text(), "g  liegt in  E  :  d(g,E) = 0");
    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label3->text(), "g  liegt in  E  :  d(g,E) = 0");
    klickAuf(w.List1, 2);
    EXPECT_EQ(w.Label3->text(), "g  ist parallel zu  E  mit Abstand  d(g,E) = 0");
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(ExakteLage, AResultWithoutAPointAddsNothing) {
    // g parallel to E, then g in E: the boxes stay empty and nothing is stored.
    EbeneSpeichern(T("0", "0", "1"), "2");
    GeradeSpeichern(T("0", "0", "0"), T("1", "0", "0"));
    GeradeSpeichern(T("0", "0", "2"), T("1", "0", "0"));
    lagegE& w = oeffnen<lagegE>(m->LGE);
    for (int g : {0, 1}) {
        klickAuf(w.List1, g);
        klickAuf(w.List2, 0);
        ASSERT_EQ(texte({w.Text1, w.Text2, w.Text3}), QStringList({"", "", ""}));
        w.Command2->click();
        EXPECT_EQ(M().AnzPunkte, 0) << g;
        EXPECT_EQ(w.Label9->text(), "") << g;
    }
    // A typed 0 in one box is a point.
    w.Text2->setText("0");
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 1);

    // Parallel lines: no S, G or H; their three add buttons store nothing.
    GeradeSpeichern(T("0", "0", "0"), T("1", "1", "0"));
    GeradeSpeichern(T("0", "0", "2"), T("2", "2", "0"));
    lagegh& h = oeffnen<lagegh>(m->LGG);
    klickAuf(h.List1, 2);
    klickAuf(h.List2, 3);
    ASSERT_EQ(h.Label4->text(), "g und h sind parallel mit Abstand d(g,h) = 2");
    for (QPushButton* b : {h.Command2, h.Command3, h.Command4}) b->click();
    EXPECT_EQ(M().AnzPunkte, 1);
    EXPECT_EQ(h.Label6->text(), "");
    EXPECT_EQ(h.Label11->text(), "");
}

TEST_F(ExakteLage, ResultsThatFitAreShownWhateverTheirIntermediateValues) {
    // Skew lines with large coordinates: the auxiliary normals leave 32 bits, G and H do not.
    GeradeSpeichern(T("0", "0", "0"), T("100000", "0", "0"));
    GeradeSpeichern(T("0", "1", "1"), T("0", "0", "100000"));
    // Intersecting lines: t*uh leaves 32 bits on the way to S.
    GeradeSpeichern(T("0", "0", "0"), T("65536", "65536", "0"));
    GeradeSpeichern(T("1", "0", "0"), T("-65536", "65536", "0"));
    lagegh& h = oeffnen<lagegh>(m->LGG);
    klickAuf(h.List1, 0);
    klickAuf(h.List2, 1);
    EXPECT_EQ(h.Label4->text(), "g und h sind windschief mit Abstand d(g,h)=d(G,H) = 1");
    EXPECT_EQ(texte({h.Text5, h.Text6, h.Text7, h.Text8, h.Text9, h.Text10}),
              QStringList({"0", "0", "0", "0", "1", "0"}));
    klickAuf(h.List1, 2);
    klickAuf(h.List2, 3);
    EXPECT_EQ(h.Label1->text(), "Gerade  g  :  Parameterwert  t = 1/131072");
    EXPECT_EQ(h.Label2->text(), "Gerade  h  :  Parameterwert  t = 1/131072");
    EXPECT_EQ(texte({h.Text1, h.Text2, h.Text3}), QStringList({"1/2", "1/2", "0"}));

    // Planes whose normals' cross product leaves 32 bits, the integer direction does not.
    EbeneSpeichern(T("65536", "0", "0"), "0");
    EbeneSpeichern(T("0", "65536", "0"), "65536");
    lageEE& e = oeffnen<lageEE>(m->LEE);
    klickAuf(e.List1, 0);
    klickAuf(e.List2, 2);
    EXPECT_EQ(e.Text1->text(), "x = ( 0 ; 1 ; 0 ) + t * ( 0 ; 0 ; 1 ) ");
    EXPECT_TRUE(nutzer.meldungen.empty());

    // A shown value that does not fit is reported once and nothing is shown.
    GeradeSpeichern(T("0", "0", "0"), T("1", "0", "0"));
    GeradeSpeichern(T("1/2147483647", "1", "0"), T("1/2147483646", "1", "0"));
    nutzer.meldung(Antwort::OK, Ueberlauf);
    oeffnen<lagegh>(m->LGG);
    klickAuf(h.List1, 4);
    klickAuf(h.List2, 5);
    EXPECT_EQ(nutzer.meldungen.size(), 1U);
    EXPECT_EQ(texte({h.Text1, h.Text2, h.Text3}), QStringList({"", "", ""}));
}

}  // namespace
