// Two windows that build a vector exactly and add it to the vector store: the vector PQ = q - p
// from two stored points ("vePQ") and the normal vector n = u x v of two stored vectors ("veuv").
// Both can replace the result by the shortest integer vector of its direction.
#pragma once

#include "PunktErgebnisFenster.h"

// "Vektor = PQ = q - p". Columns Q, P and the result, x1 to x3 from top to bottom.
class vePQ : public PunktErgebnisFenster {
    Q_OBJECT
public:
    vePQ();
    Liste* List1;  // points "P", the start
    Liste* List2;  // points "Q", the end
    Liste* List3;  // the stored vectors "v", for reference
    QLineEdit *Text1, *Text2, *Text3;  // Q
    QLineEdit *Text4, *Text5, *Text6;  // P
    QLineEdit *Text7, *Text8, *Text9;  // PQ, editable
    QLineEdit* Text10;                 // name of the new vector
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7;
    QLabel* Label8;         // status line
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Vektor hinzufügen"
    QPushButton* Command3;  // "Vereinfachen"

    void VektorlisteFuellen();

private:
    void Waehlen(bool startListe);
    void Vereinfachen();
    void Hinzufuegen();
};

// "Vektor n senkrecht zu u und v (Normalenvektor)". Columns u, v and the result n.
class veuv : public PunktErgebnisFenster {
    Q_OBJECT
public:
    veuv();
    Liste* List1;  // vectors "u"
    Liste* List2;  // vectors "v"
    QLineEdit *Text1, *Text2, *Text3;  // n, editable
    QLineEdit *Text4, *Text5, *Text6;  // u
    QLineEdit *Text7, *Text8, *Text9;  // v
    QLineEdit* Text10;                 // name of n
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label8;
    QLabel *Label6, *Label7;  // "bitte Vektor u/v auswählen" under a list without a selection
    QLabel* Label9;           // "linear abhängig"
    QLabel* Label10;          // status line
    QPushButton* Command1;    // "back"
    QPushButton* Command2;    // "Vektor hinzufügen"
    QPushButton* Command3;    // "vereinfachen"

    void VektorlisteFuellen();

private:
    void Waehlen();
    void Vereinfachen();
    void Hinzufuegen();
};
