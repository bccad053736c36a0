// Random 6 x 6 systems with integer coefficients from -9 to 9, typed into the real window: solved
// (one, no or infinitely many solutions) and inverted without any report, the values equal to an
// independent Gauss-Jordan reference.
#include "LgsReferenz.h"
#include "LgsRechnen.h"
#include "LgsTestbasis.h"

#include <random>

namespace {

// Writes an exact boost rational as "z" or "z/n", the form compared against the window's boxes.
std::string TextVon(const Genau& q) {
    const auto z = boost::multiprecision::numerator(q), n = boost::multiprecision::denominator(q);
    return n == 1 ? z.str() : z.str() + "/" + n.str();
}

enum class Bauart { Regulaer, Unloesbar, Unendlich };

// Regular systems take digits from -9 to 9 (drawn again until the matrix is regular); the others
// have row 6 = row 1 + row 2 from digits -4 to 4, its right-hand side the same sum or one more.
std::vector<Zeile> Zufall(std::mt19937& zufall, Bauart art) {
    // Singular kinds draw from -4 to 4, so row 6 = row 1 + row 2 stays within -8..8. With the
    // extra 1 its right-hand side can reach 9, still a single typed digit like the regular kind.
    const int grenze = art == Bauart::Regulaer ? 9 : 4;
    std::uniform_int_distribution<int> ziffer(-grenze, grenze);
    // Draws whole new grids until the kind's condition holds; only the regular kind can be
    // rejected.
    for (;;) {
        std::vector<std::vector<int>> z(6, std::vector<int>(7));
        for (auto& zeile : z)
            for (int& x : zeile) x = ziffer(zufall);
        if (art != Bauart::Regulaer) {
            // Row 6 as the sum of rows 1 and 2 leaves rank at most 5. With the same sum on the
            // right, the system has infinitely many solutions. With one more, row 6 - row 1 - row
            // 2 reads 0 = 1, so it has none.
            for (int j = 0; j < 7; ++j) z[5][j] = z[0][j] + z[1][j];
            if (art == Bauart::Unloesbar) z[5][6] += 1;
        }
        GenauMatrix a(6);
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) a[i].push_back(z[i][j]);
        // An empty ReferenzInverse marks a singular matrix, which the regular kind must not
        // return.
        if (art == Bauart::Regulaer && !ReferenzInverse(a)) continue;
        std::vector<Zeile> zeilen;
        for (const auto& zeile : z) {
            zeilen.emplace_back();
            for (int x : zeile) zeilen.back().push_back(std::to_string(x));
        }
        return zeilen;
    }
}

using SechsMalSechs = LgsTest;

TEST_F(SechsMalSechs, DigitSystemsAreSolvedAndInvertedWithoutAnyReport) {
    // A fixed seed makes every run draw the same 30 systems.
    std::mt19937 zufall(20240613);
    LGSn& w = oeffnen();
    for (Bauart art : {Bauart::Regulaer, Bauart::Unloesbar, Bauart::Unendlich})
        for (int lauf = 0; lauf < 10; ++lauf) {
            const std::vector<Zeile> zeilen = Zufall(zufall, art);
            // The trace number is kind·100 + run, so 205 is the sixth system of the Unendlich
            // kind.
            SCOPED_TRACE(static_cast<int>(art) * 100 + lauf);
            GenauMatrix a(6);
            std::vector<Genau> b;
            for (int i = 0; i < 6; ++i) {
                for (int j = 0; j < 6; ++j) a[i].push_back(Genau(std::stoi(zeilen[i][j])));
                b.push_back(Genau(std::stoi(zeilen[i][6])));
            }
            const RefLoesung ref = ReferenzLoesen(a, b);
            // The reference result must fit the window's number range; otherwise the no-report
            // checks below would not apply.
            ASSERT_TRUE(ref.passt);
            eingeben(w, zeilen);
            w.Command2->click();
            EXPECT_TRUE(nutzer.meldungen.empty());
            EXPECT_EQ(M().Rechenfehler, 0);
            loesungsvektor* l = Fenster::vorhanden<loesungsvektor>();
            switch (ref.art) {
                case RefArt::Unloesbar:
                    EXPECT_EQ(art, Bauart::Unloesbar);
                    EXPECT_EQ(S(w.Label[39]->text()), UrteilUnloesbar);
                    EXPECT_EQ(l, nullptr);
                    break;
                case RefArt::Eindeutig:
                case RefArt::Unendlich:
                    // The reference finds a unique solution exactly for the regular kind; for the
                    // others only the directions of free unknowns are compared.
                    EXPECT_EQ(ref.art == RefArt::Eindeutig, art == Bauart::Regulaer);
                    EXPECT_EQ(S(w.Label[39]->text()), ref.art == RefArt::Eindeutig ? UrteilEindeutig : UrteilUnendlich(ref.anzahlFrei));
                    ASSERT_NE(l, nullptr);
                    for (int j = 0; j <= 6; ++j) {
                        if (j > 0 && !ref.frei[j - 1]) continue;
                        for (int i = 1; i <= 6; ++i)
                            EXPECT_EQ(S(l->Text[6 * j + i]->text()), TextVon(ref.tabelle[i - 1][j])) << i << "," << j;
                    }
                    // LgsFrei must mark exactly the unknowns the reference finds free.
                    for (int j = 1; j <= 6; ++j) EXPECT_EQ(Lgs().LgsFrei[j], ref.frei[j - 1] ? 1 : 0);
                    l->Command1->click();
                    break;
            }

            // Command5 shows the inverse. A singular matrix must put InverseFehlt into Label[38]
            // and open no window.
            w.Command5->click();
            EXPECT_TRUE(nutzer.meldungen.empty());
            invzeig* z = Fenster::vorhanden<invzeig>();
            const std::optional<GenauMatrix> inverse = ReferenzInverse(a);
            EXPECT_EQ(inverse.has_value(), art == Bauart::Regulaer);
            if (!inverse) {
                EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
                EXPECT_EQ(z, nullptr);
                continue;
            }
            ASSERT_TRUE(AllePassen(*inverse));
            EXPECT_EQ(w.Label[38]->text(), "");
            ASSERT_NE(z, nullptr);
            // The inverse window holds entry (i, k) in Text[6*(k - 1) + i], column by column.
            for (int i = 1; i <= 6; ++i)
                for (int k = 1; k <= 6; ++k)
                    EXPECT_EQ(S(z->Text[6 * (k - 1) + i]->text()), TextVon((*inverse)[i - 1][k - 1])) << i << "," << k;
            z->Command1->click();
        }
}

}  // namespace
