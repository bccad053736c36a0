#include "Ebenenformen.h"
#include "Geometrie.h"

#include <climits>
#include <cstdlib>

namespace {

constexpr Bruch Null{0, 1};
constexpr Bruch Eins{1, 1};

bool Gueltig(const Bruch& b) { return b.Nenner != 0; }
bool Gueltig(const Punkt& p) { return Gueltig(p.x1) && Gueltig(p.x2) && Gueltig(p.x3); }
bool IstNull(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }
bool Fehler() { return M().Rechenfehler == 1; }

Vektor Vek(const Bruch& a, const Bruch& b, const Bruch& c) {
    Vektor r;
    r.x1 = a;
    r.x2 = b;
    r.x3 = c;
    return r;
}

// -b, checked like every other step.
Bruch Minus(const Bruch& b) { return BruchMinus(Null, b); }

// Whether P lies on the plane through Q with normal n: n.P = n.Q in exact fractions.
// false with `liegt` unset after a reported error.
bool LiegtAufEbene(const Punkt& P, const Vektor& n, const Punkt& Q, bool& liegt) {
    const Bruch nP = Skalarprodukt(n, P);
    if (Fehler()) return false;
    const Bruch nQ = Skalarprodukt(n, Q);
    if (Fehler()) return false;
    liegt = nP == nQ;
    return true;
}

EbenenUmformung Gescheitert(EbenenFehler f) {
    EbenenUmformung r;
    r.fehler = f;
    return r;
}

// Negates a numerator; false on -2147483648.
bool Negieren(std::int32_t& z) {
    if (z == INT_MIN) return false;
    z = -z;
    return true;
}

}  // namespace

bool NormalenpunktAusGleichung(const Vektor& n, const Bruch& d, Punkt& Q) {
    Punkt r = Vek(Null, Null, Null);
    if (n.x1.Zaehler != 0)
        r.x1 = BruchDurch(d, n.x1);
    else if (n.x2.Zaehler != 0)
        r.x2 = BruchDurch(d, n.x2);
    else
        r.x3 = BruchDurch(d, n.x3);
    if (Fehler()) return false;
    Q = r;
    return true;
}

bool ParameterformAusGleichung(const Vektor& n, const Bruch& d, Parameterform& ergebnis) {
    Parameterform r;
    if (!NormalenpunktAusGleichung(n, d, r.P)) return false;
    const Bruch &a = n.x1, &b = n.x2, &c = n.x3;
    if (a.Zaehler != 0) {
        r.u = Vek(Minus(b), a, Null);
        r.v = Vek(c, Null, Minus(a));
    } else if (b.Zaehler != 0) {
        r.u = Vek(b, Null, Null);
        r.v = Vek(Null, c, Minus(b));
    } else {
        r.u = Vek(Eins, Null, Null);
        r.v = Vek(Null, Eins, Null);
    }
    if (Fehler()) return false;
    VektorGanzzahlig(r.u);
    if (Fehler()) return false;
    VektorGanzzahlig(r.v);
    if (Fehler()) return false;
    ergebnis = r;
    return true;
}

bool Vorzeichenregel(Bruch& a, Bruch& b, Bruch& c, Bruch& d) {
    const int negativ = (a.Zaehler < 0) + (b.Zaehler < 0) + (c.Zaehler < 0);
    const int null = (a.Zaehler == 0) + (b.Zaehler == 0) + (c.Zaehler == 0);
    if (!(negativ > 1 || (negativ == 1 && null == 2))) return true;
    Bruch na = a, nb = b, nc = c, nd = d;
    if (!Negieren(na.Zaehler) || !Negieren(nb.Zaehler) || !Negieren(nc.Zaehler) || !Negieren(nd.Zaehler)) {
        Melde(FehlerArt::Ueberlauf);
        return false;
    }
    a = na;
    b = nb;
    c = nc;
    d = nd;
    return true;
}

EbenenFehler GleichungVereinfachen(Bruch& a, Bruch& b, Bruch& c, Bruch& d) {
    if (!Gueltig(a) || !Gueltig(b) || !Gueltig(c) || !Gueltig(d)) return EbenenFehler::FalscheKoordinate;
    if (a.Zaehler == 0 && b.Zaehler == 0 && c.Zaehler == 0) return EbenenFehler::NichtDefiniert;
    if (Fehler()) return EbenenFehler::Rechenfehler;

    const auto ueberlauf = [] {
        Melde(FehlerArt::Ueberlauf);
        return EbenenFehler::Rechenfehler;
    };
    // L, the product of the four denominators; then each value times L as an integer
    // (L / Nenner is exact, so only the true product can leave the range).
    std::int32_t L, t;
    if (!MalGeprueft(a.Nenner, b.Nenner, t) || !MalGeprueft(t, c.Nenner, t) || !MalGeprueft(t, d.Nenner, L))
        return ueberlauf();
    Bruch w[4] = {a, b, c, d};
    for (Bruch& x : w) {
        if (!MalGeprueft(x.Zaehler, L / x.Nenner, x.Zaehler)) return ueberlauf();
        x.Nenner = 1;
    }
    std::int32_t g = ggT(ggT(ggT(w[0].Zaehler, w[1].Zaehler), w[2].Zaehler), w[3].Zaehler);
    // 0 only when ggT met -2147483648 beside another number (it has shown its window then).
    if (g == 0) {
        Melde(FehlerArt::DivisionDurchNull);
        return EbenenFehler::Rechenfehler;
    }
    // Divided before the sign rule (the signs stay the same), so that only a true result can overflow;
    // |g| is 2147483648 only beside zeros.
    const std::int64_t betrag = std::llabs(static_cast<std::int64_t>(g));
    for (Bruch& x : w) x.Zaehler = static_cast<std::int32_t>(x.Zaehler / betrag);
    if (!Vorzeichenregel(w[0], w[1], w[2], w[3])) return EbenenFehler::Rechenfehler;
    a = w[0];
    b = w[1];
    c = w[2];
    d = w[3];
    return EbenenFehler::Keiner;
}

EbenenUmformung EbeneAusGleichung(const EbenenEingabe& e) {
    const Vektor& n = e.n;
    if (!Gueltig(n) || !Gueltig(e.d)) return Gescheitert(EbenenFehler::FalscheKoordinate);
    if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
    if (IstNull(n)) return Gescheitert(EbenenFehler::NichtDefiniert);

    EbenenUmformung r;
    r.ebene.Normalenvektor = n;
    r.ebene.d = e.d;
    if (!NormalenpunktAusGleichung(n, e.d, r.ebene.Normalenpunkt)) return Gescheitert(EbenenFehler::Rechenfehler);

    // Does the typed parameter form describe this plane?
    if (Gueltig(e.P) && Gueltig(e.u) && Gueltig(e.v)) {
        const Vektor w = Kreuzprodukt(e.u, e.v);
        if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
        const Bruch k = Vielfaches(n, w);
        if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
        if (k.Nenner != 0) {
            bool liegt = false;
            if (!LiegtAufEbene(e.P, n, r.ebene.Normalenpunkt, liegt)) return Gescheitert(EbenenFehler::Rechenfehler);
            r.andereFormPasst = liegt;
        }
    }
    if (r.andereFormPasst) {
        r.ebene.Aufpunkt = e.P;
        r.ebene.u = e.u;
        r.ebene.v = e.v;
        return r;
    }
    Parameterform p;
    if (!ParameterformAusGleichung(n, e.d, p)) return Gescheitert(EbenenFehler::Rechenfehler);
    r.ebene.Aufpunkt = p.P;
    r.ebene.u = p.u;
    r.ebene.v = p.v;
    return r;
}

EbenenUmformung EbeneAusParameterform(const EbenenEingabe& e) {
    if (!Gueltig(e.P) || !Gueltig(e.u) || !Gueltig(e.v)) return Gescheitert(EbenenFehler::FalscheKoordinate);
    Vektor w = Kreuzprodukt(e.u, e.v);
    if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
    if (IstNull(w)) return Gescheitert(EbenenFehler::NichtDefiniert);

    EbenenUmformung r;
    r.ebene.Aufpunkt = e.P;
    r.ebene.u = e.u;
    r.ebene.v = e.v;

    // Does the typed equation describe this plane?
    if (Gueltig(e.n) && Gueltig(e.d)) {
        const Bruch k = Vielfaches(e.n, w);
        if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
        if (k.Nenner != 0 && k.Zaehler != 0) {
            Punkt Q;
            if (!NormalenpunktAusGleichung(e.n, e.d, Q)) return Gescheitert(EbenenFehler::Rechenfehler);
            bool liegt = false;
            if (!LiegtAufEbene(e.P, e.n, Q, liegt)) return Gescheitert(EbenenFehler::Rechenfehler);
            if (liegt) {
                r.andereFormPasst = true;
                r.ebene.Normalenvektor = e.n;
                r.ebene.d = e.d;
                r.ebene.Normalenpunkt = Q;
                return r;
            }
        }
    }
    VektorGanzzahlig(w);
    if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
    r.ebene.Normalenvektor = Vek(w.x1, w.x2, w.x3);
    r.ebene.d = Skalarprodukt(r.ebene.Normalenvektor, e.P);
    if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
    if (!NormalenpunktAusGleichung(r.ebene.Normalenvektor, r.ebene.d, r.ebene.Normalenpunkt))
        return Gescheitert(EbenenFehler::Rechenfehler);
    return r;
}
