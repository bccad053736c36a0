// Fraction arithmetic against 128-bit integers: results are reduced with a positive denominator,
// and an overflow is reported exactly when the exact reduced result leaves the 32-bit range.
#include "Bruch.h"
#include "KernRecorder.h"

#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>

namespace {

using i128 = __int128;

bool passt(i128 x) { return x >= INT32_MIN && x <= INT32_MAX; }

i128 gcd128(i128 a, i128 b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        i128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// A valid, reduced fraction with a positive denominator, small or near the limits.
rc::Gen<Bruch> gueltigerBruch() {
    auto zahl = rc::gen::oneOf(rc::gen::inRange<std::int32_t>(-20, 21), rc::gen::arbitrary<std::int32_t>(),
                               rc::gen::element<std::int32_t>(INT32_MIN + 1, INT32_MAX, 65536, -65536, 46341));
    auto nenner = rc::gen::oneOf(rc::gen::inRange<std::int32_t>(1, 21), rc::gen::inRange<std::int32_t>(1, INT32_MAX),
                                 rc::gen::element<std::int32_t>(INT32_MAX, 65536, 46341));
    return rc::gen::map(rc::gen::pair(zahl, nenner), [](std::pair<std::int32_t, std::int32_t> p) {
        i128 g = gcd128(p.first, p.second);
        return Bruch{static_cast<std::int32_t>(p.first / g), static_cast<std::int32_t>(p.second / g)};
    });
}

enum class Op { Plus, Minus, Mal, Durch };

// What the operation must give: the exact reduced result, reported exactly when it does not fit
// (intermediate products never matter).
std::pair<Bruch, bool> modell(Op op, Bruch a, Bruch b) {
    i128 az = a.Zaehler, an = a.Nenner, bz = b.Zaehler, bn = b.Nenner;
    i128 p = 0, q = 0;
    switch (op) {
    case Op::Plus: p = an * bz + az * bn; q = an * bn; break;
    case Op::Minus: p = az * bn - an * bz; q = an * bn; break;
    case Op::Mal: p = az * bz; q = an * bn; break;
    case Op::Durch: p = az * bn; q = an * bz; break;
    }
    if (op == Op::Durch && q == 0) return {{1, 0}, false};
    i128 g = gcd128(p, q);
    i128 pp = p / g, qq = q / g;
    if (qq < 0) {
        pp = -pp;
        qq = -qq;
    }
    if (!passt(pp) || !passt(qq)) return {{0, 0}, true};
    return {{static_cast<std::int32_t>(pp), static_cast<std::int32_t>(qq)}, false};
}

Bruch rechne(Op op, const Bruch& a, const Bruch& b) {
    switch (op) {
    case Op::Plus: return BruchPlus(a, b);
    case Op::Minus: return BruchMinus(a, b);
    case Op::Mal: return BruchMal(a, b);
    case Op::Durch: return BruchDurch(a, b);
    }
    return {};
}

RC_GTEST_PROP(BruchEigenschaften, AgreesWith128BitArithmetic, ()) {
    const Op op = *rc::gen::element(Op::Plus, Op::Minus, Op::Mal, Op::Durch);
    const Bruch a = *gueltigerBruch();
    const Bruch b = *gueltigerBruch();
    KernRecorder rec;
    const Bruch r = rechne(op, a, b);
    const auto [erwartet, bericht] = modell(op, a, b);
    RC_ASSERT(r == erwartet);
    RC_ASSERT(rec.meldungen.size() == (bericht ? 1u : 0u));
    if (!bericht && r.Nenner != 0) {
        RC_ASSERT(r.Nenner > 0);
        RC_ASSERT(gcd128(r.Zaehler, r.Nenner) == 1 || r.Zaehler == 0);
        if (r.Zaehler == 0) RC_ASSERT(r.Nenner == 1);
    }
}

}  // namespace
