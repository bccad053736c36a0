/*
 * Records everything the program shows and answers from three queues filled beforehand by meldung,
 * datei and modal. Each queue is used front first, in the order the program asks.
 */
#include "Skript.h"

#include <QWidget>
#include <gtest/gtest.h>

Skript& Skript::meldung(Antwort a, std::optional<QString> text, std::optional<QString> titel) {
    meldungen_.push_back({a, std::move(text), std::move(titel)});
    return *this;
}

Skript& Skript::datei(std::optional<QString> pfad) {
    // A cancelled dialog is stored as not chosen, with an empty path.
    dateien_.push_back({pfad.has_value(), pfad.value_or(QString())});
    return *this;
}

Skript& Skript::modal(const QString& name, std::function<void(QWidget*)> aktion) {
    modale_.push_back({name, std::move(aktion)});
    return *this;
}

QString Skript::offen() const {
    return QString("%1 Meldung(en), %2 Dateidialog(e), %3 modale Aktion(en) nicht benutzt")
        .arg(meldungen_.size())
        .arg(dateien_.size())
        .arg(modale_.size());
}

Antwort Skript::meldung(const QString& text, const QString& titel, Knoepfe knoepfe, Symbol symbol) {
    meldungen.push_back({text, titel, knoepfe, symbol});
    if (meldungen_.empty()) {
        ADD_FAILURE() << "unerwartete Meldung: \"" << text.toStdString() << "\" (Titel \"" << titel.toStdString() << "\")";
        // An unscripted box gets the answer that backs out: OK for an OK-only box, Nein for
        // yes/no, and Abbrechen otherwise.
        return knoepfe == Knoepfe::OK ? Antwort::OK : (knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::Abbrechen);
    }
    // Copied out before pop_front, which destroys the front element.
    ErwarteteMeldung e = meldungen_.front();
    meldungen_.pop_front();
    if (e.text) {
        EXPECT_EQ(e.text->toStdString(), text.toStdString());
    }
    if (e.titel) {
        EXPECT_EQ(e.titel->toStdString(), titel.toStdString());
    }
    return e.antwort;
}

std::optional<QString> Skript::dateiDialog(bool speichern, const DateiAuswahl& auswahl) {
    dialoge.push_back({speichern, auswahl});
    if (dateien_.empty()) {
        ADD_FAILURE() << "unerwarteter Dateidialog: \"" << auswahl.titel.toStdString() << "\"";
        return std::nullopt;
    }
    const DateiAntwort a = dateien_.front();
    dateien_.pop_front();
    if (!a.gewaehlt) return std::nullopt;
    return a.pfad;
}

void Skript::modalZeigen(QWidget* fenster) {
    // Tests do not wait: the window is shown and the test goes on driving it.
    fenster->show();
    modaleFenster << fenster->objectName();
    // An action is used only when its name matches the window shown. A window shown under another
    // name leaves the queue untouched, so modal() calls must follow the order of the shows.
    if (!modale_.empty() && modale_.front().name == fenster->objectName()) {
        auto aktion = std::move(modale_.front().aktion);
        modale_.pop_front();
        aktion(fenster);
    }
}
