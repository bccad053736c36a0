// "Lage, Abstand und Schnitt der Geraden g und h": the position of two stored lines. A direction
// that is the zero vector, identical lines, parallel lines with their distance, intersecting
// lines with the point S, its parameter on each line and the angle, or skew lines with their
// distance and the feet G and H of the common perpendicular. S, G and H stand in editable boxes
// and can be added to the points.
#pragma once

#include "Exakt.h"

#include "Dialogregeln.h"
#include "Fenster.h"

class lagegh : public Fenster {
    Q_OBJECT
public:
    lagegh();

    QLabel* Label1;  // "Gerade  g  :", or the parameter of S on g
    Liste* List1;    // lines g
    QLabel* Label2;  // "Gerade  h  :", or the parameter of S on h
    Liste* List2;    // lines h
    QLabel* Label3;  // "Lage :"
    QLabel* Label4;  // result sentence or prompt
    QLabel* Label5;  // "Schnittpunkt S :"
    QLineEdit *Text1, *Text2, *Text3;  // S
    QLabel* Label10;                    // "Name :"
    QLineEdit* Text4;                   // name of S
    QLabel* Label6;                     // status of the S boxes
    QPushButton* Command2;              // "Schnittpunkt hinzufügen"
    QLabel* Label7;                     // "Lotfusspunkte  G  und  H  :" for skew lines
    QLineEdit *Text5, *Text6, *Text7;   // G
    QLineEdit *Text8, *Text9, *Text10;  // H
    QLabel* Label8;                     // "Name G :"
    QLineEdit* Text11;                  // name of G
    QLabel* Label9;                     // "und H :"
    QLineEdit* Text12;                  // name of H
    QLabel* Label11;                    // status of the G and the H boxes
    QPushButton* Command3;              // "G  Hinzufügen"
    QPushButton* Command4;              // "H  Hinzufügen"
    Liste* List3;                       // stored points, shown only
    QPushButton* Command1;              // "back"

    // Refills the point list "P1 ..." and lets pending events run.
    void PunktlisteFuellen();

private:
    Kaesten3 KaestenS() const { return {Text1, Text2, Text3}; }
    Kaesten3 KaestenG() const { return {Text5, Text6, Text7}; }
    Kaesten3 KaestenH() const { return {Text8, Text9, Text10}; }
    void LageBerechnen();
    // The lines Pg + t*ug and Ph + t*uh, exact.
    struct Paar {
        ExPunkt Pg, Ph;
        ExVektor ug, uh;
    };
    void Windschief(const Paar& p);
    void Schneiden(const Paar& p, const Vektor& ug, const Vektor& uh);
    void Parallel(const Paar& p);
    void Hinzufuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status);
};
