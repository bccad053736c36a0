/*
 * Converts a plane between its coordinate equation and its parameter form, working in exact
 * rationals and writing back 32-bit fractions only at the end. EbeneAusGleichung and
 * EbeneAusParameterform first validate the typed source form. They then test whether the typed
 * other form already describes the same plane and keep it as typed; otherwise they derive it,
 * through ParameterformAusGleichung or through the integer multiple of u x v. Fraction steps
 * report failures into the shared flag read by Fehler, and outputs are assigned only after every
 * conversion fits.
 */
#include "Ebenenformen.h"
#include "Exakt.h"
#include "Geometrie.h"

#include <climits>

namespace {

constexpr Bruch Null{0, 1};

bool IstNull(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }
// The flag is shared and stays 1 until a caller resets it, so an error left pending by an earlier
// step also makes this true.
bool Fehler() { return M().Rechenfehler == 1; }

Vektor Vek(const Bruch& a, const Bruch& b, const Bruch& c) {
    Vektor r;
    r.x1 = a;
    r.x2 = b;
    r.x3 = c;
    return r;
}

EbenenUmformung Gescheitert(EbenenFehler f) {
    EbenenUmformung r;
    r.fehler = f;
    return r;
}

// Negates a numerator; false on -2147483648.
bool Negieren(std::int32_t& z) {
    // The negation of -2147483648 does not fit 32 bits, so that numerator is refused and left as
    // it is.
    if (z == INT_MIN) return false;
    z = -z;
    return true;
}

}  // namespace

bool NormalenpunktAusGleichung(const Vektor& n, const Bruch& d, Punkt& Q) {
    Punkt r = Vek(Null, Null, Null);
    // The first non-zero coefficient picks the axis: n = (0, 2, 5) and d = 4 give (0, 2, 0).
    if (n.x1.Zaehler != 0)
        r.x1 = BruchDurch(d, n.x1);
    else if (n.x2.Zaehler != 0)
        r.x2 = BruchDurch(d, n.x2);
    else
        r.x3 = BruchDurch(d, n.x3);
    // BruchDurch signals failure only through the flag, so the flag is tested before Q is written.
    if (Fehler()) return false;
    Q = r;
    return true;
}

bool ParameterformAusGleichung(const Vektor& n, const Bruch& d, Parameterform& ergebnis) {
    Parameterform r;
    if (!NormalenpunktAusGleichung(n, d, r.P)) return false;
    if (!PunkteGueltig({&n})) return false;
    ExVektor u, v;
    // For n = (2, 3, 4) this gives u = (-3, 2, 0) and v = (4, 0, -2), and ExGanzzahlig shortens v
    // to (2, 0, -1).
    ExRichtungen(Ex(n), u, v);
    // Only the shortest integer directions have to fit, not the vectors they come from.
    if (!AlleAlsPunkt({{&u, &r.u}, {&v, &r.v}})) return false;
    ergebnis = r;
    return true;
}

bool Vorzeichenregel(Bruch& a, Bruch& b, Bruch& c, Bruch& d) {
    const int negativ = (a.Zaehler < 0) + (b.Zaehler < 0) + (c.Zaehler < 0);
    const int null = (a.Zaehler == 0) + (b.Zaehler == 0) + (c.Zaehler == 0);
    // (0, 0, -3) flips (one negative, two zeros), (-1, 2, 3) stays, and (-1, -2, 3) flips.
    if (!(negativ > 1 || (negativ == 1 && null == 2))) return true;
    // The copies are negated first, so a refused numerator leaves all four arguments unchanged.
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

    Exakt w[4] = {Ex(a), Ex(b), Ex(c), Ex(d)};
    // With a = -2, b = -4, c = 0 and d = 6, the divisor 2 gives -1, -2, 0, 3, and the two
    // negatives flip it to 1, 2, 0, -3.
    ExGleichungVereinfachen(w[0], w[1], w[2], w[3]);
    if (!AlleAlsBruch({{&w[0], &a}, {&w[1], &b}, {&w[2], &c}, {&w[3], &d}})) return EbenenFehler::Rechenfehler;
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

    // Does the typed parameter form describe this plane? u x v a multiple of n, and P on it.
    if (Gueltig(e.P) && Gueltig(e.u) && Gueltig(e.v)) {
        const ExVektor en = Ex(n);
        const ExVektor w = ExKreuzprodukt(Ex(e.u), Ex(e.v));
        // With n = (1, 1, 0), d = 2, P = (1, 1, 5), u = (1, -1, 0) and v = (0, 0, 1), u x v is
        // (-1, -1, 0), which is parallel to n, and n.P = 2, so the typed form is kept.
        r.andereFormPasst = !IstNull(w) && IstNull(ExKreuzprodukt(en, w)) && ExSkalarprodukt(en, Ex(e.P)) == Ex(e.d);
    }
    // It stays false when any typed parameter value has a zero denominator.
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
    if (Fehler()) return Gescheitert(EbenenFehler::Rechenfehler);
    const ExVektor w = ExKreuzprodukt(Ex(e.u), Ex(e.v));
    if (IstNull(w)) return Gescheitert(EbenenFehler::NichtDefiniert);
    const ExPunkt P = Ex(e.P);

    EbenenUmformung r;
    r.ebene.Aufpunkt = e.P;
    r.ebene.u = e.u;
    r.ebene.v = e.v;

    // Does the typed equation describe this plane? n a non-zero multiple of u x v, and P on it.
    if (Gueltig(e.n) && Gueltig(e.d)) {
        const ExVektor en = Ex(e.n);
        if (!IstNull(en) && IstNull(ExKreuzprodukt(en, w)) && ExSkalarprodukt(en, P) == Ex(e.d)) {
            Punkt Q;
            if (!NormalenpunktAusGleichung(e.n, e.d, Q)) return Gescheitert(EbenenFehler::Rechenfehler);
            r.andereFormPasst = true;
            r.ebene.Normalenvektor = e.n;
            r.ebene.d = e.d;
            r.ebene.Normalenpunkt = Q;
            return r;
        }
    }
    // n = the shortest integer vector of u x v, d = n.P, the normal point on the first axis of n.
    const ExVektor n = ExGanzzahlig(w);
    const Exakt d = ExSkalarprodukt(n, P);
    const ExPunkt Q = ExNormalenpunkt(n, d);
    // Aufpunkt, u and v are already in r, but the function returns a failure value instead of r
    // when any of n, Q or d does not fit.
    if (!AlleAlsPunkt({{&n, &r.ebene.Normalenvektor}, {&Q, &r.ebene.Normalenpunkt}}, {{&d, &r.ebene.d}}))
        return Gescheitert(EbenenFehler::Rechenfehler);
    return r;
}
