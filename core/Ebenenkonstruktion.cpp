#include "Ebenenkonstruktion.h"

#include "Exakt.h"
#include "Geometrie.h"

namespace {

bool Fehler() { return M().Rechenfehler == 1; }
bool IstNull(const Vektor& v) { return v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0; }

// The three coordinates of a vector without its name.
Vektor Nur(const Vektor& v) { return Vektor{v.x1, v.x2, v.x3, {}}; }

// The plane n.x = d through P (its Aufpunkt and Normalenpunkt) with the directions u and v.
Ebene Zusammensetzen(const Vektor& n, const Bruch& d, const Punkt& P, const Vektor& u, const Vektor& v) {
    Ebene r;
    r.Normalenvektor = Nur(n);
    r.d = d;
    r.Aufpunkt = Nur(P);
    r.Normalenpunkt = Nur(P);
    r.u = Nur(u);
    r.v = Nur(v);
    return r;
}

}  // namespace

EbenenFehler EbeneAusRichtungen(const Punkt& A, const Vektor& u, const Vektor& v, Ebene& e) {
    if (!PunkteGueltig({&A, &u, &v})) return EbenenFehler::Rechenfehler;
    const ExVektor w = ExKreuzprodukt(Ex(u), Ex(v));
    if (IstNull(w)) return EbenenFehler::NichtDefiniert;
    const ExVektor n = ExGanzzahlig(w);
    const Exakt ed = ExSkalarprodukt(n, Ex(A));
    Vektor normale;
    Bruch d;
    if (!AlleAlsPunkt({{&n, &normale}}, {{&ed, &d}})) return EbenenFehler::Rechenfehler;
    e = Zusammensetzen(normale, d, A, u, v);
    return EbenenFehler::Keiner;
}

EbenenFehler EbeneAusNormale(const Punkt& P, const Vektor& n, Ebene& e) {
    if (IstNull(n)) return EbenenFehler::NichtDefiniert;
    // Only the directions are taken: the point of the plane is P itself.
    Parameterform richtungen;
    if (!ParameterformAusGleichung(n, Bruch{0, 1}, richtungen)) return EbenenFehler::Rechenfehler;
    const Bruch d = Skalarprodukt(n, P);
    if (Fehler()) return EbenenFehler::Rechenfehler;
    e = Zusammensetzen(n, d, P, richtungen.u, richtungen.v);
    return EbenenFehler::Keiner;
}

EbenenFehler EbeneParallel(const Punkt& P, const Ebene& F, Ebene& e) {
    const Bruch d = Skalarprodukt(F.Normalenvektor, P);
    if (Fehler()) return EbenenFehler::Rechenfehler;
    e = Zusammensetzen(F.Normalenvektor, d, P, F.u, F.v);
    return EbenenFehler::Keiner;
}

bool GleichungGanzzahlig(const Punkt& P, Vektor& n, Bruch& d) {
    if (!PunkteGueltig({&P, &n})) return false;
    // m has whole coordinates; the denominator of d = m.P clears the right-hand side.
    ExVektor m = ExGanzzahlig(Ex(n));
    Exakt rechts = ExSkalarprodukt(m, Ex(P));
    m = ExMal(rechts.get_den(), m);
    rechts = rechts.get_num();
    ExVorzeichenregel(m.x1, m.x2, m.x3, rechts);
    // All or none; the coordinates only, n keeps its name.
    return AlleAlsPunkt({{&m, &n}}, {{&rechts, &d}});
}
