// A stored point P and a stored line g: x = A + t*u. "abstandPG" gives the distance of P from g,
// the parameter t when P lies on g and the foot of the perpendicular; "spiegelnPg" reflects P at g.
// Both add their exact result to the point store.
#pragma once

#include "PunktErgebnisFenster.h"

class abstandPG : public PunktErgebnisFenster {
    Q_OBJECT
public:
    abstandPG();
    Liste* List1;  // points "P"
    Liste* List2;  // lines "g"
    QLabel* Label3;                    // prompt, then the distance
    QLineEdit *Text1, *Text2, *Text3;  // foot of the perpendicular, editable
    QLineEdit* Text4;                  // its name
    QLabel *Label4, *Label5, *Label6;
    QLabel* Label7;         // status line
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Punkt hinzufügen"

    void PunktlisteFuellen();

private:
    void Waehlen();
    void Hinzufuegen();
};

class spiegelnPg : public PunktErgebnisFenster {
    Q_OBJECT
public:
    spiegelnPg();
    Liste* List1;  // points "P"
    Liste* List2;  // lines "g"
    QLabel *Label1, *Label2, *Label4;
    QLabel* Label3;                    // prompt
    QLineEdit *Text1, *Text2, *Text3;  // P' = 2F - P, editable
    QLineEdit* Text4;                  // its name
    QLabel* Label5;         // status line
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Punkt hinzufügen"

    void PunktlisteFuellen();

private:
    void Waehlen();
    void Hinzufuegen();
};
