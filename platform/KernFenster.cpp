/*
 * Builds the two message windows, each of which beeps when it is created. Fehler's OK only hides
 * it, so its instance stays and later showings do not beep again. zuviel's OK unloads it, so the
 * next instanz creates it anew and it beeps again.
 */
#include "KernFenster.h"

Fehler::Fehler() : Fenster("Fehler", "Fehler aufgetreten", 4800, 1800, true) {
    Label1 = beschriftung("ACHTUNG: es ist ein Rechenfehler aufgetreten !", 240, 120, 4400, 300);
    Label2 = beschriftung("Zahlen zu gross oder Division durch Null", 240, 480, 4400, 300);
    Command1 = knopf("OK", 1800, 1080, 1200, 420);
    // Hiding keeps the registered instance, so it is not created again.
    connect(Command1, &QPushButton::clicked, this, [this] { hide(); });
}

zuviel::zuviel() : Fenster("zuviel", "Zuviele Objekte (>100)", 6000, 2400, true) {
    Label1 = beschriftung("Die maximale Anzahl des hinzuzufügenden Objektes wird", 240, 120, 5600, 300);
    Label2 = beschriftung("überschritten; löschen Sie vorher andere Objekte aus der", 240, 420, 5600, 300);
    Label3 = beschriftung("Liste (unter dem Menüpunkt Bearbeiten des Objekts), um", 240, 720, 5600, 300);
    Label4 = beschriftung("dieses Objekt hinzufügen zu können.", 240, 1020, 5600, 300);
    Command1 = knopf("OK", 2400, 1560, 1200, 420);
    connect(Command1, &QPushButton::clicked, this, [this] { entladen(); });
}
