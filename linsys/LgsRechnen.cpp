#include "LgsRechnen.h"

#include "Parser.h"
#include "Runden.h"

#include <climits>
#include <utility>

namespace {

bool Null(const Bruch& x) { return x.Zaehler == 0; }

// -x on the numerator alone; -2147483648 has no partner and is an overflow.
Bruch Negiert(const Bruch& x) {
    if (x.Zaehler == INT_MIN) {
        Melde(FehlerArt::Ueberlauf);
        return Bruch{0, 0};
    }
    return Bruch{-x.Zaehler, x.Nenner};
}

// p*q + r*s and p*q - r*s in fractions.
Bruch MalPlusMal(const Bruch& p, const Bruch& q, const Bruch& r, const Bruch& s) {
    return BruchPlus(BruchMal(p, q), BruchMal(r, s));
}
Bruch MalMinusMal(const Bruch& p, const Bruch& q, const Bruch& r, const Bruch& s) {
    return BruchMinus(BruchMal(p, q), BruchMal(r, s));
}

// Division-free forward elimination into row echelon form; b goes along.
void Vorwaerts(LgsQuadrat& m, LgsSpalte& b, int n) {
    for (int r = 1; r <= n; ++r) {
        int pivot = 0;
        for (int c = r; c <= n && pivot == 0; ++c) {
            if (!Null(m[r][c])) {
                pivot = c;
                break;
            }
            if (r == n) return;
            // Every later row with an entry in column c changes place with row r in turn.
            for (int k = r + 1; k <= LgsMax; ++k) {
                if (Null(m[k][c])) continue;
                for (int s = c; s <= n; ++s) std::swap(m[r][s], m[k][s]);
                std::swap(b[r], b[k]);
            }
            if (!Null(m[r][c])) pivot = c;
        }
        if (pivot == 0) continue;
        const int c = pivot;
        // Row k := M(r, c) * row k - M(k, c) * row r.
        for (int k = r + 1; k <= n; ++k) {
            const Bruch f = Negiert(m[k][c]);
            b[k] = MalPlusMal(b[r], f, b[k], m[r][c]);
            m[k][c].Zaehler = 0;
            for (int s = c + 1; s <= n; ++s) m[k][s] = MalPlusMal(m[r][s], f, m[k][s], m[r][c]);
        }
    }
}

bool DiagonaleVoll(const LgsQuadrat& m, int n) {
    for (int i = 1; i <= n; ++i)
        if (Null(m[i][i])) return false;
    return true;
}

// Back substitution of an upper triangular system with a full diagonal.
LgsSpalte Rueckwaerts(const LgsQuadrat& m, const LgsSpalte& b, int n) {
    LgsSpalte x;
    for (int i = n; i >= 1; --i) {
        Bruch s = b[i];
        for (int k = i + 1; k <= n; ++k) s = BruchMinus(s, BruchMal(m[i][k], x[k]));
        x[i] = BruchDurch(s, m[i][i]);
    }
    return x;
}

// Reduced row echelon form from the bottom up; false when a zero row has a right-hand side.
bool Reduzieren(LgsQuadrat& m, LgsSpalte& b, int n) {
    for (int r = n; r >= 1; --r) {
        int c = 0;
        for (int j = 1; j <= n && c == 0; ++j)
            if (!Null(m[r][j])) c = j;
        if (c == 0) {
            if (!Null(b[r])) return false;
            continue;
        }
        // Row k := M(k, c) * row r - M(r, c) * row k clears column c above the pivot.
        for (int k = 1; k < r; ++k) {
            b[k] = MalMinusMal(b[r], m[k][c], b[k], m[r][c]);
            for (int s = 1; s <= n; ++s)
                if (s != c) m[k][s] = MalMinusMal(m[r][s], m[k][c], m[k][s], m[r][c]);
            m[k][c].Zaehler = 0;
        }
        for (int s = 1; s <= n; ++s)
            if (s != c) m[r][s] = BruchDurch(m[r][s], m[r][c]);
        b[r] = BruchDurch(b[r], m[r][c]);
        m[r][c] = Bruch{1, 1};
    }
    return true;
}

// The general solution read off the reduced form.
void Allgemein(const LgsQuadrat& m, const LgsSpalte& b, int n, LgsErgebnis& e) {
    Feld<bool, 1, LgsMax> pivotSpalte;
    int rang = 0;
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j)
            if (!Null(m[i][j])) {
                ++rang;
                pivotSpalte[j] = true;
                break;
            }
    e.art = LgsArt::Unendlich;
    e.anzahlFrei = n - rang;
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= n; ++j) e.tabelle[i][j] = Bruch{0, 1};
    for (int i = 1; i <= LgsMax; ++i) e.frei[i] = (i <= n && !pivotSpalte[i]) ? 1 : 0;
    // The t-th bound unknown takes row t of the reduced form.
    Feld<int, 1, LgsMax> zeileVon;
    int t = 0;
    for (int i = 1; i <= n; ++i)
        if (e.frei[i] == 0) {
            zeileVon[i] = ++t;
            e.tabelle[i][0] = b[t];
        }
    const Bruch minusEins{-1, 1};
    for (int i = 1; i <= n; ++i) {
        if (e.frei[i] == 0) continue;
        e.tabelle[i][i] = Bruch{1, 1};
        for (int k = 1; k < i; ++k)
            if (e.frei[k] == 0) e.tabelle[k][i] = BruchMal(minusEins, m[zeileVon[k]][i]);
    }
}

}  // namespace

GitterErgebnis GitterLesen(const LgsGitter& texte) {
    GitterErgebnis g;
    M().Rechenfehler = 0;
    for (int k = 1; k <= LgsKaesten; ++k) {
        const Bruch x = BruchAusText(texte[k - 1]);
        if (GitterSpalte(k) == 0)
            g.system.b[GitterZeile(k)] = x;
        else
            g.system.a[GitterZeile(k)][GitterSpalte(k)] = x;
        if (M().Rechenfehler == 1) {
            M().Rechenfehler = 0;
            g.art = LeseArt::ZuGross;
            return g;
        }
    }
    for (int i = 1; i <= LgsMax; ++i) {
        for (int j = 1; j <= LgsMax; ++j)
            if (g.system.a[i][j].Nenner == 0) {
                g.art = LeseArt::Fehleingabe;
                g.meldung = "Fehleingabe in Zeile " + std::to_string(i) + " , Spalte " + std::to_string(j);
                return g;
            }
        if (g.system.b[i].Nenner == 0) {
            g.art = LeseArt::Fehleingabe;
            g.meldung = "Fehleingabe rechte Spalte, Element " + std::to_string(i);
            return g;
        }
    }
    return g;
}

double TextWert(const std::string& s) {
    std::size_t p = 0;
    while (p < s.size() && s[p] == ' ') ++p;
    double vorzeichen = 1;
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) vorzeichen = s[p++] == '-' ? -1 : 1;
    double wert = 0;
    while (p < s.size() && s[p] >= '0' && s[p] <= '9') wert = wert * 10 + (s[p++] - '0');
    if (p < s.size() && s[p] == '.') {
        double stelle = 0.1;
        for (++p; p < s.size() && s[p] >= '0' && s[p] <= '9'; ++p, stelle /= 10) wert += (s[p] - '0') * stelle;
    }
    return vorzeichen * wert;
}

int LgsArbeitsgroesse() {
    LgsDaten& d = Lgs();
    if (d.LgsGroesse == 0) d.LgsGroesse = static_cast<std::int16_t>(GanzRunden(TextWert(d.LgsGroesseText)).value_or(0));
    return d.LgsGroesse >= 1 && d.LgsGroesse <= LgsMax ? d.LgsGroesse : 0;
}

LgsErgebnis LgsLoesen(LgsSystem s, int n) {
    LgsErgebnis e;
    Vorwaerts(s.a, s.b, n);
    if (DiagonaleVoll(s.a, n)) {
        const LgsSpalte x = Rueckwaerts(s.a, s.b, n);
        e.art = LgsArt::Eindeutig;
        for (int i = 1; i <= n; ++i) e.tabelle[i][0] = x[i];
        return e;
    }
    if (!Reduzieren(s.a, s.b, n)) {
        e.art = LgsArt::Unloesbar;
        return e;
    }
    Allgemein(s.a, s.b, n, e);
    return e;
}

std::string UrteilUnendlich(int k) { return "das LGS hat unendlich (" + std::to_string(k) + ") viele Lösungen"; }

std::string LgsUrteil(const LgsErgebnis& e) {
    switch (e.art) {
        case LgsArt::Eindeutig: return UrteilEindeutig;
        case LgsArt::Unloesbar: return UrteilUnloesbar;
        case LgsArt::Unendlich: return UrteilUnendlich(e.anzahlFrei);
    }
    return {};
}

void LoesungUebernehmen(const LgsErgebnis& e, int n) {
    LgsDaten& d = Lgs();
    switch (e.art) {
        case LgsArt::Unloesbar: return;
        case LgsArt::Eindeutig:
            for (int i = 1; i <= n; ++i) {
                d.LgsLoesung[i][0].Wert = e.tabelle[i][0];
                d.LgsFrei[i] = 0;
            }
            return;
        case LgsArt::Unendlich:
            for (int i = 1; i <= n; ++i)
                for (int j = 0; j <= n; ++j) d.LgsLoesung[i][j].Wert = e.tabelle[i][j];
            for (int i = 1; i <= LgsMax; ++i) d.LgsFrei[i] = e.frei[i];
            return;
    }
}

InversArt Inversberechnen(const LgsQuadrat& a, int n, LgsQuadrat& inverse) {
    for (int k = 1; k <= n; ++k) {
        LgsQuadrat m;
        LgsSpalte e;
        for (int i = 1; i <= LgsMax; ++i) {
            e[i] = Bruch{i == k ? 1 : 0, 1};
            for (int j = 1; j <= LgsMax; ++j) m[i][j] = (i <= n && j <= n) ? a[i][j] : Bruch{0, 1};
        }
        Vorwaerts(m, e, n);
        if (!DiagonaleVoll(m, n)) return InversArt::Singulaer;
        const LgsSpalte x = Rueckwaerts(m, e, n);
        for (int i = 1; i <= n; ++i) inverse[i][k] = x[i];
    }
    return InversArt::Vorhanden;
}
