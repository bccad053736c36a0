// The solver and the inverse against Gauss-Jordan elimination in Boost's rationals: whenever every
// value to be stored fits a 32-bit fraction, the same verdict, free unknowns, table and inverse
// without any report; otherwise exactly one report (and the inverse left as it was).
#include "KernRecorder.h"
#include "LgsReferenz.h"
#include "LgsRechnen.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <numeric>

namespace {

Bruch Gekuerzt(std::int64_t z, std::int64_t n) {
    const std::int64_t g = std::gcd(z, n);
    return Bruch{static_cast<std::int32_t>(z / g), static_cast<std::int32_t>(n / g)};
}

// School numbers: integers -9 .. 9 and fractions with denominators up to 12; with `gross` also
// values near 2^31 so that results sometimes do not fit.
rc::Gen<Bruch> Zahl(bool gross) {
    auto klein = rc::gen::oneOf(
        rc::gen::map(rc::gen::inRange(-9, 10), [](int z) { return Bruch{z, 1}; }),
        rc::gen::map(rc::gen::pair(rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13)),
                     [](std::pair<int, int> p) { return Gekuerzt(p.first, p.second); }));
    if (!gross) return klein;
    return rc::gen::weightedOneOf<Bruch>(
        {{3, klein},
         {1, rc::gen::map(rc::gen::element<std::int32_t>(INT32_MAX, INT32_MAX - 1, -INT32_MAX, 46341, -46340, 65536, 1000003),
                          [](std::int32_t z) { return Bruch{z, 1}; })},
         {1, rc::gen::map(rc::gen::element<std::int32_t>(INT32_MAX, 46341, 65536),
                          [](std::int32_t q) { return Bruch{1, q}; })}});
}

struct System {
    int n = 1;
    Feld<Feld<Bruch, 1, LgsMax>, 1, LgsMax> a;
    Feld<Bruch, 1, LgsMax> b;
};

Bruch Wert(const Genau& q) {
    return Bruch{static_cast<std::int32_t>(boost::multiprecision::numerator(q)),
                 static_cast<std::int32_t>(boost::multiprecision::denominator(q))};
}

// A random system; singular ones (a row a combination of two others, consistent or not, or a zero
// column) are mixed in. Everything beyond n is 0, as the grid reads it.
System ZufallsSystem() {
    System s;
    s.n = *rc::gen::inRange(1, LgsMax + 1);
    const bool gross = *rc::gen::weightedElement<bool>({{4, false}, {1, true}});
    for (int i = 1; i <= LgsMax; ++i) {
        s.b[i] = i <= s.n ? *Zahl(gross) : Bruch{0, 1};
        for (int j = 1; j <= LgsMax; ++j) s.a[i][j] = i <= s.n && j <= s.n ? *Zahl(gross) : Bruch{0, 1};
    }
    const int art = *rc::gen::inRange(0, 4);
    for (int mal = 1; mal <= art && art <= 2 && s.n >= 2; ++mal) {
        // Row k := c1 * row i + c2 * row j (i may equal j), its right-hand side the same or off by d.
        const int k = *rc::gen::inRange(1, s.n + 1), i = *rc::gen::inRange(1, s.n + 1), j = *rc::gen::inRange(1, s.n + 1);
        const int c1 = *rc::gen::inRange(-3, 4), c2 = *rc::gen::inRange(-3, 4);
        const int d = *rc::gen::weightedElement<int>({{3, 0}, {1, 1}});
        Feld<Genau, 0, LgsMax> zeile;
        for (int m = 1; m <= s.n; ++m) zeile[m] = c1 * GenauVon(s.a[i][m]) + c2 * GenauVon(s.a[j][m]);
        zeile[0] = c1 * GenauVon(s.b[i]) + c2 * GenauVon(s.b[j]) + d;
        bool passt = true;
        for (int m = 0; m <= s.n; ++m) passt = passt && PasstIn32(zeile[m]);
        if (passt && i != k && j != k) {
            for (int m = 1; m <= s.n; ++m) s.a[k][m] = Wert(zeile[m]);
            s.b[k] = Wert(zeile[0]);
        }
    }
    if (art == 3) {
        const int c = *rc::gen::inRange(1, s.n + 1);
        for (int i = 1; i <= s.n; ++i) s.a[i][c] = Bruch{0, 1};
    }
    return s;
}

GenauMatrix Matrix(const System& s) {
    GenauMatrix a(s.n);
    for (int i = 1; i <= s.n; ++i)
        for (int j = 1; j <= s.n; ++j) a[i - 1].push_back(GenauVon(s.a[i][j]));
    return a;
}

bool Gleich(const Bruch& b, const Genau& q) { return b.Nenner != 0 && GenauVon(b) == q; }

RC_GTEST_PROP(LgsEigenschaften, SolverAgreesWithGaussJordan, ()) {
    const System s = ZufallsSystem();
    const int n = s.n;
    std::vector<Genau> b;
    for (int i = 1; i <= n; ++i) b.push_back(GenauVon(s.b[i]));
    const RefLoesung ref = ReferenzLoesen(Matrix(s), b);
    RC_TAG(static_cast<int>(ref.art), ref.passt);

    KernRecorder rec;
    const LgsErgebnis e = LgsLoesen(LgsSystem{s.a, s.b}, n);
    if (!ref.passt) {
        RC_ASSERT(rec.meldungen.size() == 1u);
        RC_ASSERT(M().Rechenfehler == 1);
        return;
    }
    RC_ASSERT(rec.meldungen.empty());
    RC_ASSERT(M().Rechenfehler == 0);
    switch (ref.art) {
        case RefArt::Unloesbar: RC_ASSERT(e.art == LgsArt::Unloesbar); return;
        case RefArt::Eindeutig:
            RC_ASSERT(e.art == LgsArt::Eindeutig);
            for (int i = 1; i <= n; ++i) RC_ASSERT(Gleich(e.tabelle[i][0], ref.tabelle[i - 1][0]));
            return;
        case RefArt::Unendlich:
            RC_ASSERT(e.art == LgsArt::Unendlich);
            RC_ASSERT(e.anzahlFrei == ref.anzahlFrei);
            for (int i = 1; i <= LgsMax; ++i) RC_ASSERT(e.frei[i] == (i <= n && ref.frei[i - 1] ? 1 : 0));
            for (int i = 1; i <= n; ++i)
                for (int j = 0; j <= n; ++j) RC_ASSERT(Gleich(e.tabelle[i][j], ref.tabelle[i - 1][j]));
            return;
    }
}

RC_GTEST_PROP(LgsEigenschaften, InverseAgreesWithGaussJordan, ()) {
    const System s = ZufallsSystem();
    const int n = s.n;
    const std::optional<GenauMatrix> ref = ReferenzInverse(Matrix(s));
    const bool passt = ref && AllePassen(*ref);
    RC_TAG(ref.has_value(), passt);

    KernRecorder rec;
    LgsQuadrat inverse;
    for (int i = 1; i <= LgsMax; ++i)
        for (int k = 1; k <= LgsMax; ++k) inverse[i][k] = Bruch{i, 7};  // what an earlier run left
    const LgsQuadrat vorher = inverse;
    const InversArt art = Inversberechnen(s.a, n, inverse);
    const auto unveraendert = [&] {
        for (int i = 1; i <= LgsMax; ++i)
            for (int k = 1; k <= LgsMax; ++k)
                if (!(inverse[i][k] == vorher[i][k])) return false;
        return true;
    };
    if (!ref) {
        RC_ASSERT(art == InversArt::Singulaer);
        RC_ASSERT(rec.meldungen.empty());
        RC_ASSERT(unveraendert());
    } else if (!passt) {
        RC_ASSERT(art == InversArt::ZuGross);
        RC_ASSERT(rec.meldungen.size() == 1u);
        RC_ASSERT(unveraendert());
    } else {
        RC_ASSERT(art == InversArt::Vorhanden);
        RC_ASSERT(rec.meldungen.empty());
        for (int i = 1; i <= LgsMax; ++i)
            for (int k = 1; k <= LgsMax; ++k) {
                if (i <= n && k <= n)
                    RC_ASSERT(Gleich(inverse[i][k], (*ref)[i - 1][k - 1]));
                else
                    RC_ASSERT(inverse[i][k] == vorher[i][k]);
            }
    }
}

}  // namespace
