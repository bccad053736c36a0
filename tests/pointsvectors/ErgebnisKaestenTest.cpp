// Editable result boxes: a number too large is reported once while it is typed; and the triangle
// of three distinct corners on one slanted line.
#include "Figurenfixture.h"
#include "PunktKonstruktionen.h"
#include "wiDreieck.h"

#include <QTest>

namespace {

const QString Ueberlauf = "         Zahlen zu gross (>2147483648)";

class ErgebnisKaesten : public Figurenfixture {};

TEST_F(ErgebnisKaesten, ANumberTooLargeTypedIntoAResultBoxIsReportedOnce) {
    punkte({{0, 0, 0}, {1, 2, 3}});
    puPlusve& x = oeffnen<puPlusve>(m->XPv);
    m->Dreieck->trigger();
    wiDreieck& d = Fenster::instanz<wiDreieck>();
    for (QLineEdit* kasten : {x.Text7, d.Text2}) {
        // A computation starts afresh: the next box may report again.
        klickAuf(kasten == x.Text7 ? x.List1 : d.List1, 0);
        kasten->clear();
        nutzer.meldung(Antwort::OK, Ueberlauf);
        QTest::keyClicks(kasten, "123456789012345");
        EXPECT_TRUE(nutzer.erledigt()) << nutzer.offen().toStdString();
    }
    EXPECT_EQ(nutzer.meldungen.size(), 2U);
    EXPECT_EQ(x.Label8->text(), "falsche Koordinate(n)");
    EXPECT_EQ(d.Label13->text(), "falsche Koordinate(n)");
}

TEST_F(ErgebnisKaesten, ThreeDistinctCornersOnASlantedLineAreADegenerateTriangle) {
    punkte({{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {0, 0, 0}, {1, 1, 1}, {1, 2, 3}});
    m->Dreieck->trigger();
    wiDreieck& w = Fenster::instanz<wiDreieck>();
    waehlen({w.List1, w.List2, w.List3}, {1, 2, 3});
    EXPECT_EQ(w.Label6->text(), "alpha = 0°");
    EXPECT_EQ(w.Label7->text(), "beta = 180°");
    EXPECT_EQ(w.Label8->text(), "gamma = 0°");
    EXPECT_EQ(w.Label9->text(), "Fläche A = 0");
    EXPECT_EQ(texte({w.Text1, w.Text2, w.Text3, w.Text4}), QStringList({"1", "1", "1", "S"}));
    w.Command3->click();
    ASSERT_EQ(M().AnzPunkte, 7);
    EXPECT_EQ(M().Punkte[7].x1, (Bruch{1, 1}));
    EXPECT_EQ(M().Punkte[7].Name, "S");
    // Two equal corners are still no triangle.
    waehlen({w.List1, w.List2, w.List3}, {1, 4, 6});
    EXPECT_EQ(w.Label9->text(), "Dreieck nicht definiert");
}

}  // namespace
