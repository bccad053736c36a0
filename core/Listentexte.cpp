#include "Listentexte.h"
#include "Exakt.h"
#include "Zustand.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace {

std::string Kopf(const std::string& prefix, int i, const std::string& name) {
    std::string s = prefix + std::to_string(i);
    if (!name.empty()) s += "=" + name;
    return s;
}

// The three coordinates joined by the separator: "1 ; 0 ; 2/3".
std::string Koordinaten(const Punkt& p, const char* trenner) {
    return BruchText(p.x1) + trenner + BruchText(p.x2) + trenner + BruchText(p.x3);
}

// |b| without the sign: "3", "3/2" (the denominator only when it is not 1).
std::string Betrag(const Bruch& b) {
    const std::int64_t z = b.Zaehler;
    std::string s = std::to_string(z < 0 ? -z : z);
    if (b.Nenner != 1) s += "/" + std::to_string(b.Nenner);
    return s;
}

bool IstEins(const Bruch& b) { return (b.Zaehler == 1 || b.Zaehler == -1) && b.Nenner == 1; }

// One term of the coordinate equation; erster: the first term that is written.
std::string KoordTerm(const Bruch& c, const char* x, bool erster) {
    std::string s;
    if (erster) {
        if (c.Zaehler < 0) s = "-";
    } else {
        s = c.Zaehler > 0 ? " + " : "  -  ";
    }
    if (IstEins(c)) return s + x;
    return s + Betrag(c) + " * " + x;
}

bool KugelUngueltig(const Kugel& k) {
    const Punkt& m = k.Mittelpunkt;
    return m.x1.Nenner == 0 || m.x2.Nenner == 0 || m.x3.Nenner == 0 || k.RadiusQuadrat.Nenner == 0 ||
           k.RadiusQuadrat.Zaehler == 0;
}

std::string KugelKopf(const std::string& prefix, int i, const Kugel& k) {
    return i == 0 ? std::string() : Kopf(prefix, i, k.Name) + " : ";
}

// 2*m, reduced; reported (once) and 0/0 when it does not fit.
Bruch Doppelt(const Bruch& m) {
    Bruch r{0, 0};
    if (Gueltig(m)) AlsBruch(2 * Ex(m), r);
    return r;
}

// b reduced, the stored value left as it is.
Bruch Gekuerzt(Bruch b) { return Kuerzen(b); }

// Number of characters of an 8-bit text held as UTF-8 (continuation bytes do not count).
std::size_t Zeichen(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

}  // namespace

std::string PunktText(const std::string& prefix, int i) {
    const Punkt& p = M().Punkte[i];
    return Kopf(prefix, i, p.Name) + " ( " + Koordinaten(p, " | ") + " )";
}

std::string VektorText(const std::string& prefix, int i) {
    const Vektor& v = M().Vektoren[i];
    return Kopf(prefix, i, v.Name) + " = ( " + Koordinaten(v, " ; ") + " )";
}

std::string GeradeText(const std::string& prefix, int i) {
    const Gerade& g = M().Geraden[i];
    return Kopf(prefix, i, g.Name) + " : x = ( " + Koordinaten(g.Aufpunkt, " ; ") + " ) + t * ( " +
           Koordinaten(g.Richtung, " ; ") + " )";
}

std::string EbeneKoordText(const std::string& prefix, int i) {
    const Ebene& e = M().Ebenen[i];
    const Vektor& n = e.Normalenvektor;
    std::string terme;
    bool erster = true;
    for (auto [c, x] : {std::pair{n.x1, "x1"}, std::pair{n.x2, "x2"}, std::pair{n.x3, "x3"}}) {
        if (c.Zaehler == 0) continue;
        terme += KoordTerm(c, x, erster);
        erster = false;
    }
    return Kopf(prefix, i, e.Name) + " : " + terme + " = " + BruchText(e.d);
}

std::string ArbeitsebeneGleichung() {
    std::string s = EbeneKoordText("E", 0);
    s.erase(1, 1);
    return s;
}

std::string ArbeitsebeneParameterform() { return EbeneParamText("E", 0).substr(4); }

std::string EbeneParamText(const std::string&, int i) {
    const Ebene& e = M().Ebenen[i];
    return "    x = ( " + Koordinaten(e.Aufpunkt, " ; ") + " ) + s* ( " + Koordinaten(e.u, " ; ") + " ) + t* ( " +
           Koordinaten(e.v, " ; ") + " )";
}

std::string KugelText(const std::string& prefix, int i) {
    const Kugel& k = M().Kugeln[i];
    if (KugelUngueltig(k)) return {};
    const Bruch m1 = Gekuerzt(k.Mittelpunkt.x1), m2 = Gekuerzt(k.Mittelpunkt.x2), m3 = Gekuerzt(k.Mittelpunkt.x3);
    const Bruch r2 = Gekuerzt(k.RadiusQuadrat);
    std::string s = KugelKopf(prefix, i, k);
    for (auto [m, x, ende] : {std::tuple{m1, "x1", " + "}, std::tuple{m2, "x2", " + "}, std::tuple{m3, "x3", " = "}}) {
        if (m.Zaehler == 0)
            s += std::string(x) + "^2" + ende;
        else
            s += std::string("(") + x + (m.Zaehler > 0 ? " - " : " + ") + Betrag(m) + ")^2" + ende;
    }
    return s + BruchText(r2);
}

std::string KugelAllgText(const std::string& prefix, int i) {
    const Kugel& k = M().Kugeln[i];
    if (KugelUngueltig(k)) return {};
    const Bruch m1 = Gekuerzt(k.Mittelpunkt.x1), m2 = Gekuerzt(k.Mittelpunkt.x2), m3 = Gekuerzt(k.Mittelpunkt.x3);
    const Bruch c1 = Doppelt(m1), c2 = Doppelt(m2), c3 = Doppelt(m3);
    const Bruch r2 = Gekuerzt(k.RadiusQuadrat);
    std::string s = KugelKopf(prefix, i, k) + "x1^2 + x2^2 + x3^2 ";
    for (auto [c, x] : {std::pair{c1, "x1 "}, std::pair{c2, "x2 "}, std::pair{c3, "x3 "}}) {
        if (c.Zaehler == 0) continue;
        s += c.Zaehler < 0 ? "+ " : "- ";
        s += IstEins(c) ? std::string(x) : Betrag(c) + "*" + x;
    }
    // r^2 - m1^2 - m2^2 - m3^2 exactly; only the value written has to fit.
    Bruch rechts;
    if (Gueltig(r2) && Gueltig(m1) && Gueltig(m2) && Gueltig(m3)) {
        const Exakt em1 = Ex(m1), em2 = Ex(m2), em3 = Ex(m3);
        AlsBruch(Ex(r2) - em1 * em1 - em2 * em2 - em3 * em3, rechts);
    } else {
        // A reduction that failed above has been reported; its 0/0 carries on.
        rechts = Bruch{0, 0};
    }
    return s + "= " + BruchText(rechts);
}

std::string KugelFolgezeile(const std::string& prefix, int i) {
    const std::string t = KugelAllgText(prefix, i);
    const std::size_t doppelpunkt = t.find(':');
    if (doppelpunkt == std::string::npos) return {};
    std::string zeile(Zeichen(t.substr(0, doppelpunkt + 1)), ' ');
    if (doppelpunkt + 2 < t.size()) zeile += t.substr(doppelpunkt + 2);
    return zeile;
}
