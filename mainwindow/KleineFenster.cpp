#include "KleineFenster.h"

#include "Hooks.h"
#include "Zustand.h"

namespace {
// A label over the width of its window whose text may wrap.
QLabel* Absatz(QLabel* l) {
    l->setWordWrap(true);
    return l;
}
}  // namespace

neues::neues() : Fenster("neues", "Neu = alles löschen ?", 6300, 2300, true) {
    Label1 = Absatz(beschriftung("Achtung, wenn Sie NEU drücken, werden alle bisherigen Daten gelöscht", 240, 180, 5800, 600));
    Command1 = knopf("NEU", 480, 1200, 2000, 500);
    Command2 = knopf("Nein, das will ich nicht", 3000, 1200, 2800, 500);
    connect(Command1, &QPushButton::clicked, this, [this] {
        Modul& m = M();
        m.AnzPunkte = m.AnzGeraden = m.AnzEbenen = m.AnzKugeln = m.AnzVektoren = 0;
        m.AnzStreckenPQ = m.AnzGeradenPQ = 0;
        m.Geaendert = 0;
        if (Hooks().neuZeichnen) Hooks().neuZeichnen();
        zurueck();
    });
    connect(Command2, &QPushButton::clicked, this, [this] { zurueck(); });
}

info::info() : Fenster("info", "Informationen : Kalo.exe", 9000, 6400) {
    int y = 180;
    auto zeile = [&](const QString& text, int hoehe) {
        QLabel* l = Absatz(beschriftung(text, 300, y, 8400, hoehe));
        y += hoehe + 90;
        return l;
    };
    Label1 = zeile("Kalo.exe bzw. Kalostern ist für Schüler in der Oberstufe von Gymnasien gedacht (10. bis 13. "
                   "Abitursklassen).",
                   450);
    Label2 = zeile("Das Programm ermöglicht dem Interessierten Objekte einzugeben und Lagebetiehungen zu bestimmen.", 450);
    Label3 = zeile("Objekte sind Punkte, Vektoren, Geraden, Ebenen und Kugeln.", 240);
    Label4 = zeile("Es können Kommazahlen oder Brüche eingegeben werden. Die Anzeige erfolgt immer in Brüchen.", 450);
    Label5 = zeile("Die Zahlen dürfen aber eine bestimmte Genauigkeit nicht überschreiten, es dürfte aber fürs Abitur "
                   "ausreichen.",
                   450);
    Label6 = zeile("Die Anzahl der Objekte ist bisher auf 100 je Objekt beschränkt. Bevor ein neues Objekt hinzugefügt "
                   "werden kann, muss man ein anderes löschen (bei Bearbeiten).",
                   450);
    Label7 = zeile("Viel Spass beim Ausprobieren  -  man kann seine Übungsaufgaben gut damit kontrollieren !", 450);
    Label13 = zeile("Versionsnummer : 1.1", 240);
    // The maker's addresses are not part of this program.
    Label8 = zeile("Verbesserungen gibt es immer frisch runterzuladen bei   der Adresse des Herausgebers", 450);
    Label9 = zeile("Für Anregungen, Kontakt oder Fragen hier meine e-mail:", 240);
    Label10 = zeile("(Adresse des Herausgebers)", 240);
    Label12 = zeile("Anschrift:  (Anschrift des Herausgebers)", 240);
    Command1 = knopf("back", 3900, 5760, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

ladefehler::ladefehler() : Fenster("ladefehler", "Fehler beim Laden : kein Datenfeld", 6000, 1800) {
    Label1 = beschriftung("Sie haben versucht, ein falsches Datenfeld zu laden", 300, 240, 5400, 300);
    Command1 = knopf("OK", 2400, 960, 1200, 450);
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}
