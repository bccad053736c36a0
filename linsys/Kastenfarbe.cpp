/*
 * Turns the three colour states into colours and applies one, together with the enabled state, to
 * a box; KastenImRing is the rule each ring pass of the grids uses.
 */
#include "Kastenfarbe.h"

#include <QApplication>
#include <QLineEdit>
#include <QPalette>

QColor FarbeVon(Systemfarbe f) {
    switch (f) {
        case Systemfarbe::Fensterhintergrund: return QApplication::palette().color(QPalette::Base);
        case Systemfarbe::Bildlaufleiste: return QColor(200, 200, 200);
        case Systemfarbe::Schaltflaeche: return QApplication::palette().color(QPalette::Button);
    }
    // Reached only for a value outside the enum; it gives an invalid QColor.
    return {};
}

void KastenSetzen(QLineEdit* t, bool offen, Systemfarbe f) {
    t->setEnabled(offen);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, FarbeVon(f));  // every colour group, so a disabled box shows it too
    t->setPalette(p);
}

void KastenImRing(QLineEdit* t, int k, int n) {
    // The box is emptied before it is shut, so a shut box never keeps old text.
    if (n < k) t->setText(QString());
    KastenSetzen(t, n >= k, n >= k ? Systemfarbe::Fensterhintergrund : Systemfarbe::Bildlaufleiste);
}
