// The two windows that build a plane from stored lines: from two lines that intersect or are
// parallel (Eausgh), and from a point and a line not through it (EausPug). The plane waits in the
// working record Ebenen[0] (DialogZustand = 1) until "Ebene hinzufügen" adds it.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class Eausgh : public Fenster {
    Q_OBJECT
public:
    Eausgh();

    QLabel* Label1;         // "Gerade  g  :"
    Liste* List1;           // the lines for g
    QLabel* Label2;         // "Gerade  h  :", covered by List2
    QLabel* Label3;         // "Gerade  h  :"
    Liste* List2;           // the lines for h
    QLabel* Label6;         // prompts and the sentence on the position of g and h
    QLabel* Label4;         // "Parameterform  :"
    QLineEdit* Text1;       // parameter form of the result
    QLabel* Label5;         // "Koordinatengleichung :"
    QLineEdit* Text2;       // coordinate equation of the result
    QLabel* Label7;         // "Name  :"
    QLineEdit* Text3;       // name of the new plane
    QPushButton* Command1;  // "Ebene hinzufügen"
    QPushButton* Command2;  // "back"
    QLabel* Label8;         // "Ebenenliste"
    Liste* List3;           // the stored planes, two rows each, shown only

    void EbenenlisteFuellen();

private:
    void ListeKlick();
    void Hinzufuegen();
};

class EausPug : public Fenster {
    Q_OBJECT
public:
    EausPug();

    QLabel* Label1;         // "Punkt  P  :"
    Liste* List1;           // the points (or the hint row when none is stored)
    QLabel* Label2;         // "Gerade  g  :"
    Liste* List2;           // the lines
    QLabel* Label3;         // prompts and "Ebene nicht definiert : P liegt auf g"
    QLabel* Label4;         // "Name :"
    QLineEdit* Text1;       // name of the new plane
    QLabel* Label5;         // "Ebenengleichung :"
    QLineEdit* Text2;       // coordinate equation of the result
    QPushButton* Command2;  // "Ebene hinzufügen", usable only while a plane waits
    QPushButton* Command1;  // "back"
    QLabel* Label6;         // "Ebenenliste"
    Liste* List3;           // the stored planes, two rows each, shown only

    void EbenenlisteFuellen();

private:
    void ListeKlick();
    void Hinzufuegen();
};
