// The fixture of the tests of the picture commands: the main window with its picture, and small
// helpers to fill the store and click list rows.
#pragma once

#include "BildHilfe.h"
#include "Bildfeld.h"
#include "Fenster.h"
#include "FensterTest.h"
#include "Menue.h"
#include "Zustand.h"

#include <QListWidget>
#include <QTest>

class Bildbefehle : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        m = &Menue::starten();
        m->show();
        achsen = m->Picture1->bild();
    }
    void TearDown() override {
        Menue::entfernen();
        FensterTest::TearDown();
    }

    QImage jetzt() const { return m->Picture1->bild(); }

    Menue* m = nullptr;
    QImage achsen;  // the empty axes at unit 2
};

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return {z, n}; }

inline int PunktDazu(Bruch x1, Bruch x2, Bruch x3, std::string name = "") {
    Modul& s = M();
    const int i = ++s.AnzPunkte;
    s.Punkte[i] = {x1, x2, x3, std::move(name)};
    return i;
}

inline int GeradeDazu(const Punkt& a, const Vektor& u) {
    Modul& s = M();
    const int i = ++s.AnzGeraden;
    s.Geraden[i].Aufpunkt = a;
    s.Geraden[i].Richtung = u;
    return i;
}

// A user's click on a row (the list is scrolled to it first).
inline void Klick(QListWidget* l, int zeile) {
    QListWidgetItem* e = l->item(zeile);
    ASSERT_NE(e, nullptr) << zeile;
    l->scrollToItem(e);
    QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, l->visualItemRect(e).center());
}

// The selected rows of a list, in order.
inline std::vector<int> Gewaehlt(const QListWidget* l) {
    std::vector<int> r;
    for (int i = 0; i < l->count(); ++i)
        if (l->item(i)->isSelected()) r.push_back(i);
    return r;
}

inline QStringList Zeilen(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
