// The plane editor "Ebenen bearbeiten": the stored planes in two rows each, a plane typed as
// coordinate equation, as parameter form or both, the choice of the source form, conversion,
// simplification, the three coordinate planes, and adding, changing and deleting.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

#include <array>

class ebearbeiten : public Fenster {
    Q_OBJECT
public:
    ebearbeiten();

    QLabel* Label11;  // hint at the top
    Liste* List1;     // the planes, two rows each
    QLabel *Label1, *Label2, *Label3, *Label4;
    // Text[k] is TextK: Text[1] ... Text[4] a, b, c, d; Text[5] ... Text[7] P; Text[8] ... Text[10] u;
    // Text[11] ... Text[13] v; Text[14] the name (Text[0] is unused).
    std::array<QLineEdit*, 15> Text{};
    QCheckBox* Check1;     // the coordinate equation is the source
    QCheckBox* Check2;     // the parameter form is the source
    QPushButton* Command5; // "vereinfachen" of the equation
    QLabel* Label12;
    QPushButton *Command9, *Command10, *Command11;  // "x1 - x2", "x1 - x3", "x2 - x3"
    QLabel *Label5, *Label6, *Label8, *Label9;
    QPushButton *Command6, *Command7;  // "vereinfachen" of u and of v
    QPushButton *Command2, *Command3, *Command4;  // "Hinzufügen", "Ändern", "Löschen"
    QLabel* Label13;  // direction of "Umformen"
    QPushButton* Command8;  // "Umformen"
    QLabel* Label10;        // status line
    QPushButton* Command1;  // "back"

    // "back": DialogZustand and DialogModus := 0, then back to the main window.
    void zurueck() override;

    // Refills List1 with the two rows of every stored plane; the selection is lost.
    void EbenenlisteFuellen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    Kaesten3 kaestenP() const { return {Text[5], Text[6], Text[7]}; }
    Kaesten3 kaestenU() const { return {Text[8], Text[9], Text[10]}; }
    Kaesten3 kaestenV() const { return {Text[11], Text[12], Text[13]}; }

    void EbeneUmformen();
    void QuellformAnzeigen();
    void GleichungVereinfachen();
    void kastenGeaendert(QCheckBox* geaendert, QCheckBox* anderer);
    void gleichungAngeklickt();
    void parameterAngeklickt();
    void quelleWaehlen(bool gleichung);
    void statusAusZeile();
    void ebeneLaden(int zeile);
    void aendern();
    void umformen();
    void loeschen();
    void richtungVereinfachen(const Kaesten3& k);
    void koordinatenebene(int welche);
};
