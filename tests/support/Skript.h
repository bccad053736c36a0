// A user who answers from a script: each message box and file dialog must have been expected,
// in order; anything else fails the test at once and gets a cancelling answer.
#pragma once

#include "Benutzer.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

struct GezeigteMeldung {
    QString text, titel;
    Knoepfe knoepfe;
    Symbol symbol;
};

struct GezeigterDialog {
    bool speichern;
    DateiAuswahl auswahl;
};

class Skript : public Benutzer {
public:
    // The next message box is answered with a; its text and title are checked where given.
    Skript& meldung(Antwort a, std::optional<QString> text = std::nullopt, std::optional<QString> titel = std::nullopt);
    // The next file dialog answers with this path, or is cancelled (nothing).
    Skript& datei(std::optional<QString> pfad);
    // The next modal show of the window named name runs this action (it may click, type, hide).
    Skript& modal(const QString& name, std::function<void(QWidget*)> aktion);

    // Everything the program showed.
    std::vector<GezeigteMeldung> meldungen;
    std::vector<GezeigterDialog> dialoge;
    QStringList modaleFenster;  // object names, in order
    int beeps = 0;

    // Whether every scripted answer was used.
    bool erledigt() const { return meldungen_.empty() && dateien_.empty() && modale_.empty(); }
    QString offen() const;

    Antwort meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) override;
    void beep() override { ++beeps; }
    std::optional<QString> dateiOeffnen(const DateiAuswahl& a) override { return dateiDialog(false, a); }
    std::optional<QString> dateiSpeichern(const DateiAuswahl& a) override { return dateiDialog(true, a); }
    void modalZeigen(QWidget* fenster) override;

private:
    struct ErwarteteMeldung {
        Antwort antwort;
        std::optional<QString> text, titel;
    };
    struct ModaleAktion {
        QString name;
        std::function<void(QWidget*)> aktion;
    };
    std::optional<QString> dateiDialog(bool speichern, const DateiAuswahl& a);
    std::deque<ErwarteteMeldung> meldungen_;
    struct DateiAntwort {
        bool gewaehlt;
        QString pfad;
    };
    std::deque<DateiAntwort> dateien_;
    std::deque<ModaleAktion> modale_;
};
