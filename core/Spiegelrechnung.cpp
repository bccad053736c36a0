#include "Spiegelrechnung.h"

#include "Ebenenformen.h"
#include "Geometrie.h"

namespace {
bool Fehler() { return M().Rechenfehler != 0; }
bool Nullvektor(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }
}  // namespace

Spiegelschritt Spiegeln(const Punkt& X, const Vektor& n, const Punkt& Q) {
    Spiegelschritt s;
    s.L = LotfusspunktEbene(X, n, Q);
    if (Fehler()) return s;
    s.geschafft = 1;
    s.D = VektorPQ(X, s.L);
    if (Fehler()) return s;
    s.geschafft = 2;
    s.bild = PunktPlusVektor(s.L, s.D);
    if (Fehler()) return s;
    s.geschafft = 3;
    return s;
}

GeradenSpiegelung GeradeSpiegeln(const Punkt& A, const Vektor& u, const Vektor& n, const Punkt& Q) {
    GeradenSpiegelung g;
    const Bruch s = Skalarprodukt(u, n);
    if (Fehler()) return g;

    if (s.Zaehler == 0) {
        // Lying in the plane or parallel to it: the support point is mirrored, the direction stays.
        const Spiegelschritt a = Spiegeln(A, n, Q);
        if (a.geschafft < 2) return g;
        g.lage = Nullvektor(a.D) ? GeradeZuEbene::LiegtIn : GeradeZuEbene::Parallel;
        if (!a.fertig()) return g;
        g.aufpunkt = a.bild;
        g.richtung = u;
        g.richtung.Name.clear();
        g.fertig = true;
        return g;
    }

    g.lage = GeradeZuEbene::Schneidet;
    const Punkt S = SchnittGeradeEbene(A, u, Q, n);
    if (Fehler()) return g;
    // A point of g off the plane: the support point, or the next one when it is the intersection.
    Punkt B = A;
    if (PunkteGleich(A, S) == 1) {
        B = PunktPlusVektor(A, u);
        if (Fehler()) return g;
    }
    const Spiegelschritt b = Spiegeln(B, n, Q);
    if (!b.fertig()) return g;
    Vektor w = VektorPQ(S, b.bild);
    if (Fehler()) return g;
    VektorGanzzahlig(w);
    if (Fehler()) return g;
    g.aufpunkt = S;
    g.richtung = w;
    g.richtung.Name.clear();
    g.fertig = true;
    return g;
}

namespace {

// The image of a plane parallel to F: F's directions through the image of E's Normalenpunkt.
bool ParallelSpiegeln(const Ebene& E, const Ebene& F, EbenenSpiegelung& e) {
    e.lage = EbeneZuEbene::Parallel;
    const Spiegelschritt q = Spiegeln(E.Normalenpunkt, F.Normalenvektor, F.Normalenpunkt);
    if (q.geschafft < 2) return false;
    if (Nullvektor(q.D)) e.lage = EbeneZuEbene::Identisch;
    if (!q.fertig()) return false;
    Ebene& b = e.bild;
    b.Normalenvektor = F.Normalenvektor;
    b.u = F.u;
    b.v = F.v;
    b.Aufpunkt = q.bild;
    b.Normalenpunkt = q.bild;
    b.d = Skalarprodukt(F.Normalenvektor, q.bild);
    return !Fehler();
}

// The image of a plane that meets F: the line of intersection stays, a point of E off it is mirrored.
bool SchnittSpiegeln(const Ebene& E, const Ebene& F, EbenenSpiegelung& e) {
    e.lage = EbeneZuEbene::Schneiden;
    const Vektor& nE = E.Normalenvektor;
    const Vektor& nF = F.Normalenvektor;
    Vektor c = Kreuzprodukt(nE, nF);
    if (Fehler()) return false;
    VektorGanzzahlig(c);
    if (Fehler()) return false;
    Vektor w = Kreuzprodukt(nE, c);
    if (Fehler()) return false;
    VektorGanzzahlig(w);
    if (Fehler()) return false;
    const Punkt X = SchnittGeradeEbene(E.Normalenpunkt, w, F.Normalenpunkt, nF);
    if (Fehler()) return false;
    const Punkt Y = PunktPlusVektor(X, w);
    if (Fehler()) return false;
    const Spiegelschritt y = Spiegeln(Y, nF, F.Normalenpunkt);
    if (!y.fertig()) return false;
    const Vektor v = VektorPQ(X, y.bild);
    if (Fehler()) return false;
    Vektor n = Kreuzprodukt(c, v);
    if (Fehler()) return false;
    VektorGanzzahlig(n);
    if (Fehler()) return false;
    Bruch d = Skalarprodukt(n, y.bild);
    if (Fehler()) return false;

    // The denominator of d is multiplied into the integer normal; a product beyond 32 bits is
    // reported like every other overflow.
    for (Bruch* k : {&n.x1, &n.x2, &n.x3}) {
        if (!MalGeprueft(k->Zaehler, d.Nenner, k->Zaehler)) {
            Melde(FehlerArt::Ueberlauf);
            return false;
        }
    }
    d = Bruch{d.Zaehler, 1};
    if (!Vorzeichenregel(n, d)) return false;

    Ebene& b = e.bild;
    b.Normalenvektor = n;
    b.d = d;
    b.Aufpunkt = y.bild;
    b.Normalenpunkt = X;
    b.u = c;
    b.v = v;
    return true;
}

}  // namespace

EbenenSpiegelung EbeneSpiegeln(const Ebene& E, const Ebene& F) {
    EbenenSpiegelung e;
    const Bruch f = Vielfaches(E.Normalenvektor, F.Normalenvektor);
    if (Fehler()) return e;
    // A factor k with nE = k*nF means parallel normals; 0/0 (not parallel) and 1/0 (nF is zero) do not.
    e.fertig = f.Nenner != 0 ? ParallelSpiegeln(E, F, e) : SchnittSpiegeln(E, F, e);
    if (e.fertig) {
        e.bild.Name.clear();
        for (Punkt* p : {&e.bild.Aufpunkt, &e.bild.u, &e.bild.v, &e.bild.Normalenvektor, &e.bild.Normalenpunkt})
            p->Name.clear();
    }
    return e;
}
