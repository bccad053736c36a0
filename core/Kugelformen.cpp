#include "Kugelformen.h"

#include "Kugelrechnung.h"
#include "Parser.h"

namespace {

// Rechenfehler := 0 when a conversion starts and again on every way out.
struct Protokoll {
    Protokoll() { M().Rechenfehler = 0; }
    ~Protokoll() { M().Rechenfehler = 0; }
    bool fehler() const { return M().Rechenfehler == 1; }
};

KugelUmformung Ergebnis(KugelStatus s, const KugelFormen& f = {}) { return {s, f}; }

// The four texts of one form, parsed in order; false when one of them is no number. An overflow
// of the parser is left for the caller's test.
bool Lesen(const std::string* texte, std::initializer_list<Bruch*> ziele) {
    bool gueltig = true;
    for (Bruch* z : ziele) {
        *z = BruchAusText(*texte++);
        gueltig = gueltig && Gueltig(*z);
    }
    return gueltig;
}

// The expanded form of the sphere with centre m and r^2: a = -2*m1, ..., d = r^2 - |m|^2; every
// value of both forms goes into f, all or none (an overflow is reported once).
bool FormenUmwandeln(const ExPunkt& m, const Exakt& r2, KugelFormen& f) {
    const ExKugelgleichung g = ExAusmultipliziert(m, r2);
    Punkt mitte, koeff;
    if (!AlleAlsPunkt({{&m, &mitte}, {&g.abc, &koeff}}, {{&r2, &f.r2}, {&g.d, &f.d}})) return false;
    f.m1 = mitte.x1, f.m2 = mitte.x2, f.m3 = mitte.x3;
    f.a = koeff.x1, f.b = koeff.x2, f.c = koeff.x3;
    return true;
}

}  // namespace

KugelUmformung KugelAusMittelform(const std::string& t1, const std::string& t2, const std::string& t3,
                                  const std::string& t4) {
    Protokoll p;
    Bruch m1, m2, m3, r2;
    const std::string texte[] = {t1, t2, t3, t4};
    const bool gueltig = Lesen(texte, {&m1, &m2, &m3, &r2});
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    if (!gueltig || r2.Zaehler < 1) return Ergebnis(KugelStatus::NichtDefiniert);

    KugelFormen f;
    if (!FormenUmwandeln(Ex(Punkt{m1, m2, m3, {}}), Ex(r2), f)) return Ergebnis(KugelStatus::Rechenfehler);
    return Ergebnis(KugelStatus::Kugel, f);
}

KugelUmformung KugelAusGleichung(const std::string& t1, const std::string& t2, const std::string& t3,
                                 const std::string& t4) {
    Protokoll p;
    Bruch a, b, c, d;
    const std::string texte[] = {t1, t2, t3, t4};
    const bool gueltig = Lesen(texte, {&a, &b, &c, &d});
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    if (!gueltig) return Ergebnis(KugelStatus::NichtDefiniert);

    const ExPunkt m = ExMal(Exakt(-1, 2), Ex(Punkt{a, b, c, {}}));
    const Exakt r2 = Ex(d) + ExSkalarprodukt(m, m);
    if (sgn(r2) <= 0) return Ergebnis(KugelStatus::NichtDefiniert);
    KugelFormen f;
    if (!FormenUmwandeln(m, r2, f)) return Ergebnis(KugelStatus::Rechenfehler);
    return Ergebnis(KugelStatus::Kugel, f);
}

KugelUmformung KugelGleichungAus(const Kugel& k) {
    Protokoll p;
    KugelFormen f;
    f.m1 = k.Mittelpunkt.x1;
    f.m2 = k.Mittelpunkt.x2;
    f.m3 = k.Mittelpunkt.x3;
    f.r2 = k.RadiusQuadrat;
    if (!Gueltig(k.Mittelpunkt) || !Gueltig(f.r2)) return Ergebnis(KugelStatus::NichtDefiniert, f);

    // The record's own values stay as they are; only a, b, c and d are formed.
    const ExKugelgleichung g = ExAusmultipliziert(Ex(k.Mittelpunkt), Ex(f.r2));
    Punkt koeff;
    if (!AlleAlsPunkt({{&g.abc, &koeff}}, {{&g.d, &f.d}})) return Ergebnis(KugelStatus::Rechenfehler, f);
    f.a = koeff.x1;
    f.b = koeff.x2;
    f.c = koeff.x3;
    return Ergebnis(KugelStatus::Kugel, f);
}
