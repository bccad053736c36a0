// Four measuring windows that add nothing to the store: the distance of two points
// ("Abstand Punkt-Punkt"), the angle at a vertex A between AP and AQ, the length of a vector and
// the angle between two vectors. Measures are shown rounded to three places.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"
#include "VektorWinkel.h"

// The angle as the measuring windows show it: "90 °" for a right angle, else the degrees rounded to
// three places and " °"; the empty text when it is not defined.
QString WinkelText(const VektorWinkel& w);

class AbstandPP : public Fenster {
    Q_OBJECT
public:
    AbstandPP();

    Liste* List1;      // the point P
    Liste* List2;      // the point Q
    QLineEdit* Text1;  // the distance
    QLabel* Label1;    // "Punkt  P"
    QLabel* Label2;    // "Punkt  Q"
    QLabel* Label3;    // "Abstand  d (P;Q)  =  "
    QPushButton* Command1;  // "back"

private:
    void Messen();
};

class WinkelPAQ : public Fenster {
    Q_OBJECT
public:
    WinkelPAQ();

    Liste* List1;  // P, the first leg point
    Liste* List2;  // A, the vertex
    Liste* List3;  // Q, the second leg point
    QLineEdit *Text1, *Text2, *Text3;  // P
    QLineEdit *Text4, *Text5, *Text6;  // A
    QLineEdit *Text7, *Text8, *Text9;  // Q
    QLineEdit* Text10;  // the angle
    QLabel* Label18;    // prompt
    QLabel* Label14;    // message line under the angle
    // Headings "Schenkelpunkt :", "Scheitelpunkt :", "Schenkelpunkt :".
    QLabel *Label1, *Label2, *Label3;
    // The frames of the three coordinate rows: "P : (", "|", "|", ")" and the same for A and Q.
    QLabel *Label4, *Label5, *Label6, *Label7;
    QLabel *Label8, *Label9, *Label10, *Label11;
    QLabel *Label12, *Label13, *Label15, *Label16;
    QLabel* Label17;  // "Winkel bei  A :  alpha="
    QPushButton* Command1;  // "back"

private:
    void Messen(int liste);
};

class veLaenge : public Fenster {
    Q_OBJECT
public:
    veLaenge();

    Liste* List1;  // the vector v
    QLineEdit *Text1, *Text2, *Text3;  // v
    QLineEdit* Text4;  // the length
    QLabel* Label1;    // "v = "
    QLabel* Label2;    // "Länge :"
    QPushButton* Command1;  // "back"

private:
    void Messen();
};

class Winkelvv : public Fenster {
    Q_OBJECT
public:
    Winkelvv();

    QLabel* Label1;  // "Winkel zwischen"
    Liste* List1;    // u
    Liste* List2;    // v
    QLabel *Label6, *Label7;  // prompts under the lists
    QLineEdit *Text1, *Text2, *Text3;  // u
    QLineEdit *Text4, *Text5, *Text6;  // v
    QLineEdit* Text7;  // the angle
    QLabel* Label2;    // "v1 ="
    QLabel* Label3;    // "und   v2 ="
    QLabel* Label4;    // "alpha ="
    QLabel* Label5;    // message line
    QPushButton* Command1;  // "back"

private:
    void Messen(int liste);
};
