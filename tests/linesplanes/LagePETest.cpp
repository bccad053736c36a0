/*
 * Drives the point-to-plane distance window through the main window's menu action and checks what
 * it shows and stores. Each test fills the object store with the fixture's save helpers, opens the
 * window with oeffnen, then chooses a point row and a plane row; the window computes only once
 * both are chosen. Results are read back from the foot boxes, the name box, the distance line and
 * the prompt line, and from the store M(). Closing and reopening empties the boxes and the
 * choices, and a test that reopens goes on using the same window reference.
 */
#include "Bestand.h"
#include "Hauptfensterfixture.h"
#include "Listentexte.h"
#include "lagePE.h"

#include <vector>

namespace {

class AbstandPunktEbeneFenster : public Hauptfensterfixture {
protected:
    // Opens through the menu action, so the window takes its normal opening path. Test 2 keeps
    // using the returned reference after closing and reopening, so each call yields the same
    // window object.
    lagePE& oeffnen() {
        m->LPE->trigger();
        return Fenster::instanz<lagePE>();
    }
    // The three foot coordinate boxes in x1, x2, x3 order, so one comparison checks the whole
    // foot.
    static QStringList fuss(const lagePE& w) { return {w.Text1->text(), w.Text2->text(), w.Text3->text()}; }
};

TEST_F(AbstandPunktEbeneFenster, DistanceAndFootOfThePerpendicular) {
    struct Fall {
        Punkt P;
        int ebene;  // 1: x3 = 0, 2: x1 + x2 + x3 = 1
        QStringList L;
        QString zeile;
    };
    // Planes 1 and 2 in store order. Plane k appears in the plane list as two rows, 2k−2 and 2k−1.
    EbeneSpeichern(T("0", "0", "1"), "0");
    EbeneSpeichern(T("1", "1", "1"), "1");
    // Points are stored in case order, so case i is point row i. For (0,0,0) and x1+x2+x3=1 the
    // distance is |0−1|/√3 ≈ 0.577; for (1,1,1) it is |3−1|/√3 ≈ 1.155.
    const std::vector<Fall> faelle = {
        {T("1", "2", "3"), 1, {"1", "2", "0"}, "d(P,E) = 3"},
        {T("1", "2", "0"), 1, {"1", "2", "0"}, "d(P,E) = 0  :  P liegt in E"},
        {T("0", "0", "0"), 2, {"1/3", "1/3", "1/3"}, "d(P,E) = 0.577"},
        {T("-1/2", "7", "-4"), 1, {"-1/2", "7", "0"}, "d(P,E) = 4"},
        // Off the plane by less than half a thousandth: rounded to 0, but not in E.
        {T("3", "3", "1/10000"), 1, {"3", "3", "0"}, "d(P,E) = 0"},
        {T("1", "1", "1"), 2, {"1/3", "1/3", "1/3"}, "d(P,E) = 1.155"},
    };
    for (const Fall& f : faelle) PunktSpeichern(f.P);
    lagePE& w = oeffnen();
    EXPECT_EQ(w.windowTitle(), "Abstand von Punkt zu Ebene (mit Lotfußpunkt L)");
    for (int i = 0; i < static_cast<int>(faelle.size()); ++i) {
        const Fall& f = faelle[i];
        klickAuf(w.List1, i);
        // Alternates between a plane's two rows, so both must choose it: plane 1 with i=0 gives
        // row 1 and with i=1 gives row 0; plane 2 with i=2 gives row 3.
        klickAuf(w.List2, 2 * f.ebene - 1 - i % 2);  // either row of the plane
        EXPECT_EQ(fuss(w), f.L) << i;
        // Every computation fills the name box with the default name L.
        EXPECT_EQ(w.Text4->text(), "L") << i;
        EXPECT_EQ(w.Label5->text(), f.zeile) << i;
        // An empty prompt line shows that both choices were taken.
        EXPECT_EQ(w.Label3->text(), "") << i;
        // L lies in E, and P - L is along the normal.
        const Punkt L = T(f.L[0].toUtf8(), f.L[1].toUtf8(), f.L[2].toUtf8());
        // Ebenen is indexed from 1 here, matching the plane numbers in Fall.
        const Ebene& E = M().Ebenen[f.ebene];
        EXPECT_TRUE(LiegtIn(L, E)) << i;
        EXPECT_TRUE(Parallel(VektorPQ(L, f.P), E.Normalenvektor)) << i;
    }
}

TEST_F(AbstandPunktEbeneFenster, PromptsUntilBothAreChosenAndTheOldFootStays) {
    PunktSpeichern(T("1", "2", "3"), "p");
    EbeneSpeichern(T("0", "0", "1"), "0", "e");
    lagePE& w = oeffnen();
    EXPECT_EQ(w.List1->item(0)->text(), Q(PunktText("P", 1)));
    // One plane gives two rows, coordinate form first, then parameter form.
    EXPECT_EQ(zeilen(w.List2), QStringList({Q(EbeneKoordText("E", 1)), Q(EbeneParamText("E", 1))}));
    EXPECT_EQ(w.Label3->text(), "bitte Punkt und Ebene auswählen");
    klickAuf(w.List1, 0);
    // The prompt names only the choice still missing.
    EXPECT_EQ(w.Label3->text(), "bitte Ebene auswählen");
    EXPECT_EQ(w.Label5->text(), "");
    klickAuf(w.List2, 0);
    EXPECT_EQ(w.Label5->text(), "d(P,E) = 3");

    // The point list is refilled by an add, so the point is no longer chosen.
    w.Command2->click();
    // Command2 stored the shown foot as a second point.
    EXPECT_EQ(M().AnzPunkte, 2);
    klickAuf(w.List2, 1);
    // A plane chosen alone prompts for the point and empties the distance line, while the foot
    // boxes keep the old result (1, 2, 0).
    EXPECT_EQ(w.Label3->text(), "bitte Punkt auswählen");
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_EQ(fuss(w), QStringList({"1", "2", "0"}));

    // The next opening starts empty.
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    oeffnen();
    EXPECT_EQ(fuss(w), QStringList({"", "", ""}));
    EXPECT_EQ(w.Text4->text(), "");
    EXPECT_EQ(w.Label3->text(), "bitte Punkt und Ebene auswählen");
    // −1 means no row is chosen.
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
}

TEST_F(AbstandPunktEbeneFenster, TheFootIsAddedAsTypedAndNotDrawn) {
    PunktSpeichern(T("1", "2", "3"));
    EbeneSpeichern(T("0", "0", "1"), "0");
    lagePE& w = oeffnen();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    // Cleared first, so the check below shows that adding set it.
    M().Geaendert = 0;
    w.Command2->click();
    // Both adds of the same foot succeed: a repeated point and a repeated name L are accepted.
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 3);
    for (int i : {2, 3}) {
        EXPECT_EQ(PunkteGleich(M().Punkte[i], T("1", "2", "0")), 1);
        EXPECT_EQ(M().Punkte[i].Name, "L");
        // Flag 0: points added here are not drawn.
        EXPECT_EQ(M().PunktZeichnenFlag[i], 0);
    }
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(zeilen(w.List1), QStringList({Q(PunktText("P", 1)), Q(PunktText("P", 2)), Q(PunktText("P", 3))}));

    // Edited boxes: a bad coordinate is refused and the message stays after a good add.
    w.Text2->setText("2,5");
    // 1x is not taken as a name: the point is stored unnamed and the box is emptied.
    w.Text4->setText("1x");
    w.Command2->click();
    ASSERT_EQ(M().AnzPunkte, 4);
    // The comma is read as a decimal point, so 2,5 becomes 5/2.
    EXPECT_EQ(M().Punkte[4].x2, (Bruch{5, 2}));
    EXPECT_EQ(M().Punkte[4].Name, "");
    EXPECT_EQ(w.Text4->text(), "");
    for (const char* falsch : {"x", "1/0", "99999999999"}) {
        // A number beyond 32 bits is also reported as an overflow.
        if (QString(falsch).size() > 10) nutzer.meldung(Antwort::Weiter, std::nullopt, "Warnung : ein Fehler ist aufgetreten");
        w.Text3->setText(falsch);
        w.Command2->click();
        EXPECT_EQ(w.Label7->text(), "falsche Koordinate(n)") << falsch;
        // Each refused entry leaves the store at four points.
        EXPECT_EQ(M().AnzPunkte, 4) << falsch;
    }
    w.Text3->setText("0");
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 5);
    // A successful add does not clear the earlier refusal message.
    EXPECT_EQ(w.Label7->text(), "falsche Koordinate(n)");
    // No error flag is left set after the overflow report.
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(AbstandPunktEbeneFenster, OverflowIsReportedOnceAndLeavesTheLastResult) {
    PunktSpeichern(T("1", "2", "3"));
    // Coordinates at the 32-bit maximum make the computation for x1+x2+x3=1 overflow.
    PunktSpeichern(T("2147483647", "2147483647", "0"));
    EbeneSpeichern(T("1", "1", "1"), "1");
    lagePE& w = oeffnen();
    klickAuf(w.List1, 0);
    klickAuf(w.List2, 0);
    const QStringList vorher = fuss(w);
    // Exactly one reply is queued; the size check below shows the warning came once.
    nutzer.meldung(Antwort::Weiter, std::nullopt, "Warnung : ein Fehler ist aufgetreten");
    klickAuf(w.List1, 1);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(w.Label5->text(), "");
    // The failed computation empties the distance line but leaves the foot boxes as they were.
    EXPECT_EQ(fuss(w), vorher);
    // The next computation starts with a clear flag.
    klickAuf(w.List1, 0);
    // (1+2+3−1)/√3 = 5/√3 ≈ 2.887.
    EXPECT_EQ(w.Label5->text(), "d(P,E) = 2.887");
}

TEST_F(AbstandPunktEbeneFenster, FullPointStoreShowsZuviel) {
    while (M().AnzPunkte < MaxObjekte) PunktSpeichern(T("1", "1", "1"));
    EbeneSpeichern(T("1", "0", "0"), "0");
    lagePE& w = oeffnen();
    // The chosen row is a copy of (1,1,1); its foot on x1 = 0 is (0,1,1).
    klickAuf(w.List1, 99);
    klickAuf(w.List2, 0);
    EXPECT_EQ(fuss(w), QStringList({"0", "1", "1"}));
    // Set up before the click, because that click opens the modal zuviel window.
    zuvielSchliessen();
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, MaxObjekte);
    // Modal windows in the order they opened: this window, then zuviel.
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"lagePE", "zuviel"}));
}

}  // namespace
