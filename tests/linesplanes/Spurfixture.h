// Fixture of the trace-point, piercing-point and plane-picture tests: the started main window,
// planes and lines put into the store, and the two dialogs opened through their menu items.
#pragma once

#include "BildHilfe.h"
#include "Bildfeld.h"
#include "Ebenenformen.h"
#include "Hauptfensterfixture.h"
#include "Listentexte.h"
#include "gdurchkoordEb.h"
#include "lageebene.h"
#include "spurpunkte.h"

#include <QPushButton>

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return {z, n}; }

class Spurfixture : public Hauptfensterfixture {
protected:
    // Stores the plane a*x1 + b*x2 + c*x3 = d with its parameter form (left zero where it would
    // overflow); returns its number.
    static int EbeneDazu(Bruch a, Bruch b, Bruch c, Bruch d, bool mitParameterform = true) {
        Modul& s = M();
        Ebene e;
        e.Normalenvektor = {a, b, c, {}};
        e.d = d;
        Parameterform f;
        if (mitParameterform && ParameterformAusGleichung(e.Normalenvektor, d, f)) {
            e.Aufpunkt = f.P;
            e.u = f.u;
            e.v = f.v;
            e.Normalenpunkt = f.P;
        }
        s.Rechenfehler = 0;
        s.Ebenen[++s.AnzEbenen] = e;
        return s.AnzEbenen;
    }
    static int EbeneDazu(int a, int b, int c, int d) { return EbeneDazu(B(a), B(b), B(c), B(d)); }

    static int GeradeDazu(Punkt a, Vektor u, const std::string& name = "") {
        Modul& s = M();
        s.Geraden[++s.AnzGeraden] = {a, u, {}, name};
        return s.AnzGeraden;
    }
    static Punkt P(int a, int b, int c) { return {B(a), B(b), B(c), {}}; }

    static int PunkteDazu(int anzahl) {
        Modul& s = M();
        for (int i = 0; i < anzahl; ++i) s.Punkte[++s.AnzPunkte] = P(i, 0, 0);
        return s.AnzPunkte;
    }

    spurpunkte& spur() {
        m->Espur->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "spurpunkte");
        return Fenster::instanz<spurpunkte>();
    }
    gdurchkoordEb& durch() {
        m->gdurchkoordE->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), "gdurchkoordEb");
        return Fenster::instanz<gdurchkoordEb>();
    }
    // Opens the trace-point dialog and clicks plane k.
    spurpunkte& spurMitEbene(int k) {
        spurpunkte& w = spur();
        klickAuf(w.List1, 2 * (k - 1));
        return w;
    }
    static std::vector<bool> an(std::initializer_list<const QWidget*> w) {
        std::vector<bool> r;
        for (const QWidget* x : w) r.push_back(x->isEnabled());
        return r;
    }
};
