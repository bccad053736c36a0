// Survey, run by hand (--gtest_also_run_disabled_tests): for each computing window of points,
// vectors, figures, lines and planes, how many of 1,000 random school-size cases report
// "Zahlen zu gross". Each case stores random objects, opens the window through its menu item and
// clicks its lists as a user would.
#include "Bestand.h"
#include "EbenenAusGeraden.h"
#include "Hauptfensterfixture.h"
#include "Hooks.h"
#include "LageEbeneEbene.h"
#include "LageGeradeEbene.h"
#include "LageGeradeGerade.h"
#include "PunktGerade.h"
#include "PunktKonstruktionen.h"
#include "Pyramiden.h"
#include "Spiegelungen.h"
#include "Unabhaengigkeit.h"
#include "VektorAusPunkten.h"
#include "Vektorvielfache.h"
#include "gdurchkoordEb.h"
#include "istparallelo.h"
#include "lagePE.h"
#include "spurpunkte.h"
#include "wiDreieck.h"

#include <cstdio>
#include <functional>
#include <random>

namespace {

// Fills the store with random small points, vectors, lines and planes through PunktSpeichern,
// VektorSpeichern, GeradeSpeichern and EbeneSpeichern. It also opens windows by their menu
// actions.
class Umfrage : public Hauptfensterfixture {
protected:
    // A fixed seed makes every run draw the same cases and so print the same counts.
    std::mt19937 zufall{20240513};
    // An integer from -10 to 10, a half, a third, a quarter or a fifth of one.
    Bruch zahl() {
        // n is the denominator 1 to 5, and the numerator runs from -10n to 10n, so the value stays
        // within -10 to 10. For example, n = 4 with numerator 6 gives 6/4 before Kuerzen.
        const int n = std::uniform_int_distribution<int>(1, 5)(zufall);
        Bruch b{std::uniform_int_distribution<int>(-10 * n, 10 * n)(zufall), n};
        return Kuerzen(b);
    }
    Punkt punkt() { return Punkt{zahl(), zahl(), zahl(), {}}; }
    // The vector is drawn again while all three numerators are zero, so lines and plane normals
    // never get a zero vector.
    Vektor richtung() {
        Vektor v;
        do v = punkt();
        while (v.x1.Zaehler == 0 && v.x2.Zaehler == 0 && v.x3.Zaehler == 0);
        return v;
    }
    void punkte(int n) {
        for (int i = 0; i < n; ++i) PunktSpeichern(punkt());
    }
    void vektoren(int n) {
        for (int i = 0; i < n; ++i) VektorSpeichern(punkt());
    }
    void geraden(int n) {
        for (int i = 0; i < n; ++i) GeradeSpeichern(punkt(), richtung());
    }
    void ebenen(int n) {
        // The normal is a random nonzero vector, and the right side is a random number passed as
        // its text.
        for (int i = 0; i < n; ++i) EbeneSpeichern(richtung(), BruchText(zahl()).c_str());
    }
    QString faktor() { return QString::fromStdString(BruchText(zahl())); }
    // With all counts at zero, each case starts with empty lists, and rows 0, 1, 2 … are the
    // objects that case just stored.
    static void leeren() { M().AnzPunkte = M().AnzVektoren = M().AnzGeraden = M().AnzEbenen = 0; }

    template <class W>
    static W& auf(QAction* a) {
        // Triggering the menu action opens the window, and the reference returned is what
        // Fenster::instanz gives for W.
        a->trigger();
        return Fenster::instanz<W>();
    }
    // Clicks row i of list i: each list chooses another object.
    static void klicks(std::initializer_list<QListWidget*> listen, std::initializer_list<int> zeilen) {
        // zeilen must hold at least as many entries as listen, because the iterator is advanced
        // once per list without a check.
        auto z = zeilen.begin();
        for (QListWidget* l : listen) klickAuf(l, *z++);
    }
};

// One window of the survey: the name it is printed under and how to build one random case for it.
struct Fenstereintrag {
    const char* name;
    std::function<void()> fall;  // stores the objects, opens the window and clicks its lists
};

TEST_F(Umfrage, DISABLED_OverflowReportsOfOneThousandSchoolCases) {
    // Planes have two rows each in the lists of planes.
    const Fenstereintrag fenster[] = {
        {"lagePE", [&] { punkte(1), ebenen(1); auto& w = auf<lagePE>(m->LPE); klicks({w.List1, w.List2}, {0, 0}); }},
        {"lagegE", [&] { geraden(1), ebenen(1); auto& w = auf<lagegE>(m->LGE); klicks({w.List1, w.List2}, {0, 0}); }},
        {"lagegh", [&] { geraden(2); auto& w = auf<lagegh>(m->LGG); klicks({w.List1, w.List2}, {0, 1}); }},
        {"lageEE", [&] { ebenen(2); auto& w = auf<lageEE>(m->LEE); klicks({w.List1, w.List2}, {0, 2}); }},
        {"Eausgh", [&] { geraden(2); auto& w = auf<Eausgh>(m->Egh); klicks({w.List1, w.List2}, {0, 1}); }},
        {"EausPug", [&] { punkte(1), geraden(1); auto& w = auf<EausPug>(m->EausPing); klicks({w.List1, w.List2}, {0, 0}); }},
        {"gdurchkoordEb", [&] { geraden(1); auto& w = auf<gdurchkoordEb>(m->gdurchkoordE); klicks({w.List1}, {0}); }},
        {"spurpunkte", [&] { ebenen(1); auto& w = auf<spurpunkte>(m->Espur); klicks({w.List1}, {0}); }},
        {"spiegelnEP", [&] { punkte(1), ebenen(1); auto& w = auf<spiegelnEP>(m->spiegelEP); klicks({w.List1, w.List2}, {0, 0}); }},
        {"spiegelnEg", [&] { geraden(1), ebenen(1); auto& w = auf<spiegelnEg>(m->gspiegelE); klicks({w.List1, w.List2}, {0, 0}); }},
        {"EspiegE", [&] { ebenen(2); auto& w = auf<EspiegE>(m->EspiegelnE); klicks({w.List1, w.List2}, {0, 2}); }},
        {"abstandPG", [&] { punkte(1), geraden(1); auto& w = auf<abstandPG>(m->LPG); klicks({w.List1, w.List2}, {0, 0}); }},
        {"spiegelnPg", [&] { punkte(1), geraden(1); auto& w = auf<spiegelnPg>(m->Geradenspiegelung); klicks({w.List1, w.List2}, {0, 0}); }},
        {"mittePQ", [&] { punkte(2); auto& w = auf<mittePQ>(m->MPQ); klicks({w.List1, w.List2}, {0, 1}); }},
        {"SpiegelnPP", [&] { punkte(2); auto& w = auf<SpiegelnPP>(m->Punktspiegeln); klicks({w.List1, w.List2}, {0, 1}); }},
        {"puPlusve", [&] { punkte(1), vektoren(1); auto& w = auf<puPlusve>(m->XPv); klicks({w.List1, w.List2}, {0, 0}); }},
        {"vePQ", [&] { punkte(2); auto& w = auf<vePQ>(m->VPQ); klicks({w.List1, w.List2}, {0, 1}); }},
        {"veuv", [&] { vektoren(2); auto& w = auf<veuv>(m->vuv); klicks({w.List1, w.List2}, {0, 1}); }},
        {"vielfach", [&] {
             vektoren(1);
             auto& w = auf<vielfach>(m->VF);
             // vielfach gets its factor before its list is clicked, while LinK below gets its
             // three factors after its lists are clicked.
             w.Text1->setText(faktor());
             klicks({w.List1}, {0});
         }},
        {"LinK", [&] {
             vektoren(3);
             auto& w = auf<LinK>(m->LK);
             klicks({w.List1, w.List2, w.List3}, {0, 1, 2});
             for (QLineEdit* t : {w.Text1, w.Text2, w.Text3}) t->setText(faktor());
         }},
        {"venormi", [&] { vektoren(1); auto& w = auf<venormi>(m->venorm); klicks({w.List1}, {0}); }},
        {"unabhuv", [&] { vektoren(2); auto& w = auf<unabhuv>(m->Linuv); klicks({w.List1, w.List2}, {0, 1}); }},
        {"unabhuvw", [&] { vektoren(3); auto& w = auf<unabhuvw>(m->Linuvw); klicks({w.List1, w.List2, w.List3}, {0, 1, 2}); }},
        {"wiDreieck", [&] { punkte(3); auto& w = auf<wiDreieck>(m->Dreieck); klicks({w.List1, w.List2, w.List3}, {0, 1, 2}); }},
        {"pyramide", [&] {
             punkte(4);
             auto& w = auf<pyramide>(m->Vpyr);
             klicks({w.List1, w.List2, w.List3, w.List4}, {0, 1, 2, 3});
         }},
        {"vpyram", [&] {
             punkte(5);
             auto& w = auf<vpyram>(m->Vpyr4);
             klicks({w.List1, w.List2, w.List3, w.List4, w.List5}, {0, 1, 2, 3, 4});
         }},
        {"istparallelo", [&] {
             punkte(4);
             auto& w = auf<istparallelo>(m->pruefeparallelo);
             klicks({w.List1, w.List2, w.List3, w.List4}, {0, 1, 2, 3});
         }},
    };
    for (const Fenstereintrag& f : fenster) {
        // Counts are per window, summed over its 1000 cases.
        int meldungen = 0;
        for (int i = 0; i < 1000; ++i) {
            // The store is emptied before every case, so the row numbers in the lambdas always
            // point at fresh objects.
            leeren();
            // The hook is set anew for each case and counts only messages whose text contains "zu
            // gross"; other reports pass uncounted.
            Hooks().rechenfehlerMelden = [&](const std::string& text, const std::string&) {
                if (text.find("zu gross") != std::string::npos) ++meldungen;
            };
            f.fall();
        }
        // The window name is padded to 14 columns and the count to 4, so the survey lines align.
        std::printf("UMFRAGE %-14s %4d von 1000\n", f.name, meldungen);
    }
}

}  // namespace
