// "Lage, Abstand und Schnitt der Geraden g und der Ebene E": whether a stored line cuts a stored
// plane, runs parallel to it or lies in it; for a cut the intersection point S with its parameter
// on g and the angle between g and E, for a parallel line the distance. S can be added to the
// points.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class lagegE : public Fenster {
    Q_OBJECT
public:
    lagegE();

    QLabel* Label1;   // "Gerade  g  :"
    Liste* List1;     // lines g, one row each
    QLabel* Label2;   // "Ebene  E  :"
    Liste* List2;     // planes E, two rows each
    QLabel* Label10;  // "Punkte  :"
    Liste* List3;     // stored points, shown only
    QLabel* Label3;   // prompt and result sentence
    QLabel* Label4;   // "Schnittpunkt  S :"
    QLineEdit* Text4;                  // name of S
    QLineEdit *Text1, *Text2, *Text3;  // x1, x2, x3 of S
    QLabel *Label5, *Label6, *Label7, *Label8;  // "(", "|", "|", ")"
    QPushButton* Command2;  // "Schnittpunkt hinzufügen"
    QLabel* Label11;  // the angle
    QLabel* Label9;   // status of the add button
    QPushButton* Command1;  // "back"

    // Refills the point list "P1 ..." and lets pending events run once.
    void PunktlisteFuellen();

private:
    Kaesten3 Schnittpunkt() const { return {Text1, Text2, Text3}; }
    void LageBerechnen();
    void Hinzufuegen();
};
