// The planes built from a point and a normal: the normal a stored vector ("ePuNV") or the
// direction of a stored line ("EPsenkrg"). Both show the coordinate equation; "vereinfachen"
// turns it into whole numbers (see GleichungGanzzahlig).
#pragma once

#include "Ebenenfenster.h"

class NormalenEbenenfenster : public Ebenenfenster {
    Q_OBJECT
public:
    QLabel *Label1, *Label2;  // headings of the two selection lists
    Liste *List1, *List2;     // the point, and the normal's source
    QLabel *Label3, *Label4;  // prompt lines under the two lists
    QLabel* Label5;           // "Koordinatengleichung :"
    QLineEdit* Text1;         // the coordinate equation of the result
    QLabel* Label7;           // "Name  :"
    QLineEdit* Text2;         // name of the new plane
    QCheckBox* Check1;        // "vereinfachen"
    Liste* List3;             // the stored planes, two rows each

protected:
    NormalenEbenenfenster(const QString& name, const QString& titel, const QString& kopf2, Objektart art2,
                          const QString& listenkopf, int meldungszeilen);

    // Empties the prompt and message lines before the test of the selections.
    virtual void meldungenLeeren();
    // The prompts for a missing point and a missing normal.
    virtual QString normalenHinweis() const = 0;
    // The normal of the chosen object k of the second list.
    virtual Vektor normale(int k) const = 0;
    // Where "Ebene nicht definiert" goes for a zero normal.
    virtual QLabel* meldung() const = 0;
    // "vereinfachen" with no result waiting.
    virtual void keinErgebnis() = 0;

    void berechnen();
    void vereinfachen();

    QLabel* listenkopf_ = nullptr;  // heading of the plane list, if it has one

private:
    Objektart art2_;
};

class ePuNV : public NormalenEbenenfenster {
    Q_OBJECT
public:
    ePuNV();

    QLabel* Label6;  // message line

protected:
    void meldungenLeeren() override;
    QString normalenHinweis() const override { return "bitte Normalenvektor n auswählen"; }
    Vektor normale(int k) const override;
    QLabel* meldung() const override { return Label6; }
    void keinErgebnis() override;
};

class EPsenkrg : public NormalenEbenenfenster {
    Q_OBJECT
public:
    EPsenkrg();

    QLabel* Label6;  // "Ebenenliste"

protected:
    QString normalenHinweis() const override { return "bitte Gerade g auswählen"; }
    Vektor normale(int k) const override;
    QLabel* meldung() const override { return Label4; }
    void keinErgebnis() override;
};
