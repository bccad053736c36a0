/*
 * Windows that pick what the main picture shows, all working on the shared store from M().
 * FlaggenFenster turns the selected rows of its list into the draw flags of points or lines.
 * PQFenster appends a pair of points to a segment or line list as soon as both are chosen, and on
 * "Do und back" keeps only the rows still selected. biloe clears every choice. Each apply sets
 * Geaendert, redraws and returns with zurueck.
 */
#include "Zeichenauswahl.h"

#include "Benutzer.h"
#include "Bildfeld.h"
#include "Hooks.h"
#include "Zeichnen.h"

#include <QSignalBlocker>

#include <cmath>
#include <vector>

namespace {

// Gives " ( x1 ; x2 ; x3 )", with each coordinate written by BruchText.
std::string Koordinaten(const Punkt& p) {
    return " ( " + BruchText(p.x1) + " ; " + BruchText(p.x2) + " ; " + BruchText(p.x3) + " )";
}

// Point 1 named "A" gives "1=A"; a nameless point 2 gives "2".
std::string MitName(int i) {
    const std::string& name = M().Punkte[i].Name;
    return std::to_string(i) + (name.empty() ? std::string() : "=" + name);
}

// A coordinate that the picture cannot take: beyond 100000 either way, or no number at all.
bool Unzeichenbar(const Bruch& b) {
    // A zero denominator is no number, so it counts as undrawable before Gleitwert is tried.
    if (b.Nenner == 0) return true;
    return std::fabs(Gleitwert(b)) > 100000;
}

bool Unzeichenbar(const Punkt& p) { return Unzeichenbar(p.x1) || Unzeichenbar(p.x2) || Unzeichenbar(p.x3); }

// The picture shown after a change of the choices.
void BildZeigen() {
    // The picture is repainted only when it exists, but pending events run either way.
    if (Bildfeld* b = Hauptbild()) b->Anzeigen();
    EreignisseAbarbeiten();
}

}  // namespace

std::string PQText(int p, int q) {
    return "von P" + MitName(p) + Koordinaten(M().Punkte[p]) + " nach  Q" + MitName(q) + Koordinaten(M().Punkte[q]);
}

void MehrfachAuswahl(QListWidget* l) { l->setSelectionMode(QAbstractItemView::MultiSelection); }

bool ZeileGewaehlt(const QListWidget* l, int zeile) {
    // item returns null for a row that is not there, which yields false.
    const QListWidgetItem* e = l->item(zeile);
    return e && e->isSelected();
}

void ZeileMarkieren(QListWidget* l, int zeile, bool gewaehlt) {
    // Blocks the list's signals until the end of scope, so the change of selection runs no click
    // handler.
    QSignalBlocker sperre(l);
    if (QListWidgetItem* e = l->item(zeile)) e->setSelected(gewaehlt);
}

// ---------------------------------------------------------------------------------------------

FlaggenFenster::FlaggenFenster(const QString& name, const QString& titel, const QString& knopfText,
                               Flaggen Modul::*flaggen, std::uint8_t Modul::*anzahl)
    : Fenster(name, titel, 6600, 5400), flaggen_(flaggen), anzahl_(anzahl) {
    Label1 = beschriftung("", 240, 120, 6120, 300);
    List1 = liste(240, 480, 6120, 3840);
    MehrfachAuswahl(List1);
    knopf_ = knopf(knopfText, 2100, 4560, 2400, 495);
    connect(knopf_, &QPushButton::clicked, this, [this] { uebernehmen(); });
}

void FlaggenFenster::uebernehmen() {
    Modul& m = M();
    // List row i-1 stands for object i, because rows count from 0 and the store counts from 1. An
    // object without a selected row is set to Falsch.
    for (int i = 1; i <= m.*anzahl_; ++i) (m.*flaggen_)[i] = ZeileGewaehlt(List1, i - 1) ? Wahr : Falsch;
    m.Geaendert = 1;
    NeuZeichnen();
    zurueck();
}

pueinz::pueinz()
    : FlaggenFenster("pueinz", "Punkte einzeichnen", "OK und back", &Modul::PunktZeichnenFlag, &Modul::AnzPunkte) {
    Command1 = knopf_;
}

geeinz::geeinz()
    : FlaggenFenster("geeinz", "Geraden einzeichnen", "Do und back", &Modul::GeradeZeichnenFlag,
                     &Modul::AnzGeraden) {
    Command2 = knopf_;
}

// ---------------------------------------------------------------------------------------------

PQFenster::PQFenster(const QString& name, const QString& titel, const QString& ueberschrift, const QString& meldung,
                     PQListe Modul::*eintraege, std::int32_t Modul::*anzahl)
    : Fenster(name, titel, 9840, 7080), meldung_(meldung), liste_(eintraege), anzahl_(anzahl) {
    Label3 = beschriftung("Punkt  P :", 240, 120, 4440, 300);
    List1 = liste(240, 420, 4560, 2400);
    Label1 = beschriftung("", 240, 2880, 4560, 300);
    Label4 = beschriftung("Punkt  Q :", 5040, 120, 4560, 300);
    List2 = liste(5040, 420, 4560, 2400);
    Label2 = beschriftung("", 5040, 2880, 4560, 300);
    Label5 = beschriftung(ueberschrift, 240, 3360, 9360, 300);
    List3 = liste(240, 3660, 9360, 2520);
    MehrfachAuswahl(List3);
    knopf_ = knopf("Do und back", 3720, 6360, 2400, 495);
    connect(List1, &Liste::klick, this, [this] { punktGewaehlt(); });
    connect(List2, &Liste::klick, this, [this] { punktGewaehlt(); });
    connect(knopf_, &QPushButton::clicked, this, [this] { uebernehmen(); });
}

bool PQFenster::ausserhalb(int p, int q) const {
    const Modul& m = M();
    return Unzeichenbar(m.Punkte[q]) || Unzeichenbar(m.Punkte[p]);
}

void PQFenster::punktGewaehlt() {
    // GewaehlteZeile is 0-based, so after +1 a value of 0 is taken to mean that nothing is chosen
    // in that list.
    const int p = GewaehlteZeile(List1) + 1;
    const int q = GewaehlteZeile(List2) + 1;
    Label1->setText("");
    Label2->setText("");
    if (p == 0) Label1->setText("Punkt P auswählen");
    if (q == 0) Label2->setText("Punkt Q auswählen");
    if (p == 0 || q == 0) return;

    // On an undrawable pair only the message appears. Both selections stay so the user can change
    // them.
    if (ausserhalb(p, q)) {
        benutzer().meldung(meldung_, "Warnung : ein Fehler ist aufgetreten", Knoepfe::AbbrechenWiederholenWeiter,
                           Symbol::Keins);
        return;
    }
    Modul& m = M();
    // When the list is full the optional hook is called and nothing is appended.
    if (m.*anzahl_ >= MaxObjekte) {
        if (Hooks().zuvielZeigen) Hooks().zuvielZeigen();
        return;
    }
    m.Geaendert = 1;
    // The count is raised first, so the new entry goes into slot neu. For example, count 3 puts it
    // in slot 4, marked Wahr.
    const int neu = ++(m.*anzahl_);
    (m.*liste_)[neu] = PQEintrag{Wahr, static_cast<std::int16_t>(p), static_cast<std::int16_t>(q)};
    {
        // Appending runs no handler of List3. The new row is selected just after, so it is kept
        // unless the user deselects it.
        QSignalBlocker sperre(List3);
        List3->addItem(Q(PQText(p, q)));
    }
    ZeileMarkieren(List3, List3->count() - 1, true);
    // Clears P and Q without signals, so no second punktGewaehlt runs, and leaves both lists ready
    // for the next pair.
    for (QListWidget* l : {static_cast<QListWidget*>(List1), static_cast<QListWidget*>(List2)}) {
        QSignalBlocker sperre(l);
        l->clearSelection();
        l->setCurrentRow(-1);
    }
    Label1->setText("Punkt P auswählen");
    Label2->setText("Punkt Q auswählen");
}

void PQFenster::uebernehmen() {
    Modul& m = M();
    try {
        // The entries kept go into a new list, which takes the old one's place only when complete.
        std::vector<PQEintrag> behalten;
        // Keeps the selected entries in their order. Count 4 with rows 0 and 2 selected keeps
        // entries 1 and 3 as new 1 and 2. The slots beyond the new count keep their old values but
        // are no longer counted.
        for (int i = 1; i <= m.*anzahl_; ++i)
            if (ZeileGewaehlt(List3, i - 1)) {
                PQEintrag e = (m.*liste_)[i];
                e.Gewaehlt = Wahr;
                behalten.push_back(e);
            }
        // The store is written only by the assignment of this full copy.
        PQListe neu = m.*liste_;
        for (std::size_t k = 0; k < behalten.size(); ++k) neu[static_cast<int>(k) + 1] = behalten[k];
        m.*liste_ = neu;
        m.*anzahl_ = static_cast<std::int32_t>(behalten.size());
        m.Geaendert = 1;
        NeuZeichnen();
        BildZeigen();
    } catch (const std::exception&) {
        // the list stays as it was, and nothing is redrawn
    }
    // Runs whether or not the list changed.
    zurueck();
}

sPQeinz::sPQeinz()
    : PQFenster("sPQeinz", "Strecke PQ einzeichnen", "einzeichnen Strecke", "Strecke außerhalb des zeichenbaren Bereiches",
                &Modul::StreckenPQ, &Modul::AnzStreckenPQ) {
    Command2 = knopf_;
}

gPQeinz::gPQeinz()
    : PQFenster("gPQeinz", "Gerade (PQ) einzeichnen", "einzeichnen       Gerade",
                "Gerade außerhalb des zeichenbaren Bereiches", &Modul::GeradenPQ, &Modul::AnzGeradenPQ) {
    Command1 = knopf_;
}

// ---------------------------------------------------------------------------------------------

biloe::biloe() : Fenster("biloe", "Bild löschen und nichts einzeichnen", 5400, 1440) {
    Command2 = knopf("Bild löschen", 360, 360, 2160, 495);
    Command1 = knopf("back", 2880, 360, 2160, 495);
    connect(Command2, &QPushButton::clicked, this, [this] { bildLoeschen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

void biloe::bildLoeschen() {
    Modul& m = M();
    // Every slot up to MaxObjekte is cleared, not only the counted ones.
    for (int i = 1; i <= MaxObjekte; ++i) {
        m.PunktZeichnenFlag[i] = Falsch;
        m.GeradeZeichnenFlag[i] = Falsch;
        m.StreckenPQ[i].Gewaehlt = Falsch;
        m.GeradenPQ[i].Gewaehlt = Falsch;
    }
    // Only the PQ lists are emptied. AnzPunkte and AnzGeraden count the objects themselves and
    // stay as they are.
    m.AnzStreckenPQ = 0;
    m.AnzGeradenPQ = 0;
    m.Geaendert = 1;
    // Draws the axes alone, since no flag is set any more.
    KoordinatensystemZeichnen();
    BildZeigen();
    zurueck();
}
