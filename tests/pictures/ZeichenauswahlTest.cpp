/*
 * Checks the windows that choose what is drawn: points, lines, segments PQ, lines through P and Q,
 * and clearing the picture. Each test triggers an action on the main window m, takes the window
 * from Fenster::instanz, clicks list rows and a button, then checks the flags and lists in M() and
 * the picture jetzt(). achsen is the picture with only the axes, so a picture equal to it shows
 * that nothing else is drawn. List rows count from 0 while the objects in M() count from 1. From
 * the pixels noted, (0, 0, 0) sits at (140, 280), and each unit of x2 moves 28 pixels right and
 * each unit of x3 moves 28 pixels up.
 */
#include "BildTestbasis.h"
#include "Datendatei.h"
#include "Listentexte.h"
#include "Zeichenauswahl.h"
#include "Zeichnen.h"

#include <QLabel>

namespace {

using Zeichenauswahl = Bildbefehle;

// The 3 x 3 mark of a point drawn at pixel (x, y).
Pixelmenge Marke(int x, int y) {
    Pixelmenge r;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) r.insert({x + dx, y + dy});
    return r;
}

TEST_F(Zeichenauswahl, PointWindowShowsRangeAndFlaggedPointsAndRedrawsTheChoice) {
    // (0, 2, 4) lands at 140 + 2*28 = 196 and 280 - 4*28 = 168.
    PunktDazu(B(0), B(2), B(4));  // pixel (196, 168)
    PunktDazu(B(0), B(4), B(2));  // pixel (252, 224)
    PunktDazu(B(1), B(1), B(1));
    M().PunktZeichnenFlag[2] = Wahr;

    m->ZP->trigger();
    pueinz& w = Fenster::instanz<pueinz>();
    EXPECT_EQ(nutzer.modaleFenster, QStringList{"pueinz"});
    EXPECT_EQ(w.windowTitle(), "Punkte einzeichnen");
    EXPECT_EQ(w.Label1->text(), "Einzeichnen von 0 bis 10");
    EXPECT_EQ(Zeilen(w.List1), (QStringList{Q(PunktText("P", 1)), Q(PunktText("P", 2)), Q(PunktText("P", 3))}));
    // Row 1 starts chosen because point 2 carries the drawing flag.
    EXPECT_EQ(Gewaehlt(w.List1), std::vector<int>{1});

    // Each click toggles its row.
    Klick(w.List1, 0);
    Klick(w.List1, 1);
    Klick(w.List1, 2);
    Klick(w.List1, 2);
    EXPECT_EQ(Gewaehlt(w.List1), std::vector<int>{0});
    // Command1 writes the chosen rows into PunktZeichnenFlag, marks the state as changed, closes
    // the window and draws the picture again.
    w.Command1->click();

    EXPECT_EQ(M().PunktZeichnenFlag[1], Wahr);
    EXPECT_EQ(M().PunktZeichnenFlag[2], Falsch);
    EXPECT_EQ(M().PunktZeichnenFlag[3], Falsch);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());
    // Point 1 at (0, 2, 4) is drawn as the 3 x 3 mark around (196, 168).
    EXPECT_EQ(Markiert(jetzt(), 195, 167, 197, 169), Marke(196, 168));
    EXPECT_EQ(Markiert(jetzt()), Vereinigt(Markiert(achsen), Marke(196, 168)));

    // The next opening shows the choice; unchoosing everything leaves the bare axes.
    m->ZP->trigger();
    EXPECT_EQ(Gewaehlt(w.List1), std::vector<int>{0});
    Klick(w.List1, 0);
    w.Command1->click();
    EXPECT_EQ(jetzt(), achsen);
}

TEST_F(Zeichenauswahl, RangeLineRoundsHalvesToEven) {
    // The upper bound is 5 times the unit, with halves rounded to even: 2.5 gives 12.5 and becomes
    // 12, 2.7 gives 13.5 and becomes 14, 1.3 gives 6.5 and becomes 6.
    const std::pair<double, const char*> faelle[] = {{2, "10"}, {2.5, "12"}, {2.7, "14"}, {1.3, "6"}, {20000, "100000"}};
    for (const auto& [einheit, text] : faelle) {
        M().Einheit = einheit;
        m->ZG->trigger();
        EXPECT_EQ(Fenster::instanz<geeinz>().Label1->text(), QString("Einzeichnen von 0 bis ") + text) << einheit;
        Fenster::instanz<geeinz>().zurueck();
        m->ZP->trigger();
        EXPECT_EQ(Fenster::instanz<pueinz>().Label1->text(), QString("Einzeichnen von 0 bis ") + text) << einheit;
        Fenster::instanz<pueinz>().zurueck();
    }
}

TEST_F(Zeichenauswahl, EmptyPointWindowOnlyRedrawsTheAxes) {
    m->ZP->trigger();
    pueinz& w = Fenster::instanz<pueinz>();
    EXPECT_EQ(w.List1->count(), 0);
    // This stray pixel is gone after Command1, so the picture is drawn again from the axes up
    // rather than painted over.
    m->Picture1->SetPixel(10, 10, 1);
    w.Command1->click();
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(jetzt(), achsen);
}

TEST_F(Zeichenauswahl, LineWindowChoosesAndUnchoosesLines) {
    GeradeDazu({B(0), B(2), B(4), ""}, {B(1), B(0), B(0), ""});
    GeradeDazu({B(0), B(4), B(2), ""}, {B(0), B(1), B(1), ""});

    m->ZG->trigger();
    geeinz& w = Fenster::instanz<geeinz>();
    EXPECT_EQ(w.windowTitle(), "Geraden einzeichnen");
    EXPECT_EQ(w.Command2->text(), "Do und back");
    EXPECT_EQ(Zeilen(w.List1), (QStringList{Q(GeradeText("g", 1)), Q(GeradeText("g", 2))}));
    EXPECT_TRUE(Gewaehlt(w.List1).empty());
    Klick(w.List1, 1);
    // In this window the button that applies the choice and closes is Command2.
    w.Command2->click();
    EXPECT_EQ(M().GeradeZeichnenFlag[1], Falsch);
    EXPECT_EQ(M().GeradeZeichnenFlag[2], Wahr);
    const Pixelmenge mitLinie = Markiert(jetzt());
    EXPECT_GT(mitLinie.size(), Markiert(achsen).size() + 100);
    // Line 2 passes (0, 4, 2) at pixel (252, 224).
    EXPECT_TRUE(mitLinie.count({252, 224}));

    m->ZG->trigger();
    EXPECT_EQ(Gewaehlt(w.List1), std::vector<int>{1});
    Klick(w.List1, 1);
    w.Command2->click();
    EXPECT_EQ(M().GeradeZeichnenFlag[2], Falsch);
    EXPECT_EQ(jetzt(), achsen);
}

TEST(PQZeile, NamesOnlyWhereThePointHasOne) {
    NeuerZustand();
    PunktDazu(B(0), B(0), B(0), "A");
    PunktDazu(B(1), B(1, 2), B(3));
    PunktDazu(B(-7, 3), B(0), B(-1), "Zet");
    // "=name" follows the label only when the point has a name, and coordinates are shown as
    // fractions such as 1/2.
    EXPECT_EQ(PQText(1, 2), "von P1=A ( 0 ; 0 ; 0 ) nach  Q2 ( 1 ; 1/2 ; 3 )");
    EXPECT_EQ(PQText(3, 1), "von P3=Zet ( -7/3 ; 0 ; -1 ) nach  Q1=A ( 0 ; 0 ; 0 )");
    EXPECT_EQ(PQText(2, 2), "von P2 ( 1 ; 1/2 ; 3 ) nach  Q2 ( 1 ; 1/2 ; 3 )");
}

TEST_F(Zeichenauswahl, SegmentWindowAppendsAChosenPairAndDrawsItOnDo) {
    // (0, 0, 0) is the origin pixel.
    PunktDazu(B(0), B(0), B(0), "A");  // pixel (140, 280)
    PunktDazu(B(1), B(1, 2), B(3));
    PunktDazu(B(0), B(4), B(2));  // pixel (252, 224)

    m->sPQ->trigger();
    sPQeinz& w = Fenster::instanz<sPQeinz>();
    EXPECT_EQ(w.windowTitle(), "Strecke PQ einzeichnen");
    EXPECT_EQ(w.Label3->text(), "Punkt  P :");
    EXPECT_EQ(w.Label4->text(), "Punkt  Q :");
    EXPECT_EQ(w.Label5->text(), "einzeichnen Strecke");
    EXPECT_EQ(Zeilen(w.List1), (QStringList{Q(PunktText("P", 1)), Q(PunktText("P", 2)), Q(PunktText("P", 3))}));
    EXPECT_EQ(Zeilen(w.List2), (QStringList{Q(PunktText("Q", 1)), Q(PunktText("Q", 2)), Q(PunktText("Q", 3))}));
    EXPECT_EQ(w.List3->count(), 0);
    EXPECT_EQ(w.Label1->text(), "Punkt P auswählen");
    EXPECT_EQ(w.Label2->text(), "Punkt Q auswählen");

    Klick(w.List1, 2);
    // Once P is chosen its prompt is blanked, while Q still asks to be chosen.
    EXPECT_EQ(w.Label1->text(), "");
    EXPECT_EQ(w.Label2->text(), "Punkt Q auswählen");
    EXPECT_EQ(M().AnzStreckenPQ, 0);
    Klick(w.List2, 0);

    // The pair is stored as soon as both ends are chosen. It is appended as chosen, both point
    // lists are cleared and both prompts come back.
    ASSERT_EQ(M().AnzStreckenPQ, 1);
    EXPECT_EQ(M().StreckenPQ[1].Gewaehlt, Wahr);
    EXPECT_EQ(M().StreckenPQ[1].P, 3);
    EXPECT_EQ(M().StreckenPQ[1].Q, 1);
    EXPECT_EQ(M().Geaendert, 1);
    EXPECT_EQ(Zeilen(w.List3), QStringList{"von P3 ( 0 ; 4 ; 2 ) nach  Q1=A ( 0 ; 0 ; 0 )"});
    EXPECT_EQ(Gewaehlt(w.List3), std::vector<int>{0});
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(GewaehlteZeile(w.List2), -1);
    EXPECT_EQ(w.Label1->text(), "Punkt P auswählen");
    EXPECT_EQ(w.Label2->text(), "Punkt Q auswählen");
    // Drawn only by "Do und back".
    EXPECT_EQ(jetzt(), achsen);

    // The same pair again, and P = Q, are taken as well.
    Klick(w.List2, 0);
    Klick(w.List1, 2);
    Klick(w.List1, 1);
    Klick(w.List2, 1);
    EXPECT_EQ(M().AnzStreckenPQ, 3);
    EXPECT_EQ(Gewaehlt(w.List3), (std::vector<int>{0, 1, 2}));

    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(M().AnzStreckenPQ, 3);
    // The middle of the segment from (252, 224) to (140, 280).
    EXPECT_TRUE(Markiert(jetzt()).count({196, 252}));
    EXPECT_FALSE(Markiert(achsen).count({196, 252}));
}

TEST_F(Zeichenauswahl, DoKeepsOnlyTheSelectedEntriesInTheirOrder) {
    for (int i = 0; i < 4; ++i) PunktDazu(B(i), B(1), B(1));
    Modul& s = M();
    s.AnzGeradenPQ = 4;
    s.GeradenPQ[1] = {Wahr, 1, 2};
    s.GeradenPQ[2] = {Falsch, 2, 3};
    s.GeradenPQ[3] = {Wahr, 3, 4};
    s.GeradenPQ[4] = {Wahr, 4, 1};

    m->gPQ->trigger();
    gPQeinz& w = Fenster::instanz<gPQeinz>();
    EXPECT_EQ(w.windowTitle(), "Gerade (PQ) einzeichnen");
    EXPECT_EQ(w.Label5->text(), "einzeichnen       Gerade");
    EXPECT_EQ(w.List3->count(), 4);
    // The rows start with the chosen entries 1, 3 and 4 picked.
    EXPECT_EQ(Gewaehlt(w.List3), (std::vector<int>{0, 2, 3}));
    EXPECT_EQ(w.List3->item(1)->text(), Q(PQText(2, 3)));
    // Row 0 is turned off and row 1 on, so rows 1, 2 and 3 remain. Command1 then packs them in
    // order to the front, as pairs (2, 3), (3, 4), (4, 1).
    Klick(w.List3, 0);
    Klick(w.List3, 1);
    w.Command1->click();

    ASSERT_EQ(s.AnzGeradenPQ, 3);
    const std::pair<int, int> erwartet[] = {{2, 3}, {3, 4}, {4, 1}};
    for (int i = 1; i <= 3; ++i) {
        EXPECT_EQ(s.GeradenPQ[i].Gewaehlt, Wahr) << i;
        EXPECT_EQ(s.GeradenPQ[i].P, erwartet[i - 1].first) << i;
        EXPECT_EQ(s.GeradenPQ[i].Q, erwartet[i - 1].second) << i;
    }
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_NE(jetzt(), achsen);

    // Deselecting every row empties the list, and the picture shows no line any more.
    m->gPQ->trigger();
    // Clicking each of the three remaining rows turns it off.
    for (int i = 0; i < 3; ++i) Klick(w.List3, i);
    w.Command1->click();
    EXPECT_EQ(s.AnzGeradenPQ, 0);
    EXPECT_EQ(jetzt(), achsen);
}

TEST_F(Zeichenauswahl, PointsBeyondTheDrawableRangeAreRefused) {
    struct Fall {
        Bruch wert;
        bool genommen;
    };
    // A coordinate may be at most 100000 either way: 100001 is refused, and so is 200001/2, which
    // is 100000.5.
    const Fall faelle[] = {{B(100000), true}, {B(-100000), true}, {B(100001), false}, {B(-200001, 2), false},
                           {B(200001, 2), false}};
    for (const Fall& f : faelle) {
        NeuerZustand();
        PunktDazu(B(0), B(0), B(0));
        PunktDazu(B(1), f.wert, B(1));
        for (bool strecke : {true, false}) {
            if (strecke)
                m->sPQ->trigger();
            else
                m->gPQ->trigger();
            PQFenster& w = strecke ? static_cast<PQFenster&>(Fenster::instanz<sPQeinz>())
                                   : static_cast<PQFenster&>(Fenster::instanz<gPQeinz>());
            // The warning is registered in advance with the answer Abbrechen, so the refused pair
            // is answered without a person.
            if (!f.genommen)
                nutzer.meldung(Antwort::Abbrechen,
                               strecke ? "Strecke außerhalb des zeichenbaren Bereiches"
                                       : "Gerade außerhalb des zeichenbaren Bereiches",
                               "Warnung : ein Fehler ist aufgetreten");
            // Q is the far point: it is tested first, but either end refuses.
            Klick(w.List1, 0);
            Klick(w.List2, 1);
            const int anzahl = strecke ? M().AnzStreckenPQ : M().AnzGeradenPQ;
            EXPECT_EQ(anzahl, f.genommen ? 1 : 0) << f.wert.Zaehler << "/" << f.wert.Nenner;
            if (!f.genommen) {
                // The refusal dialog offers cancel, retry and continue.
                EXPECT_EQ(nutzer.meldungen.back().knoepfe, Knoepfe::AbbrechenWiederholenWeiter);
                EXPECT_EQ(w.List3->count(), 0);
                // The two points stay chosen, and no prompt shows.
                EXPECT_EQ(GewaehlteZeile(w.List1), 0);
                EXPECT_EQ(GewaehlteZeile(w.List2), 1);
                EXPECT_EQ(w.Label1->text(), "");
                EXPECT_EQ(w.Label2->text(), "");
            }
            w.zurueck();
        }
    }
}

TEST_F(Zeichenauswahl, AFullDrawListShowsTheTooManyWindowAndTheOtherListStillTakes) {
    PunktDazu(B(0), B(0), B(0));
    PunktDazu(B(1), B(1), B(1));
    Modul& s = M();
    // The segment list is full at MaxObjekte, while the line list has one place free.
    s.AnzStreckenPQ = MaxObjekte;
    for (int i = 1; i <= MaxObjekte; ++i) s.StreckenPQ[i] = {Wahr, 1, 2};
    s.AnzGeradenPQ = MaxObjekte - 1;

    m->sPQ->trigger();
    sPQeinz& w = Fenster::instanz<sPQeinz>();
    EXPECT_EQ(w.List3->count(), MaxObjekte);
    Klick(w.List1, 1);
    Klick(w.List2, 0);
    EXPECT_EQ(s.AnzStreckenPQ, MaxObjekte);
    EXPECT_EQ(w.List3->count(), MaxObjekte);
    // Adding to the full list opens the "zuviel" window on top and changes neither the list nor
    // its count.
    EXPECT_EQ(nutzer.modaleFenster, (QStringList{"sPQeinz", "zuviel"}));
    w.zurueck();

    m->gPQ->trigger();
    gPQeinz& g = Fenster::instanz<gPQeinz>();
    Klick(g.List1, 1);
    Klick(g.List2, 0);
    EXPECT_EQ(s.AnzGeradenPQ, MaxObjekte);
    // The new line fills the last place with P from row 1, which is point 2.
    EXPECT_EQ(s.GeradenPQ[MaxObjekte].P, 2);
}

TEST_F(Zeichenauswahl, ClearingUnflagsEverythingAndKeepsTheObjects) {
    PunktDazu(B(0), B(2), B(4));
    PunktDazu(B(0), B(4), B(2));
    GeradeDazu({B(0), B(2), B(4), ""}, {B(1), B(0), B(0), ""});
    Modul& s = M();
    s.PunktZeichnenFlag[1] = s.PunktZeichnenFlag[2] = Wahr;
    s.GeradeZeichnenFlag[1] = Wahr;
    s.AnzStreckenPQ = 1;
    s.StreckenPQ[1] = {Wahr, 1, 2};
    s.AnzGeradenPQ = 1;
    s.GeradenPQ[1] = {Wahr, 2, 1};
    NeuZeichnen();
    ASSERT_NE(jetzt(), achsen);

    // "back" changes nothing.
    m->Bildloeschen->trigger();
    biloe& w = Fenster::instanz<biloe>();
    EXPECT_EQ(w.windowTitle(), "Bild löschen und nichts einzeichnen");
    // Command1 is "back": it closes the window and leaves flags, lists and the changed mark alone.
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(s.AnzStreckenPQ, 1);
    EXPECT_EQ(s.Geaendert, 0);

    m->Bildloeschen->trigger();
    // Command2 clears every drawing flag and empties both PQ lists, but keeps the points and lines
    // themselves.
    w.Command2->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(jetzt(), achsen);
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_EQ(s.AnzStreckenPQ, 0);
    EXPECT_EQ(s.AnzGeradenPQ, 0);
    for (int i = 1; i <= MaxObjekte; ++i) {
        EXPECT_EQ(s.PunktZeichnenFlag[i], Falsch);
        EXPECT_EQ(s.GeradeZeichnenFlag[i], Falsch);
        EXPECT_EQ(s.StreckenPQ[i].Gewaehlt, Falsch);
        EXPECT_EQ(s.GeradenPQ[i].Gewaehlt, Falsch);
    }
    EXPECT_EQ(s.AnzPunkte, 2);
    EXPECT_EQ(s.AnzGeraden, 1);

    m->ZP->trigger();
    EXPECT_TRUE(Gewaehlt(Fenster::instanz<pueinz>().List1).empty());
    Fenster::instanz<pueinz>().zurueck();
    m->sPQ->trigger();
    EXPECT_EQ(Fenster::instanz<sPQeinz>().List3->count(), 0);
}

TEST_F(Zeichenauswahl, ChoicesSurviveSavingAndLoading) {
    PunktDazu(B(0), B(2), B(4), "A");
    PunktDazu(B(0), B(4), B(2));
    PunktDazu(B(1), B(1), B(1));
    GeradeDazu({B(0), B(2), B(4), ""}, {B(1), B(0), B(0), ""});
    GeradeDazu({B(0), B(4), B(2), ""}, {B(0), B(1), B(1), ""});

    m->ZP->trigger();
    Klick(Fenster::instanz<pueinz>().List1, 0);
    Klick(Fenster::instanz<pueinz>().List1, 2);
    Fenster::instanz<pueinz>().Command1->click();
    m->ZG->trigger();
    Klick(Fenster::instanz<geeinz>().List1, 1);
    Fenster::instanz<geeinz>().Command2->click();
    m->sPQ->trigger();
    sPQeinz& s = Fenster::instanz<sPQeinz>();
    Klick(s.List1, 0);
    Klick(s.List2, 1);
    Klick(s.List1, 2);
    Klick(s.List2, 0);
    s.Command2->click();
    m->gPQ->trigger();
    gPQeinz& g = Fenster::instanz<gPQeinz>();
    Klick(g.List1, 1);
    Klick(g.List2, 2);
    g.Command1->click();
    // A copy is taken here because loading replaces the state that M() refers to.
    const Modul vorher = M();
    const QImage bildVorher = jetzt();

    const QString datei = ordner.filePath("wahl.dat");
    nutzer.datei(datei);
    m->Speichern->trigger();
    m->Bildloeschen->trigger();
    // Clearing between saving and loading shows that the file, not the state still held, brings
    // the choices back.
    Fenster::instanz<biloe>().Command2->click();
    ASSERT_EQ(jetzt(), achsen);

    nutzer.datei(datei);
    m->Laden->trigger();
    const Modul& nachher = M();
    EXPECT_EQ(jetzt(), bildVorher);
    ASSERT_EQ(nachher.AnzStreckenPQ, 2);
    ASSERT_EQ(nachher.AnzGeradenPQ, 1);
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(nachher.StreckenPQ[i].Gewaehlt, vorher.StreckenPQ[i].Gewaehlt);
        EXPECT_EQ(nachher.StreckenPQ[i].P, vorher.StreckenPQ[i].P);
        EXPECT_EQ(nachher.StreckenPQ[i].Q, vorher.StreckenPQ[i].Q);
    }
    // The line through P and Q comes from rows 1 and 2, so it is (2, 3).
    EXPECT_EQ(nachher.GeradenPQ[1].P, 2);
    EXPECT_EQ(nachher.GeradenPQ[1].Q, 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(nachher.PunktZeichnenFlag[i], vorher.PunktZeichnenFlag[i]) << i;
    for (int i = 1; i <= 2; ++i) EXPECT_EQ(nachher.GeradeZeichnenFlag[i], vorher.GeradeZeichnenFlag[i]) << i;

    m->sPQ->trigger();
    // The pairs P1 to Q2 and P3 to Q1 come from the row clicks 0/1 and 2/0 made before saving.
    EXPECT_EQ(Zeilen(s.List3), (QStringList{Q(PQText(1, 2)), Q(PQText(3, 1))}));
    EXPECT_EQ(Gewaehlt(s.List3), (std::vector<int>{0, 1}));
}

}  // namespace
