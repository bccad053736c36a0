/*
 * Implements the fixture and exact-arithmetic helpers: each test starts from a fresh
 * equation-system state, opens the window through LGSOeffnen and types into boxes located by
 * kasten. Rationals are kept reduced with a positive denominator, so == can compare fields
 * directly. Box states are told apart by their enabled flag and base colour.
 */
#include "LgsTestbasis.h"

#include "Kastenfarbe.h"
#include "LgsOeffner.h"
#include "Parser.h"

#include <numeric>

void LgsTest::SetUp() {
    FensterTest::SetUp();
    NeuerLgsZustand();
}

LGSn& LgsTest::oeffnen() {
    LGSOeffnen();
    LGSn* w = Fenster::vorhanden<LGSn>();
    EXPECT_NE(w, nullptr);
    return *w;
}

// Right-hand sides are Text[37] to Text[42]; coefficients run column by column, so a(2, 3) is
// Text[14].
QLineEdit* LgsTest::kasten(LGSn& w, int i, int j) { return w.Text[j == 0 ? 36 + i : 6 * (j - 1) + i]; }

void LgsTest::eingeben(LGSn& w, const std::vector<Zeile>& zeilen) {
    const int n = static_cast<int>(zeilen.size());
    w.Text[43]->setText(QString::number(n));
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) kasten(w, i, j)->setText(Q(zeilen[i - 1][j - 1]));
        kasten(w, i, 0)->setText(Q(zeilen[i - 1][n]));
    }
}

namespace {
__int128 Abs(__int128 x) { return x < 0 ? -x : x; }
__int128 Ggt(__int128 a, __int128 b) {
    a = Abs(a), b = Abs(b);
    while (b != 0) {
        const __int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}
Rational Gekuerzt(__int128 p, __int128 q) {
    // Moves the sign to the numerator and removes the common factor, so Gekuerzt(-4, -6) gives
    // 2/3; 0/0 stays as it is because its gcd is 0.
    if (q < 0) p = -p, q = -q;
    const __int128 g = Ggt(p, q);
    return g == 0 ? Rational{p, q} : Rational{p / g, q / g};
}
}  // namespace

Rational Rat(const std::string& text) {
    const Bruch b = BruchAusText(text);
    EXPECT_NE(b.Nenner, 0) << "kein Bruch: \"" << text << "\"";
    // A text the parser rejects fails the test and is read with denominator 1 so the arithmetic
    // can go on.
    return Gekuerzt(b.Zaehler, b.Nenner == 0 ? 1 : b.Nenner);
}
Rational operator+(Rational a, Rational b) { return Gekuerzt(a.p * b.q + b.p * a.q, a.q * b.q); }
Rational operator*(Rational a, Rational b) { return Gekuerzt(a.p * b.p, a.q * b.q); }
// The field-wise comparison is exact only because every Rational comes out of Gekuerzt reduced.
bool operator==(Rational a, Rational b) { return a.p == b.p && a.q == b.q; }
std::string Text(Rational a) {
    auto s = [](__int128 x) { return std::to_string(static_cast<long long>(x)); };
    return a.q == 1 ? s(a.p) : s(a.p) + "/" + s(a.q);
}

bool IstOffen(const QLineEdit* t) {
    return t->isEnabled() && t->palette().color(QPalette::Base) == FarbeVon(Systemfarbe::Fensterhintergrund);
}
bool IstGrau(const QLineEdit* t) {
    return !t->isEnabled() && t->palette().color(QPalette::Base) == FarbeVon(Systemfarbe::Bildlaufleiste);
}
bool IstSchaltflaeche(const QLineEdit* t) {
    return !t->isEnabled() && t->palette().color(QPalette::Base) == FarbeVon(Systemfarbe::Schaltflaeche);
}
