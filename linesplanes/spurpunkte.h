// The trace-point dialog "Spurpunkt(e) und Spurgerade(n) einer Ebene": for a chosen plane the
// points S1, S2, S3 where it meets the axes and the lines s12, s13, s23 where it meets the
// coordinate planes, exactly; each can be added to the store and drawn; "Lage zeigen" opens the
// plane picture window with them.
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

#include <array>
#include <string>

class spurpunkte : public Fenster {
    Q_OBJECT
public:
    spurpunkte();

    QLabel* Label1;   // "Ebene  E  :"
    Liste* List1;     // the planes, two rows each
    QLabel* Label2;   // "Punkteliste"
    Liste* List2;     // the points, shown only
    QLabel* Label18;  // "Geradenliste :"
    Liste* List3;     // the lines, shown only
    QLabel* Label3;   // "Spurpunkte  :"
    QLabel *Label4, *Label5, *Label6;    // "Name :"
    QLineEdit *Text1, *Text2, *Text3;    // names of S1, S2, S3
    QCheckBox *Check1, *Check2, *Check3; // "einzeichnen" for S1, S2, S3
    QLineEdit *Text4, *Text5, *Text6;    // S1 (read-only)
    QLineEdit *Text7, *Text8, *Text9;    // S2
    QLineEdit *Text10, *Text11, *Text12; // S3
    QPushButton *Command2, *Command3, *Command4;  // "S1 hinzufügen" ...
    QLabel *Label8, *Label9, *Label10;   // status of the three point adds
    QLabel* Label7;                      // prompt
    QLabel* Label11;                     // "Spurgeraden :"
    QLabel *Label12, *Label14, *Label16; // "s1;2 :", "s1;3 :", "s2;3 :"
    QLineEdit *Text13, *Text15, *Text17; // equations of s12, s13, s23
    QLabel *Label13, *Label15, *Label17; // "Name :"
    QLineEdit *Text14, *Text16, *Text18; // names of s12, s13, s23
    QPushButton *Command5, *Command6, *Command7;  // "s1;2  hinzufügen" ...
    QCheckBox *Check4, *Check5, *Check6; // "einzeichnen" for s12, s13, s23
    QPushButton* Command8;               // "Lage zeigen"
    QPushButton* Command1;               // "back"

    // The coordinate boxes of S1, S2, S3 (x1, x2, x3 each) and the texts they are kept at.
    Kaesten3 Punktkaesten(int i) const;
    static std::string& Behalten(int i, int koordinate);
    // Writes a coordinate box: its kept text first, then the box.
    void Schreiben(int i, int koordinate, const QString& text);

    // Draws the chosen plane's traces into the plane picture window and shows it modal; nothing
    // when no trace line is present.
    void Comm8();

    // "back": DialogZustand and DialogModus := 0, the main window enabled, this dialog hidden;
    // the main window stays behind it.
    void zurueck() override;

private:
    void EbeneWaehlen();
    bool SpurpunkteRechnen(int k);
    bool SpurgeradenRechnen(int k);
    bool Spur(int linie, const Punkt& aufpunkt, const Vektor& richtung);
    void PunktHinzufuegen(int i);
    void GeradeHinzufuegenKlick(int linie);
    void LageZeigen();
    void PunktlisteFuellen();
    void GeradenlisteFuellen();

    std::array<QLineEdit*, 9> koordinaten_{};
    std::array<QLineEdit*, 3> punktnamen_{};
    std::array<QCheckBox*, 3> punkthaken_{};
    std::array<QPushButton*, 3> punktknoepfe_{};
    std::array<QLabel*, 3> punktstatus_{};
    std::array<QLineEdit*, 3> gleichungen_{};
    std::array<QLineEdit*, 3> geradennamen_{};
    std::array<QCheckBox*, 3> geradenhaken_{};
    std::array<QPushButton*, 3> geradenknoepfe_{};
};
