// The window "Viereck ABCD : Fläche bei Trapez oder Parallelogramm": the kind of the quadrilateral
// of four stored points, and its area for a trapezoid, parallelogram or rectangle.
#pragma once

#include "Figurtexte.h"

class istparallelo : public Figurenfenster {
    Q_OBJECT
public:
    istparallelo();

    Liste *List1, *List2, *List3, *List4;  // A, B, C, D
    QLabel *Label1, *Label2, *Label3, *Label4;  // "Punkt  A :" ... "Punkt  D :"
    QLabel* Label5;  // prompt or verdict
    QLabel* Label6;  // the area, or empty
    QPushButton* Command1;  // "back"

private:
    void Pruefen();
};
