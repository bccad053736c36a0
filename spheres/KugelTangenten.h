// Spheres and planes that touch: the sphere from its centre and a tangent plane, the tangent plane
// of a sphere at one of its points, and the position of two spheres with their common plane.
// All three compute the sphere or plane exactly and keep it in the working record (slot 0) while
// DialogZustand = 1; the add button stores it from there.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

// "Kugel aus Mittelpunkt und Tangentialebene": the foot F of the perpendicular from M onto T is the
// touching point, and r^2 = |M - F|^2.
class KausMuTE : public Fenster {
    Q_OBJECT
public:
    KausMuTE();

    QLabel* Label1;  // "Mittelpunkt  M  :"
    Liste* List1;    // points, the centre
    QLabel* Label2;  // "Tangentialebene  T  :"
    Liste* List2;    // planes, two rows each
    QLabel* Label6;  // "Kugelliste"
    Liste* List3;    // spheres, display only
    QLabel* Label3;  // prompt
    QLineEdit* Text1;  // name of the sphere
    QLineEdit* Text2;  // the sphere's equation
    QLabel* Label14;   // "Kugel nicht definiert"
    QLineEdit* Text3;  // name of the touching point
    QLineEdit *Text4, *Text5, *Text6;  // the touching point
    QLabel* Label13;   // status of Command3
    QPushButton* Command2;  // "Kugel hinzufügen"
    QPushButton* Command3;  // "Punkt hinzufügen"
    QPushButton* Command1;  // "back"

    // A click in either list.
    void Berechnen();
    // Refills the sphere list (no pending events run).
    void KugellisteFuellen();
    // Refills the point list with the prefix "P" and lets pending events run once.
    void PunktlisteFuellen();

private:
    void KugelHinzu();
    void PunktHinzu();
};

// "Tangentialebene an eine Kugel K mit Berührpunkt B": B must lie exactly on K; the plane through B
// with normal B - M.
class TangEb : public Fenster {
    Q_OBJECT
public:
    TangEb();

    QLabel* Label1;  // "Kugel  K  :"
    Liste* List1;    // spheres, two rows each
    QLabel* Label2;  // "Punkt  B  :"
    Liste* List2;    // points, the touching point
    QLabel* Label6;  // "Ebenenliste"
    Liste* List3;    // planes, display only
    QLabel* Label3;  // prompt or message
    QLineEdit* Text1;  // name of the plane
    QLineEdit* Text2;  // the plane's coordinate equation
    QPushButton* Command1;  // "Ebene hinzufügen"
    QPushButton* Command2;  // "back"

    void Berechnen();
    // Refills the plane list.
    void EbenenlisteFuellen();

private:
    void EbeneHinzu();
};

// "Lage, Abstand und Schnitt von zwei Kugeln; Schnittkreis k": apart, touching, intersecting, one
// inside the other or identical; the radical plane with the touching point or the circle.
class lageKK : public Fenster {
    Q_OBJECT
public:
    lageKK();

    QLabel* Label1;  // "Kugel 1  :"
    Liste* List1;    // sphere 1
    QLabel* Label2;  // "Kugel 2  :"
    Liste* List2;    // sphere 2
    QLabel* Label4;  // "Punkteliste"
    Liste* List3;    // points, display only
    QLabel* Label9;  // "Ebenenliste"
    Liste* List4;    // planes, display only
    QLabel* Label3;  // prompt, or the position
    QLineEdit* Text1;  // the plane's equation
    QLabel* Label7;    // "Name :"
    QLineEdit* Text7;  // name of the plane
    QLabel* Label6;    // caption of the point
    QLabel* Label11;   // "Name :"
    QLineEdit* Text2;  // name of the point
    QLineEdit *Text3, *Text4, *Text5;  // the point
    QLabel* Label8;    // caption of Text6
    QLineEdit* Text6;  // circle radius or a distance
    QLabel* Label10;   // exact r'^2
    QLabel* Label5;    // status of Command3
    QPushButton* Command2;  // "Ebene hinzufügen"
    QPushButton* Command3;  // "Punkt hinzufügen"
    QPushButton* Command1;  // "back"

    void Berechnen();
    // Refills the point list and lets pending events run once.
    void PunktlisteFuellen();
    // Refills the plane list.
    void EbenenlisteFuellen();

private:
    void Zuruecksetzen();
    void EbeneHinzu();
    void PunktHinzu();
};
