// Fixture of the editor tests: a started main window whose menu opens the dialogs, and the ways a
// user types into boxes and clicks list rows.
#pragma once

#include "Fenster.h"
#include "FensterTest.h"
#include "KernFenster.h"
#include "Menue.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>

#include <initializer_list>

class Hauptfensterfixture : public FensterTest {
protected:
    void SetUp() override {
        FensterTest::SetUp();
        m = &Menue::starten();
    }
    void TearDown() override {
        Menue::entfernen();
        FensterTest::TearDown();
    }

    static void tippen(std::initializer_list<QLineEdit*> kaesten, std::initializer_list<const char*> texte) {
        auto t = texte.begin();
        for (QLineEdit* k : kaesten) k->setText(QString::fromUtf8(*t++));
    }
    static void klickAuf(QListWidget* l, int zeile) {
        const QRect r = l->visualItemRect(l->item(zeile));
        QTest::mouseClick(l->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
    }
    // The texts of the boxes, in order.
    static QStringList texte(std::initializer_list<const QLineEdit*> kaesten) {
        QStringList t;
        for (const QLineEdit* k : kaesten) t << k->text();
        return t;
    }
    // Opens the window of a menu item and checks that it was shown modal.
    template <typename T>
    T& oeffnen(QAction* punkt) {
        punkt->trigger();
        T& w = Fenster::instanz<T>();
        EXPECT_EQ(nutzer.modaleFenster.last(), w.objectName());
        return w;
    }
    static QStringList zeilen(const QListWidget* l) {
        QStringList z;
        for (int i = 0; i < l->count(); ++i) z << l->item(i)->text();
        return z;
    }
    // The next "zuviel" is closed with its OK button.
    void zuvielSchliessen() {
        nutzer.modal("zuviel", [](QWidget* w) { static_cast<zuviel*>(w)->Command1->click(); });
    }

    Menue* m = nullptr;
};
