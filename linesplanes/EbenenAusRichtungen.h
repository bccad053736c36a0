// The planes built from a point and two directions: through three points A, B, C ("EbenePQR",
// directions B - A and C - A) and through a point with two stored direction vectors ("e2PuRV").
// Both show the parameter form and the equation; "vereinfachen" shortens the shown directions.
#pragma once

#include "Ebenenfenster.h"

class RichtungsEbenenfenster : public Ebenenfenster {
    Q_OBJECT
public:
    QLabel *Label1, *Label2, *Label3;  // headings of the three selection lists
    Liste *List1, *List2, *List3;      // the selection lists
    QLabel *Label4, *Label5, *Label6;  // prompt lines under them; Label5 also "Ebene nicht definiert"
    QLabel* Label7;                    // "Parameterform  :"
    QLineEdit* Text1;                  // the parameter form of the result
    QLabel* Label8;                    // "Koordinatengleichung :"
    QLineEdit* Text2;                  // the coordinate equation of the result
    QLabel* Label9;                    // "Name :"
    QLineEdit* Text3;                  // name of the new plane
    QCheckBox* Check1;                 // "vereinfachen"
    QLabel* Label10;                   // "Ebenenliste"
    Liste* List4;                      // the stored planes, two rows each

protected:
    // The heading of each selection list and the kind of object it lists.
    struct Auswahl {
        QString kopf;
        Objektart art;
    };
    RichtungsEbenenfenster(const QString& name, const QString& titel, const Auswahl& erste, const Auswahl& zweite,
                           const Auswahl& dritte);

    // The click prompts of the three lists.
    struct Hinweise {
        QString erste, zweite, dritte;
    };
    virtual Hinweise hinweise() const = 0;
    // From the three chosen objects: the support point, the two directions and the point stored as
    // Normalenpunkt. false after a reported arithmetic error.
    virtual bool eingaben(int k1, int k2, int k3, Punkt& A, Vektor& u, Vektor& v, Punkt& normalenpunkt) const = 0;
    // Runs before the prompts (e2PuRV disables its add button there).
    virtual void vorDerPruefung() {}
    // Runs when a result has been shown.
    virtual void ergebnisGezeigt() {}

    // The computation that every click in a selection list runs.
    void berechnen();
    // "vereinfachen": the shown directions shortened or given back as computed.
    void vereinfachen();

private:
    Objektart arten_[3];
};

class EbenePQR : public RichtungsEbenenfenster {
    Q_OBJECT
public:
    EbenePQR();

protected:
    Hinweise hinweise() const override;
    bool eingaben(int k1, int k2, int k3, Punkt& A, Vektor& u, Vektor& v, Punkt& normalenpunkt) const override;
};

class e2PuRV : public RichtungsEbenenfenster {
    Q_OBJECT
public:
    e2PuRV();

    // "back" empties the parameter form first.
    void zurueck() override;

protected:
    Hinweise hinweise() const override;
    bool eingaben(int k1, int k2, int k3, Punkt& A, Vektor& u, Vektor& v, Punkt& normalenpunkt) const override;
    void vorDerPruefung() override;
    void ergebnisGezeigt() override;
    int hinzufuegen() override;
};
