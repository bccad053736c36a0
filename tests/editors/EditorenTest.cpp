// The point, vector and line editors, opened through the main window and driven through their
// controls.
#include "Bildfeld.h"
#include "GeradenEditor.h"
#include "Hauptfensterfixture.h"
#include "Listentexte.h"
#include "PunktVektorEditor.h"
#include "Zustand.h"

namespace {

// B builds the fraction z/n; P builds a point with whole coordinates and an optional name.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
Punkt P(int a, int b, int c, const std::string& name = "") { return Punkt{B(a), B(b), B(c), name}; }

// Each helper opens its editor through the main window's action and checks that the opening
// registered that editor's window last.
class Editoren : public Hauptfensterfixture {
protected:
    puBearbeiten& punkte() {
        // trigger() runs the menu action as a user's choice would.
        m->AnzeigenP->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "puBearbeiten");
        return Fenster::instanz<puBearbeiten>();
    }
    veBearbeiten& vektoren() {
        m->AnzeigenV->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "veBearbeiten");
        return Fenster::instanz<veBearbeiten>();
    }
    geBearbeiten& geraden() {
        m->AnzeigenG->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "geBearbeiten");
        return Fenster::instanz<geBearbeiten>();
    }

    // A mark on the picture that only a redraw removes.
    void markieren() { m->Picture1->SetPixel(410, 5, 0); }
    // True when the marked pixel is white again in its low 24 bits; the top byte is ignored.
    bool neuGezeichnet() const { return (m->Picture1->bild().pixel(410, 5) & 0xFFFFFFu) == 0xFFFFFFu; }
};

TEST_F(Editoren, WindowsShowTheirCaptionsAndControls) {
    puBearbeiten& p = punkte();
    EXPECT_EQ(p.windowTitle(), "Punkte bearbeiten");
    EXPECT_EQ(QStringList({p.Label1->text(), p.Label2->text(), p.Label3->text(), p.Label4->text()}),
              QStringList({"Name :", "p1:", "p2:", "p3:"}));
    EXPECT_EQ(QStringList({p.Command1->text(), p.Command2->text(), p.Command3->text(), p.Command4->text()}),
              QStringList({"back", "Hinzufügen", "Löschen", "Ändern"}));

    veBearbeiten& v = vektoren();
    EXPECT_EQ(v.windowTitle(), "Vektoren bearbeiten");
    EXPECT_EQ(QStringList({v.Label1->text(), v.Label2->text(), v.Label3->text(), v.Label4->text()}),
              QStringList({"v1:", "v2:", "v3:", "Vektor :"}));
    EXPECT_EQ(QStringList({v.Command1->text(), v.Command2->text(), v.Command3->text(), v.Command4->text(),
                           v.Command5->text()}),
              QStringList({"back", "Hinzufügen", "Löschen", "Ändern", "Vereinfachen"}));

    geBearbeiten& g = geraden();
    EXPECT_EQ(g.windowTitle(), "Geraden bearbeiten");
    // Label4 of the line editor is its status line, empty after opening.
    EXPECT_EQ(QStringList({g.Label1->text(), g.Label2->text(), g.Label3->text(), g.Label4->text(), g.Label5->text()}),
              QStringList({"x =", "+ t *", "Name :", "", "Koordinaten-     Achsen  :"}));
    EXPECT_EQ(QStringList({g.Command1->text(), g.Command2->text(), g.Command3->text(), g.Command4->text(),
                           g.Command5->text(), g.Command6->text(), g.Command7->text(), g.Command8->text()}),
              QStringList({"back", "Hinzufügen", "Ändern", "Löschen", "Vereinfachen", "x1", "x2", "x3"}));
}

TEST_F(Editoren, MenuItemsAndToolbarButtonsOpenTheEditors) {
    // The toolbar buttons open the same three editors as the actions; each opening adds one modal
    // window, six in all.
    for (const char* s : {"punkt", "vektor", "gerade"}) m->Toolbarknopf(s)->click();
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"puBearbeiten", "veBearbeiten", "geBearbeiten"}));
    punkte();
    vektoren();
    geraden();
    EXPECT_EQ(nutzer.modaleFenster.size(), 6);
}

TEST_F(Editoren, EmptyStoreShowsOnlyThePointHintRow) {
    // With an empty store, only the point list shows a hint row; the vector and line lists are
    // empty.
    EXPECT_EQ(zeilen(punkte().List1), QStringList({"... p1, p2 und p3 eingeben und hinzufügen"}));
    EXPECT_TRUE(zeilen(vektoren().List1).isEmpty());
    EXPECT_TRUE(zeilen(geraden().List1).isEmpty());
}

TEST_F(Editoren, HintRowNamesNoPoint) {
    puBearbeiten& w = punkte();
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1", "2", "3", "Q"});
    // Selecting the hint row names no point: the boxes keep their text and the status stays neuer
    // Punkt, so Command4 and Command3 change and delete nothing.
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Auswahl(), 0);
    EXPECT_EQ(w.Text1->text(), "1");
    EXPECT_EQ(w.Label5->text(), "neuer Punkt");
    w.Command4->click();
    w.Command3->click();
    EXPECT_EQ(M().AnzPunkte, 0);
    EXPECT_EQ(M().Geaendert, 0);
    // Nothing was stored, so the name box still shows Q as typed.
    EXPECT_EQ(w.Text4->text(), "Q");

    // Empty boxes are the origin.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"", "", "", ""});
    w.Command2->click();
    EXPECT_EQ(M().AnzPunkte, 1);
    EXPECT_EQ(M().Punkte[1].x1, B(0));
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1 ( 0 | 0 | 0 )"}));
}

TEST_F(Editoren, PointAddChangeDeleteCycle) {
    puBearbeiten& w = punkte();
    // 1/2, -3, 0,25 and a are stored as 1/2, -3, 1/4 with name A; only the name box is rewritten.
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1/2", "-3", "0,25", "a"});
    EXPECT_EQ(w.Label5->text(), "neuer Punkt");
    w.Command2->click();
    const Modul& s = M();
    ASSERT_EQ(s.AnzPunkte, 1);
    EXPECT_EQ(s.Punkte[1].x1, B(1, 2));
    EXPECT_EQ(s.Punkte[1].x3, B(1, 4));
    EXPECT_EQ(s.Punkte[1].Name, "A");
    // A new point starts as not drawn.
    EXPECT_EQ(s.PunktZeichnenFlag[1], Falsch);
    EXPECT_EQ(s.Geaendert, 1);
    EXPECT_EQ(w.Text4->text(), "A");
    EXPECT_EQ(w.Text1->text(), "1/2");  // the boxes keep the typed text
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1=A ( 1/2 | -3 | 1/4 )"}));

    // A second add stores the same boxes again as point 2.
    w.Command2->click();
    EXPECT_EQ(s.AnzPunkte, 2);

    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Label5->text(), "Punkt 1 ausgewählt");
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text2->text(), w.Text3->text()}), QStringList({"1/2", "-3", "1/4"}));

    // A second click on the selected row loads the boxes again.
    w.Text2->setText("99");
    klickAuf(w.List1, 0);
    EXPECT_EQ(w.Text2->text(), "-3");

    // Point 1 is marked as drawn and the picture is marked, so the change below must keep the flag
    // and redraw.
    M().PunktZeichnenFlag[1] = Wahr;
    markieren();
    tippen({w.Text2, w.Text4}, {"7", "b"});
    w.Command4->click();
    EXPECT_EQ(s.Punkte[1].x2, B(7));
    EXPECT_EQ(s.Punkte[1].Name, "B");
    EXPECT_EQ(s.PunktZeichnenFlag[1], Wahr);
    EXPECT_EQ(w.Text4->text(), "B");
    EXPECT_EQ(zeilen(w.List1).front(), "P1=B ( 1/2 | 7 | 1/4 )");
    // A change clears the selection, so typing afterwards shows neuer Punkt again.
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_TRUE(neuGezeichnet());
    w.Text1->setText("5");
    EXPECT_EQ(w.Label5->text(), "neuer Punkt");

    klickAuf(w.List1, 0);
    // Deleting point 1 moves point 2, also named A and not drawn, into slot 1, then empties all
    // four boxes and the status.
    markieren();
    w.Command3->click();
    EXPECT_EQ(s.AnzPunkte, 1);
    EXPECT_EQ(s.Punkte[1].Name, "A");
    EXPECT_EQ(s.PunktZeichnenFlag[1], Falsch);
    EXPECT_TRUE(neuGezeichnet());
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text()}),
              QStringList({"", "", "", ""}));
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_EQ(zeilen(w.List1), QStringList({"P1=A ( 1/2 | -3 | 1/4 )"}));

    klickAuf(w.List1, 0);
    w.Command3->click();
    EXPECT_EQ(s.AnzPunkte, 0);
    EXPECT_TRUE(zeilen(w.List1).isEmpty());  // the refill adds no hint row
}

TEST_F(Editoren, DeletingAPointRenumbersDrawListsAndFlags) {
    struct Paar {
        int p, q;
    };
    // punkte is the point count, k the point deleted, strecken the stored pairs, erwartet the
    // pairs left after the delete.
    struct Fall {
        int punkte, k;
        std::vector<Paar> strecken, erwartet;
    } faelle[] = {
        {5, 3, {{1, 3}, {2, 4}, {3, 5}, {4, 5}}, {{2, 3}, {3, 4}}},
        {3, 2, {{1, 2}, {1, 3}, {3, 1}, {2, 2}}, {{1, 2}, {2, 1}}},
        {3, 3, {{1, 3}, {1, 2}}, {{1, 2}}},
    };
    for (const Fall& f : faelle) {
        NeuerZustand();
        Modul& s = M();
        s.AnzPunkte = static_cast<std::uint8_t>(f.punkte);
        for (int i = 1; i <= f.punkte; ++i) {
            // Point i has coordinates (i,i,i) and the i-th letter as its name; odd points are
            // drawn.
            s.Punkte[i] = P(i, i, i, std::string(1, static_cast<char>('A' + i - 1)));
            s.PunktZeichnenFlag[i] = i % 2 ? Wahr : Falsch;
        }
        int n = 0;
        for (Paar e : f.strecken) {
            ++n;
            // Segment n holds (p, q) with a drawn flag on odd n; line n holds the same pair
            // swapped, so both lists are checked with their roles reversed.
            s.StreckenPQ[n] = PQEintrag{static_cast<std::int16_t>(n % 2 ? Wahr : Falsch), static_cast<std::int16_t>(e.p),
                                        static_cast<std::int16_t>(e.q)};
            s.GeradenPQ[n] = PQEintrag{Wahr, static_cast<std::int16_t>(e.q), static_cast<std::int16_t>(e.p)};
        }
        s.AnzStreckenPQ = s.AnzGeradenPQ = n;

        puBearbeiten& w = punkte();
        // Rows are zero-based, so row k - 1 is point k.
        klickAuf(w.List1, f.k - 1);
        markieren();
        w.Command3->click();
        EXPECT_TRUE(neuGezeichnet());
        ASSERT_EQ(s.AnzPunkte, f.punkte - 1);
        for (int i = 1; i <= f.punkte - 1; ++i) {
            // Slot i holds the old point i before k and the old point i + 1 from k on.
            const int alt = i < f.k ? i : i + 1;
            EXPECT_EQ(s.Punkte[i].x1, B(alt));
            EXPECT_EQ(s.PunktZeichnenFlag[i], alt % 2 ? Wahr : Falsch) << i;
        }
        // Case 1 deletes point 3 of five: pairs with 3 go, (2,4) becomes (2,3) and (4,5) becomes
        // (3,4). Case 2 drops (1,2) and (2,2), and (1,3) and (3,1) become (1,2) and (2,1).
        ASSERT_EQ(s.AnzStreckenPQ, static_cast<int>(f.erwartet.size()));
        ASSERT_EQ(s.AnzGeradenPQ, static_cast<int>(f.erwartet.size()));
        for (std::size_t i = 0; i < f.erwartet.size(); ++i) {
            EXPECT_EQ(s.StreckenPQ[static_cast<int>(i) + 1].P, f.erwartet[i].p);
            EXPECT_EQ(s.StreckenPQ[static_cast<int>(i) + 1].Q, f.erwartet[i].q);
            EXPECT_EQ(s.GeradenPQ[static_cast<int>(i) + 1].P, f.erwartet[i].q);
            EXPECT_EQ(s.GeradenPQ[static_cast<int>(i) + 1].Q, f.erwartet[i].p);
        }
        EXPECT_EQ(w.List1->count(), f.punkte - 1);
    }
}

TEST_F(Editoren, VereinfachenFormsTheDivisorOfTheSmallestNumberExactly) {
    geBearbeiten& g = geraden();
    veBearbeiten& v = vektoren();
    // -2147483648 has no positive 32-bit counterpart, yet dividing by 2 gives (1, -1073741824, 3),
    // and by 4 the vector becomes (-536870912, 1, 0), with no message.
    tippen({g.Text4, g.Text5, g.Text6}, {"2", "-2147483648", "6"});
    g.Command5->click();
    EXPECT_EQ(QStringList({g.Text4->text(), g.Text5->text(), g.Text6->text()}), QStringList({"1", "-1073741824", "3"}));
    tippen({v.Text1, v.Text2, v.Text3}, {"-2147483648", "4", "0"});
    v.Command5->click();
    EXPECT_EQ(QStringList({v.Text1->text(), v.Text2->text(), v.Text3->text()}), QStringList({"-536870912", "1", "0"}));
    EXPECT_TRUE(nutzer.meldungen.empty());
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Editoren, UnparsableInputGivesTheStatusAndStoresNothing) {
    puBearbeiten& p = punkte();
    veBearbeiten& v = vektoren();
    geBearbeiten& g = geraden();
    // One point, vector and line each, the line with direction (1,0,0), so the change passes have
    // a row to select; point 1 keeps its default value.
    M().AnzPunkte = M().AnzVektoren = M().AnzGeraden = 1;
    M().Geraden[1].Richtung = P(1, 0, 0);
    ObjektlisteFuellen(p.List1, Objektart::Punkt, "P");
    ObjektlisteFuellen(v.List1, Objektart::Vektor, "v");
    ObjektlisteFuellen(g.List1, Objektart::Gerade, "g");
    // Each text fails to parse: a zero denominator, a letter, a trailing comma and a double minus.
    for (const char* falsch : {"1/0", "x", "1,", "--1"}) {
        // Add, then change the selected object.
        for (bool aendern : {false, true}) {
            // In the second pass a row is selected in each list, so the change buttons are tried
            // instead of the add buttons.
            if (aendern) {
                klickAuf(p.List1, 0);
                klickAuf(v.List1, 0);
                klickAuf(g.List1, 0);
            }
            tippen({p.Text1, p.Text2, p.Text3}, {"1", falsch, "2"});
            (aendern ? p.Command4 : p.Command2)->click();
            EXPECT_EQ(p.Label5->text(), "falsche Koordinate(n)") << falsch;
            tippen({v.Text1, v.Text2, v.Text3}, {falsch, "1", "2"});
            (aendern ? v.Command4 : v.Command2)->click();
            EXPECT_EQ(v.Label5->text(), "falsche Koordinate(n)") << falsch;
            tippen({g.Text1, g.Text2, g.Text3, g.Text4, g.Text5, g.Text6}, {"1", "2", "3", "1", "1", falsch});
            (aendern ? g.Command3 : g.Command2)->click();
            EXPECT_EQ(g.Label4->text(), "falsche Koordinate(n)") << falsch;
        }
        // Simplifying also rejects the bad text and leaves the line's direction box as typed.
        v.Command5->click();
        EXPECT_EQ(v.Label5->text(), "falsche Koordinate(n)");
        g.Command5->click();
        EXPECT_EQ(g.Label4->text(), "falsche Koordinate(n)");
        EXPECT_EQ(g.Text6->text(), falsch);
    }
    EXPECT_EQ(M().AnzPunkte + M().AnzVektoren + M().AnzGeraden, 3);
    EXPECT_EQ(M().Punkte[1].x1, Bruch{});
    EXPECT_EQ(M().Geraden[1].Richtung.x1, B(1));
    EXPECT_EQ(M().Geaendert, 0);
}

TEST_F(Editoren, OverflowWhileParsingShowsOneMessageAndStoresNothing) {
    const QString titel = "Warnung : ein Fehler ist aufgetreten";
    puBearbeiten& p = punkte();
    // Prepares nutzer for one message box with this title, answered with Weiter.
    nutzer.meldung(Antwort::Weiter, std::nullopt, titel);
    // Both 99999999999 and -88888888888 exceed 32 bits, yet one message appears and the status
    // reports wrong coordinates.
    tippen({p.Text1, p.Text2, p.Text3}, {"99999999999", "1", "-88888888888"});
    p.Command2->click();
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(p.Label5->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 0);
    EXPECT_EQ(M().Rechenfehler, 0);

    // Simplifying a vector stops at the error and leaves the status line alone.
    veBearbeiten& v = vektoren();
    v.Label5->setText("vorher");
    nutzer.meldung(Antwort::Weiter, std::nullopt, titel);
    tippen({v.Text1, v.Text2, v.Text3}, {"1", "2147483648", "1"});
    // Label5 is set again after typing, since typing may rewrite the status before the click.
    v.Label5->setText("vorher");
    v.Command5->click();
    EXPECT_EQ(nutzer.meldungen.size(), 2u);
    EXPECT_EQ(v.Label5->text(), "vorher");
    // 2147483648 is one above the largest 32-bit int; the box keeps it as typed.
    EXPECT_EQ(v.Text2->text(), "2147483648");

    geBearbeiten& g = geraden();
    nutzer.meldung(Antwort::Weiter, std::nullopt, titel);
    tippen({g.Text1, g.Text2, g.Text3, g.Text4, g.Text5, g.Text6}, {"0", "0", "0", "1", "1", "1e3"});
    // Text6 is overwritten after typing with 12345678901, which overflows.
    g.Text6->setText("12345678901");
    g.Command2->click();
    EXPECT_EQ(nutzer.meldungen.size(), 3u);
    EXPECT_EQ(g.Label4->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzGeraden, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Editoren, HundredthObjectIsAddedAndTheNextShowsZuviel) {
    Modul& s = M();
    // Each store starts at 99, so the first add fills slot 100 and the next add is refused.
    s.AnzPunkte = s.AnzVektoren = s.AnzGeraden = 99;
    puBearbeiten& p = punkte();
    tippen({p.Text1, p.Text2, p.Text3, p.Text4}, {"1", "2", "3", "z"});
    p.Command2->click();
    EXPECT_EQ(s.AnzPunkte, 100);
    EXPECT_EQ(s.Punkte[100].Name, "Z");
    zuvielSchliessen();
    p.Text4->setText("y");
    p.Command2->click();
    EXPECT_EQ(s.AnzPunkte, 100);
    // The refused add leaves the name box as typed, y rather than Y.
    EXPECT_EQ(p.Text4->text(), "y");

    veBearbeiten& v = vektoren();
    tippen({v.Text1, v.Text2, v.Text3}, {"1", "2", "3"});
    v.Command2->click();
    zuvielSchliessen();
    v.Command2->click();
    EXPECT_EQ(s.AnzVektoren, 100);

    geBearbeiten& g = geraden();
    // Command8, the x3 button, fills the boxes so the line editor has a line to add.
    g.Command8->click();
    g.Command2->click();
    zuvielSchliessen();
    g.Command2->click();
    EXPECT_EQ(s.AnzGeraden, 100);

    // One zuviel window and one beep per editor.
    EXPECT_EQ(nutzer.modaleFenster.filter("zuviel").size(), 3);
    EXPECT_EQ(nutzer.beeps, 3);
}

TEST_F(Editoren, NameRulesOnEntry) {
    struct Fall {
        const char* getippt;
        const char* punkt;
        // getippt is typed in all three editors; punkt is the stored point name, klein the stored
        // vector and line name.
        const char* klein;  // vectors and lines
    } faelle[] = {
        {"a", "A", "a"}, {"A", "A", "a"}, {"Ab", "Ab", "ab"}, {"1A", "", ""}, {" b", "", ""}, {"äx", "", ""}, {"", "", ""},
    };
    puBearbeiten& p = punkte();
    veBearbeiten& v = vektoren();
    geBearbeiten& g = geraden();
    // Command6, the x1 button, fills a line that can be added; the empty point and vector boxes
    // are stored as the origin and the zero vector.
    g.Command6->click();
    int n = 0;
    // n counts the adds, so case n lands in slot n of every store.
    for (const Fall& f : faelle) {
        ++n;
        p.Text4->setText(QString::fromUtf8(f.getippt));
        p.Command2->click();
        v.Text4->setText(QString::fromUtf8(f.getippt));
        v.Command2->click();
        g.Text7->setText(QString::fromUtf8(f.getippt));
        g.Command2->click();
        // a and A give A for points and a for vectors and lines; Ab keeps its b. A leading digit,
        // space or ä, or an empty box, gives an empty name.
        EXPECT_EQ(M().Punkte[n].Name, f.punkt) << f.getippt;
        EXPECT_EQ(p.Text4->text().toStdString(), f.punkt);
        EXPECT_EQ(M().Vektoren[n].Name, f.klein) << f.getippt;
        EXPECT_EQ(v.Text4->text().toStdString(), f.klein);
        EXPECT_EQ(M().Geraden[n].Name, f.klein) << f.getippt;
        EXPECT_EQ(g.Text7->text().toStdString(), f.klein);
    }

    // A change applies the same rules.
    klickAuf(v.List1, 0);
    v.Text4->setText("Q");
    v.Command4->click();
    EXPECT_EQ(M().Vektoren[1].Name, "q");
}

TEST_F(Editoren, VectorAddChangeDeleteAndSimplify) {
    veBearbeiten& w = vektoren();
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"1/2", "1", "3/2", "U"});
    EXPECT_EQ(w.Label5->text(), "neuer Vektor");
    // 1/2, 1, 3/2 times 2 gives 1, 2, 3; simplifying stores nothing and leaves Geaendert at 0.
    w.Command5->click();
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text2->text(), w.Text3->text()}), QStringList({"1", "2", "3"}));
    EXPECT_EQ(M().AnzVektoren, 0);
    EXPECT_EQ(M().Geaendert, 0);

    tippen({w.Text1, w.Text2, w.Text3}, {"-2", "0", "-4"});
    // (-2, 0, -4) divided by -2 gives (1, 0, 2).
    w.Command5->click();
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text2->text(), w.Text3->text()}), QStringList({"1", "0", "2"}));

    // An empty box reads as 0, so (0, 0, 0) cannot be simplified.
    tippen({w.Text1, w.Text2, w.Text3}, {"0", "", "0"});
    w.Command5->click();
    EXPECT_EQ(w.Label5->text(), "Vektor nicht definiert");
    w.Command2->click();  // the zero vector may be stored
    EXPECT_EQ(M().AnzVektoren, 1);
    // The name U typed earlier is stored as u.
    EXPECT_EQ(M().Vektoren[1].Name, "u");
    tippen({w.Text1, w.Text2, w.Text3, w.Text4}, {"4", "-5", "6/8", "w"});
    w.Command2->click();
    // 6/8 shows as 3/4 in the row.
    EXPECT_EQ(zeilen(w.List1), QStringList({"v1=u = ( 0 ; 0 ; 0 )", "v2=w = ( 4 ; -5 ; 3/4 )"}));

    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label5->text(), "Vektor 2 ausgewählt");
    EXPECT_EQ(w.Text3->text(), "3/4");
    markieren();
    w.Text1->setText("-1");
    w.Command4->click();
    EXPECT_EQ(M().Vektoren[2].x1, B(-1));
    EXPECT_FALSE(neuGezeichnet());  // vectors are never drawn

    // Deleting vector 1 moves w into slot 1 and empties the status.
    klickAuf(w.List1, 0);
    w.Command3->click();
    EXPECT_FALSE(neuGezeichnet());
    EXPECT_EQ(M().AnzVektoren, 1);
    EXPECT_EQ(M().Vektoren[1].Name, "w");
    EXPECT_EQ(zeilen(w.List1), QStringList({"v1=w = ( -1 ; -5 ; 3/4 )"}));
    EXPECT_EQ(w.Label5->text(), "");
}

TEST_F(Editoren, LineAddChangeDeletePresetsAndSimplify) {
    geBearbeiten& w = geraden();
    // Command7, the x2 button, presets the line through the origin with direction (0,1,0).
    w.Command7->click();
    EXPECT_EQ(w.Label4->text(), "        neue Gerade");
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text2->text(), w.Text3->text(), w.Text4->text(), w.Text5->text(),
                           w.Text6->text()}),
              QStringList({"0", "0", "0", "0", "1", "0"}));
    w.Text7->setText("Y");
    w.Command2->click();
    const Modul& s = M();
    ASSERT_EQ(s.AnzGeraden, 1);
    EXPECT_EQ(s.Geraden[1].Richtung.x2, B(1));
    EXPECT_EQ(s.Geraden[1].Name, "y");
    EXPECT_EQ(s.GeradeZeichnenFlag[1], Falsch);
    EXPECT_EQ(w.Text7->text(), "y");
    EXPECT_EQ(zeilen(w.List1), QStringList({"g1=y : x = ( 0 ; 0 ; 0 ) + t * ( 0 ; 1 ; 0 )"}));

    // A zero direction is refused both by add and by Vereinfachen.
    tippen({w.Text4, w.Text5, w.Text6}, {"0", "", "0"});
    w.Command2->click();
    EXPECT_EQ(w.Label4->text(), "Gerade nicht definiert");
    w.Command5->click();
    EXPECT_EQ(w.Label4->text(), "Gerade nicht definiert");
    EXPECT_EQ(s.AnzGeraden, 1);

    // Stored as typed; "Vereinfachen" reads only the direction.
    tippen({w.Text1, w.Text4, w.Text5, w.Text6, w.Text7}, {"1/3", "2", "-4", "6", "h"});
    w.Command2->click();
    EXPECT_EQ(s.Geraden[2].Richtung.x1, B(2));
    EXPECT_EQ(s.Geraden[2].Aufpunkt.x1, B(1, 3));
    w.Text1->setText("x");
    w.Command5->click();
    EXPECT_EQ(QStringList({w.Text4->text(), w.Text5->text(), w.Text6->text()}), QStringList({"1", "-2", "3"}));
    EXPECT_EQ(s.Geraden[2].Richtung.x1, B(2));

    for (int i = 0; i < 2; ++i) w.Command2->click();  // line 3 and 4 refused: "x" in the support point
    EXPECT_EQ(s.AnzGeraden, 2);
    w.Text1->setText("5");
    w.Command2->click();
    w.Command2->click();
    ASSERT_EQ(s.AnzGeraden, 4);

    klickAuf(w.List1, 1);
    EXPECT_EQ(w.Label4->text(), "Gerade 2 ausgewählt");
    EXPECT_EQ(QStringList({w.Text1->text(), w.Text4->text(), w.Text7->text()}), QStringList({"1/3", "2", "h"}));
    M().GeradeZeichnenFlag[2] = Wahr;
    markieren();
    tippen({w.Text5, w.Text7}, {"7", "K"});
    // The change keeps the drawn flag and redraws; K becomes k.
    w.Command3->click();
    EXPECT_EQ(s.Geraden[2].Richtung.x2, B(7));
    EXPECT_EQ(s.Geraden[2].Name, "k");
    EXPECT_EQ(s.GeradeZeichnenFlag[2], Wahr);
    EXPECT_TRUE(neuGezeichnet());
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);

    // Deleting line 2 of four while lines 3 and 4 are drawn.
    M().GeradeZeichnenFlag[2] = Falsch;
    M().GeradeZeichnenFlag[3] = M().GeradeZeichnenFlag[4] = Wahr;
    klickAuf(w.List1, 1);
    markieren();
    w.Command4->click();
    EXPECT_TRUE(neuGezeichnet());
    EXPECT_EQ(s.AnzGeraden, 3);
    EXPECT_EQ(s.GeradeZeichnenFlag[2], Wahr);
    EXPECT_EQ(s.GeradeZeichnenFlag[3], Wahr);
    EXPECT_EQ(s.Geraden[2].Aufpunkt.x1, B(5));
    EXPECT_EQ(w.Text1->text(), "");
    EXPECT_EQ(w.Label4->text(), "");
    EXPECT_EQ(w.List1->count(), 3);

    // A new line in the freed slot is not drawn.
    w.Command6->click();
    w.Command2->click();
    EXPECT_EQ(s.GeradeZeichnenFlag[4], Falsch);
}

TEST_F(Editoren, OpenerStateHoldsAndBackReturnsToTheMainWindow) {
    // Two default points give the list two rows.
    M().AnzPunkte = 2;
    puBearbeiten& w = punkte();
    klickAuf(w.List1, 1);
    // Typing while point 2 is selected keeps its status.
    w.Text1->setText("8");
    EXPECT_EQ(w.Label5->text(), "Punkt 2 ausgewählt");
    // The main window is disabled by hand so the test can see back enable it.
    m->setEnabled(false);
    w.Command1->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(m->isEnabled());
    EXPECT_TRUE(m->isVisible());

    // The boxes keep their text; the list is refilled without a selection and the status emptied.
    punkte();
    EXPECT_EQ(GewaehlteZeile(w.List1), -1);
    EXPECT_EQ(w.Label5->text(), "");
    EXPECT_EQ(w.Text1->text(), "8");
    w.Text2->setText("1");
    EXPECT_EQ(w.Label5->text(), "neuer Punkt");

    geBearbeiten& g = geraden();
    // Reopening the line editor empties its status line.
    g.Label4->setText("alt");
    geraden();
    EXPECT_EQ(g.Label4->text(), "");
    g.Command1->click();
    EXPECT_FALSE(g.isVisible());
}

}  // namespace
