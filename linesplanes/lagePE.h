// "Abstand von Punkt zu Ebene (mit Lotfußpunkt L)": the distance of a stored point P from a
// stored plane E, the foot L of the perpendicular from P as exact point, and whether P lies in E.
// L can be edited and added to the points.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class lagePE : public Fenster {
    Q_OBJECT
public:
    lagePE();

    QLabel* Label1;                     // "Punkt  P  :"
    Liste* List1;                       // the points
    QLabel* Label2;                     // "Ebene  E  :"
    Liste* List2;                       // the planes, two rows each
    QLabel* Label3;                     // prompt line
    QLabel* Label4;                     // "Abstand vom Punkt zur Ebene :"
    QLabel* Label5;                     // the distance
    QLabel* Label6;                     // "Lotfußpunkt  L  :  Name :"
    QLineEdit *Text1, *Text2, *Text3;  // x1, x2, x3 of L
    QLineEdit* Text4;                   // name of L
    QPushButton* Command2;              // "Lotpunkt hinzufügen"
    QLabel* Label7;                     // status line of the add
    QPushButton* Command1;              // "back"

    // Refills the point list and lets pending events run.
    void PunktlisteFuellen();

private:
    void berechnen();
    void hinzufuegen();
};
