/*
 * Opens the point, vector and line editors, each refilling its list from the store through
 * Oeffnung, handling pending events with ereignisse() and then showing it, and connects the three
 * to the menu.
 */
#include "EditorOeffner.h"

#include "GeradenEditor.h"
#include "Menue.h"
#include "Oeffnen.h"
#include "PunktVektorEditor.h"

void AnzeigenPOeffnen() {
    puBearbeiten& w = Fenster::instanz<puBearbeiten>();
    QStringList zeilen = ObjektZeilen(Objektart::Punkt, "P");
    // With no point stored, the list gets one hint row instead of staying empty.
    if (zeilen.isEmpty()) zeilen << "... p1, p2 und p3 eingeben und hinzufügen";
    Oeffnung(w).liste(w.List1, zeilen).beschriftung(w.Label5, "").ereignisse().zeigen();
}

void AnzeigenVOeffnen() {
    veBearbeiten& w = Fenster::instanz<veBearbeiten>();
    Oeffnung(w).liste(w.List1, ObjektZeilen(Objektart::Vektor, "v")).ereignisse().zeigen();
}

void AnzeigenGOeffnen() {
    geBearbeiten& w = Fenster::instanz<geBearbeiten>();
    Oeffnung(w).liste(w.List1, ObjektZeilen(Objektart::Gerade, "g")).beschriftung(w.Label4, "").ereignisse().zeigen();
}

void EditorOeffnerVerbinden(Menue& m) {
    QObject::connect(m.AnzeigenP, &QAction::triggered, &m, [] { AnzeigenPOeffnen(); });
    QObject::connect(m.AnzeigenV, &QAction::triggered, &m, [] { AnzeigenVOeffnen(); });
    QObject::connect(m.AnzeigenG, &QAction::triggered, &m, [] { AnzeigenGOeffnen(); });
}
