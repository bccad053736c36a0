// The window "Dreieck  ABC  : Winkel , Fläche , Einzeichnen": the interior angles and the area of
// the triangle of three stored points, its centroid S exactly (editable, with an add button), and
// the triangle drawn into the main picture.
#pragma once

#include "Exakt.h"

#include "Dialogregeln.h"
#include "Figurtexte.h"

class wiDreieck : public Figurenfenster {
    Q_OBJECT
public:
    wiDreieck();

    Liste *List1, *List2, *List3;  // A, B, C
    QLabel *Label1, *Label2, *Label3;  // "Punkt  A :", "Punkt  B :", "Punkt  C:"
    QLabel *Label6, *Label7, *Label8;  // the angles alpha, beta, gamma
    QLabel* Label9;  // prompt, "Dreieck nicht definiert" or the area
    QLabel *Label4, *Label10, *Label11, *Label12;  // "Schwerpunkt S(", "|", "|", ")"
    QLabel* Label5;  // "Name :"
    QLabel* Label13;  // check of the centroid boxes
    QLineEdit *Text1, *Text2, *Text3;  // S, exact and editable
    QLineEdit* Text4;  // name of S
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Dreieck einzeichnen"
    QPushButton* Command3;  // "Punkt hinzufügen"

    // The three point lists with the prefixes "A", "B", "C"; no row is selected afterwards.
    void PunktlisteFuellen();

    // The angle between a and b in degrees, 0 to 180 (90 exactly for orthogonal vectors); neither
    // may be the zero vector.
    static double WinkelBerechnen(double a1, double a2, double a3, double b1, double b2, double b3);

private:
    void Berechnen();
    void Einzeichnen();
    void Hinzufuegen();
    void NichtDefiniert();
    void KeinPunktZeigen(int a, int b, int c);
    // The chosen point numbers (0 for none) and, when all three are chosen, the corners and the
    // exact sides AB, AC, BC.
    struct Auswahl {
        int a, b, c;
        Punkt A, B, C;
        ExVektor AB, AC, BC;
    };
    // Reads the three lists; false when a list has no choice or an overflow stopped the sides.
    bool Seiten(Auswahl& s, const Rechenprotokoll& r);
    Kaesten3 Schwerpunkt() const { return {Text1, Text2, Text3}; }
};
