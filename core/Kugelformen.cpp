#include "Kugelformen.h"

#include "Parser.h"

#include <climits>

namespace {

// Rechenfehler := 0 when a conversion starts and again on every way out.
struct Protokoll {
    Protokoll() { M().Rechenfehler = 0; }
    ~Protokoll() { M().Rechenfehler = 0; }
    bool fehler() const { return M().Rechenfehler == 1; }
};

KugelUmformung Ergebnis(KugelStatus s, const KugelFormen& f = {}) { return {s, f}; }

bool Gueltig(const Bruch& b) { return b.Nenner != 0; }

// -x; the one numerator without a negative is reported as an overflow and gives 0/0.
Bruch Negiert(const Bruch& x) {
    if (x.Zaehler == INT_MIN) {
        Melde(FehlerArt::Ueberlauf);
        return Bruch{0, 0};
    }
    return Bruch{-x.Zaehler, x.Nenner};
}

Bruch Quadrat(const Bruch& x) { return BruchMal(x, x); }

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

}  // namespace

Bruch Verdoppelt(const Bruch& x) {
    Bruch r{0, x.Nenner};
    if (!MalGeprueft(x.Zaehler, 2, r.Zaehler)) {
        Melde(FehlerArt::Ueberlauf);
        return Bruch{0, 0};
    }
    return Kuerzen(r);
}

KugelUmformung KugelAusMittelform(const std::string& t1, const std::string& t2, const std::string& t3,
                                  const std::string& t4) {
    Protokoll p;
    KugelFormen f;
    const std::string texte[] = {t1, t2, t3, t4};
    const bool gueltig = Lesen(texte, {&f.m1, &f.m2, &f.m3, &f.r2});
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    if (!gueltig || f.r2.Zaehler < 1) return Ergebnis(KugelStatus::NichtDefiniert);

    for (Bruch* b : {&f.m1, &f.m2, &f.m3, &f.r2}) *b = Kuerzen(*b);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);

    const Bruch c1 = Verdoppelt(f.m1), c2 = Verdoppelt(f.m2), c3 = Verdoppelt(f.m3);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    f.a = Negiert(c1);
    f.b = Negiert(c2);
    f.c = Negiert(c3);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);

    f.d = BruchMinus(f.r2, Quadrat(f.m1));
    f.d = BruchMinus(f.d, Quadrat(f.m2));
    f.d = BruchMinus(f.d, Quadrat(f.m3));
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    return Ergebnis(KugelStatus::Kugel, f);
}

KugelUmformung KugelAusGleichung(const std::string& t1, const std::string& t2, const std::string& t3,
                                 const std::string& t4) {
    Protokoll p;
    KugelFormen f;
    const std::string texte[] = {t1, t2, t3, t4};
    const bool gueltig = Lesen(texte, {&f.a, &f.b, &f.c, &f.d});
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    if (!gueltig) return Ergebnis(KugelStatus::NichtDefiniert);

    for (Bruch* b : {&f.a, &f.b, &f.c, &f.d}) *b = Kuerzen(*b);
    const Bruch na = Negiert(f.a), nb = Negiert(f.b), nc = Negiert(f.c);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);

    const Bruch halb{1, 2};
    Bruch* mitte[] = {&f.m1, &f.m2, &f.m3};
    const Bruch* gegen[] = {&na, &nb, &nc};
    for (int i = 0; i < 3; ++i) {
        Bruch h = BruchMal(halb, *gegen[i]);
        *mitte[i] = Kuerzen(h);
        if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    }

    f.r2 = f.d;
    for (const Bruch* m : mitte) f.r2 = BruchPlus(f.r2, Quadrat(*m));
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler);
    if (f.r2.Zaehler < 1 || f.r2.Nenner == 0) return Ergebnis(KugelStatus::NichtDefiniert);
    return Ergebnis(KugelStatus::Kugel, f);
}

KugelUmformung KugelGleichungAus(const Kugel& k) {
    Protokoll p;
    KugelFormen f;
    f.m1 = k.Mittelpunkt.x1;
    f.m2 = k.Mittelpunkt.x2;
    f.m3 = k.Mittelpunkt.x3;
    f.r2 = k.RadiusQuadrat;
    if (!Gueltig(f.m1) || !Gueltig(f.m2) || !Gueltig(f.m3) || !Gueltig(f.r2))
        return Ergebnis(KugelStatus::NichtDefiniert, f);

    const Bruch zwei{2, 1};
    const Bruch c1 = BruchMal(f.m1, zwei), c2 = BruchMal(f.m2, zwei), c3 = BruchMal(f.m3, zwei);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler, f);
    f.a = Negiert(c1);
    f.b = Negiert(c2);
    f.c = Negiert(c3);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler, f);

    const Bruch q1 = Quadrat(f.m1), q2 = Quadrat(f.m2), q3 = Quadrat(f.m3);
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler, f);
    f.d = BruchMinus(f.r2, BruchPlus(BruchPlus(q1, q2), q3));
    if (p.fehler()) return Ergebnis(KugelStatus::Rechenfehler, f);
    return Ergebnis(KugelStatus::Kugel, f);
}
