// What the dialogs that build a plane share: the working plane (slot 0 of Ebenen) shown as
// coordinate equation and parameter form, the list of stored planes that an add refills, the
// button "Ebene hinzufügen" and "back", and the way their controls are laid out: selection lists
// side by side, each with its heading above and its prompt line below, then the result rows, the
// name, the buttons, and the list of stored planes.
#pragma once

#include "Dialogregeln.h"
#include "Ebenenformen.h"
#include "Fenster.h"

#include <QString>

class Ebenenfenster : public Fenster {
    Q_OBJECT
public:
    QPushButton* Command1 = nullptr;  // "back"
    QPushButton* Command2 = nullptr;  // "Ebene hinzufügen"

    // Clears the list of stored planes and adds the two rows of every plane, prefix "E".
    void EbenenlisteFuellen();

    // The working plane as its coordinate equation, "E : x1 + x2 + x3 = 1".
    static QString GleichungText();
    // The working plane as its parameter form, "x = ( 1 ; 0 ; 0 ) + s* ( ... ) + t* ( ... )".
    static QString ParameterText();

protected:
    // Width in twips of a window with `spalten` selection lists side by side.
    static int Breite(int spalten);
    // `meldungszeilen`: further message lines under the prompt lines, before the result rows.
    Ebenenfenster(const QString& name, const QString& titel, int spalten, int hoeheTwips, int meldungszeilen = 0);

    // One selection list: heading, list and prompt line in column `spalte` (from 0).
    struct Spalte {
        QLabel* kopf;
        Liste* liste;
        QLabel* hinweis;
    };
    Spalte spalte(int spalte, const QString& kopf);
    // A labelled result box across the window in result row `zeile` (from 0) under the lists.
    QLineEdit* ergebniszeile(int zeile, const QString& text, QLabel*& label);
    // Top of result row `zeile` in twips.
    int Zeile(int zeile) const;
    // A message line across the window under the prompt lines (`nr` from 0).
    QLabel* meldungszeile(int nr);
    // The name box, "vereinfachen" (when wanted), "Ebene hinzufügen" and "back" in row `zeile`.
    QLineEdit* namenszeile(int zeile, const QString& text, QLabel*& label, QCheckBox** vereinfachen);
    // The list of stored planes under row `zeile`, with its heading when `kopf` is not empty.
    Liste* ebenenliste(int zeile, const QString& kopf, QLabel** label = nullptr);

    // Where the add takes the name from and which list shows the stored planes; call once the
    // controls exist. Connects "Ebene hinzufügen" and "back".
    void einrichten(QLineEdit* namenskasten, QListWidget* planliste);

    // Whether a construction gave a plane; for a degenerate one `nichtDefiniert` runs (its message).
    static bool Gelungen(EbenenFehler f, const std::function<void()>& nichtDefiniert);

    // "Ebene hinzufügen": the working plane goes to the store (only while it waits) with the
    // typed name; the plane list is refilled. Returns the number of the new plane, 0 for none.
    virtual int hinzufuegen();

private:
    int ersteZeile_;
    QLineEdit* namenskasten_ = nullptr;
    QListWidget* planliste_ = nullptr;
};
