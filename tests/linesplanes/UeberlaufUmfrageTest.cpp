// Survey, run by hand (--gtest_also_run_disabled_tests): for each computing window of points,
// lines and planes, how many of 1,000 random school-size cases report "Zahlen zu gross".
#include "Bestand.h"
#include "Hauptfensterfixture.h"
#include "Hooks.h"
#include "EbenenAusGeraden.h"
#include "LageEbeneEbene.h"
#include "LageGeradeEbene.h"
#include "LageGeradeGerade.h"
#include "PunktGerade.h"
#include "PunktKonstruktionen.h"
#include "Spiegelungen.h"
#include "lagePE.h"
#include "wiDreieck.h"

#include <cstdio>
#include <functional>
#include <random>

namespace {

class Umfrage : public Hauptfensterfixture {
protected:
    std::mt19937 zufall{20240513};
    // An integer from -10 to 10, a half, a third, a quarter or a fifth of one.
    Bruch zahl() {
        const int n = std::uniform_int_distribution<int>(1, 5)(zufall);
        Bruch b{std::uniform_int_distribution<int>(-10 * n, 10 * n)(zufall), n};
        return Kuerzen(b);
    }
    Punkt punkt() { return Punkt{zahl(), zahl(), zahl(), {}}; }
    Vektor richtung() {
        Vektor v;
        do v = punkt();
        while (v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0);
        return v;
    }
    void ebene() { EbeneSpeichern(richtung(), BruchText(zahl()).c_str()); }
    static void leeren() { M().AnzPunkte = M().AnzGeraden = M().AnzEbenen = 0; }
};

struct Fenstereintrag {
    const char* name;
    std::function<void()> fall;  // stores the objects, opens the window and clicks its lists
};

TEST_F(Umfrage, DISABLED_OverflowReportsOfOneThousandSchoolCases) {
    int meldungen = 0;
    const auto waehle = [this](QAction* a, auto* typ, std::initializer_list<std::pair<int, int>> klicks) {
        using W = std::remove_pointer_t<decltype(typ)>;
        a->trigger();
        W& w = Fenster::instanz<W>();
        QListWidget* listen[] = {w.List1, w.List2};
        for (const auto& [l, z] : klicks) klickAuf(listen[l], z);
    };
    const Fenstereintrag fenster[] = {
        {"lagePE", [&] { PunktSpeichern(punkt()); ebene(); waehle(m->LPE, (lagePE*)nullptr, {{0, 0}, {1, 0}}); }},
        {"lagegE", [&] { GeradeSpeichern(punkt(), richtung()); ebene(); waehle(m->LGE, (lagegE*)nullptr, {{0, 0}, {1, 0}}); }},
        {"lagegh", [&] {
             GeradeSpeichern(punkt(), richtung());
             GeradeSpeichern(punkt(), richtung());
             waehle(m->LGG, (lagegh*)nullptr, {{0, 0}, {1, 1}});
         }},
        {"lageEE", [&] { ebene(); ebene(); waehle(m->LEE, (lageEE*)nullptr, {{0, 0}, {1, 2}}); }},
        {"EausPug", [&] { PunktSpeichern(punkt()); GeradeSpeichern(punkt(), richtung()); waehle(m->EausPing, (EausPug*)nullptr, {{0, 0}, {1, 0}}); }},
        {"spiegelnEP", [&] { PunktSpeichern(punkt()); ebene(); waehle(m->spiegelEP, (spiegelnEP*)nullptr, {{0, 0}, {1, 0}}); }},
        {"abstandPG", [&] { PunktSpeichern(punkt()); GeradeSpeichern(punkt(), richtung()); waehle(m->LPG, (abstandPG*)nullptr, {{0, 0}, {1, 0}}); }},
        {"mittePQ", [&] {
             PunktSpeichern(punkt());
             PunktSpeichern(punkt());
             waehle(m->MPQ, (mittePQ*)nullptr, {{0, 0}, {1, 1}});
         }},
        {"wiDreieck", [&] {
             for (int i = 0; i < 3; ++i) PunktSpeichern(punkt());
             m->Dreieck->trigger();
             wiDreieck& w = Fenster::instanz<wiDreieck>();
             klickAuf(w.List1, 0);
             klickAuf(w.List2, 1);
             klickAuf(w.List3, 2);
         }},
    };
    for (const Fenstereintrag& f : fenster) {
        meldungen = 0;
        for (int i = 0; i < 1000; ++i) {
            leeren();
            Hooks().rechenfehlerMelden = [&](const std::string&, const std::string&) { ++meldungen; };
            f.fall();
        }
        std::printf("UMFRAGE %-12s %4d von 1000\n", f.name, meldungen);
    }
}

}  // namespace
