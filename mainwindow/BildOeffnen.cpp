/*
 * Fills and shows the main window's picture dialogs: the drawing flags for points and lines, the
 * P/Q pickers for segments and lines, the drawing range and clearing. It also connects them, with
 * saving and printing, to the menu. Two templates share the filling: one lists each object and
 * selects the rows flagged for drawing, the other lists all points twice for choosing P and Q,
 * plus the existing pairs with their chosen flag. Each opener reads the store M() when it is
 * called, so the lists follow the current counts.
 */
#include "BildOeffnen.h"

#include "Bildbefehle.h"
#include "Listentexte.h"
#include "Menue.h"
#include "Zahltext.h"
#include "Zeichenauswahl.h"
#include "Zustand.h"
#include "einheitz.h"

#include <QStringList>

#include <cmath>

namespace {

// One row per object, selected where the object is flagged for drawing.
template <typename W>
void FlaggenOeffnen(const std::string& prefix, std::string (*text)(const std::string&, int),
                    const FlaggenFenster::Flaggen& flaggen, int anzahl) {
    W& w = Fenster::instanz<W>();
    // The range is 5 units, rounded to a whole number and written with '.' as separator; for
    // example Einheit 2.4 gives 12 and the caption "Einzeichnen von 0 bis 12".
    w.Label1->setText("Einzeichnen von 0 bis " + ZahlText(std::nearbyint(5 * M().Einheit), QChar('.')));
    QStringList zeilen;
    for (int i = 1; i <= anzahl; ++i) zeilen << Q(text(prefix, i));
    ListeFuellen(w.List1, zeilen);
    // List rows count from 0 while objects count from 1, hence i - 1; any flag value other than
    // Falsch selects the row.
    for (int i = 1; i <= anzahl; ++i) ZeileMarkieren(w.List1, i - 1, flaggen[i] != Falsch);
    EreignisseAbarbeiten();
    w.modalZeigen();
}

template <typename W>
void PQOeffnen(const PQFenster::PQListe& liste, int anzahl) {
    W& w = Fenster::instanz<W>();
    const Modul& m = M();
    QStringList p, q, eintraege;
    // The P and Q lists always hold every point, whatever the number of existing pairs.
    for (int i = 1; i <= m.AnzPunkte; ++i) {
        p << Q(PunktText("P", i));
        q << Q(PunktText("Q", i));
    }
    for (int i = 1; i <= anzahl; ++i) eintraege << Q(PQText(liste[i].P, liste[i].Q));
    ListeFuellen(w.List1, p);
    ListeFuellen(w.List2, q);
    ListeFuellen(w.List3, eintraege);
    for (int i = 1; i <= anzahl; ++i) ZeileMarkieren(w.List3, i - 1, liste[i].Gewaehlt != Falsch);
    w.Label1->setText("Punkt P auswählen");
    w.Label2->setText("Punkt Q auswählen");
    EreignisseAbarbeiten();
    w.modalZeigen();
}

}  // namespace

void ZPOeffnen() { FlaggenOeffnen<pueinz>("P", PunktText, M().PunktZeichnenFlag, M().AnzPunkte); }

void ZGOeffnen() { FlaggenOeffnen<geeinz>("g", GeradeText, M().GeradeZeichnenFlag, M().AnzGeraden); }

void sPQOeffnen() { PQOeffnen<sPQeinz>(M().StreckenPQ, M().AnzStreckenPQ); }

void gPQOeffnen() { PQOeffnen<gPQeinz>(M().GeradenPQ, M().AnzGeradenPQ); }

void EinheitenOeffnen() {
    einheitz& w = Fenster::instanz<einheitz>();
    w.Label2->setText("");
    // Unlike the flag dialogs' caption, this box shows 5 times the unit unrounded.
    w.Text1->setText(ZahlText(5 * M().Einheit));
    w.modalZeigen();
}

void BildloeschenOeffnen() { Fenster::instanz<biloe>().modalZeigen(); }

void BildbefehleVerbinden(Menue& m) {
    QObject::connect(m.ZP, &QAction::triggered, &m, [] { ZPOeffnen(); });
    QObject::connect(m.ZG, &QAction::triggered, &m, [] { ZGOeffnen(); });
    QObject::connect(m.sPQ, &QAction::triggered, &m, [] { sPQOeffnen(); });
    QObject::connect(m.gPQ, &QAction::triggered, &m, [] { gPQOeffnen(); });
    QObject::connect(m.Einheiten, &QAction::triggered, &m, [] { EinheitenOeffnen(); });
    QObject::connect(m.Bildloeschen, &QAction::triggered, &m, [] { BildloeschenOeffnen(); });
    // Both lambdas hold m by reference; giving &m as the context object makes Qt drop the
    // connections when m is destroyed.
    QObject::connect(m.Bildspeichern, &QAction::triggered, &m, [&m] { BildSpeichern(*m.Picture1, HauptbildDialog()); });
    QObject::connect(m.drucken, &QAction::triggered, &m, [&m] { BildDruckenMelden(*m.Picture1); });
}
