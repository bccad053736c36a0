// An independent reference for the equation-system tests: Gauss-Jordan elimination in Boost's
// arbitrary-precision rationals, read off the reduced row echelon form.
#pragma once

#include "Bruch.h"

#include <boost/multiprecision/cpp_int.hpp>

#include <cstdint>
#include <optional>
#include <vector>

using Genau = boost::multiprecision::cpp_rational;
using GenauMatrix = std::vector<std::vector<Genau>>;

inline Genau GenauVon(const Bruch& b) { return Genau(b.Zaehler) / Genau(b.Nenner); }

// Whether q is a reduced 32-bit fraction.
inline bool PasstIn32(const Genau& q) {
    using boost::multiprecision::cpp_int;
    const cpp_int z = boost::multiprecision::numerator(q), n = boost::multiprecision::denominator(q);
    return z >= INT32_MIN && z <= INT32_MAX && n <= INT32_MAX;
}

// The reduced row echelon form of the rows of m (every row any length), pivot columns up to `spalten`.
// Returns the pivot column of each non-zero row.
inline std::vector<int> Rref(GenauMatrix& m, int spalten) {
    std::vector<int> pivots;
    int zeile = 0;
    const int zeilen = static_cast<int>(m.size());
    for (int c = 0; c < spalten && zeile < zeilen; ++c) {
        int p = zeile;
        while (p < zeilen && m[p][c] == 0) ++p;
        if (p == zeilen) continue;
        std::swap(m[p], m[zeile]);
        const Genau d = m[zeile][c];
        for (Genau& x : m[zeile]) x /= d;
        for (int k = 0; k < zeilen; ++k) {
            if (k == zeile || m[k][c] == 0) continue;
            const Genau f = m[k][c];
            for (std::size_t s = 0; s < m[k].size(); ++s) m[k][s] -= f * m[zeile][s];
        }
        pivots.push_back(c);
        ++zeile;
    }
    return pivots;
}

enum class RefArt { Eindeutig, Unloesbar, Unendlich };

struct RefLoesung {
    RefArt art = RefArt::Unloesbar;
    int anzahlFrei = 0;
    std::vector<bool> frei;  // index 0 is x1
    // tabelle[i][j]: row i of x0 (j = 0) and of the direction of the free x_j (j >= 1); zero elsewhere.
    GenauMatrix tabelle;
    // Whether every value the program stores for this solution fits a 32-bit fraction.
    bool passt = true;
};

inline RefLoesung ReferenzLoesen(const GenauMatrix& a, const std::vector<Genau>& b) {
    const int n = static_cast<int>(a.size());
    GenauMatrix m = a;
    for (int i = 0; i < n; ++i) m[i].push_back(b[i]);
    const std::vector<int> pivots = Rref(m, n);
    const int rang = static_cast<int>(pivots.size());
    RefLoesung r;
    for (int i = rang; i < n; ++i)
        if (m[i][n] != 0) return r;
    r.art = rang == n ? RefArt::Eindeutig : RefArt::Unendlich;
    r.anzahlFrei = n - rang;
    r.frei.assign(n, true);
    for (int c : pivots) r.frei[c] = false;
    r.tabelle.assign(n, std::vector<Genau>(n + 1));
    for (int t = 0; t < rang; ++t) r.tabelle[pivots[t]][0] = m[t][n];
    for (int j = 0; j < n; ++j) {
        if (!r.frei[j]) continue;
        r.tabelle[j][j + 1] = 1;
        for (int t = 0; t < rang; ++t) r.tabelle[pivots[t]][j + 1] = -m[t][j];
    }
    for (const auto& zeile : r.tabelle)
        for (const Genau& x : zeile) r.passt = r.passt && PasstIn32(x);
    return r;
}

// The inverse, or nothing for a singular matrix.
inline std::optional<GenauMatrix> ReferenzInverse(const GenauMatrix& a) {
    const int n = static_cast<int>(a.size());
    GenauMatrix m = a;
    for (int i = 0; i < n; ++i)
        for (int k = 0; k < n; ++k) m[i].push_back(i == k ? 1 : 0);
    if (static_cast<int>(Rref(m, n).size()) < n) return std::nullopt;
    GenauMatrix inv(n);
    for (int i = 0; i < n; ++i) inv[i].assign(m[i].begin() + n, m[i].end());
    return inv;
}

inline bool AllePassen(const GenauMatrix& m) {
    for (const auto& zeile : m)
        for (const Genau& x : zeile)
            if (!PasstIn32(x)) return false;
    return true;
}
