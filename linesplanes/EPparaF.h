// The plane through a point P parallel to a stored plane F ("EPparaF"): F's normal and
// directions, P as its point. The list of stored planes is the one F is chosen from.
#pragma once

#include "Ebenenfenster.h"

class EPparaF : public Ebenenfenster {
    Q_OBJECT
public:
    EPparaF();

    QLabel* Label1;     // "Punkt  P  :"
    Liste* List1;       // the points
    QLabel* Label2;     // "Ebenenliste"
    Liste* List2;       // the stored planes, two rows each; F is chosen here
    QLabel* Label5;     // prompt line; a click never empties it
    QLabel* Label3;     // "Koordinatengleichung :"
    QLineEdit* Text1;   // the coordinate equation of the result
    QLabel* Label4;     // "Name  :"
    QLineEdit* Text2;   // name of the new plane

private:
    void berechnen();
};
