/*
 * Builds three small windows derived from Fenster: the confirmation for "Neu", the program
 * information and the load-failure message. "NEU" zeroes the object counts in the shared Modul
 * state, asks for a redraw through Hooks and closes the window. The information window stacks its
 * fixed lines one below the other. The load-failure window starts with the "no data file" texts,
 * and melden swaps its caption and text for the kind of failure before showing it. Every button
 * closes its window through zurueck.
 */
#include "KleineFenster.h"

#include "Hooks.h"
#include "Zustand.h"

neues::neues() : Fenster("neues", "Neu = alles löschen ?", 6300, 2300, true) {
    Label1 = beschriftung("Achtung, wenn Sie NEU drücken, werden alle bisherigen Daten gelöscht", 240, 360, 5800, 300);
    Command1 = knopf("NEU", 480, 1200, 2000, 500);
    Command2 = knopf("Nein, das will ich nicht", 3000, 1200, 2800, 500);
    // Only the counters and the changed flag are zeroed. The stored entries are left as they are.
    connect(Command1, &QPushButton::clicked, this, [this] {
        Modul& m = M();
        m.AnzPunkte = m.AnzGeraden = m.AnzEbenen = m.AnzKugeln = m.AnzVektoren = 0;
        m.AnzStreckenPQ = m.AnzGeradenPQ = 0;
        m.Geaendert = 0;
        // The redraw hook is tested first because Menue::starten installs it and the Menue
        // destructor sets it to null, so without a main window there is nothing to call.
        if (Hooks().neuZeichnen) Hooks().neuZeichnen();
        zurueck();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { zurueck(); });
}

info::info() : Fenster("info", "Informationen : Kalo.exe", 11400, 4860) {
    // One line each, the longest sentence setting the window's width.
    int y = 180;
    // Each call places one label at the running y and moves y down 330 units. The first line sits
    // at 180, the second at 510 and the eighth at 2490.
    auto zeile = [&](const QString& text) {
        QLabel* l = beschriftung(text, 300, y, 10800, 240);
        y += 330;
        return l;
    };
    Label1 = zeile("Kalo.exe bzw. Kalostern ist für Schüler in der Oberstufe von Gymnasien gedacht (10. bis 13. "
                   "Abitursklassen).");
    Label2 = zeile("Das Programm ermöglicht dem Interessierten Objekte einzugeben und Lagebetiehungen zu bestimmen.");
    Label3 = zeile("Objekte sind Punkte, Vektoren, Geraden, Ebenen und Kugeln.");
    Label4 = zeile("Es können Kommazahlen oder Brüche eingegeben werden. Die Anzeige erfolgt immer in Brüchen.");
    Label5 = zeile("Die Zahlen dürfen aber eine bestimmte Genauigkeit nicht überschreiten, es dürfte aber fürs Abitur "
                   "ausreichen.");
    Label6 = zeile("Die Anzahl der Objekte ist bisher auf 100 je Objekt beschränkt. Bevor ein neues Objekt hinzugefügt "
                   "werden kann, muss man ein anderes löschen (bei Bearbeiten).");
    Label7 = zeile("Viel Spass beim Ausprobieren  -  man kann seine Übungsaufgaben gut damit kontrollieren !");
    Label13 = zeile("Versionsnummer : 1.1");
    // The maker's addresses are not part of this program.
    Label8 = zeile("Verbesserungen gibt es immer frisch runterzuladen bei   der Adresse des Herausgebers");
    Label9 = zeile("Für Anregungen, Kontakt oder Fragen hier meine e-mail:");
    Label10 = zeile("(Adresse des Herausgebers)");
    Label12 = zeile("Anschrift:  (Anschrift des Herausgebers)");
    // After twelve lines y has reached 180 + 12·330 = 4140. The button therefore sits at 4230 and
    // ends at 4680, inside the window's height of 4860.
    Command1 = knopf("back", 5100, y + 90, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

namespace {
// The caption and text of a file that is no data file, the window's own design.
const QString KeinDatenfeldTitel = QStringLiteral("Fehler beim Laden : kein Datenfeld");
const QString KeinDatenfeldText = QStringLiteral("Sie haben versucht, ein falsches Datenfeld zu laden");
}  // namespace

// The constructor already shows the no-data-file texts, so the window reads correctly even before
// melden first runs.
ladefehler::ladefehler() : Fenster("ladefehler", KeinDatenfeldTitel, 6000, 1800) {
    Label1 = beschriftung(KeinDatenfeldText, 300, 240, 5400, 300);
    Command1 = knopf("OK", 2400, 960, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

// Any kind other than Beschaedigt gets the no-data-file texts. Both the caption and the text are
// rewritten on every call, so an earlier damaged-file message never lingers into a later
// wrong-file message.
void ladefehler::melden(Ladefehlerart art) {
    const bool beschaedigt = art == Ladefehlerart::Beschaedigt;
    setWindowTitle(beschaedigt ? QStringLiteral("Fehler beim Laden : Datei beschädigt") : KeinDatenfeldTitel);
    Label1->setText(beschaedigt ? QStringLiteral("Die Datei ist unvollständig oder beschädigt; es wurde nichts geladen.")
                                : KeinDatenfeldText);
    show();
}
