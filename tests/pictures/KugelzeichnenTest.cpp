#include "BildHilfe.h"
#include "Bildfeld.h"
#include "FensterTest.h"
#include "Kugelzeichnen.h"
#include "Parser.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>

namespace {

// The controls of the editor that the draw button uses, on a main picture of their own.
class Kugelbild : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        setzeHauptbild(&bild, &zeile);
        M().Einheit = 2;
        anzahl.setText("15");
        farbe.setText("1");
        farbname.setText("(schwarz)");
        grosskreise.setChecked(true);
    }
    void TearDown() override {
        setzeHauptbild(nullptr, nullptr);
        FensterTest::TearDown();
    }

    KugelZeichenFelder felder() {
        return {&m1, &m2, &m3, &r2, &anzahl, &farbe, &farbname, &grosskreise, &parallele, &kreuzUndQuer};
    }
    void Stil(KugelStil s) {
        grosskreise.setChecked(s == KugelStil::Grosskreise);
        parallele.setChecked(s == KugelStil::ParalleleKreise);
        kreuzUndQuer.setChecked(s == KugelStil::KreuzUndQuer);
    }
    void Kugel(const char* a, const char* b, const char* c, const char* r) {
        m1.setText(a);
        m2.setText(b);
        m3.setText(c);
        r2.setText(r);
    }
    // The pixels of the empty frame.
    Pixelmenge Rahmen() {
        KoordinatensystemZeichnen();
        return Markiert(bild);
    }

    Bildfeld bild{421, 421};
    QLabel zeile;
    QLineEdit m1, m2, m3, r2, anzahl, farbe;
    QLabel farbname;
    QCheckBox grosskreise, parallele, kreuzUndQuer;
};

struct Rechteck {
    int x0, y0, x1, y1;
    friend bool operator==(const Rechteck&, const Rechteck&) = default;
};

Rechteck Umriss(const Pixelmenge& m) {
    Rechteck r{1000, 1000, -1, -1};
    for (auto [x, y] : m) {
        r.x0 = std::min(r.x0, x);
        r.y0 = std::min(r.y0, y);
        r.x1 = std::max(r.x1, x);
        r.y1 = std::max(r.y1, y);
    }
    return r;
}

// Centre (0, 4, 4), r = 3, unit 2: the picture point of m is (252, 168); the outline of the sphere
// reaches 3 * sqrt(14^2 + 28^2) = 93.9 pixels to each side, at the great circle in x3 = 4 (left
// and right) and the one in x2 = 4 (top and bottom).
constexpr Rechteck KugelUmriss{158, 74, 346, 262};
// m + r*e1, m - r*e1, m + r*e2, m - r*e2, m + r*e3, m - r*e3 on the picture.
const std::pair<int, int> Pole[] = {{210, 210}, {294, 126}, {336, 168}, {168, 168}, {252, 84}, {252, 252}};

TEST_F(Kugelbild, EachStyleMeetsTheSixPolesAndStaysInsideTheOutline) {
    struct Fall {
        KugelStil stil;
        int n;
        bool ganzerUmriss;  // the great circles that make the outline are part of the drawing
    };
    const Fall faelle[] = {
        {KugelStil::Grosskreise, 0, true}, {KugelStil::ParalleleKreise, 4, true}, {KugelStil::KreuzUndQuer, 2, false}};
    for (const Fall& f : faelle) {
        Bildfeld b(421, 421);
        KugelZeichnen(b, 0, 4, 4, 3, f.stil, f.n, 500000);
        const Pixelmenge m = Markiert(b);
        for (auto p : Pole) EXPECT_EQ(b.GetPixel(p.first, p.second), 500000u) << static_cast<int>(f.stil);
        const Rechteck u = Umriss(m);
        if (f.ganzerUmriss) {
            EXPECT_EQ(u, KugelUmriss) << static_cast<int>(f.stil);
        }
        EXPECT_GE(u.x0, KugelUmriss.x0);
        EXPECT_GE(u.y0, KugelUmriss.y0);
        EXPECT_LE(u.x1, KugelUmriss.x1);
        EXPECT_LE(u.y1, KugelUmriss.y1);
    }
}

TEST_F(Kugelbild, GreatCirclesAreThreeRingsOfTheRadius) {
    Bildfeld b(421, 421);
    KugelZeichnen(b, 0, 4, 4, 3, KugelStil::Grosskreise, 0, 1);
    const Pixelmenge m = Markiert(b);
    // Every pixel lies on one of the three circles: |p - m| = 3 in space, seen from the centre pixel
    // no farther than the outline, and the three circles' 1080 points cover a few hundred pixels.
    EXPECT_GT(m.size(), 400u);
    EXPECT_LT(m.size(), 1080u);
    EXPECT_FALSE(m.count({252, 168}));  // the centre itself is not on a great circle

    // Parallel circles with n = 4 end in one pixel at each pole m - r*e_i, and add the circles at
    // 45 and 135 degrees: more pixels than the great circles.
    Bildfeld c(421, 421);
    KugelZeichnen(c, 0, 4, 4, 3, KugelStil::ParalleleKreise, 4, 1);
    EXPECT_GT(Markiert(c).size(), m.size());
    for (auto p : m) EXPECT_TRUE(c.GetPixel(p.first, p.second) == 1u) << p.first << "," << p.second;
}

TEST_F(Kugelbild, ColourValuesArePassedAsWindowsValues) {
    struct Fall {
        const char* kasten;
        std::uint32_t wert;
        std::uint32_t gelesen;  // the pixel as read back: the top byte carries no colour
        QString name;
    };
    const Fall faelle[] = {
        {"1", 1, 1, "(schwarz)"},
        {"2", 500000, 0x07A120, "    (grün)"},
        {"3", 2141000000, 0x9D1140, "    (blau)"},
        {"4", 500, 0x0001F4, "     (rot)"},
        {"0", 1, 1, "(schwarz)"},
        {"7", 1, 1, "(schwarz)"},
        {"x", 1, 1, "(schwarz)"},
        {"-3", 2141000000, 0x9D1140, "    (blau)"},
        {"9/4", 500000, 0x07A120, "    (grün)"},
    };
    Kugel("0", "4", "4", "9");
    for (const Fall& f : faelle) {
        farbe.setText(f.kasten);
        KugelEinzeichnen(felder());
        EXPECT_EQ(ZeichenFarbe(FarbNummer(BruchAusText(f.kasten))).wert, f.wert) << f.kasten;
        EXPECT_EQ(bild.GetPixel(252, 84), f.gelesen) << f.kasten;
        EXPECT_EQ(farbname.text(), f.name) << f.kasten;
        EXPECT_EQ(farbe.text(), ZeichenFarbe(FarbNummer(BruchAusText(f.kasten))).kasten);
    }
    const QRgb blau = WindowsFarbe(2141000000);
    EXPECT_EQ(qRed(blau), 64);
    EXPECT_EQ(qGreen(blau), 17);
    EXPECT_EQ(qBlue(blau), 157);
}

TEST_F(Kugelbild, CountBoxIsHeldToTheStyleRangeAndWrittenBack) {
    struct Fall {
        KugelStil stil;
        const char* text;
        const char* soll;
    };
    const Fall faelle[] = {
        {KugelStil::ParalleleKreise, "3", "4"},   {KugelStil::ParalleleKreise, "250", "100"},
        {KugelStil::ParalleleKreise, "0", "4"},   {KugelStil::ParalleleKreise, "-5", "4"},
        {KugelStil::ParalleleKreise, "abc", "4"}, {KugelStil::ParalleleKreise, "7/2", "4"},
        {KugelStil::ParalleleKreise, "9.9", "9"}, {KugelStil::KreuzUndQuer, "3", "3"},
        {KugelStil::KreuzUndQuer, "250", "100"},  {KugelStil::KreuzUndQuer, "0", "2"},
        {KugelStil::KreuzUndQuer, "-5", "2"},     {KugelStil::KreuzUndQuer, "abc", "2"},
        {KugelStil::KreuzUndQuer, "7/2", "3"},    {KugelStil::KreuzUndQuer, "1", "2"},
        {KugelStil::Grosskreise, "15", "15"},     {KugelStil::Grosskreise, "abc", "abc"},
    };
    Kugel("0", "4", "4", "1");
    for (const Fall& f : faelle) {
        Stil(f.stil);
        anzahl.setText(f.text);
        KugelEinzeichnen(felder());
        EXPECT_EQ(anzahl.text().toStdString(), f.soll) << f.text;
    }
}

TEST_F(Kugelbild, NoSphereLeavesTheFrameAloneWithoutMessage) {
    M().AnzPunkte = 1;
    M().Punkte[1] = {{1, 1}, {1, 1}, {1, 1}, "P"};
    M().PunktZeichnenFlag[1] = Wahr;
    const Pixelmenge rahmen = Rahmen();
    struct Fall {
        const char *a, *b, *c, *r;
    };
    const Fall faelle[] = {{"0", "4", "4", "0"}, {"0", "4", "4", ""},  {"0", "4", "4", "-9"},
                           {"x", "4", "4", "9"}, {"0", "4", "4", "9a"}, {"0", "1/0", "4", "9"}};
    for (const Fall& f : faelle) {
        Kugel(f.a, f.b, f.c, f.r);
        KugelEinzeichnen(felder());
        EXPECT_EQ(Markiert(bild), rahmen) << f.a << " " << f.b << " " << f.c << " " << f.r;
    }
    // An overflow of the parser: the one report, then the frame alone, and the flag is clear again.
    nutzer.meldung(Antwort::Weiter, QStringLiteral("         Zahlen zu gross (>2147483648)"));
    Kugel("0", "99999999999", "4", "9");
    farbe.setText("3");
    KugelEinzeichnen(felder());
    EXPECT_EQ(Markiert(bild), rahmen);
    EXPECT_EQ(farbname.text(), "    (blau)");
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
}

TEST_F(Kugelbild, WithoutStyleOnlyTheFlaggedObjectsAreDrawn) {
    M().AnzPunkte = 1;
    M().Punkte[1] = {{1, 1}, {1, 1}, {1, 1}, ""};
    M().PunktZeichnenFlag[1] = Wahr;
    Rahmen();
    AllesZeichnen();
    const Pixelmenge mitPunkt = Markiert(bild);
    Kugel("0", "4", "4", "9");
    Stil(KugelStil::Keiner);
    KugelEinzeichnen(felder());
    EXPECT_EQ(Markiert(bild), mitPunkt);
    // With a style the sphere is drawn under the flagged point, and the next redraw removes it.
    Stil(KugelStil::Grosskreise);
    KugelEinzeichnen(felder());
    EXPECT_EQ(bild.GetPixel(252, 84), 1u);
    EXPECT_TRUE(std::includes(Markiert(bild).begin(), Markiert(bild).end(), mitPunkt.begin(), mitPunkt.end()));
    NeuZeichnen();
    EXPECT_EQ(Markiert(bild), mitPunkt);
}

TEST_F(Kugelbild, PointsBeyondThePictureOrTheIntegerRangeAreSkipped) {
    const Pixelmenge rahmen = Rahmen();
    Kugel("0", "2000000000", "0", "1");
    KugelEinzeichnen(felder());
    EXPECT_EQ(Markiert(bild), rahmen);
    Stil(KugelStil::KreuzUndQuer);
    M().Einheit = 1e-300;
    Kugel("0", "4", "4", "9");
    KugelEinzeichnen(felder());
    M().Einheit = 2;
    // A sphere larger than the picture leaves marks only inside it, and crosses it.
    Stil(KugelStil::Grosskreise);
    Kugel("0", "0", "0", "400");
    KugelEinzeichnen(felder());
    EXPECT_GT(Markiert(bild).size(), rahmen.size());
    EXPECT_TRUE(nutzer.meldungen.empty());
}

TEST_F(Kugelbild, ClickWhileDrawingIsIgnored) {
    Kugel("0", "4", "4", "9");
    Stil(KugelStil::ParalleleKreise);
    anzahl.setText("5");
    QLineEdit zweiteFarbe;
    zweiteFarbe.setText("4");
    QLabel zweiterName;
    KugelZeichenFelder zweite = felder();
    zweite.farbe = &zweiteFarbe;
    zweite.farbname = &zweiterName;
    bool lief = false;
    QTimer::singleShot(0, [&] {
        lief = KugelZeichnetGerade();
        KugelEinzeichnen(zweite);
    });
    KugelEinzeichnen(felder());
    EXPECT_TRUE(lief);
    EXPECT_TRUE(zweiterName.text().isEmpty());
    EXPECT_FALSE(KugelZeichnetGerade());
    EXPECT_EQ(bild.GetPixel(252, 252), 1u);  // the pole m - r*e3, the last circle about x3
    // Afterwards the next click draws.
    KugelEinzeichnen(zweite);
    EXPECT_EQ(zweiterName.text(), "     (rot)");
}

TEST_F(Kugelbild, ColourBoxKeepsOneOfFourDigitsAndNamesIt) {
    QObject::connect(&farbe, &QLineEdit::textChanged, [this] { FarbkastenRegel(&farbe, &farbname); });
    struct Fall {
        const char* getippt;
        const char* kasten;
        const char* name;
    };
    const Fall faelle[] = {{"2", "2", "(grün)"},     {"23", "2", "(grün)"},    {"3", "3", "(blau)"},
                           {"4", "4", "(rot)"},      {"7", "1", "(schwarz)"},   {"0", "1", "(schwarz)"},
                           {"x", "1", "(schwarz)"},  {"", "1", "(schwarz)"},    {"45", "4", "(rot)"},
                           {"ä", "1", "(schwarz)"},  {"-2", "1", "(schwarz)"},  {"9", "1", "(schwarz)"}};
    for (const Fall& f : faelle) {
        farbe.setText("2");
        farbe.setText(f.getippt);
        EXPECT_EQ(farbe.text().toStdString(), f.kasten) << f.getippt;
        EXPECT_EQ(farbname.text().toStdString(), f.name) << f.getippt;
    }
}

}  // namespace
