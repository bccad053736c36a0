// Whether two or three stored vectors are linearly dependent, decided exactly: two by their cross
// product, three by their determinant, whose value is shown.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class unabhuv : public Fenster {
    Q_OBJECT
public:
    unabhuv();

    Liste* List1;  // u
    Liste* List2;  // v
    QLabel* Label4;  // "Vektor  u"
    QLabel* Label5;  // "Vektor  v"
    QLabel* Label2;  // under List1: "kein Vektor ausgewählt"
    QLabel* Label3;  // under List2
    QLabel* Label1;  // the result line
    QPushButton* Command1;  // "back"

private:
    void Pruefen();
};

class unabhuvw : public Fenster {
    Q_OBJECT
public:
    unabhuvw();

    Liste *List1, *List2, *List3;     // u, v, w
    QLabel *Label1, *Label2, *Label3; // "Vektor  u", "Vektor  v", "Vektor  w"
    QLabel *Label4, *Label5, *Label6; // under the lists: "kein Vektor ausgewählt"
    QLabel* Label7;     // the result text
    QLineEdit* Text1;   // the determinant
    QPushButton* Command1;  // "back"

private:
    void Pruefen();
};
