// The solver and the inverse side by side with the exact elimination they shortcut: on every system
// the same verdict, free unknowns, solution table, inverse and overflow report. Systems of sizes 1
// to 6 from integers, small and large denominators and values near 2^31; singular, inconsistent and
// ones that need row exchanges; with whatever an earlier, larger system left beyond n.
#include "Exakt.h"
#include "KernRecorder.h"
#include "LgsIntern.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

#include <climits>
#include <numeric>
#include <sstream>

namespace {

Bruch Gekuerzt(std::int64_t z, std::int64_t n) {
    const std::int64_t g = std::gcd(z, n);
    return Bruch{static_cast<std::int32_t>(z / g), static_cast<std::int32_t>(n / g)};
}

enum class Zahlart { Ganz, KleinerNenner, GrosserNenner, Grenze, Sonderfall };

rc::Gen<Bruch> Zahl(Zahlart art) {
    switch (art) {
        case Zahlart::Ganz: return rc::gen::map(rc::gen::inRange(-9, 10), [](int z) { return Bruch{z, 1}; });
        case Zahlart::KleinerNenner:
            return rc::gen::map(rc::gen::pair(rc::gen::inRange(-9, 10), rc::gen::inRange(1, 13)),
                                [](std::pair<int, int> p) { return Gekuerzt(p.first, p.second); });
        case Zahlart::GrosserNenner:
            return rc::gen::map(rc::gen::pair(rc::gen::arbitrary<std::int32_t>(), rc::gen::inRange(1, INT32_MAX)),
                                [](std::pair<std::int32_t, int> p) { return Gekuerzt(p.first, p.second); });
        case Zahlart::Grenze:
            return rc::gen::map(
                rc::gen::pair(rc::gen::element<std::int32_t>(INT32_MAX, INT32_MAX - 1, INT32_MIN, -INT32_MAX, 1 << 30, 46341, -46340, 65536),
                              rc::gen::arbitrary<bool>()),
                [](std::pair<std::int32_t, bool> p) { return p.second && p.first > 0 ? Bruch{1, p.first} : Bruch{p.first, 1}; });
        case Zahlart::Sonderfall:
            // What the grid never gives but the state may hold: 0/0 and 1/0 (both count as zero),
            // unreduced fractions and negative denominators.
            return rc::gen::element(Bruch{0, 0}, Bruch{1, 0}, Bruch{2, 4}, Bruch{3, -6}, Bruch{-5, -10}, Bruch{INT32_MIN, -1}, Bruch{7, -1});
    }
    return rc::gen::just(Bruch{0, 1});
}

rc::Gen<Zahlart> Art() {
    return rc::gen::weightedElement<Zahlart>(
        {{6, Zahlart::Ganz}, {4, Zahlart::KleinerNenner}, {1, Zahlart::GrosserNenner}, {1, Zahlart::Grenze}});
}

// How the rows of a system are built.
enum class Bauart { Frei, Duenn, Abhaengig, Widerspruch, Nullspalte, Dreieck };

struct Fall {
    int n = 1;
    LgsSystem s;
};

Bruch AlsBruchOhneMeldung(const Exakt& q) {
    return Bruch{static_cast<std::int32_t>(q.get_num().get_si()), static_cast<std::int32_t>(q.get_den().get_si())};
}

Fall ZufallsFall() {
    Fall f;
    const int n = f.n = *rc::gen::inRange(1, LgsMax + 1);
    // One kind of number for the coefficients, one for the right-hand sides, now and then another.
    const Zahlart dritte = *Art();
    const auto mischung = [&](Zahlart art) {
        return rc::gen::weightedOneOf<Bruch>({{20, Zahl(art)}, {1, Zahl(dritte)}, {1, Zahl(Zahlart::Sonderfall)}});
    };
    const rc::Gen<Bruch> links = mischung(*Art()), rechts = mischung(*Art());
    const Bauart bau = *rc::gen::element(Bauart::Frei, Bauart::Duenn, Bauart::Abhaengig, Bauart::Widerspruch,
                                         Bauart::Nullspalte, Bauart::Dreieck);
    const rc::Gen<Bruch> innen = bau == Bauart::Duenn ? rc::gen::weightedOneOf<Bruch>({{1, rc::gen::just(Bruch{0, 1})}, {1, links}}) : links;
    // Beyond n: zeros as the grid reads them, or what a larger system left.
    const bool rest = *rc::gen::arbitrary<bool>();
    for (int i = 1; i <= LgsMax; ++i) {
        f.s.b[i] = i <= n ? *rechts : rest ? *links : Bruch{0, 1};
        for (int j = 1; j <= LgsMax; ++j) {
            const bool drin = i <= n && j <= n;
            Bruch& x = f.s.a[i][j];
            x = drin ? *innen : rest ? *links : Bruch{0, 1};
            if (drin && bau == Bauart::Dreieck && j < i) x = Bruch{0, 1};
            if (drin && bau == Bauart::Dreieck && j == i && x.Zaehler == 0) x = Bruch{1, 1};
        }
    }
    if ((bau == Bauart::Abhaengig || bau == Bauart::Widerspruch) && n >= 2) {
        // Row k := c1 * row i + c2 * row j, its right-hand side the same or off by one.
        const int k = *rc::gen::inRange(1, n + 1);
        const auto andere = [&] { return (k - 1 + *rc::gen::inRange(1, n)) % n + 1; };  // a row other than k
        const int i = andere(), j = andere();
        const int c1 = *rc::gen::inRange(-3, 4), c2 = *rc::gen::inRange(-3, 4);
        const auto wert = [](const Bruch& x) { return Gueltig(x) ? Ex(x) : Exakt(0); };
        Feld<Exakt, 0, LgsMax> zeile;
        for (int m = 1; m <= n; ++m) zeile[m] = c1 * wert(f.s.a[i][m]) + c2 * wert(f.s.a[j][m]);
        zeile[0] = c1 * wert(f.s.b[i]) + c2 * wert(f.s.b[j]) + (bau == Bauart::Widerspruch ? 1 : 0);
        bool passt = true;
        for (int m = 0; m <= n; ++m) passt = passt && Passt(zeile[m]);
        if (passt) {
            for (int m = 1; m <= n; ++m) f.s.a[k][m] = AlsBruchOhneMeldung(zeile[m]);
            f.s.b[k] = AlsBruchOhneMeldung(zeile[0]);
        }
    }
    if (bau == Bauart::Nullspalte) {
        const int c = *rc::gen::inRange(1, n + 1);
        for (int i = 1; i <= n; ++i) f.s.a[i][c] = Bruch{0, 1};
    }
    if (bau == Bauart::Dreieck) {
        // The rows of the triangle in a random order, so that the pivot search must exchange rows.
        for (int i = n; i >= 2; --i) {
            const int k = *rc::gen::inRange(1, i + 1);
            for (int j = 1; j <= n; ++j) std::swap(f.s.a[i][j], f.s.a[k][j]);
            std::swap(f.s.b[i], f.s.b[k]);
        }
    }
    return f;
}

// Everything beyond n as the grid reads it: zero.
Fall Beschnitten(Fall f) {
    for (int i = 1; i <= LgsMax; ++i) {
        if (i > f.n) f.s.b[i] = Bruch{0, 1};
        for (int j = 1; j <= LgsMax; ++j)
            if (i > f.n || j > f.n) f.s.a[i][j] = Bruch{0, 1};
    }
    return f;
}

std::string Text(const Fall& f) {
    std::ostringstream o;
    o << "n = " << f.n << "\n";
    for (int i = 1; i <= LgsMax; ++i) {
        for (int j = 1; j <= LgsMax; ++j) o << f.s.a[i][j].Zaehler << "/" << f.s.a[i][j].Nenner << " ";
        o << "| " << f.s.b[i].Zaehler << "/" << f.s.b[i].Nenner << "\n";
    }
    return o.str();
}

// What one run left: its result, its messages and the error flag.
template <typename T>
struct Lauf {
    T ergebnis;
    std::vector<std::string> meldungen;
    int rechenfehler;
};

// Runs `rechnen` with no message recorded yet and the error flag already at `fehler`.
template <typename F>
auto Laufen(KernRecorder& rec, int fehler, F rechnen) {
    rec.meldungen.clear();
    M().Rechenfehler = fehler;
    auto ergebnis = rechnen();
    return Lauf<decltype(ergebnis)>{ergebnis, rec.meldungen, M().Rechenfehler};
}

void Vergleichen(const Lauf<LgsErgebnis>& neu, const Lauf<LgsErgebnis>& ref) {
    RC_ASSERT(neu.ergebnis.art == ref.ergebnis.art);
    RC_ASSERT(neu.ergebnis.anzahlFrei == ref.ergebnis.anzahlFrei);
    for (int i = 1; i <= LgsMax; ++i) {
        RC_ASSERT(neu.ergebnis.frei[i] == ref.ergebnis.frei[i]);
        for (int j = 0; j <= LgsMax; ++j) RC_ASSERT(neu.ergebnis.tabelle[i][j] == ref.ergebnis.tabelle[i][j]);
    }
    RC_ASSERT(neu.meldungen == ref.meldungen);
    RC_ASSERT(neu.rechenfehler == ref.rechenfehler);
}

RC_GTEST_PROP(LgsGleichlauf, SolverGivesWhatTheExactEliminationGives, ()) {
    const Fall f = ZufallsFall();
    RC_LOG() << Text(f);
    const int fehler = *rc::gen::weightedElement<int>({{4, 0}, {1, 1}});
    KernRecorder rec;
    const auto neu = Laufen(rec, fehler, [&] { return LgsLoesen(f.s, f.n); });
    const auto ref = Laufen(rec, fehler, [&] { return LgsLoesenExakt(f.s, f.n); });
    RC_TAG(static_cast<int>(ref.ergebnis.art), ref.meldungen.size());
    Vergleichen(neu, ref);
    Vergleichen(Laufen(rec, fehler, [&] { return LgsLoesen(Beschnitten(f).s, f.n); }), ref);
}

using Inverse = std::pair<InversArt, LgsQuadrat>;

RC_GTEST_PROP(LgsGleichlauf, InverseGivesWhatTheExactEliminationGives, ()) {
    const Fall f = ZufallsFall();
    RC_LOG() << Text(f);
    const int fehler = *rc::gen::weightedElement<int>({{4, 0}, {1, 1}});
    LgsQuadrat vorher;  // what an earlier run left
    for (int i = 1; i <= LgsMax; ++i)
        for (int k = 1; k <= LgsMax; ++k) vorher[i][k] = Bruch{i, 7 + k};
    KernRecorder rec;
    const auto inverse = [&](auto rechnen, const LgsQuadrat& a) {
        return Laufen(rec, fehler, [&] {
            LgsQuadrat ergebnis = vorher;
            const InversArt art = rechnen(a, f.n, ergebnis);
            return Inverse{art, ergebnis};
        });
    };
    const auto neu = inverse(Inversberechnen, f.s.a);
    const auto ref = inverse(InversberechnenExakt, f.s.a);
    const auto beschnitten = inverse(Inversberechnen, Beschnitten(f).s.a);
    RC_TAG(static_cast<int>(ref.ergebnis.first));
    for (const auto* lauf : {&neu, &beschnitten}) {
        RC_ASSERT(lauf->ergebnis.first == ref.ergebnis.first);
        for (int i = 1; i <= LgsMax; ++i)
            for (int k = 1; k <= LgsMax; ++k) RC_ASSERT(lauf->ergebnis.second[i][k] == ref.ergebnis.second[i][k]);
        RC_ASSERT(lauf->meldungen == ref.meldungen);
        RC_ASSERT(lauf->rechenfehler == ref.rechenfehler);
    }
}

// Rows and columns beyond n that an earlier, larger system left are not read, not even when the
// pivot search looks for a row to exchange.
struct Rest {
    const char* name;
    int n;
    std::vector<std::vector<Bruch>> zeilen;  // a(i, 1 .. 6) and b(i) as the seventh
    LgsArt art;
    std::vector<Bruch> x;  // the unique solution
};

TEST(LgsGleichlauf, EntriesBeyondTheSizeAreNeverRead) {
    const Bruch o{0, 1}, e{1, 1};
    const auto g = [](int z) { return Bruch{z, 1}; };
    const Rest faelle[] = {
        {"tausch_vor_rest", 2, {{o, e, g(4), o, o, o, e}, {e, o, o, o, o, o, g(2)}, {g(5), g(7), o, o, o, o, g(9)}}, LgsArt::Eindeutig, {g(2), e}},
        {"singulaer_vor_rest", 2, {{o, e, o, o, o, o, e}, {o, e, o, o, o, o, e}, {e, o, o, o, o, o, g(5)}}, LgsArt::Unendlich, {}},
        {"widerspruch_vor_rest", 2, {{o, e, o, o, o, o, e}, {o, e, o, o, o, o, g(2)}, {e, o, o, o, o, o, g(5)}}, LgsArt::Unloesbar, {}},
    };
    for (const Rest& fall : faelle) {
        SCOPED_TRACE(fall.name);
        LgsSystem s;
        for (int i = 1; i <= LgsMax; ++i) {
            const std::size_t z = static_cast<std::size_t>(i - 1);
            s.b[i] = z < fall.zeilen.size() ? fall.zeilen[z][6] : o;
            for (int j = 1; j <= LgsMax; ++j) s.a[i][j] = z < fall.zeilen.size() ? fall.zeilen[z][static_cast<std::size_t>(j - 1)] : o;
        }
        KernRecorder rec;
        for (const LgsErgebnis& ergebnis : {LgsLoesen(s, fall.n), LgsLoesenExakt(s, fall.n)}) {
            EXPECT_EQ(ergebnis.art, fall.art);
            for (std::size_t i = 0; i < fall.x.size(); ++i) EXPECT_EQ(ergebnis.tabelle[static_cast<int>(i) + 1][0], fall.x[i]);
        }
        for (auto rechnen : {Inversberechnen, InversberechnenExakt}) {
            LgsQuadrat inverse;
            const InversArt art = rechnen(s.a, fall.n, inverse);
            EXPECT_EQ(art, fall.art == LgsArt::Eindeutig ? InversArt::Vorhanden : InversArt::Singulaer);
            if (fall.n == 2 && art == InversArt::Vorhanden) {
                // [[0, 1], [1, 0]] is its own inverse.
                EXPECT_EQ(inverse[1][1], o);
                EXPECT_EQ(inverse[1][2], e);
                EXPECT_EQ(inverse[2][1], e);
                EXPECT_EQ(inverse[2][2], o);
            }
        }
        EXPECT_TRUE(rec.meldungen.empty());
    }
}

}  // namespace
