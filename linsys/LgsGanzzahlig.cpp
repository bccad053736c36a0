// The fast path of the solver and the inverse: each row is scaled to integers by the lcm of its
// denominators, eliminated without fractions in 64-bit integers and solved back without fractions,
// so that each result needs one reduction. School systems stay far inside 64 bits; whatever does not
// fit, and every singular system of the solver, goes to the exact elimination.
#include "LgsIntern.h"

#include <cstdint>
#include <numeric>
#include <utility>

namespace {

using Ganz = std::int64_t;
using Breit = __int128;

// Rows of the scaled system, its n columns followed by the right-hand-side columns.
using Matrix = Ganz[LgsMax][2 * LgsMax];

// A value as numerator over a positive denominator. An invalid 0/0 counts as zero, as in every
// zero test of the exact elimination.
struct Roh {
    Ganz z, n;
};
Roh RohWert(const Bruch& b) {
    if (b.Nenner == 0) return {0, 1};
    if (b.Nenner < 0) return {-Ganz{b.Zaehler}, -Ganz{b.Nenner}};
    return {b.Zaehler, b.Nenner};
}

// The values times the lcm of their denominators into `ziel`, the lcm into `faktor`; false when
// a value leaves 64 bits.
bool Skalieren(const Roh* werte, int anzahl, Ganz* ziel, Ganz& faktor) {
    faktor = 1;
    for (int j = 0; j < anzahl; ++j) {
        const Ganz d = werte[j].n;
        if (d != 1 && __builtin_mul_overflow(faktor / std::gcd(faktor, d), d, &faktor)) return false;
    }
    for (int j = 0; j < anzahl; ++j) {
        if (faktor == 1)
            ziel[j] = werte[j].z;
        else if (__builtin_mul_overflow(werte[j].z, faktor / werte[j].n, &ziel[j]))
            return false;
    }
    return true;
}

// x / d into q; false when the quotient leaves 64 bits or, which the elimination never gives,
// when d does not divide x. d is not 0.
bool Teilen(Breit x, Ganz d, Ganz& q) {
    Breit t = d;
    if (t < 0) {
        if (__builtin_sub_overflow(Breit{0}, x, &x)) return false;
        t = -t;
    }
    if (x >= INT64_MIN && x <= INT64_MAX && t <= INT64_MAX) {
        const Ganz xs = static_cast<Ganz>(x), ts = static_cast<Ganz>(t);
        if (xs % ts != 0) return false;
        q = xs / ts;
        return true;
    }
    const Breit k = x / t;
    if (k * t != x || k < INT64_MIN || k > INT64_MAX) return false;
    q = static_cast<Ganz>(k);
    return true;
}

enum class Elimination { Regulaer, Singulaer, Ueberlauf };

// Fraction-free elimination of the n x n block and the columns after it up to `breite`:
// row k := (pivot * row k - m(k, r) * row r) / previous pivot. Every entry is then a minor of the
// scaled system, so each division is exact and the numbers stay small. The pivot is the first
// non-zero entry of its column; when there is none the matrix is singular. The difference of two
// 64-bit products always fits 128 bits.
Elimination Eliminieren(Matrix& m, int n, int breite) {
    Ganz vorher = 1;
    for (int r = 0; r < n; ++r) {
        int p = r;
        while (p < n && m[p][r] == 0) ++p;
        if (p == n) return Elimination::Singulaer;
        if (p != r)
            for (int s = r; s < breite; ++s) std::swap(m[p][s], m[r][s]);
        const Ganz pivot = m[r][r];
        for (int k = r + 1; k < n; ++k) {
            const Ganz f = m[k][r];
            for (int s = r + 1; s < breite; ++s)
                if (!Teilen(Breit{pivot} * m[k][s] - Breit{f} * m[r][s], vorher, m[k][s])) return Elimination::Ueberlauf;
        }
        vorher = pivot;
    }
    return Elimination::Regulaer;
}

// Back substitution without fractions for right-hand-side column c of the eliminated matrix:
// y = d * x with d the last pivot (the determinant up to its sign), so every y is an integer and
// every division exact. False when a value leaves 64 bits.
bool Rueckwaerts(const Matrix& m, int n, int c, Ganz* y) {
    const Ganz d = m[n - 1][n - 1];
    y[n - 1] = m[n - 1][c];
    for (int i = n - 2; i >= 0; --i) {
        Breit summe = Breit{d} * m[i][c];
        for (int j = i + 1; j < n; ++j)
            if (__builtin_sub_overflow(summe, Breit{m[i][j]} * y[j], &summe)) return false;
        if (!Teilen(summe, m[i][i], y[i])) return false;
    }
    return true;
}

// y / d reduced into z / nenner; false when it does not fit a Bruch. d is not 0.
bool Gekuerzt(Ganz y, Ganz d, std::int32_t& z, std::int32_t& nenner) {
    const bool negativ = (y < 0) != (d < 0);
    std::uint64_t oben = y < 0 ? 0 - static_cast<std::uint64_t>(y) : static_cast<std::uint64_t>(y);
    std::uint64_t unten = d < 0 ? 0 - static_cast<std::uint64_t>(d) : static_cast<std::uint64_t>(d);
    const std::uint64_t g = std::gcd(oben, unten);
    if (g != 1) {
        oben /= g;
        unten /= g;
    }
    if (oben > (negativ ? std::uint64_t{1} << 31 : INT32_MAX) || unten > INT32_MAX) return false;
    z = static_cast<std::int32_t>(negativ ? -static_cast<Ganz>(oben) : static_cast<Ganz>(oben));
    nenner = static_cast<std::int32_t>(unten);
    return true;
}

// Row i of a, columns 1 to n, scaled to integers into the first n columns of `zeile`; with
// `rechts`, b(i) goes along into column n.
bool ZeileLaden(const LgsQuadrat& a, const Bruch* rechts, int i, int n, Ganz* zeile, Ganz& faktor) {
    Roh werte[LgsMax + 1];
    for (int j = 1; j <= n; ++j) werte[j - 1] = RohWert(a[i][j]);
    if (rechts) werte[n] = RohWert(*rechts);
    return Skalieren(werte, rechts ? n + 1 : n, zeile, faktor);
}

}  // namespace

// Both entries take their helpers inline (flatten), so that a 1 x 1 or 2 x 2 system costs little
// more than its arithmetic.
[[gnu::flatten]] bool LgsLoesenGanzzahlig(const LgsSystem& s, int n, LgsErgebnis& e) {
    if (n < 1 || n > LgsMax) return false;
    Matrix m;
    for (int i = 1; i <= n; ++i) {
        Ganz faktor;
        if (!ZeileLaden(s.a, &s.b[i], i, n, m[i - 1], faktor)) return false;
    }
    Ganz y[LgsMax];
    if (Eliminieren(m, n, n + 1) != Elimination::Regulaer || !Rueckwaerts(m, n, n, y)) return false;
    e.art = LgsArt::Eindeutig;
    // As AlsBruch converts: the first value that does not fit is reported and left 0/0.
    for (int i = 1; i <= n; ++i) {
        Bruch& x = e.tabelle[i][0];
        if (!Gekuerzt(y[i - 1], m[n - 1][n - 1], x.Zaehler, x.Nenner)) {
            Melde(FehlerArt::Ueberlauf);
            x = Bruch{0, 0};
            break;
        }
    }
    return true;
}

[[gnu::flatten]] bool InversberechnenGanzzahlig(const LgsQuadrat& a, int n, LgsQuadrat& inverse, InversArt& art) {
    // Row i scaled by f(i): the inverse of the scaled matrix times diag(f) is the inverse of a,
    // so the right-hand sides are the columns of diag(f).
    if (n < 1 || n > LgsMax) return false;
    Matrix m;
    for (int i = 0; i < n; ++i) {
        Ganz faktor;
        if (!ZeileLaden(a, nullptr, i + 1, n, m[i], faktor)) return false;
        for (int k = 0; k < n; ++k) m[i][n + k] = k == i ? faktor : 0;
    }
    switch (Eliminieren(m, n, 2 * n)) {
        case Elimination::Singulaer: art = InversArt::Singulaer; return true;
        case Elimination::Ueberlauf: return false;
        case Elimination::Regulaer: break;
    }
    Ganz y[LgsMax][LgsMax];  // [column][row]
    for (int k = 0; k < n; ++k)
        if (!Rueckwaerts(m, n, n + k, y[k])) return false;
    // All or none: the entries go into `inverse` only when every one fits; a value that does not is
    // reported as AlsBruch reports it.
    std::int32_t z[LgsMax][LgsMax], nenner[LgsMax][LgsMax];
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k)
            if (!Gekuerzt(y[k][i], m[n - 1][n - 1], z[i][k], nenner[i][k])) {
                Melde(FehlerArt::Ueberlauf);
                art = InversArt::ZuGross;
                return true;
            }
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) inverse[i + 1][k + 1] = Bruch{z[i][k], nenner[i][k]};
    art = InversArt::Vorhanden;
    return true;
}
