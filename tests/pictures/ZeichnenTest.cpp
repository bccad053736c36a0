/*
 * Checks how the coordinate frame, lines, segments, flagged points and the stored objects are
 * drawn into a 421 × 421 picture and how the status line reports the range. The Hauptbild fixture
 * registers its own picture and label as the main picture, so KoordinatensystemZeichnen and
 * AllesZeichnen draw into them. Each test sets the unit and entries of the module state M(),
 * draws, and compares the set of marked pixels with sets built from Zeile, Spalte and Vereinigt.
 * RahmenDann takes the frame's pixels before the objects are drawn, so a test can compare the
 * frame plus its expected pixels with the whole picture.
 */
#include "BildHilfe.h"
#include "Bildfeld.h"
#include "FensterTest.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QLabel>
#include <cmath>
#include <limits>

namespace {

// A main picture of its own for each test, with its status line.
class Hauptbild : public FensterTest {
protected:
    // The base setup runs first, and the picture is registered only after it.
    void SetUp() override {
        FensterTest::SetUp();
        setzeHauptbild(&bild, &zeile);
    }
    // Undoes SetUp in reverse order: the picture and label are unregistered before the base
    // teardown runs.
    void TearDown() override {
        setzeHauptbild(nullptr, nullptr);
        FensterTest::TearDown();
    }

    // Draws the store over the empty frame and returns the frame's pixels.
    Pixelmenge RahmenDann(const std::function<void()>& zeichnen = AllesZeichnen) {
        KoordinatensystemZeichnen();
        const Pixelmenge rahmen = Markiert(bild);
        zeichnen();
        return rahmen;
    }

    // The tests use pixels 0 to 420 in each direction, with the axes' origin at (140, 280).
    Bildfeld bild{421, 421};
    QLabel zeile;
};

Bruch B(std::int32_t z, std::int32_t n = 1) { return {z, n}; }

Punkt P(Bruch x1, Bruch x2, Bruch x3, std::string name = "") { return {x1, x2, x3, std::move(name)}; }

// Adds a point and flags it for drawing when asked.
int PunktDazu(const Punkt& p, bool zeichnen) {
    // The count is raised before it is used, so points are stored from index 1 on. The returned
    // index is what StreckenPQ and GeradenPQ entries refer to.
    Modul& m = M();
    const int i = ++m.AnzPunkte;
    m.Punkte[i] = p;
    m.PunktZeichnenFlag[i] = zeichnen ? Wahr : Falsch;
    return i;
}

TEST_F(Hauptbild, FrameAtUnitTwoHasTicksDigitsNamesAndRangeLine) {
    // The range is five units: 5 × 2 gives "0 bis 10", and each value takes 280 / 10 = 28 pixels
    // along x2 and x3.
    M().Einheit = 2;
    KoordinatensystemZeichnen();
    EXPECT_EQ(zeile.text(), "Zeichnen von 0 bis 10  -  Einheiten : 1");

    // The dashed negative x2 half-axis.
    Pixelmenge gestrichelt;
    // Ten dashes of 7 pixels (x to x + 6), one every 14 pixels from 0 to 132, ending before the
    // origin.
    for (int x = 0; x <= 126; x += 14) gestrichelt = Vereinigt(gestrichelt, Zeile(280, x, x + 6));
    EXPECT_EQ(Markiert(bild, 0, 280, 139, 280), gestrichelt);
    // The origin pixel itself is set by the solid axis.
    EXPECT_EQ(bild.GetPixel(140, 280), 1u);

    // x2 ticks 28 pixels apart at 0 to 9 (row 284 also meets the lower arrow stroke at 416).
    Pixelmenge x2;
    // Value v lies at 140 + 28 v, so the ticks run from 168 to 392.
    for (int v = 1; v <= 9; ++v) x2.insert({140 + 28 * v, 284});
    x2.insert({416, 284});
    EXPECT_EQ(Markiert(bild, 141, 284, 419, 284), x2);
    // x3 ticks in column 143, besides the arrow head (row 3) and the dashed x1 half-axis (row 277).
    Pixelmenge x3 = {{143, 3}, {143, 277}};
    // Upward x3 ticks at 280 − 28 v, from 252 to 28.
    for (int v = 1; v <= 9; ++v) x3.insert({143, 280 - 28 * v});
    EXPECT_EQ(Markiert(bild, 143, 0, 143, 279), x3);
    // x1 ticks 14 pixels apart down the positive x1 axis.
    for (int v = 1; v <= 9; ++v) EXPECT_EQ(Markiert(bild, 141 - 14 * v, 280 + 14 * v, 145 - 14 * v, 280 + 14 * v),
                                           Zeile(280 + 14 * v, 141 - 14 * v, 145 - 14 * v))
                                     << v;

    // The digit 1 beside the x2 unit tick, and strokes of the axis names.
    EXPECT_EQ(Markiert(bild, 167, 287, 173, 293), Vereinigt(Spalte(170, 287, 293), {{167, 290}, {168, 289}, {169, 288}}));
    // A top row, a bottom row and a diagonal from (165, 14) to (168, 11). The same diagonal is the
    // "steil, vertauscht" case of the line test.
    EXPECT_EQ(Markiert(bild, 165, 11, 168, 14), Pixelmenge({{165, 14}, {166, 13}, {167, 12}, {168, 11}, {165, 11}, {168, 14},
                                                             {166, 11}, {167, 11}, {166, 14}, {167, 14}}));
    // A vertical stroke in column 34 with one pixel at its left, matching the "senkrecht,
    // vertauscht" line case.
    EXPECT_EQ(Markiert(bild, 33, 411, 35, 420), Vereinigt(Spalte(34, 414, 420), {{33, 415}}));
}

TEST_F(Hauptbild, UnitTenTicksEveryTenAndAtOne) {
    // With unit 10 the range is 50 and each value takes 280 / 50 = 5.6 pixels.
    M().Einheit = 10;
    KoordinatensystemZeichnen();
    EXPECT_EQ(zeile.text(), "Zeichnen von 0 bis 50  -  Einheiten : 10");
    // Value 1 lies at 145.6 (pixel 146), the tens 56 pixels apart; no digits at this range.
    EXPECT_EQ(Markiert(bild, 143, 283, 410, 283), Pixelmenge({{146, 283}, {196, 283}, {252, 283}, {308, 283}, {364, 283}}));
    // The place where a digit would stand beside the tick at value 1 stays empty.
    EXPECT_TRUE(Markiert(bild, 146, 286, 150, 294).empty());
}

TEST_F(Hauptbild, RangeLineTickStepAndDigitsFollowTheUnit) {
    struct Fall {
        double U;
        const char* zeile;
        bool ziffern;
    };
    // The range is 5 × U rounded half to even: 31, 49.95 becomes 50, 12.5 becomes 12 and 13.5
    // becomes 14. Digits show at ranges 12, 14 and 30, and not at 31, 50 or 100000.
    const Fall faelle[] = {
        {6, "Zeichnen von 0 bis 30  -  Einheiten : 1", true},
        {6.2, "Zeichnen von 0 bis 31  -  Einheiten : 1", false},
        {9.99, "Zeichnen von 0 bis 50  -  Einheiten : 1", false},
        {20000, "Zeichnen von 0 bis 100000  -  Einheiten : 10000", false},
        {2.5, "Zeichnen von 0 bis 12  -  Einheiten : 1", true},  // 12.5 goes to the even 12
        {2.7, "Zeichnen von 0 bis 14  -  Einheiten : 1", true},  // 13.5 goes to the even 14
    };
    for (const Fall& f : faelle) {
        M().Einheit = f.U;
        KoordinatensystemZeichnen();
        EXPECT_EQ(zeile.text().toStdString(), f.zeile);
        // The vertical stroke of the digit beside the x3 unit tick.
        const int y = static_cast<int>(std::nearbyint(278 - 280 / (5 * f.U)));
        EXPECT_EQ(bild.GetPixel(151, y) == 1u, f.ziffern) << f.U;
    }
}

TEST_F(Hauptbild, UnitsWithoutAScaleDrawTheAxesAndNoTicks) {
    // Zero, negative, tiny and NaN units all keep "Einheiten : 1", and the x2 axis still reaches
    // the arrow tip at (420, 280).
    for (double U : {0.0, -3.0, 1e-9, 0.3, std::numeric_limits<double>::quiet_NaN()}) {
        M().Einheit = U;
        KoordinatensystemZeichnen();
        EXPECT_TRUE(zeile.text().startsWith("Zeichnen von 0 bis ")) << U;
        EXPECT_TRUE(zeile.text().endsWith("  -  Einheiten : 1")) << U;
        EXPECT_EQ(bild.GetPixel(420, 280), 1u);
    }
    M().Einheit = 0;
    KoordinatensystemZeichnen();
    // A unit of 0 gives a range of 0.
    EXPECT_EQ(zeile.text(), "Zeichnen von 0 bis 0  -  Einheiten : 1");
    // No ticks or digits are drawn below the x2 axis.
    EXPECT_TRUE(Markiert(bild, 141, 281, 410, 286).empty());
    M().Einheit = 1e300;
    KoordinatensystemZeichnen();
    // A huge unit still produces a range line, starting with this number.
    EXPECT_TRUE(zeile.text().startsWith("Zeichnen von 0 bis 5000000000"));
}

TEST_F(Hauptbild, LinesStepAlongXAndRoundTiesToEven) {
    struct Fall {
        const char* name;
        bool gestrichelt;
        double x1, y1, x2, y2;
        Pixelmenge soll;
    };
    Pixelmenge gestrichelt;
    // The dashes of the frame test, plus the end pixel at 140 that the solid end adds.
    for (int x = 0; x <= 126; x += 14) gestrichelt = Vereinigt(gestrichelt, Zeile(5, x, x + 6));
    gestrichelt.insert({140, 5});
    // Lines step along x one unit at a time and round each value half to even. From 0.5 to 2.5
    // that gives 0.5, 1.5, 2.5 → 0, 2, 2, so only two pixels. For the swapped ends 3.5 and 0.5,
    // the start rounds to 0 and the span of 3 gives 0 to 3. A huge end is cut at 420. A start
    // beyond range, an end beyond 16 bits, or NaN draws nothing.
    const Fall faelle[] = {
        {"steil, vertauscht", false, 168, 11, 165, 14, {{165, 14}, {166, 13}, {167, 12}, {168, 11}}},
        {"senkrecht, vertauscht", false, 34, 420, 34, 414, Spalte(34, 414, 420)},
        {"Halbe zur geraden Zahl", false, 0.5, 2.5, 2.5, 2.5, {{0, 2}, {2, 2}}},
        {"vertauschter Anfang gerundet", false, 3.5, 0, 0.5, 0, Zeile(0, 0, 3)},
        {"gestrichelt", true, 0, 5, 140, 5, gestrichelt},
        {"gestrichelt senkrecht", true, 5, 30, 5, 0, Vereinigt(Vereinigt(Spalte(5, 0, 6), Spalte(5, 14, 20)), Spalte(5, 28, 30))},
        {"sehr langes Ende", false, 1e12, 0, 0, 0, Zeile(0, 0, 420)},
        {"Anfang ausserhalb des Bereichs", false, -1e12, 5, 10, 5, {}},
        {"vertauschter Anfang ausserhalb 16 Bit", false, 10, 5, -40000, 5, {}},
        {"keine Zahl", false, std::nan(""), 5, 10, 5, {}},
    };
    for (const Fall& f : faelle) {
        // Each case gets a fresh picture, so no pixels carry over from the one before.
        Bildfeld b(421, 421);
        if (f.gestrichelt)
            LinieGestrichelt(b, f.x1, f.y1, f.x2, f.y2);
        else
            Linie(b, f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(Markiert(b), f.soll) << f.name;
    }
}

TEST_F(Hauptbild, WholeLinesCrossThePictureAlongTheLargerExtent) {
    Pixelmenge diagonale, steil;
    for (int i = 0; i <= 420; ++i) diagonale.insert({i, i});
    // x = y / 2: halves go to the even neighbour (y = 1 gives 0, y = 3 gives 2, y = 5 gives 2).
    for (int y = 0; y <= 420; ++y) steil.insert({static_cast<int>(std::nearbyint(y / 2.0)), y});
    struct Fall {
        double x1, y1, x2, y2;
        Pixelmenge soll;
    };
    // A horizontal line through the origin fills all of row 280, (10, 10)–(0, 0) becomes the whole
    // diagonal, and (0, 0)–(1, 2) steps along y because its y extent is larger.
    const Fall faelle[] = {
        {140, 280, 420, 280, Zeile(280, 0, 420)}, {10, 10, 0, 0, diagonale}, {0, 0, 1, 2, steil}};
    for (const Fall& f : faelle) {
        Bildfeld b(421, 421);
        GeradeZeichnen(b, f.x1, f.y1, f.x2, f.y2);
        EXPECT_EQ(Markiert(b), f.soll);
    }
    // Confirms the three rounding examples of the comment above.
    EXPECT_TRUE(steil.count({0, 1}) && steil.count({2, 3}) && steil.count({2, 5}));
}

TEST_F(Hauptbild, SegmentsHaveNoGapsAndReportPositionsBeyondRange) {
    Bildfeld b(421, 421);
    // dy = 56 is larger than dx = −28, so stepping by row gives 57 pixels, one per row from 196 to
    // 252.
    StreckeZeichnen(b, 196, 196, 168, 252);
    const Pixelmenge m = Markiert(b);
    EXPECT_EQ(m.size(), 57u);
    for (auto p : {std::pair{196, 196}, {196, 197}, {195, 198}, {194, 199}, {194, 200}, {194, 201}, {193, 202}, {168, 252}})
        EXPECT_TRUE(m.count(p)) << p.first << "," << p.second;

    Bildfeld c(421, 421);
    // An end at 3e9 does not fit a 32-bit integer, so Zeichenfehler is thrown. The row up to the
    // picture's edge is drawn first.
    EXPECT_THROW(StreckeZeichnen(c, 0, 0, 3e9, 0), Zeichenfehler);
    EXPECT_EQ(Markiert(c), Zeile(0, 0, 420));
    Bildfeld d(421, 421);
    // A start at 1e9 still fits 32 bits: no error, and the row is cut at 420.
    StreckeZeichnen(d, 1e9, 7, 0, 7);
    EXPECT_EQ(Markiert(d), Zeile(7, 0, 420));
}

TEST_F(Hauptbild, FlaggedPointIsABlockOfNineRoundedToEven) {
    // Unit 4 gives 280 / 20 = 14 pixels per value, so the point lies at 140 + 14 × 9/4 and 280 −
    // 14 × 13/4.
    M().Einheit = 4;
    // (0, 9/4, 13/4) lies at (171.5, 234.5): columns 170.5, 171.5, 172.5 and rows 233.5, 234.5, 235.5
    // round to 170, 172, 172 and 234, 234, 236.
    PunktDazu(P(B(0), B(9, 4), B(13, 4)), true);
    // An unflagged point adds no pixels.
    PunktDazu(P(B(0), B(1), B(1)), false);
    const Pixelmenge rahmen = RahmenDann();
    // The block's middle row and column fall on already rounded neighbours, so only four distinct
    // pixels are added.
    EXPECT_EQ(Markiert(bild), Vereinigt(rahmen, {{170, 234}, {172, 234}, {170, 236}, {172, 236}}));
}

TEST_F(Hauptbild, PointNameIsPrintedAtItsPositionInTwips) {
    // (0, 2, 2) lies at (196, 224); its name at 2997 / 3288 twips, pixel (200, 219).
    PunktDazu(P(B(0), B(2), B(2), "A"), true);
    // Only the frame is drawn, so the expected picture can start from it.
    const Pixelmenge rahmen = RahmenDann([] {});
    Bildfeld erwartet(421, 421);
    erwartet.setzeBild(bild.bild());
    for (int x = 195; x <= 197; ++x)
        for (int y = 223; y <= 225; ++y) erwartet.SetPixel(x, y, 1);
    // Text positions are given in twips, 15 per pixel, so pixel (200, 219) is 3000 / 3285.
    erwartet.Text("A", 200 * 15, 219 * 15);
    AllesZeichnen();
    EXPECT_EQ(bild.bild(), erwartet.bild());
    // The name adds pixels beyond the nine of the block.
    EXPECT_GT(Markiert(bild).size(), rahmen.size() + 9);
}

TEST_F(Hauptbild, LinesAndBothDrawListsAreDrawn) {
    Modul& m = M();
    const int p = PunktDazu(P(B(0), B(1), B(5, 4)), false);  // (168, 245)
    const int q = PunktDazu(P(B(0), B(3), B(5, 4)), false);  // (224, 245)
    const int r = PunktDazu(P(B(0), B(2), B(2)), false);      // (196, 224)
    const int s = PunktDazu(P(B(0), B(2), B(3)), false);      // (196, 196)
    struct Fall {
        const char* name;
        std::function<void()> eintragen;
        Pixelmenge soll;
    };
    const Fall faelle[] = {
        {"Gerade durch zwei Bildpunkte",
         [&] {
             m.AnzGeraden = 1;
             // Through (0, 0, 5/4) along x2: x3 = 5/4 lies at 280 − 28 × 1.25 = 245, and the line
             // fills all of row 245.
             m.Geraden[1] = {P(B(0), B(0), B(5, 4)), P(B(0), B(1), B(0)), {}, "g"};
             m.GeradeZeichnenFlag[1] = Wahr;
         },
         Zeile(245, 0, 420)},
        {"Gerade, deren Richtung auf einen Bildpunkt faellt",
         [&] {
             m.AnzGeraden = 1;
             // A step along x1 moves −14, +14 pixels, and along x2 and x3 +28 and −28. So (2, 1,
             // 1) maps to (0, 0), and only the point's pixel is drawn.
             m.Geraden[1] = {P(B(0), B(2), B(2)), P(B(2), B(1), B(1)), {}, "g"};
             m.GeradeZeichnenFlag[1] = Wahr;
         },
         {{196, 224}}},
        {"Strecke, auch nicht gewaehlt",
         [&] {
             m.AnzStreckenPQ = 1;
             // The segment is drawn even though its first field is Falsch.
             m.StreckenPQ[1] = {Falsch, static_cast<std::int16_t>(p), static_cast<std::int16_t>(q)};
         },
         Zeile(245, 168, 224)},
        {"Strecke mit gleichen Enden",
         [&] {
             m.AnzStreckenPQ = 1;
             // Equal ends draw the single pixel of point r.
             m.StreckenPQ[1] = {Wahr, static_cast<std::int16_t>(r), static_cast<std::int16_t>(r)};
         },
         {{196, 224}}},
        {"Gerade (PQ)",
         [&] {
             m.AnzGeradenPQ = 1;
             // s and r share column 196, so the line fills that whole column.
             m.GeradenPQ[1] = {Falsch, static_cast<std::int16_t>(s), static_cast<std::int16_t>(r)};
         },
         Spalte(196, 0, 420)},
    };
    for (const Fall& f : faelle) {
        // The counts are reset so that objects entered by an earlier case are not drawn again.
        m.AnzGeraden = 0;
        m.AnzStreckenPQ = m.AnzGeradenPQ = 0;
        f.eintragen();
        const Pixelmenge rahmen = RahmenDann();
        EXPECT_EQ(Markiert(bild), Vereinigt(rahmen, f.soll)) << f.name;
    }
}

TEST_F(Hauptbild, DrawingErrorIsReportedOnceAndLaterObjectsAreLeftOut) {
    Modul& m = M();
    const int p = PunktDazu(P(B(0), B(1), B(5, 4)), false);
    // The x2 value of 2000000000 puts this point's pixel far beyond the 32-bit range.
    const int fern = PunktDazu(P(B(0), B(2000000000), B(0)), true);  // its block and name end silently
    m.AnzStreckenPQ = 2;
    // The first segment ends at index 150, which is beyond the points entered above.
    m.StreckenPQ[1] = {Wahr, static_cast<std::int16_t>(p), 150};
    m.StreckenPQ[2] = {Wahr, static_cast<std::int16_t>(p), static_cast<std::int16_t>(p)};
    // The scripted user answers the one expected warning with Weiter.
    nutzer.meldung(Antwort::Weiter, "Zeichenbereich überschritten", "Warnung : ein Fehler ist aufgetreten");
    const Pixelmenge rahmen = RahmenDann();
    // Nothing beyond the frame is drawn: neither the second segment's pixel at (168, 245) nor the
    // distant point.
    EXPECT_EQ(Markiert(bild), rahmen);
    ASSERT_EQ(nutzer.meldungen.size(), 1u);
    EXPECT_EQ(nutzer.meldungen[0].knoepfe, Knoepfe::AbbrechenWiederholenWeiter);

    // A segment to a point whose pixel does not fit a 32-bit integer.
    m.StreckenPQ[1] = {Wahr, static_cast<std::int16_t>(p), static_cast<std::int16_t>(fern)};
    m.AnzStreckenPQ = 1;
    // The second run expects the same warning and answers Abbrechen.
    nutzer.meldung(Antwort::Abbrechen, "Zeichenbereich überschritten");
    RahmenDann();
    EXPECT_EQ(nutzer.meldungen.size(), 2u);
}

}  // namespace
