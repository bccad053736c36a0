// Survey, run by hand (--gtest_also_run_disabled_tests): how many of 1,000 random school-size
// systems make "Lösen" and "Inverse anzeigen" report "Zahlen zu gross", and in how many of them a
// value to be shown truly does not fit.
#include "Benutzer.h"
#include "LgsReferenz.h"
#include "LgsTestbasis.h"

#include <QWidget>
#include <iostream>
#include <numeric>
#include <random>

namespace {

// A user who confirms every message box and counts them.
struct Zaehler : Benutzer {
    int meldungen = 0;
    Antwort meldung(const QString&, const QString&, Knoepfe, Symbol) override {
        ++meldungen;
        return Antwort::Weiter;
    }
    void beep() override {}
    std::optional<QString> dateiOeffnen(const DateiAuswahl&) override { return std::nullopt; }
    std::optional<QString> dateiSpeichern(const DateiAuswahl&) override { return std::nullopt; }
    void modalZeigen(QWidget* fenster) override { fenster->show(); }
};

// Integers from -10 to 10, halves, thirds, quarters and fifths in the same range; or only the
// integers from -9 to 9.
std::pair<int, int> Zahl(std::mt19937& zufall, bool ganz) {
    if (ganz) return {std::uniform_int_distribution<int>(-9, 9)(zufall), 1};
    const int nenner = std::uniform_int_distribution<int>(1, 5)(zufall);
    int zaehler = std::uniform_int_distribution<int>(-10 * nenner, 10 * nenner)(zufall);
    const int g = std::gcd(zaehler, nenner);
    return {zaehler / g, nenner / g};
}

using LgsUmfrage = LgsTest;

TEST_F(LgsUmfrage, DISABLED_ReportsOfRandomSystems) {
    Zaehler zaehler;
    setzeBenutzer(&zaehler);
    std::mt19937 zufall(4711);
    LGSn& w = oeffnen();
    // Size 0: sizes from 1 to 6 mixed; -6: 6 x 6 with integer coefficients only.
    for (int wahl : {5, 6, 0, -6}) {
        const bool ganz = wahl < 0;
        const int groesse = ganz ? -wahl : wahl;
        int loesenBerichte = 0, loesenPasstNicht = 0, inverseBerichte = 0, inversePasstNicht = 0;
        for (int fall = 0; fall < 1000; ++fall) {
            const int n = groesse != 0 ? groesse : std::uniform_int_distribution<int>(1, 6)(zufall);
            std::vector<Zeile> zeilen(n);
            GenauMatrix a(n);
            std::vector<Genau> b;
            for (int i = 0; i < n; ++i)
                for (int j = 0; j <= n; ++j) {
                    const auto [z, q] = Zahl(zufall, ganz);
                    zeilen[i].push_back(q == 1 ? std::to_string(z) : std::to_string(z) + "/" + std::to_string(q));
                    (j < n ? a[i].emplace_back(z, q) : b.emplace_back(z, q));
                }
            eingeben(w, zeilen);
            loesenPasstNicht += !ReferenzLoesen(a, b).passt;
            const std::optional<GenauMatrix> inverse = ReferenzInverse(a);
            inversePasstNicht += inverse && !AllePassen(*inverse);

            int vorher = zaehler.meldungen;
            w.Command2->click();
            loesenBerichte += zaehler.meldungen > vorher;
            if (auto* l = Fenster::vorhanden<loesungsvektor>()) l->Command1->click();
            w.Command3->click();  // clears a flag the handler may have left

            vorher = zaehler.meldungen;
            eingeben(w, zeilen);
            w.Command5->click();
            inverseBerichte += zaehler.meldungen > vorher;
            if (auto* z = Fenster::vorhanden<invzeig>()) z->Command1->click();
            w.Command3->click();
        }
        std::string name = groesse != 0 ? std::to_string(groesse) + " x " + std::to_string(groesse) : "1 .. 6 gemischt";
        if (ganz) name += ", ganze Zahlen -9 .. 9";
        std::cout << "Umfrage " << name << ": Lösen meldet " << loesenBerichte << " von 1000 (Ergebnis passt nicht: "
                  << loesenPasstNicht << "), Inverse meldet " << inverseBerichte << " von 1000 (passt nicht: "
                  << inversePasstNicht << ")\n";
    }
    setzeBenutzer(&nutzer);
}

}  // namespace
