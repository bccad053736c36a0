// Three windows that build a new point exactly from stored objects and add it to the point store:
// X = P + v ("puPlusve"), the reflection of A at Z ("SpiegelnPP") and the midpoint of P and Q
// ("mittePQ").
#pragma once

#include "PunktErgebnisFenster.h"

// "Punkt + Vektor = neuer Punkt". Columns P, v and X, each x1 to x3 from top to bottom.
class puPlusve : public PunktErgebnisFenster {
    Q_OBJECT
public:
    puPlusve();
    Liste* List1;  // points "P" (or the two hint rows when there is none)
    Liste* List2;  // vectors "v"
    QLineEdit *Text1, *Text2, *Text3;  // P
    QLineEdit *Text4, *Text5, *Text6;  // v
    QLineEdit *Text7, *Text8, *Text9;  // X, editable
    QLineEdit* Text10;                 // name of X
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel* Label8;          // status line
    QPushButton* Command1;   // "Punkt hinzufügen"
    QPushButton* Command2;   // "back"

    void PunktlisteFuellen();

private:
    void Waehlen(bool punktliste);
    void Hinzufuegen();
};

// "Punkt spiegeln an Punkt": A' = Z + (Z - A). Coordinates in rows, x1 | x2 | x3.
class SpiegelnPP : public PunktErgebnisFenster {
    Q_OBJECT
public:
    SpiegelnPP();
    Liste* List1;  // points "A"
    Liste* List2;  // points "Z"
    QLineEdit *Text1, *Text2, *Text3;  // A
    QLineEdit *Text4, *Text5, *Text6;  // Z
    QLineEdit *Text7, *Text8, *Text9;  // A', editable
    QLineEdit* Text10;                 // name of A'
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label8, *Label9, *Label10, *Label11,
        *Label12, *Label13, *Label14, *Label15, *Label16, *Label17;
    QLabel* Label18;         // status line
    QPushButton* Command1;   // "Punkt hinzufügen"
    QPushButton* Command2;   // "back"

    void PunktlisteFuellen();

private:
    void Waehlen(bool aListe);
    void Hinzufuegen();
};

// "Mitte von P und Q": M = 1/2 (P + Q).
class mittePQ : public PunktErgebnisFenster {
    Q_OBJECT
public:
    mittePQ();
    Liste* List1;  // points "P"
    Liste* List2;  // points "Q"
    QLineEdit *Text1, *Text2, *Text3;  // M, editable
    QLineEdit* Text4;                  // name of M
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6;
    QLabel *Label7, *Label8;  // "kein Punkt ausgewählt" under a list without a selection
    QLabel* Label9;
    QLabel* Label10;          // status line
    QPushButton* Command1;    // "back"
    QPushButton* Command2;    // "Punkt hinzufügen"

    void PunktlisteFuellen();

private:
    void Waehlen();
    void Hinzufuegen();
};
