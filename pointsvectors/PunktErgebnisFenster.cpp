/*
 * Shared helpers for the windows that build a point or a vector: three-box layouts, the "back"
 * button, copies of stored objects and the target an add button hands to the append.
 */
#include "PunktErgebnisFenster.h"

#include "Bruch.h"

// Boxes are 330 twips high; with the defaults, spalte(1440, 2880) puts them at y = 2880, 3300 and
// 3720, each 1200 wide.
Kaesten3 PunktErgebnisFenster::spalte(int x, int y, int b, int abstand) {
    return {textfeld(x, y, b, 330), textfeld(x, y + abstand, b, 330), textfeld(x, y + 2 * abstand, b, 330)};
}

Kaesten3 PunktErgebnisFenster::reihe(int x, int y, int b, int abstand) {
    return {textfeld(x, y, b, 330), textfeld(x + abstand, y, b, 330), textfeld(x + 2 * abstand, y, b, 330)};
}

void PunktErgebnisFenster::zurueckMit(QPushButton* knopf) {
    connect(knopf, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// Returned by value, so the copy stays as it was whatever the store does later.
Punkt GespeicherterPunkt(int k) { return M().Punkte[k]; }
Vektor GespeicherterVektor(int k) { return M().Vektoren[k]; }
Gerade GespeicherteGerade(int k) { return M().Geraden[k]; }

Anhaengen Anhaengeziel(QLineEdit* name, QLabel* status, std::function<void()> listen) {
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.ergebnis = true;
    // The refill is moved into the target; it runs after a point has been stored.
    a.listenFuellen = std::move(listen);
    return a;
}

