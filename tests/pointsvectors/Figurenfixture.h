// Fixture of the figure windows (triangle, quadrilateral, pyramids): the started main window, a
// German number format, and points put straight into the store.
#pragma once

#include "Hauptfensterfixture.h"
#include "Zustand.h"

#include <QLocale>

#include <array>
#include <initializer_list>

class Figurenfixture : public Hauptfensterfixture {
protected:
    void SetUp() override {
        Hauptfensterfixture::SetUp();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    }
    void TearDown() override {
        QLocale::setDefault(altesFormat);
        Hauptfensterfixture::TearDown();
    }

    // Stores points with whole coordinates as points 1, 2, ...
    static void punkte(std::initializer_list<std::array<int, 3>> ps) {
        for (const auto& p : ps) {
            const int n = ++M().AnzPunkte;
            M().Punkte[n] = Punkt{Bruch{p[0], 1}, Bruch{p[1], 1}, Bruch{p[2], 1}, ""};
        }
    }
    // Selects row r of each list, in order (rows count from 0, so point k is row k - 1).
    static void waehlen(std::initializer_list<QListWidget*> listen, std::initializer_list<int> punkte) {
        auto k = punkte.begin();
        for (QListWidget* l : listen) ZeileWaehlen(l, *k++ - 1);
    }
    // The next arithmetic-error report is answered.
    void fehlerErwarten() { nutzer.meldung(Antwort::Weiter, std::nullopt, "Warnung : ein Fehler ist aufgetreten"); }

    QLocale altesFormat;
};
