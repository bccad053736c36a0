// Spheres built from stored objects: "Kugel mit Mittelpunkt M durch den Punkt P", "Kugel aus vier
// Kugelpunkten A, B, C, D" and "Kugel mit Schnittkreis k und Radius r" (two spheres of squared
// radius r^2 that cut a plane in a given circle). Each computes exactly into the working sphere
// (slot 0), marks the result in DialogZustand and appends it on its add button.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

// What the two windows that build a sphere from stored points share below their point lists:
// the equation, the name, the add button, the list of the stored spheres and "back".
class KugelAusPunkten : public Fenster {
    Q_OBJECT
public:
    // Refills the sphere list.
    void KugellisteFuellen();

protected:
    KugelAusPunkten(const QString& name, const QString& titel, int breiteTwips);

    QLabel* gleichungKopf;  // "Kugelgleichung :"
    QLineEdit* gleichung;   // the equation (display only)
    QLabel* nameKopf;       // "Name  :"
    QLineEdit* nameKasten;  // name of the sphere to add
    QPushButton* hinzu;     // "Kugel hinzufügen"
    QLabel* listeKopf;      // "Kugelliste"
    Liste* kugeln;          // the stored spheres, two rows each (display only)
    QPushButton* zurueckKnopf;  // "back"
};

class KausMuP : public KugelAusPunkten {
    Q_OBJECT
public:
    KausMuP();

    QLabel* Label1;  // "Mittelpunkt  M  :"
    Liste* List1;    // centres "M"
    QLabel* Label2;  // "Punkt  P  :"
    Liste* List2;    // points "P"
    QLabel* Label3;  // prompt for M
    QLabel* Label4;  // prompt for P
    QLabel* Label5;  // "Kugelgleichung :"
    QLineEdit* Text1;  // the equation (display only)
    QLabel* Label6;    // "Name  :"
    QLineEdit* Text2;  // name of the sphere to add
    QPushButton* Command2;  // "Kugel hinzufügen"
    QLabel* Label7;         // status line ("Kugel nicht definiert")
    QLabel* Label8;         // "Kugelliste"
    Liste* List3;           // the stored spheres, two rows each (display only)
    QPushButton* Command1;  // "back"

private:
    void Berechnen();
};

class Kaus4Pu : public KugelAusPunkten {
    Q_OBJECT
public:
    Kaus4Pu();

    QLabel *Label1, *Label2, *Label3, *Label4;  // "Punkt  A  :" ... "Punkt  D  :"
    Liste *List1, *List2, *List3, *List4;       // the points A, B, C, D
    QLabel* Label5;                             // prompt and status line
    QLabel* Label6;                             // "Kugelgleichung :"
    QLineEdit* Text1;                           // the equation (display only)
    QLabel* Label7;                             // "Name  :"
    QLineEdit* Text2;                           // name of the sphere to add
    QPushButton* Command2;                      // "Kugel hinzufügen"
    QLabel* Label8;                             // "Kugelliste"
    Liste* List5;                               // the stored spheres, two rows each (display only)
    QPushButton* Command1;                      // "back"

private:
    void Berechnen();
};

class KausBur : public Fenster {
    Q_OBJECT
public:
    KausBur();

    QLabel* Label1;    // "Schnittkreismittelpunkt  M'  :"
    Liste* List1;      // circle centres "M'"
    QLabel* Label11;   // prompt for M', status of M' and of a bad r'^2
    QLabel* Label2;    // "Schnittkreisebene  E  :"
    Liste* List3;      // circle planes "E", two rows each
    QLabel* Label8;    // prompt for E
    QLabel* Label3;    // "(Schnittkreisradius r')^2 : r'^2 ="
    QLineEdit* Text1;  // r'^2, typed
    QLabel* Label5;    // prompt for r'^2
    QLabel* Label4;    // "Kugelradius  r^2 :"
    QLineEdit* Text4;  // r^2, typed
    QLabel* Label10;   // prompt and status for r^2
    QLabel* Label6;    // "Name :"
    QLineEdit* Text2;  // name of sphere 1
    QLabel* Label7;    // "Kugelgleichung  1 :"
    QLineEdit* Text3;  // equation of sphere 1 (display only)
    QPushButton* Command1;  // "Kugel 1 hinzufügen"
    QLabel* Label9;         // "Name :"
    QLineEdit* Text5;       // name of sphere 2
    QLabel* Label12;        // "Kugelgleichung  2 :"
    QLineEdit* Text6;       // equation of sphere 2 (display only)
    QPushButton* Command3;  // "Kugel 2 hinzufügen"
    QLabel* Label13;        // "Kugelliste"
    Liste* List2;           // the stored spheres, two rows each (display only)
    QPushButton* Command2;  // "back"

    // Refills the sphere list.
    void KugellisteFuellen();

private:
    void Berechnen();
    // Appends sphere 1 or 2 (centre Ebenen[0].Aufpunkt or .Normalenpunkt) while its mark is set.
    void Hinzufuegen(int kugel);
};
