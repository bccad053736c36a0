/*
 * Drives the inverse button (Command5) of the equation-system window and checks what follows: the
 * invzeig window it opens, the missing-inverse label Label[38], the verdict label Label[39] and
 * the stored LgsInverse. Each shown inverse is multiplied back against the typed matrix in exact
 * 128-bit rationals and must give the identity. Singular, empty, oversized and mistyped input must
 * report InverseFehlt, open no window and leave LgsInverse[1][1] as it was. An overflow must give
 * one message, leave the label empty and keep the old inverse, and a smaller inverse after a
 * larger one greys the boxes beyond its size.
 */
#include "LgsRechnen.h"
#include "LgsTestbasis.h"

namespace {

using Inverse = LgsTest;

// The matrix of the typed rows (right-hand sides left out).
std::vector<std::vector<Rational>> Matrix(const std::vector<Zeile>& zeilen) {
    std::vector<std::vector<Rational>> a;
    for (const Zeile& z : zeilen) {
        a.emplace_back();
        // The condition j + 1 < size stops before the last text, which is the right-hand side, so
        // {"1", "2", ""} gives the row 1, 2.
        for (std::size_t j = 0; j + 1 < z.size(); ++j) a.back().push_back(Rat(z[j]));
    }
    return a;
}

TEST_F(Inverse, ShownInverseTimesMatrixIsTheIdentity) {
    const std::vector<std::vector<Zeile>> systeme = {
        {{"4", ""}},
        {{"1", "2", ""}, {"3", "4", ""}},
        {{"0", "1", "9"}, {"1", "0", "9"}},
        {{"2", "-1", "0", ""}, {"-1", "2", "-1", ""}, {"0", "-1", "2", ""}},
        {{"1,5", "1/3", "0", "1", ""}, {"2", "1", "1", "0", ""}, {"0", "1", "3", "2", ""}, {"1", "0", "2", "5", ""}},
        {{"1", "2", "0", "0", "1", ""},
         {"0", "1", "3", "1", "0", ""},
         {"2", "0", "1", "0", "1", ""},
         {"1", "1", "1", "1", "1", ""},
         {"0", "2", "0", "3", "1", ""}},
        {{"1", "2", "0", "3", "1", "4", ""},
         {"2", "5", "1", "6", "2", "9", ""},
         {"0", "1", "3", "2", "1", "1", ""},
         {"3", "6", "1", "1", "4", "2", ""},
         {"1", "3", "2", "4", "6", "5", ""},
         {"2", "4", "1", "7", "3", "9", ""}},
    };
    for (const auto& s : systeme) {
        const int n = static_cast<int>(s.size());
        SCOPED_TRACE(n);
        LGSn& w = oeffnen();
        w.Label[39]->setText("Urteil");
        eingeben(w, s);
        // Set again after typing, so the check below sees only what Command5 does to the verdict.
        w.Label[39]->setText("Urteil");
        w.Command5->click();
        EXPECT_EQ(w.Label[38]->text(), "");
        EXPECT_EQ(w.Label[39]->text(), "Urteil");  // a verdict of "Lösen" stays
        invzeig* z = Fenster::vorhanden<invzeig>();
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(nutzer.modaleFenster.back(), "invzeig");
        const auto a = Matrix(s);
        for (int r = 1; r <= n; ++r)
            for (int c = 1; c <= n; ++c) {
                Rational summe;
                // Box 6 * (c - 1) + m holds inverse entry (m, c), so the sum is entry (r, c) of
                // matrix times inverse; for c = 2 and m = 1 it reads Text[7].
                for (int m = 1; m <= n; ++m) summe = summe + a[r - 1][m - 1] * Rat(S(z->Text[6 * (c - 1) + m]->text()));
                EXPECT_EQ(Text(summe), r == c ? "1" : "0") << r << "," << c;
            }
        // All 36 boxes of the 6 x 6 display are checked: those inside n x n are open, and the rest
        // are grey and empty.
        for (int c = 1; c <= 6; ++c)
            for (int r = 1; r <= 6; ++r) {
                QLineEdit* t = z->Text[6 * (c - 1) + r];
                if (std::max(r, c) <= n)
                    EXPECT_TRUE(IstOffen(t));
                else
                    EXPECT_TRUE(IstGrau(t) && t->text().isEmpty()) << r << "," << c;
            }
        // Command1 closes the display and returns to the system window, which stays visible.
        z->Command1->click();
        EXPECT_EQ(Fenster::vorhanden<invzeig>(), nullptr);
        EXPECT_TRUE(w.isVisible());
    }
}

TEST_F(Inverse, GivenExamplesShowTheirEntries) {
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "2", ""}, {"3", "4", ""}});
    w.Command5->click();
    invzeig* z = Fenster::vorhanden<invzeig>();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->windowTitle(), "Inverse einer Matrix");
    // The inverse of [[1, 2], [3, 4]] is [[-2, 1], [3/2, -1/2]]; Text[7] is row 1, column 2 and
    // Text[2] is row 2, column 1.
    EXPECT_EQ(z->Text[1]->text(), "-2");
    EXPECT_EQ(z->Text[7]->text(), "1");
    EXPECT_EQ(z->Text[2]->text(), "3/2");
    EXPECT_EQ(z->Text[8]->text(), "-1/2");
    EXPECT_EQ(Lgs().LgsInverse[2][1], (Bruch{3, 2}));
}

TEST_F(Inverse, MissingInverseIsReportedInItsLabel) {
    struct Fall {
        const char* name;
        const char* groesse;
        std::vector<std::pair<int, const char*>> kaesten;
        const char* urteil;
    };
    // Boxes 1, 7, 2 and 8 are a(1,1), a(1,2), a(2,1) and a(2,2), giving [[1, 2], [2, 4]] with
    // determinant 0; box 37 is b(1); size 8 lies beyond the 6 x 6 grid.
    const Fall faelle[] = {
        {"singulaer", "2", {{1, "1"}, {7, "2"}, {2, "2"}, {8, "4"}}, ""},
        {"leer", "3", {}, ""},
        {"groesse_acht", "8", {}, ""},
        {"fehleingabe_rechts", "2", {{1, "1"}, {8, "1"}, {37, "x"}}, "Fehleingabe rechte Spalte, Element 1"},
        {"fehleingabe_links", "2", {{1, "1"}, {8, "1/0"}}, "Fehleingabe in Zeile 2 , Spalte 2"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        LGSn& w = oeffnen();
        w.Text[43]->setText(f.groesse);
        for (auto [k, t] : f.kaesten) w.Text[k]->setText(t);
        // Taken before the click to show that no failing case writes into the stored inverse.
        const Bruch vorher = Lgs().LgsInverse[1][1];
        w.Command5->click();
        EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
        EXPECT_EQ(S(w.Label[39]->text()), f.urteil);
        EXPECT_EQ(Fenster::vorhanden<invzeig>(), nullptr);
        EXPECT_EQ(Lgs().LgsInverse[1][1], vorher);
    }
    // Without any size.
    LGSn& w = oeffnen();
    w.Command5->click();
    EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
}

TEST_F(Inverse, NumberTooLargeWhileReadingMeansNoInverse) {
    // Registers the answer Weiter for the overflow message expected while the too large number is
    // read.
    nutzer.meldung(Antwort::Weiter, "         Zahlen zu gross (>2147483648)");
    LGSn& w = oeffnen();
    eingeben(w, {{"99999999999", ""}});
    w.Command5->click();
    EXPECT_EQ(S(w.Label[38]->text()), InverseFehlt);
    EXPECT_EQ(M().Rechenfehler, 0);
}

TEST_F(Inverse, OverflowKeepsTheOldInverseAndClaimsNothing) {
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "2", ""}, {"3", "4", ""}});
    w.Command5->click();
    Fenster::vorhanden<invzeig>()->Command1->click();
    const Bruch alt = Lgs().LgsInverse[1][1];

    nutzer.meldung(Antwort::Weiter, "         Zahlen zu gross (>2147483648)");
    // With 100000 on the diagonal and 1 elsewhere, the determinant is 10^10 - 1, so an inverse
    // entry such as 100000/(10^10 - 1) has a denominator past 32 bits.
    kasten(w, 1, 1)->setText("100000");
    kasten(w, 2, 2)->setText("100000");
    kasten(w, 1, 2)->setText("1");
    kasten(w, 2, 1)->setText("1");
    w.Command5->click();
    EXPECT_EQ(nutzer.meldungen.size(), 1u);
    // The overflow is reported by its single message alone, not as a missing inverse.
    EXPECT_EQ(w.Label[38]->text(), "");
    EXPECT_EQ(Fenster::vorhanden<invzeig>(), nullptr);
    EXPECT_EQ(Lgs().LgsInverse[1][1], alt);
    EXPECT_EQ(M().Rechenfehler, 0);
    // So the next "Löschen" clears the grid at once.
    w.Command3->click();
    EXPECT_EQ(w.Text[1]->text(), "");
}

TEST_F(Inverse, SmallerInverseAfterALargerOneBlanksTheRest) {
    LGSn& w = oeffnen();
    eingeben(w, {{"1", "2", "0", "1", ""}, {"2", "1", "1", "0", ""}, {"0", "1", "3", "2", ""}, {"1", "0", "2", "5", ""}});
    w.Command5->click();
    Fenster::vorhanden<invzeig>()->Command1->click();
    w.Text[43]->setText("2");
    eingeben(w, {{"0", "1", ""}, {"1", "0", ""}});
    w.Command5->click();
    invzeig* z = Fenster::vorhanden<invzeig>();
    ASSERT_NE(z, nullptr);
    EXPECT_EQ(z->Text[1]->text(), "0");
    EXPECT_EQ(z->Text[2]->text(), "1");
    EXPECT_EQ(z->Text[7]->text(), "1");
    EXPECT_EQ(z->Text[8]->text(), "0");
    EXPECT_NE(Lgs().LgsInverse[3][3].Nenner, 0);  // the 4 x 4 entries are still held
    // Text[15] is row 3, column 3, inside the earlier 4 x 4 inverse but outside the new 2 x 2.
    EXPECT_TRUE(IstGrau(z->Text[15]) && z->Text[15]->text().isEmpty());
}

}  // namespace
