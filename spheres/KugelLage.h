// A point, a line and a plane against a stored sphere, and the volume and surface of a sphere.
// The results that need a square root are computed in double precision and shown rounded; a point
// shown rounded carries the note "(gerundete Werte)" and is stored as the decimal it shows.
// A sphere whose r^2 is negative or whose record holds no fraction is refused with
// "Kugel nicht definiert"; a line without direction and a plane without normal likewise.
#pragma once

#include "Exakt.h"

#include "Dialogregeln.h"
#include "Fenster.h"

// "Lage Punkt - Kugel": distance of P from the centre, radius, smallest and largest distance of P
// from the sphere, the position, and the nearest and farthest point of the sphere.
class PuK : public Fenster {
    Q_OBJECT
public:
    PuK();

    QLabel* Label1;  // "Punkt  P  :"
    Liste* List1;    // points, prefix "P"
    QLabel* Label3;  // prompt of the point list
    QLabel* Label2;  // "Kugel  K  :"
    Liste* List2;    // spheres, two rows each
    QLabel* Label4;  // prompt of the sphere list
    QLabel* Label5;  // position
    QLabel* Label11;  // distance of P from M
    QLabel* Label10;  // radius
    QLabel* Label8;   // smallest distance d
    QLabel* Label9;   // largest distance D
    QLabel* Label6;   // heading of the nearest point
    QLabel* Label12;  // "Name :"
    QLineEdit* Text7;  // name of the nearest point
    QLineEdit *Text1, *Text2, *Text3;  // nearest point
    QLabel* Label14;  // rounding note of the nearest point, status of Command2
    QLabel* Label7;   // heading of the farthest point
    QLabel* Label13;  // "Name :"
    QLineEdit* Text8;  // name of the farthest point
    QLineEdit *Text4, *Text5, *Text6;  // farthest point
    QLabel* Label15;  // rounding note of the farthest point, status of Command3
    QPushButton* Command2;  // "Punkt hinzufügen" (nearest point)
    QPushButton* Command3;  // "Punkt hinzufügen" (farthest point)
    QPushButton* Command1;  // "back"

    // Computes from the two selections (a click in either list).
    void Berechnen();
    // Refills the point list "P1 ..." (no row selected) and lets pending events run once.
    void PunktlisteFuellen();

private:
    void Anfuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status);
};

// "Volumen und Oberfläche einer Kugel".
class kuvol : public Fenster {
    Q_OBJECT
public:
    kuvol();

    Liste* List1;    // spheres, two rows each
    QLabel* Label1;  // prompt
    QLabel* Label2;  // volume
    QLabel* Label3;  // surface
    QPushButton* Command1;  // "back"

    void Berechnen();
};

// "Lage und Schnitt der Geraden g und der Kugel K": tangent, passing line or secant with two points.
class lagegk : public Fenster {
    Q_OBJECT
public:
    lagegk();

    QLabel* Label1;   // "Gerade  g  :"
    Liste* List1;     // lines, prefix "g"
    QLabel* Label2;   // "Kugel  K  :"
    Liste* List2;     // spheres, two rows each
    QLabel* Label10;  // "Punkteliste :"
    Liste* List3;     // points, display only
    QLabel* Label3;   // prompt, or the position
    QLabel* Label4;   // heading of the first point
    QLabel* Label6;   // "Name :"
    QLineEdit* Text1;  // name of the first point
    QLineEdit *Text2, *Text3, *Text4;  // first point
    QLabel* Label13;  // rounding note of the first point
    QLabel* Label8;   // smallest distance
    QLabel* Label11;  // status of Command2
    QLabel* Label5;   // heading of the second point
    QLabel* Label7;   // "Name :"
    QLineEdit* Text5;  // name of the second point
    QLineEdit *Text6, *Text7, *Text8;  // second point
    QLabel* Label14;  // rounding note of the second point
    QLabel* Label9;   // largest distance
    QLabel* Label12;  // status of Command3
    QPushButton* Command2;  // "Punkt hinzufügen" (first point)
    QPushButton* Command3;  // "Punkt hinzufügen" (second point)
    QPushButton* Command1;  // "back"

    void Berechnen();
    // Refills the point list "P1 ..." and lets pending events run once.
    void PunktlisteFuellen();

private:
    void Tangente(const ExPunkt& F, const Punkt& Mitte, double r);
    void Passante(const ExPunkt& F, const Punkt& Mitte, double r, double dist);
    void Sekante(const ExPunkt& F, const Vektor& u, double r, double dist);
};

// "Lage, Abstand und Schnitt von Ebene und Kugel; Schnittkreis k": tangent plane, no common point
// or a circle, with the foot of the perpendicular from the centre and one distance or radius.
class lageEK : public Fenster {
    Q_OBJECT
public:
    lageEK();

    QLabel* Label1;  // "Ebene  :"
    Liste* List1;    // planes, two rows each
    QLabel* Label2;  // "Kugel  :"
    Liste* List2;    // spheres, two rows each
    QLabel* Label7;  // "Punkteliste"
    Liste* List3;    // points, display only
    QLabel* Label3;  // prompt, or the position
    QLabel* Label4;  // heading of the point
    QLabel* Label5;  // "Name  :"
    QLineEdit* Text1;  // name of the point
    QLabel *Label8, *Label9, *Label10, *Label11;  // "(" "|" "|" ")"
    QLineEdit *Text2, *Text3, *Text4;  // the foot F
    QLabel* Label6;    // heading of Text5
    QLineEdit* Text5;  // distance or circle radius
    QLabel* Label12;   // status of Command1
    QPushButton* Command1;  // "Hinzufügen"
    QPushButton* Command2;  // "back"

    void Berechnen();
    // Refills the point list "P1 ..." and lets pending events run once.
    void PunktlisteFuellen();
};
