// "Abstand, Lage und Schnittgerade zweier Ebenen  E , F": whether two stored planes are
// identical, parallel with their distance, or intersecting with their angle and their line of
// intersection s, which can be added to the lines.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

class lageEE : public Fenster {
    Q_OBJECT
public:
    lageEE();

    QLabel* Label1;     // "Ebene  E  :"
    Liste* List1;       // planes E, two rows each
    QLabel* Label2;     // "Ebene  F  :"
    Liste* List2;       // planes F, two rows each (prefix "E" as well)
    QLabel* Label3;     // result sentence with the angle, or a prompt
    QLabel* Label4;     // "Schnittgeade  s  :" while a line of intersection is shown
    QLineEdit* Text1;   // the line of intersection
    QLabel* Label5;     // "Name :" while a line of intersection is shown
    QLineEdit* Text2;   // its name
    QPushButton* Command2;  // "Schnittgerade hinzufügen"
    Liste* List3;       // stored lines, shown only
    QPushButton* Command1;  // "back"

    // Refills the line list "g1 ..." and lets pending events run.
    void GeradenlisteFuellen();

private:
    // Computes for the chosen planes; with DialogZustand 1 it also adds the line of intersection.
    void LageBerechnen();
};
