// The core routines on any 32-bit fractions, checked against an exact reference (Boost's
// cpp_rational): the four operations, the vector routines, the plane conversions and the
// expanded sphere text. Whenever the results fit, they are the exact values and nothing is
// reported; otherwise exactly one report and nothing given or changed. The window "Fehler" of a
// failed common divisor must never appear. A broken promise aborts.
#include "Bruch.h"
#include "Ebenenformen.h"
#include "Geometrie.h"
#include "Hooks.h"
#include "Listentexte.h"
#include "Referenz.h"
#include "Zustand.h"

#include <cstdlib>
#include <cstring>

using namespace referenz;

namespace {

int meldungen = 0;

void Pruefen(bool b) {
    if (!b) std::abort();
}

// Fractions from the input, 8 bytes each: any numerator, a denominator that is not 0, reduced
// with the sign on the numerator (values that cannot be stored are skipped as 0).
struct Eingabe {
    const std::uint8_t* daten;
    std::size_t rest;
    Bruch bruch() {
        std::int32_t z = 0, n = 1;
        if (rest >= 8) {
            std::memcpy(&z, daten, 4);
            std::memcpy(&n, daten + 4, 4);
            daten += 8;
            rest -= 8;
        }
        if (n == 0) n = 1;
        const Q q = Wert(z, n);
        return Passt(q) ? Als(q) : Bruch{0, 1};
    }
    Punkt punkt() {
        const Bruch a = bruch(), b = bruch(), c = bruch();
        return P(a, b, c);
    }
};

// Fresh state for the next routine; the number of reports it made.
void Neu() {
    M().Rechenfehler = 0;
    meldungen = 0;
}
void GenauWennPasst(bool passt) {
    Pruefen(meldungen == (passt ? 0 : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const bool eingerichtet = [] {
        Hooks().rechenfehlerMelden = [](const std::string&, const std::string&) { ++meldungen; };
        Hooks().fehlerFensterZeigen = [] { std::abort(); };
        return true;
    }();
    (void)eingerichtet;
    Eingabe e{daten, groesse};
    const Bruch x = e.bruch(), y = e.bruch();
    const Punkt a = e.punkt(), b = e.punkt(), c = e.punkt();

    // The four operations.
    for (int op = 0; op < 4; ++op) {
        Neu();
        if (op == 3 && y.Zaehler == 0) continue;
        const Q soll = op == 0 ? R(x) + R(y) : op == 1 ? R(x) - R(y) : op == 2 ? R(x) * R(y) : R(x) / R(y);
        const Bruch ist = op == 0 ? BruchPlus(x, y) : op == 1 ? BruchMinus(x, y) : op == 2 ? BruchMal(x, y) : BruchDurch(x, y);
        GenauWennPasst(Passt(soll));
        Pruefen(ist == (Passt(soll) ? Als(soll) : Bruch{0, 0}));
    }

    // Vector routines.
    Neu();
    const Q s = Dot(R(a), R(b));
    const Bruch sp = Skalarprodukt(a, b);
    GenauWennPasst(Passt(s));
    if (Passt(s)) Pruefen(sp == Als(s));
    Neu();
    const RV k = Cross(R(a), R(b));
    const Vektor kp = Kreuzprodukt(a, b);
    GenauWennPasst(Passt(k));
    if (Passt(k)) Pruefen(kp == Als(k));
    Neu();
    Vektor v = c;
    const RV g = Ganz(R(c));
    VektorGanzzahlig(v);
    GenauWennPasst(Passt(g));
    Pruefen(v == (Passt(g) ? Als(g) : P(Bruch{0, 0}, Bruch{0, 0}, Bruch{0, 0})));

    // The plane equation simplified, and the plane from its parameter form.
    if (!Null(R(a))) {
        Neu();
        std::array<Q, 4> w = Primitiv(std::array<Q, 4>{R(a.x1), R(a.x2), R(a.x3), R(x)});
        Vorzeichen(w);
        const bool passt = Passt(w[0]) && Passt(w[1]) && Passt(w[2]) && Passt(w[3]);
        Bruch n1 = a.x1, n2 = a.x2, n3 = a.x3, d = x;
        GleichungVereinfachen(n1, n2, n3, d);
        GenauWennPasst(passt);
        Pruefen(P(n1, n2, n3) == (passt ? Als(RV{w[0], w[1], w[2]}) : a));
        Pruefen(d == (passt ? Als(w[3]) : x));
    }
    {
        Neu();
        EbenenEingabe p;
        p.P = c;
        p.u = a;
        p.v = b;
        p.n = P(Bruch{1, 0}, Bruch{0, 1}, Bruch{0, 1});
        p.d = Bruch{0, 1};
        const EbenenUmformung r = EbeneAusParameterform(p);
        const RV n = Ganz(Cross(R(a), R(b)));
        if (Null(n)) {
            Pruefen(r.fehler == EbenenFehler::NichtDefiniert && meldungen == 0);
        } else {
            const Q dd = Dot(n, R(c));
            const bool passt = Passt(n) && Passt(dd);
            if (r.fehler == EbenenFehler::Keiner) {
                Pruefen(passt && meldungen == 0);
                Pruefen(r.ebene.Normalenvektor == Als(n) && r.ebene.d == Als(dd));
            } else {
                // Besides n and d the normal point must fit; one report either way.
                Pruefen(r.fehler == EbenenFehler::Rechenfehler && meldungen == 1);
            }
        }
    }

    // The expanded sphere equation's right-hand side.
    if (y.Zaehler != 0) {
        Neu();
        Kugel kugel;
        kugel.Mittelpunkt = c;
        kugel.RadiusQuadrat = y;
        M().Kugeln[1] = kugel;
        const RV m = R(c);
        const Q rechts = R(y) - Dot(m, m);
        bool passt = Passt(rechts);
        for (const Q& q : m) passt = passt && Passt(Q(2) * q) && Passt(Q(-2) * q);
        const std::string t = KugelAllgText("K", 1);
        // Written exactly, never reported; only the spheres whose values all fit may be stored.
        Pruefen(meldungen == 0);
        std::string soll = numerator(rechts).str();
        if (denominator(rechts) != 1) soll += "/" + denominator(rechts).str();
        Pruefen(t.substr(t.rfind("= ") + 2) == soll);
        Pruefen(KugelGleichungenPassen(kugel) == passt);
    }
    return 0;
}
