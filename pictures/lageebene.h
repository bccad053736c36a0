// The plane picture window "Lage der Ebene im Koordinatensystem": the plane chosen in the
// trace-point dialog with its trace points and trace lines in a picture of its own, its equation
// and the sentences on its position. Its buttons switch the dashed extensions and the flagged
// objects on and off, redraw with a typed range, print and save the picture. The trace-point
// dialog creates it, draws into it and shows it; "back" unloads it.
#pragma once

#include "Ebenenlage.h"
#include "Fenster.h"

class Bildfeld;

class lageebene : public Fenster {
    Q_OBJECT
public:
    lageebene();

    Bildfeld* Picture1;   // 423 x 421 pixels
    QLabel* Label1;       // range line of the frame
    QLabel* Label5;       // "zeichnen von 0 bis"
    QLineEdit* Text1;     // the range, 5 * Einheit
    QLabel* Label2;       // "Eigenschaften der Ebene" and the equation
    QLabel *Label3, *Label4;  // the sentences on the position
    QPushButton* Command1;    // "back"
    QPushButton* Command2;    // "nicht stricheln" / "stricheln"
    QPushButton* Command3;    // "neu zeichnen"
    QPushButton* Command4;    // "drucken"
    QPushButton* Command5;    // "speichern"
    QPushButton* Command6;    // "Alles zeichnen" / "nur E<k> zeichnen"

    // The selected row (from 0) of the trace-point dialog's plane list, set by that dialog before
    // it draws: two rows per plane.
    int Ebenenzeile = -1;

    // The picture and labels this window's drawing writes.
    Ebenenlagebild Ziel();
    // Redraws the window in place (with the flagged objects first in the "Alles zeichnen" mode).
    Ebenenlage Comm8();

    // "back": hides and unloads the window.
    void zurueck() override;

private:
    void BereichLesen();
    void Stricheln();
    void AllesUmschalten();
};
