// Shared fixture of the sphere window tests: a started main window under German settings (decimal
// comma), stored objects put in directly, the group's windows opened through the menu, and the
// texts of boxes and labels read back.
#pragma once

#include "Ebenenformen.h"
#include "Hauptfensterfixture.h"
#include "Zustand.h"

#include <QLineEdit>
#include <QLocale>
#include <QPushButton>

#include <initializer_list>
#include <string>

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }
inline Punkt P3(Bruch a, Bruch b, Bruch c, const std::string& name = "") { return {a, b, c, name}; }
inline Punkt P3(int a, int b, int c, const std::string& name = "") { return {B(a), B(b), B(c), name}; }

inline Kugel K(const Punkt& m, Bruch r2, const std::string& name = "") {
    Kugel k;
    k.Mittelpunkt = m;
    k.RadiusQuadrat = r2;
    k.Name = name;
    return k;
}

class Kugelfixture : public Hauptfensterfixture {
protected:
    void SetUp() override {
        Hauptfensterfixture::SetUp();
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        QLocale::setDefault(vorher_);
        Hauptfensterfixture::TearDown();
    }

    static int punktDazu(const Punkt& p) {
        Modul& s = M();
        s.Punkte[++s.AnzPunkte] = p;
        return s.AnzPunkte;
    }
    static int kugelDazu(const Kugel& k) {
        Modul& s = M();
        s.Kugeln[++s.AnzKugeln] = k;
        return s.AnzKugeln;
    }
    static void geradeDazu(const Punkt& a, const Vektor& u) {
        Modul& s = M();
        s.Geraden[++s.AnzGeraden] = {a, u, {}, ""};
    }
    // The plane n.x = d, both forms; a plane that cannot be formed fails the test and is not stored.
    static int ebeneDazu(const Vektor& n, Bruch d) {
        EbenenEingabe e;
        e.n = n;
        e.d = d;
        e.P = P3(B(0, 0), B(0), B(0));  // no parameter form typed: it is computed
        const EbenenUmformung u = EbeneAusGleichung(e);
        EXPECT_EQ(u.fehler, EbenenFehler::Keiner);
        if (u.fehler != EbenenFehler::Keiner) return 0;
        Modul& s = M();
        s.Ebenen[++s.AnzEbenen] = u.ebene;
        return s.AnzEbenen;
    }

    // Opens the window of a menu item and checks the name it was shown modal under.
    template <typename W>
    W& oeffnen(QAction* punkt, const char* name) {
        punkt->trigger();
        EXPECT_EQ(nutzer.modaleFenster.last(), name);
        return Fenster::instanz<W>();
    }

    static QStringList labels(std::initializer_list<const QLabel*> l) {
        QStringList z;
        for (const QLabel* k : l) z << k->text();
        return z;
    }

    // "back" of a shown window over a disabled main window: the window is hidden, the main window
    // enabled and visible.
    void zurueckPruefen(QPushButton* zurueck) {
        m->setEnabled(false);
        auto* w = zurueck->window();
        w->show();
        zurueck->click();
        EXPECT_TRUE(w->isHidden());
        EXPECT_TRUE(m->isEnabled());
        EXPECT_TRUE(m->isVisible());
    }

private:
    QLocale vorher_;
};
