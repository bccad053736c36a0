/*
 * Records each preparation an opener asks for as a pair of actions and plays them back when the
 * dialog is shown. Each builder call appends one Vorgabe in call order: setzen applies the value
 * normally so the control's handlers run, and festhalten later puts it back with signals blocked
 * if a handler changed it. zeigen runs every setzen first and then every festhalten, so a handler
 * fired by a later control cannot leave an earlier one altered. Only then come the DialogZustand
 * reset, the event pass, the modal display and the after-close functions.
 */
#include "Oeffnen.h"

#include "Zustand.h"

#include <QSignalBlocker>

Oeffnung& Oeffnung::text(QLineEdit* kasten, const QString& text) {
    // The first action sets the box so that its handlers run. The second does nothing when the box
    // already holds the text; otherwise it sets the text with the box's signals blocked, so no
    // handler runs again.
    vorgaben_.push_back({[=] { kasten->setText(text); },
                         [=] {
                             if (kasten->text() == text) return;
                             QSignalBlocker still(kasten);
                             kasten->setText(text);
                         }});
    return *this;
}

Oeffnung& Oeffnung::haken(QCheckBox* kasten, bool an) {
    // The same pair as text(): a changed check state is put back silently.
    vorgaben_.push_back({[=] { kasten->setChecked(an); },
                         [=] {
                             if (kasten->isChecked() == an) return;
                             QSignalBlocker still(kasten);
                             kasten->setChecked(an);
                         }});
    return *this;
}

Oeffnung& Oeffnung::beschriftung(QLabel* label, const QString& text) {
    // The same action serves both passes, so the second pass writes the label again over whatever
    // a handler put there.
    auto setzen = [=] { label->setText(text); };
    vorgaben_.push_back({setzen, setzen});
    return *this;
}

Oeffnung& Oeffnung::liste(QListWidget* liste, const QStringList& zeilen) {
    vorgaben_.push_back({[=] { ListeFuellen(liste, zeilen); },
                         [=] {
                             QStringList jetzt;
                             for (int i = 0; i < liste->count(); ++i) jetzt << liste->item(i)->text();
                             // Refills when the rows differ or a row is selected. For example,
                             // rows {P1, P2} with row 0 selected compare equal, but GewaehlteZeile
                             // gives 0, so the list is refilled.
                             if (jetzt != zeilen || GewaehlteZeile(liste) >= 0) ListeFuellen(liste, zeilen);
                         }});
    return *this;
}

Oeffnung& Oeffnung::titel(const QString& titel) {
    // Captures the window's address rather than this Oeffnung.
    Fenster* w = &dialog_;
    auto setzen = [=] { w->setWindowTitle(titel); };
    vorgaben_.push_back({setzen, setzen});
    return *this;
}

Oeffnung& Oeffnung::schritt(std::function<void()> f) {
    // There is no restoring action, and zeigen skips a null festhalten, so the step runs once, in
    // its place in the first pass.
    vorgaben_.push_back({std::move(f), nullptr});
    return *this;
}

Oeffnung& Oeffnung::dialogZustandNull() {
    zustandNull_ = true;
    return *this;
}

Oeffnung& Oeffnung::ereignisse() {
    ereignisse_ = true;
    return *this;
}

Oeffnung& Oeffnung::danach(std::function<void()> f) {
    danach_.push_back(std::move(f));
    return *this;
}

void Oeffnung::zeigen() {
    for (const Vorgabe& v : vorgaben_) v.setzen();
    // The opener's values hold, whatever the handlers did to them on the way.
    for (const Vorgabe& v : vorgaben_)
        if (v.festhalten) v.festhalten();
    // Reset only after both passes, so no control's handler can leave another DialogZustand
    // behind.
    if (zustandNull_) M().DialogZustand = 0;
    if (ereignisse_) EreignisseAbarbeiten();
    dialog_.modalZeigen();
    // These run only after modalZeigen has returned.
    for (const auto& f : danach_) f();
}
