#include "Spiegelrechnung.h"

#include "Ebenenformen.h"
#include "Exakt.h"
#include "Geometrie.h"

namespace {

// The mirror step in exact values: L, D and X' (n must not be the zero vector).
struct ExSchritt {
    ExPunkt L;
    ExVektor D;
    ExPunkt bild;
};
ExSchritt ExSpiegeln(const ExPunkt& X, const ExVektor& n, const ExPunkt& Q) {
    ExSchritt s;
    s.L = ExLotfusspunktEbene(X, n, Q);
    s.D = ExVektorPQ(X, s.L);
    s.bild = ExPlus(s.L, s.D);
    return s;
}

// The operands must be valid and the mirror normal not the zero vector (0/0: an overflow).
bool Rechenbar(std::initializer_list<const Punkt*> punkte, const Vektor& n) {
    if (!PunkteGueltig(punkte)) return false;
    if (!IstNull(Ex(n))) return true;
    Melde(FehlerArt::Ueberlauf);
    return false;
}

Vektor OhneName(Vektor v) {
    v.Name.clear();
    return v;
}

}  // namespace

Spiegelschritt Spiegeln(const Punkt& X, const Vektor& n, const Punkt& Q) {
    Spiegelschritt s;
    if (!Rechenbar({&X, &n, &Q}, n)) return s;
    const ExSchritt e = ExSpiegeln(Ex(X), Ex(n), Ex(Q));
    // The three are shown together: all of them fit, or nothing is taken.
    if (!AlleAlsPunkt({{&e.L, &s.L}, {&e.D, &s.D}, {&e.bild, &s.bild}})) return s;
    s.geschafft = 3;
    return s;
}

GeradenSpiegelung GeradeSpiegeln(const Punkt& A, const Vektor& u, const Vektor& n, const Punkt& Q) {
    GeradenSpiegelung g;
    if (!Rechenbar({&A, &u, &n, &Q}, n)) return g;
    const ExPunkt eA = Ex(A), eQ = Ex(Q);
    const ExVektor eu = Ex(u), en = Ex(n);

    ExPunkt S;
    if (ExSchnittGeradeEbene(eA, eu, eQ, en, S) != ExSchnitt::Punkt) {
        // Lying in the plane or parallel to it: the support point is mirrored, the direction stays.
        const ExSchritt a = ExSpiegeln(eA, en, eQ);
        g.lage = IstNull(a.D) ? GeradeZuEbene::LiegtIn : GeradeZuEbene::Parallel;
        if (!AlsPunkt(a.bild, g.aufpunkt)) return g;
        g.richtung = OhneName(u);
        g.fertig = true;
        return g;
    }

    g.lage = GeradeZuEbene::Schneidet;
    // A point of g off the plane: the support point, or the next one when it is the intersection.
    const ExPunkt B = eA == S ? ExPlus(eA, eu) : eA;
    const ExVektor w = ExGanzzahlig(ExVektorPQ(S, ExSpiegeln(B, en, eQ).bild));
    Punkt aufpunkt;
    Vektor richtung;
    if (!AlleAlsPunkt({{&S, &aufpunkt}, {&w, &richtung}})) return g;
    g.aufpunkt = aufpunkt;
    g.richtung = richtung;
    g.fertig = true;
    return g;
}

namespace {

bool Gueltig(const Ebene& E) {
    return Gueltig(E.Normalenvektor) && Gueltig(E.Normalenpunkt) && Gueltig(E.u) && Gueltig(E.v);
}

// The image of a plane parallel to F: F's directions through the image of E's Normalenpunkt.
bool ParallelSpiegeln(const Ebene& E, const Ebene& F, EbenenSpiegelung& e) {
    e.lage = EbeneZuEbene::Parallel;
    const ExVektor nF = Ex(F.Normalenvektor);
    const ExSchritt q = ExSpiegeln(Ex(E.Normalenpunkt), nF, Ex(F.Normalenpunkt));
    if (IstNull(q.D)) e.lage = EbeneZuEbene::Identisch;
    const Exakt xd = ExSkalarprodukt(nF, q.bild);
    Punkt bild;
    Bruch d;
    if (!AlleAlsPunkt({{&q.bild, &bild}}, {{&xd, &d}})) return false;
    Ebene& b = e.bild;
    b.Normalenvektor = F.Normalenvektor;
    b.u = F.u;
    b.v = F.v;
    b.Aufpunkt = bild;
    b.Normalenpunkt = bild;
    b.d = d;
    return true;
}

// The image of a plane that meets F: the line of intersection stays, a point of E off it is mirrored.
bool SchnittSpiegeln(const Ebene& E, const Ebene& F, EbenenSpiegelung& e) {
    e.lage = EbeneZuEbene::Schneiden;
    const ExVektor nE = Ex(E.Normalenvektor), nF = Ex(F.Normalenvektor);
    const ExPunkt QF = Ex(F.Normalenpunkt);
    // c along the line of intersection, w in E across it.
    const ExVektor c = ExGanzzahlig(ExKreuzprodukt(nE, nF));
    const ExVektor w = ExGanzzahlig(ExKreuzprodukt(nE, c));
    ExPunkt X;
    // w lies in E and is not parallel to F, so the line E.Normalenpunkt + t*w meets F.
    if (ExSchnittGeradeEbene(Ex(E.Normalenpunkt), w, QF, nF, X) != ExSchnitt::Punkt) {
        Melde(FehlerArt::Ueberlauf);
        return false;
    }
    const ExPunkt Y = ExSpiegeln(ExPlus(X, w), nF, QF).bild;
    const ExVektor v = ExVektorPQ(X, Y);
    ExVektor n = ExGanzzahlig(ExKreuzprodukt(c, v));
    Exakt d = ExSkalarprodukt(n, Y);
    // The denominator of d is multiplied into the integer normal.
    n = ExMal(d.get_den(), n);
    d = d.get_num();
    ExVorzeichenregel(n.x1, n.x2, n.x3, d);

    Ebene b;
    if (!AlleAlsPunkt({{&n, &b.Normalenvektor}, {&Y, &b.Aufpunkt}, {&X, &b.Normalenpunkt}, {&c, &b.u}, {&v, &b.v}},
                      {{&d, &b.d}}))
        return false;
    e.bild = b;
    return true;
}

}  // namespace

EbenenSpiegelung EbeneSpiegeln(const Ebene& E, const Ebene& F) {
    EbenenSpiegelung e;
    // A stored plane is valid with a non-zero normal; anything else cannot be computed (0/0).
    if (!Gueltig(E) || !Gueltig(F) || IstNull(Ex(F.Normalenvektor))) {
        Melde(FehlerArt::Ueberlauf);
        return e;
    }
    // Parallel normals (a zero normal of E counts as parallel, as a multiple 0 of F's).
    e.fertig = IstNull(ExKreuzprodukt(Ex(E.Normalenvektor), Ex(F.Normalenvektor))) ? ParallelSpiegeln(E, F, e)
                                                                                   : SchnittSpiegeln(E, F, e);
    if (e.fertig) {
        e.bild.Name.clear();
        for (Punkt* p : {&e.bild.Aufpunkt, &e.bild.u, &e.bild.v, &e.bild.Normalenvektor, &e.bild.Normalenpunkt})
            p->Name.clear();
    }
    return e;
}
