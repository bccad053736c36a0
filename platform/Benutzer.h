// The user's side of the program: message boxes, file dialogs, the beep and the modal wait.
// The program talks to the user only through this interface, so tests can answer in its place.
#pragma once

#include <QString>
#include <optional>

class QWidget;

enum class Antwort { OK, Ja, Nein, Abbrechen, Wiederholen, Weiter };

// The button sets of a message box.
enum class Knoepfe { OK, OKAbbrechen, JaNeinAbbrechen, JaNein, WiederholenAbbrechen, AbbrechenWiederholenWeiter };

enum class Symbol { Keins, Stopp, Frage, Ausruf, Info };

struct DateiAuswahl {
    QString titel;
    QString filter;  // Qt form: "Kalo-Daten (*.dat)"
    QString name;    // preset file name
    QString ordner;  // start folder
};

class Benutzer {
public:
    virtual ~Benutzer() = default;
    virtual Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) = 0;
    virtual void beep() = 0;
    // The chosen path, or nothing when the user cancels.
    virtual std::optional<QString> dateiOeffnen(const DateiAuswahl& auswahl) = 0;
    virtual std::optional<QString> dateiSpeichern(const DateiAuswahl& auswahl) = 0;
    // Shows the window and returns when it is hidden again.
    virtual void modalZeigen(QWidget* fenster) = 0;
};

// The user of this run (the real one unless a test has put its own in place).
Benutzer& benutzer();
void setzeBenutzer(Benutzer* b);  // nullptr restores the real user

// The German caption of an answer button.
QString KnopfText(Antwort a);
