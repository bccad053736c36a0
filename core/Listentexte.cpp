/*
 * Builds the one-line list texts of stored points, vectors, lines, planes and spheres from the
 * records in M(). Small helpers write the head ("P3=A"), the coordinates through BruchText, and
 * the terms of a plane's coordinate equation. The two sphere texts first turn away an unusable
 * record. They then compute the centre, r^2 and the expanded equation exactly, once, through
 * Werte. KugelFolgezeile builds a sphere's second list row from KugelAllgText, indented to the
 * width of its head.
 */
#include "Listentexte.h"
#include "Kugelrechnung.h"
#include "Zustand.h"

#include <cstdint>
#include <tuple>
#include <utility>

namespace {

// Kopf("P", 3, "A") gives "P3=A"; with an empty name it gives "P3".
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
    // The sign is dropped on a 64-bit copy of the numerator.
    const std::int64_t z = b.Zaehler;
    std::string s = std::to_string(z < 0 ? -z : z);
    if (b.Nenner != 1) s += "/" + std::to_string(b.Nenner);
    return s;
}

// A coefficient of 1 or -1 over 1 is written as the bare variable, with no "1 * ".
bool IstEins(const Bruch& b) { return (b.Zaehler == 1 || b.Zaehler == -1) && b.Nenner == 1; }

// One term of the coordinate equation; erster: the first term that is written.
std::string KoordTerm(const Bruch& c, const char* x, bool erster) {
    // The first term carries only its minus sign and no blank. Later terms join with " + " or with
    // a minus that has two blanks on each side: a non-first -2 on x2 gives "  -  2 * x2", and a
    // first -1 on x1 gives "-x1".
    std::string s;
    if (erster) {
        if (c.Zaehler < 0) s = "-";
    } else {
        s = c.Zaehler > 0 ? " + " : "  -  ";
    }
    if (IstEins(c)) return s + x;
    return s + Betrag(c) + " * " + x;
}

// Any zero denominator, or r^2 with numerator 0, makes both sphere texts empty.
bool KugelUngueltig(const Kugel& k) {
    const Punkt& m = k.Mittelpunkt;
    return m.x1.Nenner == 0 || m.x2.Nenner == 0 || m.x3.Nenner == 0 || k.RadiusQuadrat.Nenner == 0 ||
           k.RadiusQuadrat.Zaehler == 0;
}

std::string KugelKopf(const std::string& prefix, int i, const Kugel& k) {
    return i == 0 ? std::string() : Kopf(prefix, i, k.Name) + " : ";
}

// An exact value as the lists write a fraction: reduced, "-3/4", "5" (the denominator only when it
// is not 1); a value wider than 32 bits with all its digits.
std::string Text(const Exakt& q) { return q.get_str(); }

// |q| written as Text writes it.
std::string Betrag(const Exakt& q) { return Text(abs(q)); }

// The exact value 1 or -1 is written as the bare variable.
bool IstEins(const Exakt& q) { return abs(q) == 1; }

// The centre, r^2 and the expanded equation of a valid sphere, exact.
struct KugelWerte {
    ExPunkt m;
    Exakt r2;
    ExKugelgleichung g;  // a, b, c = -2*m; d = r^2 - m1^2 - m2^2 - m3^2
};

// Both sphere texts and KugelGleichungenPassen take the centre, r^2 and expanded equation from
// here. This keeps them on the same numbers.
KugelWerte Werte(const Kugel& k) {
    KugelWerte w;
    w.m = Ex(k.Mittelpunkt);
    w.r2 = Ex(k.RadiusQuadrat);
    w.g = ExAusmultipliziert(w.m, w.r2);
    return w;
}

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
    // Zero coefficients are skipped, and erster stays true until a term is written. The normal (0,
    // -1, 2) with d = 3 gives "E1 : -x2 + 2 * x3 = 3". An all-zero normal leaves the left side
    // empty.
    for (auto [c, x] : {std::pair{n.x1, "x1"}, std::pair{n.x2, "x2"}, std::pair{n.x3, "x3"}}) {
        if (c.Zaehler == 0) continue;
        terme += KoordTerm(c, x, erster);
        erster = false;
    }
    return Kopf(prefix, i, e.Name) + " : " + terme + " = " + BruchText(e.d);
}

std::string ArbeitsebeneGleichung() {
    std::string s = EbeneKoordText("E", 0);
    // Removes the index digit 0 that Kopf wrote at position 1: "E0 : ..." becomes "E : ...".
    s.erase(1, 1);
    return s;
}

// Drops the four leading blanks that EbeneParamText writes.
std::string ArbeitsebeneParameterform() { return EbeneParamText("E", 0).substr(4); }

std::string EbeneParamText(const std::string&, int i) {
    const Ebene& e = M().Ebenen[i];
    return "    x = ( " + Koordinaten(e.Aufpunkt, " ; ") + " ) + s* ( " + Koordinaten(e.u, " ; ") + " ) + t* ( " +
           Koordinaten(e.v, " ; ") + " )";
}

std::string KugelText(const std::string& prefix, int i) {
    const Kugel& k = M().Kugeln[i];
    if (KugelUngueltig(k)) return {};
    const KugelWerte w = Werte(k);
    std::string s = KugelKopf(prefix, i, k);
    // A zero centre coordinate gives "x1^2", a positive one "(x1 - m)^2" and a negative one "(x1 +
    // |m|)^2"; only the third term ends in " = ". The centre (1, 0, -1/2) with r^2 = 4 gives "(x1
    // - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4".
    for (auto [m, x, ende] :
         {std::tuple{&w.m.x1, "x1", " + "}, std::tuple{&w.m.x2, "x2", " + "}, std::tuple{&w.m.x3, "x3", " = "}}) {
        if (sgn(*m) == 0)
            s += std::string(x) + "^2" + ende;
        else
            s += std::string("(") + x + (sgn(*m) > 0 ? " - " : " + ") + Betrag(*m) + ")^2" + ende;
    }
    return s + Text(w.r2);
}

std::string KugelAllgText(const std::string& prefix, int i) {
    const Kugel& k = M().Kugeln[i];
    if (KugelUngueltig(k)) return {};
    const KugelWerte w = Werte(k);
    std::string s = KugelKopf(prefix, i, k) + "x1^2 + x2^2 + x3^2 ";
    const ExVektor& abc = w.g.abc;
    // The coefficients are -2*m. For the centre (1, 0, -1/2) they are (-2, 0, 1), written "- 2*x1
    // + x3 ". Here d = 4 - 1 - 1/4 = 11/4.
    for (auto [c, x] : {std::pair{&abc.x1, "x1 "}, std::pair{&abc.x2, "x2 "}, std::pair{&abc.x3, "x3 "}}) {
        if (sgn(*c) == 0) continue;
        s += sgn(*c) > 0 ? "+ " : "- ";
        s += IstEins(*c) ? std::string(x) : Betrag(*c) + "*" + x;
    }
    return s + "= " + Text(w.g.d);
}

bool KugelGleichungenPassen(const Kugel& k) {
    // Denominators are tested before any exact conversion, so a 0 never reaches Ex.
    if (!Gueltig(k.Mittelpunkt) || !Gueltig(k.RadiusQuadrat)) return false;
    const KugelWerte w = Werte(k);
    // Both signs are tested because a value may fit with one sign and not with the other.
    return Passt(w.m) && Passt(w.r2) && Passt(w.g.abc) && Passt(ExMal(Exakt(-1), w.g.abc)) && Passt(w.g.d);
}

std::string KugelFolgezeile(const std::string& prefix, int i) {
    const std::string t = KugelAllgText(prefix, i);
    // For the head "K1=A : " the colon is the sixth character. The row is six blanks followed by
    // the text from two places after the colon. Zeichen counts an umlaut in the name as one blank.
    const std::size_t doppelpunkt = t.find(':');
    if (doppelpunkt == std::string::npos) return {};
    std::string zeile(Zeichen(t.substr(0, doppelpunkt + 1)), ' ');
    if (doppelpunkt + 2 < t.size()) zeile += t.substr(doppelpunkt + 2);
    return zeile;
}
