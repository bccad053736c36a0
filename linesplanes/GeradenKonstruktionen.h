// The four windows that build a line x = P + t * u from stored objects and add it to the line
// store: through two points (gausPQ), through a point along a vector (gausPv), through a point
// parallel to a line (gparh) and through a point perpendicular to a plane (gPsenkrE).
#pragma once

#include "Dialogregeln.h"
#include "Fenster.h"

// The line as the three windows without a working record show it:
// "x = ( 1 ; 2 ; 3 ) + t * ( 1 ; 2 ; 4 ) " (a blank at the end).
QString GeradenGleichungText(const Punkt& P, const Vektor& u);

// What gausPQ, gausPv and gparh share: a point list List1 and a second list List2 to choose from,
// the line in Text1 (display only), the name in Text2, "vereinfachen", "Gerade hinzufügen" and
// "back". They keep no result: every click recomputes the direction from the two selections.
class GeradeAusPunktUndAuswahl : public Fenster {
    Q_OBJECT
public:
    Liste* List1 = nullptr;       // the points, "P"
    Liste* List2 = nullptr;       // the second object to choose
    QLineEdit* Text1 = nullptr;   // the line
    QLineEdit* Text2 = nullptr;   // name of the line to add
    QCheckBox* Check1 = nullptr;  // "vereinfachen"
    QPushButton* Command2 = nullptr;  // "Gerade hinzufügen"
    QPushButton* Command1 = nullptr;  // "back"

protected:
    GeradeAusPunktUndAuswahl(const QString& name, const QString& titel, int breite, int hoehe, Objektart zweite,
                             const QString& bitteZweites);

    // Connects the handlers once the window has made its controls. status: the label of the
    // prompts and of "Gerade nicht definiert"; geradenliste: the list refilled after an add.
    void Verbinden(QLabel* status, QListWidget* geradenliste);

    // Places the controls the three windows share: the two lists with their headings, the status
    // line, the line with its caption and "vereinfachen", the name with its caption and the add
    // button; the remaining rows start at the returned height (twips).
    int Anordnen(QLabel*& kopf1, QLabel*& kopf2, const QString& kopf2Text, QLabel*& status, QLabel*& linie,
                 const QString& linieText, QLabel*& name);

    // The direction given by the chosen point and object k of the second list.
    virtual Vektor RichtungAus(const Punkt& P, int k) const = 0;

private:
    enum class Stand { Fehlt, Abbruch, Ungueltig, NichtDefiniert, Fertig };
    // Point and direction of the current selections; with `prompts` the missing ones are asked for.
    Stand Berechnen(Punkt& P, Vektor& u, bool prompts, bool vereinfachen);
    void ListeKlick();
    void KastenKlick();
    void Hinzufuegen();
    void GeradenlisteFuellen();

    Objektart zweite_;
    QString bitteZweites_;
    QLabel* status_ = nullptr;
    QListWidget* geradenliste_ = nullptr;
};

// gausPQ and gausPv: the same controls, the second list of points or of vectors.
class GeradeMitGeradenliste : public GeradeAusPunktUndAuswahl {
    Q_OBJECT
public:
    QLabel* Label1;  // "Punkt  P :"
    QLabel* Label2;  // heading of the second list
    QLabel* Label3;  // status
    QLabel* Label4;  // "g :"
    QLabel* Label5;  // "Name :"
    Liste* List3;    // the stored lines, shown only

protected:
    GeradeMitGeradenliste(const QString& name, const QString& titel, Objektart zweite, const QString& kopfZweite,
                          const QString& bitteZweites);
};

class gausPQ : public GeradeMitGeradenliste {
    Q_OBJECT
public:
    gausPQ();

protected:
    Vektor RichtungAus(const Punkt& P, int k) const override;
};

class gausPv : public GeradeMitGeradenliste {
    Q_OBJECT
public:
    gausPv();

protected:
    Vektor RichtungAus(const Punkt& P, int k) const override;
};

class gparh : public GeradeAusPunktUndAuswahl {
    Q_OBJECT
public:
    gparh();

    QLabel* Label1;  // "Punkt  P :"
    QLabel* Label2;  // "Gerade  g :"
    QLabel* Label3;  // "h :"
    QLabel* Label4;  // "Name :"
    QLabel* Label5;  // status

protected:
    Vektor RichtungAus(const Punkt& P, int k) const override;
};

// The line through P perpendicular to the plane E. Its result waits in the working record
// Geraden[0] (DialogZustand = 1) with the direction as chosen kept in Unvereinfacht1.
class gPsenkrE : public Fenster {
    Q_OBJECT
public:
    gPsenkrE();

    QLabel* Label1;   // "Punkt  P  :"
    Liste* List1;     // the points, "P"
    QLabel* Label3;   // prompt under the point list
    QLabel* Label2;   // "Ebene  E  :"
    Liste* List3;     // the planes, two rows each
    QLabel* Label4;   // prompt under the plane list, "Gerade nicht definiert"
    QLabel* Label6;   // "Geradengleichung  :"
    QLineEdit* Text1; // the line
    QCheckBox* Check1;  // "vereinfachen"
    QLabel* Label8;   // "Name :"
    QLineEdit* Text2; // name of the line to add
    QPushButton* Command2;  // "Gerade hinzufügen"
    QLabel* Label5;   // "Geradenliste"
    Liste* List2;     // the stored lines, shown only
    QPushButton* Command1;  // "back"

    // Refills the line list and lets pending events run.
    void GeradenlisteFuellen();

private:
    void ListeKlick();
    void KastenKlick();
    void Hinzufuegen();
    void Anzeigen();
};
