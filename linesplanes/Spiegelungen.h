// The three reflections at a plane: "Punkt an Ebene spiegeln" (with the foot of the perpendicular),
// "Gerade an Ebene spiegeln" and "Ebene E an Ebene F spiegeln". A click on either list computes from
// the current selections; the results can be added to the stores.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class spiegelnEP : public Fenster {
    Q_OBJECT
public:
    spiegelnEP();

    QLabel* Label2;  // "Punkt  P :"
    Liste* List1;    // points "P"
    QLabel* Label3;  // "Ebene  E  :"
    Liste* List2;    // planes "E", two rows each
    QLabel* Label1;  // prompt line
    QLabel* Label4;  // "Spiegelpunkt  P'  :"
    QLabel *Label6, *Label7, *Label8, *Label9;  // "P' (", "|", "|", ")"
    QLineEdit *Text1, *Text2, *Text3;           // P'
    QLineEdit* Text4;                           // name of P'
    QPushButton* Command2;                      // "Punkt hinzufügen" (P')
    QLabel* Label5;                             // status line of Command2
    QLabel* Label10;                            // "Lotfußpunkt  L  :"
    QLabel *Label11, *Label12, *Label13, *Label14;  // "L (", "|", "|", ")"
    QLineEdit *Text5, *Text6, *Text7;               // L
    QLineEdit* Text8;                               // name of L
    QPushButton* Command3;                          // "Punkt hinzufügen" (L)
    QLabel* Label15;                                // status line of Command3
    QPushButton* Command1;                          // "back"

    // Refills the point list.
    void PunktlisteFuellen();

private:
    void Berechnen();
    void Hinzufuegen(const Kaesten3& k, QLineEdit* name, QLabel* status);
};

class spiegelnEg : public Fenster {
    Q_OBJECT
public:
    spiegelnEg();

    QLabel* Label1;  // "Gerade  g  :"
    Liste* List1;    // lines "g"
    QLabel* Label2;  // "Ebene  E  :"
    Liste* List2;    // planes "E", two rows each
    QLabel* Label8;  // prompt and result sentence
    QLabel* Label3;  // "gespiegelte Gerade  g'  :"
    QLabel* Label5;  // "x ="
    QLineEdit *Text1, *Text2, *Text3;  // support point of g'
    QLabel* Label9;                    // "(Schnittpunkt)" when the support point is the intersection
    QLabel* Label4;                    // "+ s*"
    QLineEdit *Text4, *Text5, *Text6;  // direction of g'
    QLabel* Label6;                    // "Name :"
    QLineEdit* Text7;                  // name of g'
    QPushButton* Command3;             // "vereinfachen"
    QPushButton* Command2;             // "Gerade hinzufügen"
    QLabel* Label7;                    // status line of both buttons
    QPushButton* Command1;             // "back"

    // Refills the line list and lets pending events run.
    void GeradenlisteFuellen();

private:
    Kaesten3 Aufpunkt() const { return {Text1, Text2, Text3}; }
    Kaesten3 Richtung() const { return {Text4, Text5, Text6}; }
    void Berechnen();
    void Vereinfachen();
    void Hinzufuegen();
};

class EspiegE : public Fenster {
    Q_OBJECT
public:
    EspiegE();

    QLabel* Label1;  // "Ebene  E  :"
    Liste* List1;    // the plane to reflect, prefix "E"
    QLabel* Label2;  // "spiegeln an Ebene  F  :"
    Liste* List2;    // the mirror plane, prefix "F"
    QLabel* Label5;  // prompt and result sentence
    QLabel* Label3;  // "Koordinatengleichung :"
    QLineEdit* Text1;  // equation of E' (display only)
    QLabel* Label4;    // "Name  :"
    QLineEdit* Text2;  // name of E'
    QPushButton* Command1;  // "Ebene hinzufügen"
    QPushButton* Command2;  // "back"

    // Refills both plane lists as the opener fills them.
    void EbenenlisteFuellen();

private:
    void Berechnen();
    void Hinzufuegen();
};
