/*
 * Tests the dialog rules that connect Qt input widgets to the object store: the acute-angle texts,
 * mapping list rows to object numbers, appending points, vectors, lines, planes and spheres from
 * coordinate boxes, and changing a line. The appends read the boxes, normalise the name box, set
 * or clear a status label and call a list-refill callback, and they refuse input on bad
 * coordinates, a full store or arithmetic errors. The FensterTest base supplies nutzer, which
 * scripts the modal dialogs and messages and counts beeps. The remaining tests cover the
 * computation protocol, the results that wait for planes and spheres, the simplify check box and
 * live checking of result boxes.
 */
#include "Dialogregeln.h"
#include "FensterTest.h"
#include "KernFenster.h"
#include "Listentexte.h"
#include "Zahltext.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

namespace {

// Local helpers: a Bruch defaulting to denominator 1, and vectors with an empty name.
Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
Vektor V(Bruch a, Bruch b, Bruch c) { return Vektor{a, b, c, ""}; }
Vektor V(int a, int b, int c) { return V(B(a), B(b), B(c)); }

// A bare dialog: a coordinate triple, a second triple, a name box, a status label, a list.
class Regeln : public FensterTest {
protected:
    // All widgets are children of flaeche, so resetting it in TearDown deletes them together; the
    // raw pointers own nothing.
    void SetUp() override {
        FensterTest::SetUp();
        flaeche = std::make_unique<QWidget>();
        for (auto*& t : text) t = new QLineEdit(flaeche.get());
        name = new QLineEdit(flaeche.get());
        status = new QLabel(flaeche.get());
        liste = new QListWidget(flaeche.get());
    }
    void TearDown() override {
        flaeche.reset();
        FensterTest::TearDown();
    }
    Kaesten3 erste() const { return {text[0], text[1], text[2]}; }
    Kaesten3 zweite() const { return {text[3], text[4], text[5]}; }
    // Fills boxes from index 0 in order; boxes past the list's length keep their text.
    void tippen(const QStringList& werte) {
        for (int i = 0; i < werte.size(); ++i) text[i]->setText(werte[i]);
    }
    // With statusLeeren set, a successful append clears the status label, and each list refill
    // raises gefuellt.
    Anhaengen art() {
        Anhaengen a;
        a.name = name;
        a.status = status;
        a.statusLeeren = true;
        a.listenFuellen = [this] { ++gefuellt; };
        return a;
    }

    std::unique_ptr<QWidget> flaeche;
    QLineEdit* text[6];
    QLineEdit* name;
    QLabel* status;
    QListWidget* liste;
    int gefuellt = 0;
};

// An obtuse angle is folded to its acute partner, a zero vector gives "nicht definiert", and a
// right angle shows as "90 °" without the prefix. Perpendicularity is decided exactly:
// (-5/3)(8/39) + (-1/3)(-40/39) = -40/117 + 40/117 = 0. Degrees show three decimals with the local
// comma.
TEST_F(Regeln, AcuteAngleTexts) {
    const QString k = LokalesKomma();
    struct Fall {
        Vektor p, q;
        QString text;
    } faelle[] = {
        {V(1, 0, 0), V(1, 1, 0), "alpha = 45 °"},
        {V(1, 0, 0), V(-1, 1, 0), "alpha = 45 °"},  // the obtuse angle folds to its acute partner
        {V(1, 0, 0), V(-1, 0, 0), "alpha = 0 °"},
        {V(1, 0, 0), V(2, 0, 0), "alpha = 0 °"},
        {V(1, 0, 0), V(0, 1, 0), "90 °"},
        {V(B(1, 2), B(0), B(0)), V(B(0), B(1, 3), B(-1, 3)), "90 °"},
        {V(0, 0, 0), V(1, 1, 0), "nicht definiert"},
        {V(1, 2, 3), V(0, 0, 0), "nicht definiert"},
        {V(1, 0, 0), V(1, 2, 0), "alpha = 63" + k + "435 °"},
        {V(1, 1, 1), V(1, 0, 0), "alpha = 54" + k + "736 °"},
        {V(B(1, 2), B(1, 3), B(0)), V(B(0), B(0), B(5)), "90 °"},
        // Perpendicular exactly, though the dot product of the doubles is not 0.
        {V(B(-5, 3), B(-1, 3), B(0)), V(B(8, 39), B(-40, 39), B(0)), "90 °"},
        {V(B(3, 11), B(-9, 13), B(0)), V(B(45, 91), B(15, 77), B(0)), "90 °"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(SchnittwinkelText(f.p, f.q, "alpha = ").toStdString(), f.text.toStdString())
            << BruchText(f.p.x1) << " " << BruchText(f.q.x1);
    }
    // The complement of 63.435° prints as 26.565°.
    const Schnittwinkel w = SchnittwinkelBerechnen(V(1, 0, 0), V(1, 2, 0));
    EXPECT_EQ(w.art, Schnittwinkel::Grad);
    EXPECT_EQ(GradText(90 - w.grad, "beta = ").toStdString(), ("beta = 26" + k + "565 °").toStdString());
}

// Planes take two rows each, coordinate form and parameter form, so 3 planes give 6 rows, mapped
// to 1,1,2,2,3,3; with no current row the number is 0.
TEST_F(Regeln, ListRowsGiveObjectNumbersAndHintRowsNone) {
    Modul& m = M();
    m.AnzEbenen = 3;
    ObjektlisteFuellen(liste, Objektart::Ebene, "E");
    ASSERT_EQ(liste->count(), 6);
    EXPECT_EQ(liste->item(4)->text().toStdString(), EbeneKoordText("E", 3));
    EXPECT_EQ(liste->item(5)->text().toStdString(), EbeneParamText("E", 3));
    EXPECT_EQ(ObjektNummerAusZeile(liste, Objektart::Ebene), 0);
    const int erwartet[] = {1, 1, 2, 2, 3, 3};
    for (int r = 0; r < 6; ++r) {
        liste->setCurrentRow(r);
        EXPECT_EQ(ObjektNummerAusZeile(liste, Objektart::Ebene), erwartet[r]) << r;
    }

    m.AnzKugeln = 1;
    EXPECT_EQ(ObjektZeilen(Objektart::Kugel, "K"), QStringList({Q(KugelText("K", 1)), Q(KugelFolgezeile("K", 1))}));

    // A hint row gives 0 while no points exist; refilling clears the selection, and point lists
    // use one row per object.
    m.AnzPunkte = 0;
    ListeFuellen(liste, {"... p1, p2 und p3 eingeben und hinzufügen"});
    liste->setCurrentRow(0);
    EXPECT_EQ(ObjektNummerAusZeile(liste, Objektart::Punkt), 0);
    m.AnzPunkte = 2;
    ObjektlisteFuellen(liste, Objektart::Punkt, "P");
    EXPECT_EQ(GewaehlteZeile(liste), -1);
    liste->setCurrentRow(1);
    EXPECT_EQ(ObjektNummerAusZeile(liste, Objektart::Punkt), 2);
}

// An empty box reads as 0 and "-3,5" as -7/2; the return value is the new object number; the name
// "a" is stored and written back as "A". "1/0" is refused here, although the parser itself returns
// {1, 0} for it.
TEST_F(Regeln, PointAppendStoresNormalisedNameAndRefusesBadInput) {
    tippen({"1/2", "", "-3,5"});
    name->setText("a");
    status->setText("alt");
    EXPECT_EQ(PunktAnhaengen(erste(), art()), 1);
    const Modul& m = M();
    EXPECT_EQ(m.AnzPunkte, 1);
    EXPECT_EQ(m.Punkte[1].x1, B(1, 2));
    EXPECT_EQ(m.Punkte[1].x2, B(0));
    EXPECT_EQ(m.Punkte[1].x3, B(-7, 2));
    EXPECT_EQ(m.Punkte[1].Name, "A");
    EXPECT_EQ(name->text(), "A");
    EXPECT_EQ(status->text(), "");
    EXPECT_EQ(m.Geaendert, 1);
    EXPECT_EQ(m.PunktZeichnenFlag[1], Falsch);
    EXPECT_EQ(gefuellt, 1);

    for (const char* falsch : {"x", "1/0", "1/", ".5", "1 2"}) {
        tippen({"1", falsch, "2"});
        EXPECT_EQ(PunktAnhaengen(erste(), art()), 0) << falsch;
        EXPECT_EQ(status->text(), "falsche Koordinate(n)");
    }
    EXPECT_EQ(m.AnzPunkte, 1);
    EXPECT_EQ(gefuellt, 1);

    tippen({"1", "2", "3"});
    name->setText("1A");
    EXPECT_EQ(PunktAnhaengen(erste(), art()), 2);
    EXPECT_EQ(m.Punkte[2].Name, "");
    EXPECT_EQ(name->text(), "");
}

// A line whose direction boxes are all 0 is refused as "Gerade nicht definiert"; a bad coordinate
// shows the general status instead. The record overload refuses a zero direction as well.
TEST_F(Regeln, VectorAndLineAppendsUseLowerCaseNamesAndRefuseZeroDirections) {
    tippen({"1", "2", "3", "0", "0", "0"});
    name->setText("Ab");
    EXPECT_EQ(VektorAnhaengen(erste(), art()), 1);
    EXPECT_EQ(M().Vektoren[1].Name, "ab");
    EXPECT_EQ(name->text(), "ab");

    name->setText("G");
    EXPECT_EQ(GeradeAnhaengen(erste(), zweite(), art()), 0);
    EXPECT_EQ(status->text(), "Gerade nicht definiert");
    text[4]->setText("x");
    EXPECT_EQ(GeradeAnhaengen(erste(), zweite(), art()), 0);
    EXPECT_EQ(status->text(), "falsche Koordinate(n)");
    text[4]->setText("-2/4");
    EXPECT_EQ(GeradeAnhaengen(erste(), zweite(), art()), 1);
    EXPECT_EQ(M().Geraden[1].Richtung.x2, B(-1, 2));
    EXPECT_EQ(M().Geraden[1].Name, "g");
    EXPECT_EQ(M().GeradeZeichnenFlag[1], Falsch);

    M().Geraden[0] = M().Geraden[1];
    M().Geraden[0].Richtung = V(0, 0, 0);
    EXPECT_EQ(GeradeAnhaengen(M().Geraden[0], art()), 0);
    EXPECT_EQ(M().AnzGeraden, 1);
}

// Each of the four refusals opens a scripted zuviel dialog, closed by clicking Command1, and
// beeps; nothing is stored, and the name box and list stay as they were.
TEST_F(Regeln, FullStoreShowsZuvielAndStoresNothing) {
    Modul& m = M();
    m.AnzPunkte = m.AnzVektoren = m.AnzGeraden = m.AnzKugeln = MaxObjekte;
    Kugel kugel;
    kugel.Mittelpunkt = V(0, 0, 0);
    kugel.RadiusQuadrat = B(1);
    tippen({"1", "2", "3", "1", "1", "1"});
    name->setText("b");
    for (int i = 0; i < 4; ++i)
        nutzer.modal("zuviel", [](QWidget* w) { static_cast<zuviel*>(w)->Command1->click(); });
    EXPECT_EQ(PunktAnhaengen(erste(), art()), 0);
    EXPECT_EQ(VektorAnhaengen(erste(), art()), 0);
    EXPECT_EQ(GeradeAnhaengen(erste(), zweite(), art()), 0);
    EXPECT_EQ(KugelAnhaengen(kugel, art()), 0);
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"zuviel", "zuviel", "zuviel", "zuviel"}));
    EXPECT_EQ(nutzer.beeps, 4);
    EXPECT_EQ(m.AnzPunkte, 100);
    EXPECT_EQ(m.Geaendert, 0);
    EXPECT_EQ(name->text(), "b");
    EXPECT_EQ(gefuellt, 0);
}

// Both overflowing boxes together produce one message, and the error flag is cleared afterwards.
TEST_F(Regeln, OverflowWhileParsingShowsOneMessageAndStoresNothing) {
    nutzer.meldung(Antwort::Weiter, std::nullopt, "Warnung : ein Fehler ist aufgetreten");
    tippen({"99999999999", "88888888888", "1"});
    EXPECT_EQ(PunktAnhaengen(erste(), art()), 0);
    ASSERT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_TRUE(nutzer.meldungen[0].text.contains("Zahlen zu gross"));
    EXPECT_EQ(status->text(), "falsche Koordinate(n)");
    EXPECT_EQ(M().AnzPunkte, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

// The protocol starts unaborted although Rechenfehler was 1; 65536 × 65536 = 2^32 overflows, which
// shows one message and aborts, and the flag is 0 once the scope ends.
TEST_F(Regeln, ComputationProtocolClearsTheFlagOnEveryWayOut) {
    M().Rechenfehler = 1;
    {
        Rechenprotokoll r;
        EXPECT_FALSE(r.abbrechen());
        nutzer.meldung(Antwort::Weiter);
        BruchMal(B(65536), B(65536));
        EXPECT_TRUE(r.abbrechen());
        BruchMal(B(65536), B(65536));  // later errors stay silent
    }
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
}

// With no result waiting, EbeneAnhaengen refuses, and DialogZustand = 2 is reset to 0; with a
// result ready it stores the working record Ebenen[0] and clears the waiting state.
TEST_F(Regeln, PlaneAndSphereAppendsTakeTheWaitingResultOnly) {
    Modul& m = M();
    m.Ebenen[0].Normalenvektor = V(1, 2, 3);
    m.Ebenen[0].d = B(4);
    name->setText("e");
    EXPECT_EQ(EbeneAnhaengen(art()), 0);
    EXPECT_EQ(m.AnzEbenen, 0);

    m.DialogZustand = 2;
    EXPECT_EQ(EbeneAnhaengen(art()), 0);
    EXPECT_EQ(m.DialogZustand, 0);

    ErgebnisBereit();
    EXPECT_TRUE(ErgebnisWartet());
    EXPECT_EQ(EbeneAnhaengen(art()), 1);
    EXPECT_EQ(m.Ebenen[1].Normalenvektor.x3, B(3));
    EXPECT_EQ(m.Ebenen[1].d, B(4));
    EXPECT_EQ(m.Ebenen[1].Name, "E");
    EXPECT_EQ(name->text(), "E");
    EXPECT_FALSE(ErgebnisWartet());

    // A full store refuses with zuviel but keeps the result ready. With DialogZustand back at 0,
    // the sphere call with true refuses while the one without it stores.
    m.AnzEbenen = MaxObjekte;
    ErgebnisBereit();
    EXPECT_EQ(EbeneAnhaengen(art()), 0);
    EXPECT_TRUE(ErgebnisWartet());  // the result stays ready
    EXPECT_EQ(nutzer.modaleFenster, QStringList({"zuviel"}));

    Kugel k;
    k.Mittelpunkt = V(1, 1, 1);
    k.RadiusQuadrat = B(4);
    name->setText("k");
    m.DialogZustand = 0;
    EXPECT_EQ(KugelAnhaengen(k, art(), true), 0);
    EXPECT_EQ(KugelAnhaengen(k, art()), 1);
    EXPECT_EQ(m.Kugeln[1].Name, "K");
    EXPECT_EQ(m.Kugeln[1].RadiusQuadrat, B(4));
}

// The centre (2^30, 0, 0) and r^2 = 1 each fit, but 1 - 2^60 does not; each of the three attempts
// reports once, keeps the result ready, leaves the flag at 0 and stores nothing.
TEST_F(Regeln, SphereAppendRefusesASphereItsListsCannotShowWithOneReport) {
    Modul& m = M();
    name->setText("k");
    // Centre and r^2 fit, r^2 - |m|^2 = 1 - 2^60 does not; the field 1/0 is no fraction at all.
    Kugel weit, kaputt;
    weit.Mittelpunkt = V(1073741824, 0, 0);
    weit.RadiusQuadrat = B(1);
    kaputt.Mittelpunkt = V(B(1), B(1, 0), B(0));
    kaputt.RadiusQuadrat = B(1);
    const QString titel = "Warnung : ein Fehler ist aufgetreten";
    nutzer.meldung(Antwort::OK, "         Zahlen zu gross (>2147483648)", titel);
    nutzer.meldung(Antwort::OK, "         Zahlen zu gross (>2147483648)", titel);
    nutzer.meldung(Antwort::OK, "      Division durch Null", titel);
    for (const Kugel* k : {&weit, &weit, &kaputt}) {
        ErgebnisBereit();
        EXPECT_EQ(KugelAnhaengen(*k, art(), true), 0);
        EXPECT_TRUE(ErgebnisWartet());  // the result stays ready
        EXPECT_EQ(m.Rechenfehler, 0);
    }
    EXPECT_EQ(nutzer.meldungen.size(), 3u);
    EXPECT_EQ(m.AnzKugeln, 0);
    EXPECT_EQ(m.Geaendert, 0);
    EXPECT_EQ(name->text(), "k");
    EXPECT_EQ(gefuellt, 0);
}

// Number 3 (past the count of 2) and 0 are refused without marking a change; number 2 is replaced,
// its name lower-cased and written back, and its draw flag kept.
TEST_F(Regeln, ChangeKeepsNumberAndFlagsAndAppliesTheNameRule) {
    Modul& m = M();
    m.AnzGeraden = 2;
    m.GeradeZeichnenFlag[2] = Wahr;
    Gerade g;
    g.Richtung = V(1, 0, 0);
    name->setText("H");
    EXPECT_FALSE(GeradeAendern(3, g, name));
    EXPECT_FALSE(GeradeAendern(0, g, name));
    EXPECT_EQ(m.Geaendert, 0);
    EXPECT_TRUE(GeradeAendern(2, g, name));
    EXPECT_EQ(m.Geraden[2].Name, "h");
    EXPECT_EQ(name->text(), "h");
    EXPECT_EQ(m.GeradeZeichnenFlag[2], Wahr);
    EXPECT_EQ(m.Geaendert, 1);
}

// Checked without a waiting result, the box only calls the undefined callback. With a result it
// shows the simplified vectors: (1/2, 1, 3/2) becomes (1, 2, 3) and (0, 0, -4) becomes (0, 0, 1).
// Unchecking restores the vectors saved by UnvereinfachtMerken.
TEST_F(Regeln, SimplifyBoxSwitchesBetweenSimplifiedAndKeptVectors) {
    QCheckBox kasten;
    Modul& m = M();
    Vektor& u = m.Ebenen[0].u;
    Vektor& v = m.Ebenen[0].v;
    u = V(B(1, 2), B(1), B(3, 2));
    v = V(0, 0, -4);
    UnvereinfachtMerken(u, &v);
    int angezeigt = 0, undefiniert = 0;
    auto klick = [&] { VereinfachenKlick(&kasten, &u, &v, [&] { ++angezeigt; }, [&] { ++undefiniert; }); };

    kasten.setChecked(true);
    klick();
    EXPECT_EQ(undefiniert, 1);
    EXPECT_EQ(u.x1, B(1, 2));

    ErgebnisBereit();
    klick();
    EXPECT_EQ(angezeigt, 1);
    EXPECT_EQ(u.x1, B(1));
    EXPECT_EQ(u.x2, B(2));
    EXPECT_EQ(u.x3, B(3));
    EXPECT_EQ(v.x3, B(1));

    kasten.setChecked(false);
    klick();
    EXPECT_EQ(angezeigt, 2);
    EXPECT_EQ(u.x1, B(1, 2));
    EXPECT_EQ(v.x3, B(-4));
    EXPECT_EQ(Unvereinfacht1().x3, B(3, 2));
}

// Every edit rechecks all three boxes: editing the valid third box keeps the error status while
// the second still reads "x".
TEST_F(Regeln, ResultBoxesReportAnInvalidCoordinateOnEveryChange) {
    ErgebnisKaestenVerbinden(erste(), status);
    text[0]->setText("1/2");
    EXPECT_EQ(status->text(), "");
    text[1]->setText("x");
    EXPECT_EQ(status->text(), "falsche Koordinate(n)");
    text[2]->setText("3");
    EXPECT_EQ(status->text(), "falsche Koordinate(n)");
    text[1]->setText("-2,5");
    EXPECT_EQ(status->text(), "");
}

}  // namespace
