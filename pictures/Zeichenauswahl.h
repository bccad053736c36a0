// The windows that choose what the main picture shows: points, lines, segments [PQ], lines (PQ),
// and clearing every choice.
#pragma once

#include "Fenster.h"
#include "Zustand.h"

#include <string>

// The row of a draw-list entry: "von P1=A ( 0 ; 0 ; 0 ) nach  Q2 ( 1 ; 1/2 ; 3 )".
std::string PQText(int p, int q);

// A list in which each click toggles its row.
void MehrfachAuswahl(QListWidget* l);
// Whether row `zeile` of a list is selected (false for a row that is not there).
bool ZeileGewaehlt(const QListWidget* l, int zeile);
// Selects or deselects one row without running any handler.
void ZeileMarkieren(QListWidget* l, int zeile, bool gewaehlt);

// Points or lines: one row per object, selected where the object is drawn.
class FlaggenFenster : public Fenster {
    Q_OBJECT
public:
    using Flaggen = Feld<std::int16_t, 1, MaxObjekte>;
    FlaggenFenster(const QString& name, const QString& titel, const QString& knopfText, Flaggen Modul::*flaggen,
                   std::uint8_t Modul::*anzahl);

    QLabel* Label1;  // the range line
    Liste* List1;

    // Flags every object whose row is selected, unflags the others, redraws and goes back.
    void uebernehmen();

protected:
    QPushButton* knopf_;

private:
    Flaggen Modul::*flaggen_;
    std::uint8_t Modul::*anzahl_;
};

// "Punkte einzeichnen".
class pueinz : public FlaggenFenster {
    Q_OBJECT
public:
    pueinz();
    QPushButton* Command1;  // "OK und back"
};

// "Geraden einzeichnen".
class geeinz : public FlaggenFenster {
    Q_OBJECT
public:
    geeinz();
    QPushButton* Command2;  // "Do und back"
};

// A draw list of pairs of points: List1 chooses P, List2 chooses Q, a chosen pair is appended to the
// list at once; List3 shows the list, and the rows left selected there are kept by "Do und back".
class PQFenster : public Fenster {
    Q_OBJECT
public:
    using PQListe = Feld<PQEintrag, 1, MaxObjekte>;
    PQFenster(const QString& name, const QString& titel, const QString& ueberschrift, const QString& meldung,
              PQListe Modul::*liste, std::int32_t Modul::*anzahl);

    Liste* List1;  // points as P
    Liste* List2;  // points as Q
    Liste* List3;  // the entries of the draw list
    QLabel* Label1;  // prompt for P
    QLabel* Label2;  // prompt for Q
    QLabel* Label3;  // "Punkt  P :"
    QLabel* Label4;  // "Punkt  Q :"
    QLabel* Label5;  // heading of List3

    // The click of List1 or List2.
    void punktGewaehlt();
    // "Do und back".
    void uebernehmen();

protected:
    QPushButton* knopf_;

private:
    bool ausserhalb(int p, int q) const;
    QString meldung_;
    PQListe Modul::*liste_;
    std::int32_t Modul::*anzahl_;
};

// "Strecke PQ einzeichnen": the segments [PQ].
class sPQeinz : public PQFenster {
    Q_OBJECT
public:
    sPQeinz();
    QPushButton* Command2;  // "Do und back"
};

// "Gerade (PQ) einzeichnen": the whole lines through P and Q.
class gPQeinz : public PQFenster {
    Q_OBJECT
public:
    gPQeinz();
    QPushButton* Command1;  // "Do und back"
};

// "Bild löschen und nichts einzeichnen".
class biloe : public Fenster {
    Q_OBJECT
public:
    biloe();
    QPushButton* Command2;  // "Bild löschen"
    QPushButton* Command1;  // "back"

    // Unflags every point and line, empties both draw lists and draws the empty axes.
    void bildLoeschen();
};
