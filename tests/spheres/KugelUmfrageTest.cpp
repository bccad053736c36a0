// Survey, not run by CI: for every sphere window that computes, how many of 1,000 random
// school-size cases (integers from -10 to 10, halves, thirds, quarters, fifths) raise the overflow
// report. Run with --gtest_also_run_disabled_tests; the counts are printed.
#include "Geometrie.h"
#include "Hooks.h"
#include "KugelKonstruktionen.h"
#include "KugelLage.h"
#include "KugelTangenten.h"
#include "Kugelfixture.h"
#include "Kugelformen.h"
#include "Zustand.h"

#include <QAction>

#include <functional>
#include <iostream>
#include <map>
#include <random>

namespace {

class KugelUmfrage : public Kugelfixture {
protected:
    void SetUp() override {
        Kugelfixture::SetUp();
        vorher_ = Hooks().rechenfehlerMelden;
        Hooks().rechenfehlerMelden = [this](const std::string&, const std::string&) { ++meldungen_; };
    }
    void TearDown() override {
        Hooks().rechenfehlerMelden = vorher_;
        Kugelfixture::TearDown();
    }

    Bruch zahl() {
        const int nenner = ganzzahlig_ ? 1 : std::uniform_int_distribution<int>(1, 5)(zufall_);
        Bruch b{std::uniform_int_distribution<int>(-10, 10)(zufall_), nenner};
        return Kuerzen(b);
    }
    Bruch positiv() {
        Bruch b = zahl();
        if (b.Zaehler < 0) b.Zaehler = -b.Zaehler;
        if (b.Zaehler == 0) b = Bruch{1, 1};
        return b;
    }
    Punkt punkt() { return Punkt{zahl(), zahl(), zahl(), {}}; }
    Punkt richtung() {
        Punkt p = punkt();
        while (IstNullvektor(p)) p = punkt();
        return p;
    }
    Kugel kugel() { return K(punkt(), positiv()); }
    // The plane n.x = n.Q through Q.
    int ebeneDurch(const Punkt& Q) {
        const Vektor n = richtung();
        return ebeneDazu(n, Skalarprodukt(n, Q));
    }

    // Runs a case 1,000 times on a fresh store; `vorbereiten` stores the objects, `rechnen` opens the
    // window and drives it. Counts the cases with a report during `rechnen`.
    void umfrage(const char* fenster, const std::function<void()>& vorbereiten, const std::function<void()>& rechnen) {
        int faelle = 0;
        for (int i = 0; i < 1000; ++i) {
            NeuerZustand();
            vorbereiten();
            meldungen_ = 0;
            M().Rechenfehler = 0;
            rechnen();
            if (meldungen_ > 0) ++faelle;
        }
        std::cout << "UMFRAGE " << fenster << ": " << faelle << " von 1000 mit Überlaufmeldung" << std::endl;
    }

    // Opens window W through its menu entry and clicks row `erste` of List1 and row `zweite` of List2.
    template <class W>
    void waehlen(QAction* menue, int erste, int zweite) {
        menue->trigger();
        auto& w = Fenster::instanz<W>();
        klickAuf(w.List1, erste);
        klickAuf(w.List2, zweite);
    }

    int meldungen_ = 0;
    bool ganzzahlig_ = false;  // integers only
    std::mt19937 zufall_{20240613};

private:
    std::function<void(const std::string&, const std::string&)> vorher_;
};

TEST_F(KugelUmfrage, DISABLED_OverflowReportsOfTheSphereWindows) {
    // Sphere from centre and point.
    umfrage("KausMuP", [&] { punktDazu(punkt()), punktDazu(punkt()); }, [&] { waehlen<KausMuP>(m->KausMP, 0, 1); });
    const auto vierPunkte = [&](const char* fenster) {
        umfrage(fenster, [&] { for (int i = 0; i < 4; ++i) punktDazu(punkt()); }, [&] {
            waehlen<Kaus4Pu>(m->Kaus4P, 0, 1);
            auto& w = Fenster::instanz<Kaus4Pu>();
            klickAuf(w.List3, 2);
            klickAuf(w.List4, 3);
        });
    };
    vierPunkte("Kaus4Pu");
    // The same with integer points only: with fractions most of these spheres have a centre or an
    // r^2 that does not fit 32 bits at all.
    ganzzahlig_ = true;
    vierPunkte("Kaus4Pu (ganzzahlig)");
    ganzzahlig_ = false;
    Bruch rs2, r2;
    umfrage("KausBur", [&] {
        const Punkt ms = punkt();
        punktDazu(ms);
        ebeneDurch(ms);
        rs2 = positiv();
        r2 = BruchPlus(rs2, positiv());
    }, [&] {
        m->KBrad->trigger();
        auto& w = Fenster::instanz<KausBur>();
        klickAuf(w.List1, 0);
        klickAuf(w.List3, 0);
        w.Text1->setText(QString::fromStdString(BruchText(rs2)));
        w.Text4->setText(QString::fromStdString(BruchText(r2)));
    });
    umfrage("KausMuTE", [&] { punktDazu(punkt()), ebeneDurch(punkt()); }, [&] { waehlen<KausMuTE>(m->KausMuT, 0, 0); });
    umfrage("TangEb", [&] {
        const Punkt mitte = punkt(), b = punkt();
        const Vektor d = VektorPQ(mitte, b);
        kugelDazu(K(mitte, Skalarprodukt(d, d)));
        punktDazu(b);
    }, [&] { waehlen<TangEb>(m->TangE, 0, 0); });
    umfrage("lageKK", [&] { kugelDazu(kugel()), kugelDazu(kugel()); }, [&] { waehlen<lageKK>(m->LKK, 0, 2); });
    umfrage("lagegk", [&] { geradeDazu(punkt(), richtung()), kugelDazu(kugel()); },
            [&] { waehlen<lagegk>(m->LGK, 0, 0); });
    umfrage("lageEK", [&] { ebeneDurch(punkt()), kugelDazu(kugel()); }, [&] { waehlen<lageEK>(m->LEK, 0, 0); });
    umfrage("PuK", [&] { punktDazu(punkt()), kugelDazu(kugel()); }, [&] { waehlen<PuK>(m->LPK, 0, 0); });
    // The sphere editor's two conversions, as its preview runs them.
    Punkt p;
    Bruch r;
    umfrage("kubearbeiten (Mittelform)", [&] { p = punkt(), r = positiv(); }, [&] {
        KugelAusMittelform(BruchText(p.x1), BruchText(p.x2), BruchText(p.x3), BruchText(r));
    });
    umfrage("kubearbeiten (Gleichung)", [&] { p = punkt(), r = zahl(); }, [&] {
        KugelAusGleichung(BruchText(p.x1), BruchText(p.x2), BruchText(p.x3), BruchText(r));
    });
}

}  // namespace
