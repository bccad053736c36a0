// How every opener of the main window prepares its dialog and shows it. An opener names the
// dialog, lists what it sets, in the order its dialog needs (setting a box or a check box runs
// that control's handler), and shows it:
//
//     Oeffnung(Fenster::instanz<puBearbeiten>())
//         .liste(w.List1, zeilen)
//         .beschriftung(w.Label5, "")
//         .ereignisse()
//         .zeigen();
//
// Whatever the handlers did on the way, every control set here ends showing the opener's text,
// value or rows (no row selected). An opener computes nothing and never touches the store.
#pragma once

#include "Fenster.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class Oeffnung {
public:
    explicit Oeffnung(Fenster& dialog) : dialog_(dialog) {}

    // Preparing the controls, in the order of the calls.
    Oeffnung& text(QLineEdit* kasten, const QString& text);
    Oeffnung& haken(QCheckBox* kasten, bool an);
    Oeffnung& beschriftung(QLabel* label, const QString& text);
    // Clears the list and fills it with these rows (hint rows included); no row is selected.
    Oeffnung& liste(QListWidget* liste, const QStringList& zeilen);
    // The caption, where one window serves two commands.
    Oeffnung& titel(const QString& titel);
    // Any further preparation (a value of the dialog's own state), run in its place in the order.
    Oeffnung& schritt(std::function<void()> f);

    // DialogZustand := 0 once the controls are prepared (dialogs whose add buttons or check boxes act on it).
    Oeffnung& dialogZustandNull();
    // One pass of the event loop before the dialog shows.
    Oeffnung& ereignisse();
    // Runs after the dialog has been closed.
    Oeffnung& danach(std::function<void()> f);

    // Prepares, shows the dialog modal and returns when it is hidden again.
    void zeigen();

private:
    struct Vorgabe {
        std::function<void()> setzen;      // as the opener sets it (handlers run)
        std::function<void()> festhalten;  // puts the value back where a handler changed it, silently
    };
    Fenster& dialog_;
    std::vector<Vorgabe> vorgaben_;
    bool zustandNull_ = false;
    bool ereignisse_ = false;
    std::vector<std::function<void()>> danach_;
};
