// The sphere editor "Kugeln bearbeiten": a sphere typed by its centre and r^2 or by its expanded
// equation, the other form kept in step while the user types, add, change and delete in the sphere
// list, a stored point taken as the centre, the centre added as a point, and the typed sphere
// drawn into the main picture.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"
#include "Kugelformen.h"
#include "Kugelzeichnen.h"

class kubearbeiten : public Fenster {
    Q_OBJECT
public:
    kubearbeiten();

    QLabel* Label1;  // "Mittelpunkt - Name :"
    QLineEdit* Text5;  // name of the centre, for "Mittelpunkt hinzufügen"
    QLabel *Label3, *Label4, *Label5, *Label6;  // "(" "|" "|" ")"
    QLineEdit *Text1, *Text2, *Text3;  // centre m1, m2, m3
    QLabel* Label2;  // "(Radius)^2 :  r^2  ="
    QLineEdit* Text4;  // r^2
    QCheckBox* Check1;  // "Mittelpunkt und Radius": the centre form is the source
    QCheckBox* Check2;  // "quadratische Form": the expanded equation is the source
    QLabel* Label21;  // "Quadratische Form :"
    QLabel *Label11, *Label14, *Label15, *Label16;  // "x1^2  +  x2^2  +  x3^2  +" "*x1  +" "*x2  +" "*x3  ="
    QLineEdit *Text11, *Text12, *Text13, *Text14;  // a, b, c, d
    QLabel* Label18;  // "Kugel - Name :"
    QLineEdit* Text15;  // name of the sphere
    QLabel* Label9;  // "Kugelgleichung :"
    QLineEdit* Text6;  // the previewed sphere, centre form
    QLabel* Label10;  // "Quadratische Form :"
    QLineEdit* Text7;  // the previewed sphere, expanded equation
    QLabel* Label20;  // status line
    QLabel* Label12;  // message of "Mittelpunkt hinzufügen"
    QLabel* Label17;  // "Kugelliste"
    Liste* List1;  // two rows per sphere
    QLabel* Label13;  // "Punkteliste"
    Liste* List2;  // one row per point
    QPushButton* Command3;  // "Hinzufügen"
    QPushButton* Command5;  // "Ändern"
    QPushButton* Command6;  // "Löschen"
    QPushButton* Command2;  // "Mittelpunkt hinzufügen"
    QPushButton* Command4;  // "Einzeichnen"
    QCheckBox *Check3, *Check4, *Check5;  // "parallele Kreise", "kreuz und quer", "nur Grosskreise"
    QLabel* Label7;  // "Anzahl :"
    QLineEdit* Text8;  // number of circles
    QLabel* Label8;  // "Farbe :"
    QLineEdit* Text9;  // colour number
    QLabel* Label19;  // colour name
    QPushButton* Command1;  // "back"

    // The number of the selected sphere, 0 when none is selected.
    int Auswahl() const { return ObjektNummerAusZeile(List1, Objektart::Kugel); }

    // Refills the point list "M1 ..." and lets pending events run once.
    void PunktlisteFuellen();
    // Refills the sphere list "K1 ..." with its continuation rows.
    void KugellisteFuellen();

    // The conversion and preview of the ticked form (run by every change of an input box).
    void KugelVorschau();

    // While set, the changes of the input boxes show the status line but run no preview: for
    // writing several boxes at once (the opener's presets), where only the final state counts.
    void VorschauAussetzen(bool aus) { zwischenstand_ = aus; }

private:
    void Modus(QCheckBox* dieser, QCheckBox* anderer);
    void Stil(QCheckBox* dieser);
    void MittelformGeaendert();
    void GleichungGeaendert();
    void StatusZeigen();
    // Steps of the preview shared by add and change: reads the ticked form, writes the other one,
    // the working record and the display; false when the boxes hold no sphere.
    bool Umformen();
    void AnzeigeSchreiben();
    void Hinzufuegen();
    void Aendern();
    void Loeschen();
    void MittelpunktHinzufuegen();
    void KugelGewaehlt();
    void PunktGewaehlt();

    Kaesten3 Mitte() const { return {Text1, Text2, Text3}; }

    bool zwischenstand_ = false;
};
