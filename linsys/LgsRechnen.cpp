#include "LgsRechnen.h"
#include "LgsIntern.h"

#include "Exakt.h"
#include "Parser.h"
#include "Runden.h"

namespace {

// The working matrix and right-hand sides of one elimination, indices 1 to 6 as in the shared
// state; the right-hand sides form columns so that the inverse runs all unit vectors at once.
using ExQuadrat = Feld<Feld<Exakt, 1, LgsMax>, 1, LgsMax>;

// The working data of the elimination. It is kept from run to run so that the digits the numbers
// have grown to are reused instead of allocated afresh for every value and every product.
struct Arbeit {
    ExQuadrat m, b, x;
    Exakt f, h1, h2;
};
Arbeit& Arbeitsdaten() {
    thread_local Arbeit a;
    return a;
}

bool Null(const Exakt& x) { return sgn(x) == 0; }

// A stored fraction as an exact value. The grid check admits only valid fractions; an invalid
// 0/0 left in the state counts as zero, as it does in every zero test of the elimination.
void Setzen(Exakt& ziel, const Bruch& b) { ziel = Gueltig(b) ? Ex(b) : Exakt(0); }

bool Ganz(const Exakt& x) { return mpz_cmp_ui(x.get_den_mpz_t(), 1) == 0; }

// ziel := p*q + r*s (plus) or p*q - r*s, through the two scratch values; ziel may be r. Integers,
// the common case of an integer system, skip the general fraction steps and their reductions.
void MalPlusMal(Exakt& ziel, const Exakt& p, const Exakt& q, const Exakt& r, const Exakt& s, bool plus, Arbeit& a) {
    if (Ganz(p) && Ganz(q) && Ganz(r) && Ganz(s)) {
        mpz_mul(a.h1.get_num_mpz_t(), p.get_num_mpz_t(), q.get_num_mpz_t());
        mpz_mul(a.h2.get_num_mpz_t(), r.get_num_mpz_t(), s.get_num_mpz_t());
        (plus ? mpz_add : mpz_sub)(ziel.get_num_mpz_t(), a.h1.get_num_mpz_t(), a.h2.get_num_mpz_t());
        mpz_set_ui(ziel.get_den_mpz_t(), 1);
        return;
    }
    mpq_mul(a.h1.get_mpq_t(), p.get_mpq_t(), q.get_mpq_t());
    mpq_mul(a.h2.get_mpq_t(), r.get_mpq_t(), s.get_mpq_t());
    (plus ? mpq_add : mpq_sub)(ziel.get_mpq_t(), a.h1.get_mpq_t(), a.h2.get_mpq_t());
}

// Division-free forward elimination of a.m into row echelon form; the first `spalten` columns of
// a.b go along.
void Vorwaerts(Arbeit& a, int n, int spalten) {
    ExQuadrat& m = a.m;
    ExQuadrat& b = a.b;
    for (int r = 1; r <= n; ++r) {
        int pivot = 0;
        for (int c = r; c <= n && pivot == 0; ++c) {
            if (!Null(m[r][c])) {
                pivot = c;
                break;
            }
            if (r == n) return;
            // Every later row of the system with an entry in column c changes place with row r in turn.
            for (int k = r + 1; k <= n; ++k) {
                if (Null(m[k][c])) continue;
                for (int s = c; s <= n; ++s) swap(m[r][s], m[k][s]);
                for (int s = 1; s <= spalten; ++s) swap(b[r][s], b[k][s]);
            }
            if (!Null(m[r][c])) pivot = c;
        }
        if (pivot == 0) continue;
        const int c = pivot;
        const Exakt& p = m[r][c];
        // Row k := M(r, c) * row k - M(k, c) * row r.
        for (int k = r + 1; k <= n; ++k) {
            if (Null(m[k][c])) {
                // f = 0: every entry of the row is only multiplied by the pivot.
                for (int s = 1; s <= spalten; ++s) b[k][s] *= p;
                for (int s = c + 1; s <= n; ++s) m[k][s] *= p;
                continue;
            }
            mpq_neg(a.f.get_mpq_t(), m[k][c].get_mpq_t());
            for (int s = 1; s <= spalten; ++s) MalPlusMal(b[k][s], b[r][s], a.f, b[k][s], p, true, a);
            m[k][c] = 0;
            for (int s = c + 1; s <= n; ++s) MalPlusMal(m[k][s], m[r][s], a.f, m[k][s], p, true, a);
        }
    }
}

bool DiagonaleVoll(const ExQuadrat& m, int n) {
    for (int i = 1; i <= n; ++i)
        if (Null(m[i][i])) return false;
    return true;
}

// Back substitution of an upper triangular a.m with a full diagonal, for right-hand side column s
// of a.b; the solution goes into column s of a.x.
void Rueckwaerts(Arbeit& a, int n, int s) {
    const ExQuadrat& m = a.m;
    ExQuadrat& x = a.x;
    for (int i = n; i >= 1; --i) {
        Exakt& summe = a.h2;
        summe = a.b[i][s];
        for (int k = i + 1; k <= n; ++k) {
            mpq_mul(a.h1.get_mpq_t(), m[i][k].get_mpq_t(), x[k][s].get_mpq_t());
            summe -= a.h1;
        }
        mpq_div(x[i][s].get_mpq_t(), summe.get_mpq_t(), m[i][i].get_mpq_t());
    }
}

// Reduced row echelon form of a.m and column 1 of a.b from the bottom up; false when a zero row
// has a right-hand side.
bool Reduzieren(Arbeit& a, int n) {
    ExQuadrat& m = a.m;
    ExQuadrat& b = a.b;
    for (int r = n; r >= 1; --r) {
        int c = 0;
        for (int j = 1; j <= n && c == 0; ++j)
            if (!Null(m[r][j])) c = j;
        if (c == 0) {
            if (!Null(b[r][1])) return false;
            continue;
        }
        const Exakt& p = m[r][c];
        // Row k := M(k, c) * row r - M(r, c) * row k clears column c above the pivot.
        for (int k = 1; k < r; ++k) {
            const Exakt& q = m[k][c];
            MalPlusMal(b[k][1], b[r][1], q, b[k][1], p, false, a);
            for (int s = 1; s <= n; ++s)
                if (s != c) MalPlusMal(m[k][s], m[r][s], q, m[k][s], p, false, a);
            m[k][c] = 0;
        }
        for (int s = 1; s <= n; ++s)
            if (s != c) m[r][s] /= p;
        b[r][1] /= p;
        m[r][c] = 1;
    }
    return true;
}

// The exact solution table: column 0 x0, column j the direction of a free x_j.
using ExTabelle = Feld<Feld<Exakt, 0, LgsMax>, 1, LgsMax>;

// The general solution read off the reduced form.
void Allgemein(const Arbeit& a, int n, LgsErgebnis& e, ExTabelle& t) {
    const ExQuadrat& m = a.m;
    const ExQuadrat& b = a.b;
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
    for (int i = 1; i <= LgsMax; ++i) e.frei[i] = (i <= n && !pivotSpalte[i]) ? 1 : 0;
    // The t-th bound unknown takes row t of the reduced form.
    Feld<int, 1, LgsMax> zeileVon;
    int gebunden = 0;
    for (int i = 1; i <= n; ++i)
        if (e.frei[i] == 0) {
            zeileVon[i] = ++gebunden;
            t[i][0] = b[gebunden][1];
        }
    for (int i = 1; i <= n; ++i) {
        if (e.frei[i] == 0) continue;
        t[i][i] = 1;
        for (int k = 1; k < i; ++k)
            if (e.frei[k] == 0) t[k][i] = -m[zeileVon[k]][i];
    }
}

// Rows 1 to n, columns 0 to n of t as fractions, up to the first that does not fit (reported once).
void TabelleAlsBrueche(const ExTabelle& t, int n, LgsErgebnis& e) {
    for (int i = 1; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            if (!AlsBruch(t[i][j], e.tabelle[i][j])) return;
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

LgsErgebnis LgsLoesenExakt(const LgsSystem& s, int n) {
    Arbeit& a = Arbeitsdaten();
    for (int i = 1; i <= n; ++i) {
        Setzen(a.b[i][1], s.b[i]);
        for (int j = 1; j <= n; ++j) Setzen(a.m[i][j], s.a[i][j]);
    }
    LgsErgebnis e;
    Vorwaerts(a, n, 1);
    if (DiagonaleVoll(a.m, n)) {
        e.art = LgsArt::Eindeutig;
        Rueckwaerts(a, n, 1);
        for (int i = 1; i <= n; ++i)
            if (!AlsBruch(a.x[i][1], e.tabelle[i][0])) break;
        return e;
    }
    if (!Reduzieren(a, n)) {
        e.art = LgsArt::Unloesbar;
        return e;
    }
    ExTabelle t;
    Allgemein(a, n, e, t);
    TabelleAlsBrueche(t, n, e);
    return e;
}

LgsErgebnis LgsLoesen(const LgsSystem& s, int n) {
    LgsErgebnis e;
    if (LgsLoesenGanzzahlig(s, n, e)) return e;
    return LgsLoesenExakt(s, n);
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

InversArt InversberechnenExakt(const LgsQuadrat& matrix, int n, LgsQuadrat& inverse) {
    // The elimination of A does not depend on the right-hand side, so all unit vectors go along at once.
    Arbeit& a = Arbeitsdaten();
    for (int i = 1; i <= n; ++i)
        for (int j = 1; j <= n; ++j) {
            a.b[i][j] = i == j ? 1 : 0;
            Setzen(a.m[i][j], matrix[i][j]);
        }
    Vorwaerts(a, n, n);
    if (!DiagonaleVoll(a.m, n)) return InversArt::Singulaer;
    for (int k = 1; k <= n; ++k) Rueckwaerts(a, n, k);
    LgsQuadrat ergebnis = inverse;
    for (int i = 1; i <= n; ++i)
        for (int k = 1; k <= n; ++k)
            if (!AlsBruch(a.x[i][k], ergebnis[i][k])) return InversArt::ZuGross;
    inverse = ergebnis;
    return InversArt::Vorhanden;
}

InversArt Inversberechnen(const LgsQuadrat& a, int n, LgsQuadrat& inverse) {
    InversArt art;
    return InversberechnenGanzzahlig(a, n, inverse, art) ? art : InversberechnenExakt(a, n, inverse);
}
