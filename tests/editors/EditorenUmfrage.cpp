// Survey, not run by CI: how many of 1,000 random school-size inputs make each computing editor
// report "Zahlen zu gross" (or show the window "Fehler"). Run it with
// --gtest_also_run_disabled_tests; it prints one line per editor operation.
#include "GeradenEditor.h"
#include "Hauptfensterfixture.h"
#include "Hooks.h"
#include "PunktVektorEditor.h"
#include "Zustand.h"
#include "ebearbeiten.h"

#include <QTest>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// Each case fills the plane, line or vector editor's boxes with random numbers and clicks one
// button, and faelle repeats it 1,000 times, counting the runs that produced at least one report
// through the hooks set in SetUp.
class EditorenUmfrage : public Hauptfensterfixture {
protected:
    void SetUp() override {
        Hauptfensterfixture::SetUp();
        // Every report is counted instead of shown.
        Hooks().rechenfehlerMelden = [this](const std::string&, const std::string&) { ++meldungen; };
        // Both hooks raise the same counter, so a case counts alike whether it reports by message
        // or by the window, and faelle cannot tell the two apart.
        Hooks().fehlerFensterZeigen = [this] { ++meldungen; };
    }

    // Integers from -10 to 10, halves, thirds, quarters and fifths.
    QString zahl() {
        // The denominator n is drawn from 1 to 5 and is applied unreduced: z = -3, n = 4 gives
        // "-3/4", z = 4, n = 2 gives "4/2", and n = 1 gives the bare integer "-3".
        const int z = std::uniform_int_distribution<int>(-10, 10)(zufall);
        const int n = std::uniform_int_distribution<int>(1, 5)(zufall);
        return n == 1 ? QString::number(z) : QString("%1/%2").arg(z).arg(n);
    }
    QStringList zahlen(int k) {
        QStringList r;
        for (int i = 0; i < k; ++i) r << zahl();
        return r;
    }
    static void tippen(const std::vector<QLineEdit*>& kaesten, const QStringList& werte) {
        // Needs at least as many values as boxes; values beyond the last box are ignored.
        for (std::size_t i = 0; i < kaesten.size(); ++i) kaesten[i]->setText(werte[static_cast<int>(i)]);
    }

    // Runs one case 1,000 times; the count of cases with a report.
    int faelle(const std::function<void()>& fall) {
        int mitMeldung = 0;
        for (int i = 0; i < 1000; ++i) {
            // Both counters start at zero in every run, so a report or Rechenfehler from one run
            // is not carried into the next.
            meldungen = 0;
            M().Rechenfehler = 0;
            fall();
            // A run counts once however many reports it raised.
            if (meldungen > 0) ++mitMeldung;
        }
        return mitMeldung;
    }
    static void zeile(const char* was, int n) { std::printf("UMFRAGE %-55s %4d / 1000\n", was, n); }

    // A fixed seed makes every run of the survey draw the same sequence of numbers, so its counts
    // can be compared between runs.
    std::mt19937 zufall{20240601};
    int meldungen = 0;
};

TEST_F(EditorenUmfrage, DISABLED_ReportsOfTheComputingEditors) {
    m->AnzeigenE->trigger();
    ebearbeiten& e = Fenster::instanz<ebearbeiten>();
    std::vector<QLineEdit*> gleichung{e.Text[1], e.Text[2], e.Text[3], e.Text[4]};
    std::vector<QLineEdit*> parameter;
    for (int k = 5; k <= 13; ++k) parameter.push_back(e.Text[k]);
    zeile("Ebene: Koordinaten- in Parameterform (Umformen)", faelle([&] {
              // The other form is emptied first, so only the freshly typed form is in the boxes
              // when the two Umformen cases click Command8 after clicking a box of that form.
              tippen(parameter, QStringList(9, QString()));
              tippen(gleichung, zahlen(4));
              QTest::mouseClick(e.Text[1], Qt::LeftButton);
              e.Command8->click();
          }));
    zeile("Ebene: Parameter- in Koordinatengleichung (Umformen)", faelle([&] {
              tippen(gleichung, QStringList(4, QString()));
              tippen(parameter, zahlen(9));
              QTest::mouseClick(e.Text[5], Qt::LeftButton);
              e.Command8->click();
          }));
    zeile("Ebene: Gleichung vereinfachen", faelle([&] {
              tippen(gleichung, zahlen(4));
              e.Command5->click();
          }));
    zeile("Ebene: Richtung u vereinfachen", faelle([&] {
              tippen({e.Text[8], e.Text[9], e.Text[10]}, zahlen(3));
              e.Command6->click();
          }));
    e.Command1->click();

    m->AnzeigenG->trigger();
    geBearbeiten& g = Fenster::instanz<geBearbeiten>();
    zeile("Gerade: Richtung vereinfachen", faelle([&] {
              tippen({g.Text4, g.Text5, g.Text6}, zahlen(3));
              g.Command5->click();
          }));
    m->AnzeigenV->trigger();
    veBearbeiten& v = Fenster::instanz<veBearbeiten>();
    zeile("Vektor: vereinfachen", faelle([&] {
              tippen({v.Text1, v.Text2, v.Text3}, zahlen(3));
              v.Command5->click();
          }));
}

}  // namespace
