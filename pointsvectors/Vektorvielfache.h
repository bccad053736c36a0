// New vectors from stored ones: the multiple r·v ("Vektor vervielfachen"), the linear combination
// r·u + s·v + t·w ("Linearkombination") and the unit vector v / |v| ("Einheitsvektor"). Each shows
// its result in editable boxes and appends what stands there to the vector store.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class vielfach : public Fenster {
    Q_OBJECT
public:
    vielfach();

    QLineEdit* Text1;  // the factor r
    Liste* List1;      // the vector v
    QLineEdit *Text2, *Text3, *Text4;  // r·v, editable
    QLineEdit* Text5;  // name of the new vector
    QLabel* Label1;    // "x"
    QLabel* Label2;    // "="
    QLabel* Label3;    // under the list: "kein Vektor ausgewählt", "Faktor falsch"
    QLabel* Label4;    // "Name:"
    QLabel* Label5;    // status line
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Vektor hinzufügen"

    // Refills the vector list, only while it has a selection.
    void VektorlisteFuellen();

private:
    void ListeKlick();
    void FaktorGeaendert();
    void Vervielfachen(const Bruch& r, int k);
    void Hinzufuegen();
    Kaesten3 Ergebnis() const { return {Text2, Text3, Text4}; }
};

class LinK : public Fenster {
    Q_OBJECT
public:
    LinK();

    QLineEdit *Text1, *Text2, *Text3;  // the factors r, s, t
    Liste *List1, *List2, *List3;      // the vectors u, v, w
    QLabel *Label8, *Label9, *Label10; // under the lists: "Faktor falsch"
    QLineEdit *Text4, *Text5, *Text6;  // the combination, editable
    QLineEdit* Text7;                  // name of the new vector
    QLabel *Label1, *Label3, *Label5;  // "x" after each factor
    QLabel *Label2, *Label4;           // "+" between the terms
    QLabel* Label6;                    // "=" after the last list
    QLabel* Label7;                    // "=" before the result column
    QLabel* Label11;                   // "Name :"
    QLabel* Label12;                   // status line
    QPushButton* Command1;  // "Vektor hinzufügen"
    QPushButton* Command2;  // "back"

    void VektorlisteFuellen();

private:
    void Kombinieren();
    void Hinzufuegen();
    Kaesten3 Ergebnis() const { return {Text4, Text5, Text6}; }
};

class venormi : public Fenster {
    Q_OBJECT
public:
    venormi();

    Liste* List1;      // the vector v
    QLabel* Label1;    // "Vektor  v  :"
    QLabel* Label2;    // under the list: "bitte Vektor auswählen", "Normierung nicht möglich"
    QLineEdit *Text1, *Text2, *Text3;  // v / |v|, editable
    QLabel* Label3;    // "Einheitsvektor  : "
    QLineEdit* Text4;  // name of the new vector
    QLabel* Label4;    // "Name  :"
    QLabel* Label5;    // status line of the add button
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Vektor hinzufügen"

    void VektorlisteFuellen();

private:
    void Normieren();
    void Hinzufuegen();
    Kaesten3 Ergebnis() const { return {Text1, Text2, Text3}; }
};
