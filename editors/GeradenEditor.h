// The line editor "Geraden bearbeiten": a line x = A + t * u typed as two columns of boxes and a
// name, the list of stored lines, add, change, delete, simplifying the typed direction, and three
// buttons that fill in the coordinate axes.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class geBearbeiten : public Fenster {
    Q_OBJECT
public:
    geBearbeiten();

    Liste* List1;
    QLabel* Label1;                     // "x ="
    QLineEdit *Text1, *Text2, *Text3;  // support point
    QLabel* Label2;                     // "+ t *"
    QLineEdit *Text4, *Text5, *Text6;  // direction
    QLabel* Label3;                     // "Name :"
    QLineEdit* Text7;                   // name
    QLabel* Label4;                     // status line
    QLabel* Label5;                     // heading of the axis buttons
    QPushButton *Command6, *Command7, *Command8;  // "x1", "x2", "x3"
    QPushButton* Command2;              // "Hinzufügen"
    QPushButton* Command3;              // "Ändern"
    QPushButton* Command4;              // "Löschen"
    QPushButton* Command5;              // "Vereinfachen"
    QPushButton* Command1;              // "back"

    // The number of the selected line, 0 when none is selected.
    int Auswahl() const { return ObjektNummerAusZeile(List1, Objektart::Gerade); }
    // Refills the line list "g1 ..." and lets pending events run.
    void GeradenlisteFuellen();

private:
    Kaesten3 Aufpunkt() const { return {Text1, Text2, Text3}; }
    Kaesten3 Richtung() const { return {Text4, Text5, Text6}; }
    void StatusZeigen();
    void Hinzufuegen();
    void Aendern();
    void Loeschen();
    void Vereinfachen();
    void Achse(int achse);
    void ZeigeAuswahl();
};
