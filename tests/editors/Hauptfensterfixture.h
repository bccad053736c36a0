// Fixture of the editor tests: a started main window whose menu opens the dialogs, and the ways a
// user types into boxes and clicks list rows.
#pragma once

#include "FensterTest.h"
#include "KernFenster.h"
#include "Menue.h"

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
