// The two pyramid windows: base area, height and volume of the pyramid with the triangle ABC
// ("Pyramide ABCS") or the trapezoid ABCD as its base and the apex S.
#pragma once

#include "Figurtexte.h"

class pyramide : public Figurenfenster {
    Q_OBJECT
public:
    pyramide();

    Liste *List1, *List2, *List3, *List4;  // A, B, C, the apex S
    QLabel *Label1, *Label2, *Label3;  // "A :", "B :", "C :"
    QLabel *Label4, *Label5;  // "Grundfläche  ABC :", "Spitze  S :"
    QLabel* Label6;  // prompt or verdict
    QLabel *Label7, *Label8, *Label9;  // base area, height, volume
    QPushButton* Command1;  // "back"

private:
    void Berechnen();
};

class vpyram : public Figurenfenster {
    Q_OBJECT
public:
    vpyram();

    Liste *List1, *List2, *List3, *List4, *List5;  // the apex S, A, B, C, D
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5;  // "Spitze  S  :", "Punkt  A  :" ...
    QLabel *Label6, *Label7, *Label8;  // base area, volume, height
    QLabel* Label9;  // prompt or verdict
    QPushButton* Command1;  // "back"

private:
    void Berechnen();
};
