// The piercing-point dialog "Schnittpunkt(e) einer Geraden mit den Koordinatenebenen
// (Durchstoßpunkte)": for a chosen line the points D12, D13, D23 where it meets the planes x3 = 0,
// x2 = 0 and x1 = 0, exactly, a sentence on its position towards the coordinate planes and axes,
// and an add button for each point.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

#include <array>

class gdurchkoordEb : public Fenster {
    Q_OBJECT
public:
    gdurchkoordEb();

    QLabel* Label1;   // "Gerade  g  :"
    Liste* List1;     // the lines
    QLabel* Label3;   // "Punkteliste"
    Liste* List2;     // the points, shown only
    QLabel* Label2;   // prompt or the position sentence
    QLabel* Label4;   // "Schnittpunkte mit den Koordinatenebenen :"
    QLabel *Label5, *Label6, *Label7;     // headings of the three columns
    QLabel *Label8, *Label9, *Label10;    // "Name :"
    QLineEdit *Text1, *Text2, *Text3;     // names of D12, D13, D23
    QCheckBox *Check1, *Check2, *Check3;  // "einzeichnen"
    QLineEdit *Text4, *Text5, *Text6;     // D12
    QLineEdit *Text7, *Text8, *Text9;     // D13
    QLineEdit *Text10, *Text11, *Text12;  // D23
    QPushButton *Command2, *Command3, *Command4;  // "hinzufügen"
    QPushButton* Command1;                // "back"

    // The coordinate boxes of D12, D13, D23.
    Kaesten3 Punktkaesten(int i) const;

private:
    void GeradeWaehlen();
    bool Durchstosspunkt(int i, const Gerade& g);
    void Hinzufuegen(int i);
    void PunktlisteFuellen();

    std::array<QLineEdit*, 9> koordinaten_{};
    std::array<QLineEdit*, 3> namen_{};
    std::array<QCheckBox*, 3> haken_{};
    std::array<QPushButton*, 3> knoepfe_{};
};
