// The small windows of the main window: deleting everything, the program information and a wrong
// data file.
#pragma once

#include "Datendatei.h"
#include "Fenster.h"

// "Neu = alles löschen ?"; beeps when it is created, so only at its first showing in a run.
class neues : public Fenster {
    Q_OBJECT
public:
    neues();
    QLabel* Label1;
    QPushButton* Command1;  // "NEU"
    QPushButton* Command2;  // "Nein, das will ich nicht"
};

// The program information: fixed texts and "back".
class info : public Fenster {
    Q_OBJECT
public:
    info();
    QLabel *Label1, *Label2, *Label3, *Label4, *Label5, *Label6, *Label7, *Label13, *Label8, *Label9, *Label10,
        *Label12;
    QPushButton* Command1;
};

// Shown without waiting when a chosen file was not loaded: one that is no data file at all, or a
// data file that is cut short or damaged, each with its own caption and text.
class ladefehler : public Fenster {
    Q_OBJECT
public:
    ladefehler();
    // Sets the caption and text for the kind of failure and shows the window.
    void melden(Ladefehlerart art);
    QLabel* Label1;
    QPushButton* Command1;
};
