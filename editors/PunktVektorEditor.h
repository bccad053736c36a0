// The point editor "Punkte bearbeiten" and the vector editor "Vektoren bearbeiten": a list of the
// stored objects, three coordinate boxes and a name box, add, change and delete; the vector
// editor also simplifies a typed vector.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

// What the two windows share: the controls with their names and the handlers that differ only in
// the kind of object. The labels are numbered differently in the two windows, so each window
// places its own.
class Dreiereditor : public Fenster {
    Q_OBJECT
public:
    Liste* List1;
    QLineEdit *Text1, *Text2, *Text3, *Text4;  // coordinates x1, x2, x3 and the name
    QLabel *Label1, *Label2, *Label3, *Label4;
    QLabel* Label5;  // status line
    QPushButton* Command1;  // "back"
    QPushButton* Command2;  // "Hinzufügen"
    QPushButton* Command3;  // "Löschen"
    QPushButton* Command4;  // "Ändern"

    // The number of the selected object, 0 when no stored object is selected.
    int Auswahl() const;

protected:
    // `wort` names the kind in the status line ("Punkt", "Vektor"), `neu` is the status with no
    // selection ("neuer Punkt").
    Dreiereditor(const QString& name, const QString& titel, Objektart art, const QString& wort, const QString& neu);
    // Connects the handlers; called by the windows once their controls stand.
    void verbinden();
    // Refills the list from the store and lets pending events run.
    void listeFuellen();
    Kaesten3 Koordinaten() const { return {Text1, Text2, Text3}; }

private:
    void StatusZeigen();
    void Hinzufuegen();
    void Aendern();
    void Loeschen();
    void ZeigeAuswahl();

    Objektart art_;
    QString wort_, neu_;
};

class puBearbeiten : public Dreiereditor {
    Q_OBJECT
public:
    puBearbeiten();
    // The point list "P1 ...", without any hint row.
    void PunktlisteFuellen() { listeFuellen(); }
};

class veBearbeiten : public Dreiereditor {
    Q_OBJECT
public:
    veBearbeiten();
    QPushButton* Command5;  // "Vereinfachen"
    void VektorlisteFuellen() { listeFuellen(); }

private:
    void Vereinfachen();
};
