// The two small windows of the arithmetic and the object store.
#pragma once

#include "Fenster.h"

// Shown without waiting when a greatest common divisor cannot be formed.
class Fehler : public Fenster {
    Q_OBJECT
public:
    Fehler();
    QLabel* Label1;
    QLabel* Label2;
    QPushButton* Command1;
};

// Refuses a 101st object of a kind; unloaded after each use, so it beeps at every showing.
class zuviel : public Fenster {
    Q_OBJECT
public:
    zuviel();
    // Escape and the close box end it as "OK" does: unloaded, so the next showing beeps again.
    void zurueck() override { entladen(); }
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label4;
    QPushButton* Command1;
};
