/*
 * Computes the trace points of a selected plane, where it meets the x1, x2 and x3 axes, and its
 * trace lines in the three coordinate planes, each with an add button and a draw checkbox.
 * EbeneWaehlen clears all results. SpurpunkteRechnen then writes S1 to S3 into read-only boxes and
 * into Modul's Hilfspunkt1 to 3, which SpurgeradenRechnen reads to build the lines, so that order
 * is required. Box texts are kept in Modul strings, and any change to a box is undone from them.
 * "Lage zeigen" hands the selected plane to the lageebene window for drawing.
 */
#include "spurpunkte.h"

#include "Ebenenlage.h"
#include "Einzeichnen.h"
#include "Exakt.h"
#include "Geometrie.h"
#include "Listentexte.h"
#include "lageebene.h"

namespace {

constexpr int Spalte[] = {120, 2520, 4920};
constexpr int Reihe[] = {5040, 5460, 5880};
// A letter instead of a number goes into an axis box when the plane contains that whole axis.
const QString Achsbuchstabe[] = {"s", "r", "t"};  // the whole axis lies in the plane
const QString Spurname[] = {"s12", "s13", "s23"};

Bruch Null() { return {0, 1}; }
Bruch Eins() { return {1, 1}; }

// Returns a point with value c in coordinate achse (0 to 2) and zeros elsewhere; with c = 1 it
// also gives the unit direction along that axis.
Punkt Achsenpunkt(int achse, const Bruch& c) {
    Punkt p{Null(), Null(), Null(), {}};
    (achse == 0 ? p.x1 : achse == 1 ? p.x2 : p.x3) = c;
    return p;
}

// Trace point i, on axis x(i+1), is kept in Hilfspunkt(i+1), where SpurgeradenRechnen reads it.
Punkt& Hilfspunkt(int i) {
    Modul& m = M();
    return i == 0 ? m.Hilfspunkt1 : i == 1 ? m.Hilfspunkt2 : m.Hilfspunkt3;
}

// linie 0, 1 and 2 are the trace lines in the x1-x2, x1-x3 and x2-x3 planes.
Gerade& Spurgerade(int linie) {
    Modul& m = M();
    return linie == 0 ? m.Spurgerade12 : linie == 1 ? m.Spurgerade13 : m.Spurgerade23;
}

}  // namespace

spurpunkte::spurpunkte() : Fenster("spurpunkte", "Spurpunkt(e) und Spurgerade(n) einer Ebene", 11640, 8040) {
    Label1 = beschriftung("Ebene  E  :", 120, 120, 1800, 300);
    Label7 = beschriftung("", 2040, 120, 5000, 300);
    List1 = liste(120, 420, 11400, 1140);
    Label3 = beschriftung("Spurpunkte  :", 120, 1680, 2000, 300);

    QLabel** namenlabels[] = {&Label4, &Label5, &Label6};
    QLineEdit** namen[] = {&Text1, &Text2, &Text3};
    QCheckBox** haken[] = {&Check1, &Check2, &Check3};
    QLineEdit** boxen[] = {&Text4, &Text5, &Text6, &Text7, &Text8, &Text9, &Text10, &Text11, &Text12};
    QPushButton** knoepfe[] = {&Command2, &Command3, &Command4};
    QLabel** status[] = {&Label8, &Label9, &Label10};
    for (int i = 0; i < 3; ++i) {
        const int x = Spalte[i];
        *namenlabels[i] = beschriftung("Name :", x, 2025, 700, 300);
        *namen[i] = textfeld(x + 720, 1980, 1200, 330);
        *haken[i] = kasten("einzeichnen", x, 2400, 1900, 300);
        for (int j = 0; j < 3; ++j) {
            QLineEdit* t = textfeld(x, 2760 + 375 * j, 1920, 330);
            // setReadOnly blocks typing; the textChanged handler below also undoes changes made in
            // code.
            t->setReadOnly(true);
            *boxen[3 * i + j] = t;
            koordinaten_[static_cast<std::size_t>(3 * i + j)] = t;
        }
        *knoepfe[i] = knopf(QString("S%1 hinzufügen").arg(i + 1), x, 3960, 1920, 375);
        *status[i] = beschriftung("", x, 4380, 2300, 300);
        punktnamen_[static_cast<std::size_t>(i)] = *namen[i];
        punkthaken_[static_cast<std::size_t>(i)] = *haken[i];
        punktknoepfe_[static_cast<std::size_t>(i)] = *knoepfe[i];
        punktstatus_[static_cast<std::size_t>(i)] = *status[i];
    }
    Label2 = beschriftung("Punkteliste", 7320, 1680, 2000, 300);
    List2 = liste(7320, 1980, 4200, 1980);
    Command8 = knopf("Lage zeigen", 7320, 4080, 1920, 375);

    Label11 = beschriftung("Spurgeraden :", 120, 4740, 2000, 300);
    QLabel** geradenlabels[] = {&Label12, &Label14, &Label16};
    const QString geradentexte[] = {"s1;2 :", "s1;3 :", "s2;3 :"};
    QLineEdit** gleichungen[] = {&Text13, &Text15, &Text17};
    QLabel** gnamenlabels[] = {&Label13, &Label15, &Label17};
    QLineEdit** gnamen[] = {&Text14, &Text16, &Text18};
    QPushButton** gknoepfe[] = {&Command5, &Command6, &Command7};
    const QString gknopftexte[] = {"s1;2  hinzufügen", "s1;3  hinzufügen", "s2;3  hinzufügen"};
    QCheckBox** ghaken[] = {&Check4, &Check5, &Check6};
    for (int j = 0; j < 3; ++j) {
        const int y = Reihe[j];
        *geradenlabels[j] = beschriftung(geradentexte[j], 120, y + 45, 600, 300);
        *gleichungen[j] = textfeld(720, y, 5280, 330);
        *gnamenlabels[j] = beschriftung("Name :", 6120, y + 45, 700, 300);
        *gnamen[j] = textfeld(6840, y, 1000, 330);
        *gknoepfe[j] = knopf(gknopftexte[j], 7920, y, 1920, 375);
        *ghaken[j] = kasten("einzeichnen", 9960, y, 1560, 330);
        const auto s = static_cast<std::size_t>(j);
        gleichungen_[s] = *gleichungen[j];
        geradennamen_[s] = *gnamen[j];
        geradenknoepfe_[s] = *gknoepfe[j];
        geradenhaken_[s] = *ghaken[j];
    }
    Label18 = beschriftung("Geradenliste :", 120, 6360, 2000, 300);
    List3 = liste(120, 6660, 9000, 1200);
    Command1 = knopf("back", 9960, 7440, 1560, 375);

    // Read-only by restoring: whatever changes a coordinate box, its kept text comes back.
    for (int b = 0; b < 9; ++b) {
        QLineEdit* t = koordinaten_[static_cast<std::size_t>(b)];
        // Box b belongs to point b/3 and coordinate b%3; for example, b = 5 is x3 of S2. Schreiben
        // updates the kept string before the box, so its own writes stand, while any other new
        // text is replaced by the kept one.
        connect(t, &QLineEdit::textChanged, this, [t, b] {
            const QString behalten = Q(Behalten(b / 3, b % 3));
            if (t->text() != behalten) t->setText(behalten);
        });
    }
    connect(List1, &Liste::klick, this, [this] { EbeneWaehlen(); });
    for (int i = 0; i < 3; ++i) {
        connect(punktknoepfe_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { PunktHinzufuegen(i); });
        connect(geradenknoepfe_[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { GeradeHinzufuegenKlick(i); });
    }
    connect(Command8, &QPushButton::clicked, this, [this] { LageZeigen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
}

Kaesten3 spurpunkte::Punktkaesten(int i) const {
    const auto b = static_cast<std::size_t>(3 * i);
    return {koordinaten_[b], koordinaten_[b + 1], koordinaten_[b + 2]};
}

// Maps a point and a coordinate to the Modul string that keeps that box's text.
std::string& spurpunkte::Behalten(int i, int koordinate) {
    Modul& m = M();
    std::string* texte[3][3] = {{&m.S1Text1, &m.S1Text2, &m.S1Text3},
                                {&m.S2Text1, &m.S2Text2, &m.S2Text3},
                                {&m.S3Text1, &m.S3Text2, &m.S3Text3}};
    return *texte[i][koordinate];
}

void spurpunkte::Schreiben(int i, int koordinate, const QString& text) {
    // The kept string must change before the box; in the other order the restore handler would put
    // the old text back.
    Behalten(i, koordinate) = S(text);
    koordinaten_[static_cast<std::size_t>(3 * i + koordinate)]->setText(text);
}

void spurpunkte::PunktlisteFuellen() {
    ObjektlisteNeu(List2, Objektart::Punkt, "P");
}

void spurpunkte::GeradenlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Gerade, "g");
}

void spurpunkte::EbeneWaehlen() {
    Modul& m = M();
    // The reset runs before the selection test, so checkboxes, statuses and line equations are
    // cleared also when no plane is chosen.
    for (QCheckBox* c : {Check1, Check2, Check3, Check4, Check5, Check6}) c->setChecked(false);
    m.DialogModus = 0;
    for (QLabel* l : punktstatus_) l->setText("");
    for (QLineEdit* t : gleichungen_) t->setText("");
    for (int j = 0; j < 3; ++j) geradennamen_[static_cast<std::size_t>(j)]->setText(Spurname[j]);
    for (QPushButton* k : geradenknoepfe_) k->setEnabled(false);
    m.Rechenfehler = 0;

    const int k = ObjektNummerAusZeile(List1, Objektart::Ebene);
    if (k == 0) {
        Label7->setText("bitte Ebene auswählen");
    } else {
        // Nothing of an earlier plane stays on show or ready to add, also when this one fails; a
        // value that does not fit takes back what was shown before it.
        const auto leeren = [this, &m] {
            m.Hilfspunkt1 = m.Hilfspunkt2 = m.Hilfspunkt3 = Punkt{};
            m.Spurgerade12 = m.Spurgerade13 = m.Spurgerade23 = Gerade{};
            for (int i = 0; i < 3; ++i) {
                for (int c = 0; c < 3; ++c) Schreiben(i, c, "---");
                punktknoepfe_[static_cast<std::size_t>(i)]->setEnabled(false);
            }
            for (QLineEdit* t : gleichungen_) t->setText("");
            for (QPushButton* b : geradenknoepfe_) b->setEnabled(false);
        };
        leeren();
        // The short-circuit keeps the order: trace lines are built only after all trace points of
        // this plane were computed.
        if (!SpurpunkteRechnen(k) || !SpurgeradenRechnen(k)) {
            leeren();
            m.Rechenfehler = 0;
            Command8->setEnabled(false);
            return;
        }
    }
    Command8->setEnabled(true);
    m.Rechenfehler = 0;
}

bool spurpunkte::SpurpunkteRechnen(int k) {
    const Ebene& e = M().Ebenen[k];
    const Bruch d = e.d;
    for (int i = 0; i < 3; ++i) {
        // On axis x(i+1) only n_i*x = d remains, so x = d/n_i. Example: 2x1 + 3x2 + 6x3 = 6 gives
        // S1 = (3|0|0), S2 = (0|2|0), S3 = (0|0|1).
        const Bruch n = Koordinate(e.Normalenvektor, i);
        QPushButton* knopf = punktknoepfe_[static_cast<std::size_t>(i)];
        if (n.Zaehler != 0) {
            for (int c = 0; c < 3; ++c)
                if (c != i) Schreiben(i, c, "0");
            // d/n in one exact step: 1/n alone need not fit.
            if (!OperandenGueltig({d, n})) return false;
            const Exakt xs = Ex(d) / Ex(n);
            Bruch s;
            if (!AlleAlsBruch({{&xs, &s}})) return false;
            Schreiben(i, i, Q(BruchText(s)));
            knopf->setEnabled(true);
            Hilfspunkt(i) = Achsenpunkt(i, s);
        } else {
            // With n_i = 0 the plane is parallel to the axis: if d is 0 the axis lies in it and
            // gets its letter; otherwise there is no point and the boxes show "---".
            for (int c = 0; c < 3; ++c) Schreiben(i, c, "---");
            if (d.Zaehler == 0) Schreiben(i, i, Achsbuchstabe[i]);
            knopf->setEnabled(false);
        }
    }
    return true;
}

// Stores the line without names and also puts it in slot 0 of the line store, so GeradeText can
// format it. The equation box shows that text from its fifth character on. Always returns true, so
// calls chain with &&.
bool spurpunkte::Spur(int linie, const Punkt& aufpunkt, const Vektor& richtung) {
    Gerade g;
    g.Aufpunkt = aufpunkt;
    g.Aufpunkt.Name.clear();
    g.Richtung = richtung;
    g.Richtung.Name.clear();
    Spurgerade(linie) = g;
    M().Geraden[0] = g;
    gleichungen_[static_cast<std::size_t>(linie)]->setText(Q(GeradeText("", 0).substr(4)));
    geradenknoepfe_[static_cast<std::size_t>(linie)]->setEnabled(true);
    return true;
}

bool spurpunkte::SpurgeradenRechnen(int k) {
    const Modul& m = M();
    const Ebene& e = m.Ebenen[k];
    const Bruch a = e.Normalenvektor.x1, b = e.Normalenvektor.x2, c = e.Normalenvektor.x3;
    const bool A = a.Zaehler != 0, B = b.Zaehler != 0, C = c.Zaehler != 0;
    const bool ursprung = e.d.Zaehler == 0;
    const Punkt& S1 = m.Hilfspunkt1;
    const Punkt& S2 = m.Hilfspunkt2;
    const Punkt& S3 = m.Hilfspunkt3;

    // A line through two trace points: from the first towards the second, as the shortest integer
    // vector; where both are the origin, the direction comes from the coefficients.
    const auto durch = [&](int linie) {
        // The direction has -x in axis i and y in axis j.
        Bruch x, y;
        int i = 0, j = 1;
        const Punkt* auf = &S1;
        // Off the origin, x and y are the first point's and the second point's nonzero
        // coordinates, so the direction is second minus first; for S1 = (3|0|0) and S2 = (0|2|0),
        // linie 0 gets (-3|2|0). Through the origin all trace points coincide, so the coefficients
        // give (-b|a|0), perpendicular to (a|b); for x1 + 2x2 + x3 = 0 that is (-2|1|0).
        switch (linie) {
            case 0: x = ursprung ? b : S1.x1, y = ursprung ? a : S2.x2; break;
            case 1: x = ursprung ? c : S1.x1, y = ursprung ? a : S3.x3, j = 2; break;
            default: x = ursprung ? c : S2.x2, y = ursprung ? b : S3.x3, i = 1, j = 2, auf = &S2;
        }
        if (!OperandenGueltig({x, y})) return false;
        Exakt k[3] = {0, 0, 0};
        k[i] = -Ex(x);
        k[j] = Ex(y);
        const ExVektor xu{k[0], k[1], k[2]};
        // The negated coordinates need not fit; the integer direction must.
        const ExVektor xg = ExGanzzahlig(xu);
        Vektor u;
        if (!AlleAlsPunkt({{&xg, &u}})) return false;
        return Spur(linie, *auf, u);
    };
    // A line through one trace point along a coordinate axis.
    const auto entlang = [&](int linie, const Punkt& auf, int achse) { return Spur(linie, auf, Achsenpunkt(achse, Eins())); };

    if (!A && !B && !C) return true;  // no plane: no trace line
    // Only a is nonzero, so the plane is parallel to the x2-x3 plane: its traces in x1-x2 and
    // x1-x3 run through S1 along x2 and x3, and s23 stays empty.
    if (!B && !C) return entlang(0, S1, 1) && entlang(1, S1, 2);
    if (!A && !C) return entlang(0, S2, 0) && entlang(2, S2, 2);
    if (!A && !B) return entlang(1, S3, 0) && entlang(2, S3, 1);
    // With one zero component the plane is parallel to that axis: one trace line joins two trace
    // points, and the other two run through a trace point along that axis.
    if (A && B && !C) return durch(0) && entlang(1, S1, 2) && entlang(2, S2, 2);
    if (!A && B && C) return durch(2) && entlang(0, S2, 0) && entlang(1, S3, 0);
    if (A && !B && C) return durch(1) && entlang(0, S1, 1) && entlang(2, S3, 1);
    // All three components are nonzero, so each trace line joins two trace points.
    return durch(0) && durch(1) && durch(2);
}

void spurpunkte::PunktHinzufuegen(int i) {
    const auto s = static_cast<std::size_t>(i);
    const Kaesten3 kaesten = Punktkaesten(i);
    Anhaengen a;
    a.name = punktnamen_[s];
    a.status = punktstatus_[s];
    a.ergebnis = true;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    // voll holds when the store already has MaxObjekte points and the boxes give a valid point; it
    // is taken before the append.
    const bool voll = M().AnzPunkte == MaxObjekte && Gueltig(PunktAusKaesten(kaesten));
    M().Rechenfehler = 0;
    const int n = PunktAnhaengen(kaesten, a);
    // A full store showed "zuviel": the button stays for another try.
    if (voll) return;
    if (n > 0) Einzeichnen(punkthaken_[s], M().PunktZeichnenFlag[n]);
    M().Rechenfehler = 0;
    // Apart from the full-store case, the button is disabled after every attempt, also when n is
    // 0.
    punktknoepfe_[s]->setEnabled(false);
}

void spurpunkte::GeradeHinzufuegenKlick(int linie) {
    const auto s = static_cast<std::size_t>(linie);
    const Gerade& g = Spurgerade(linie);
    // A direction whose first denominator is 0 marks a line not computed for this plane, and
    // nothing is added.
    if (g.Richtung.x1.Nenner == 0) return;
    Anhaengen a;
    a.name = geradennamen_[s];
    a.listenFuellen = [this] { GeradenlisteFuellen(); };
    const int n = GeradeAnhaengen(g, a);
    if (n == 0) return;
    Einzeichnen(geradenhaken_[s], M().GeradeZeichnenFlag[n]);
    // Only a line actually appended disables its button, so a failed add can be retried.
    geradenknoepfe_[s]->setEnabled(false);
}

void spurpunkte::LageZeigen() {
    Modul& m = M();
    m.DialogZustand = 0;
    m.AllesZeichnenModus = 0;
    // The picture opens with the dashes drawn, as its button's caption says.
    m.DialogModus = 0;
    lageebene& w = Fenster::instanz<lageebene>();
    w.Command2->setText("nicht stricheln");
    Comm8();
}

void spurpunkte::Comm8() {
    lageebene& w = Fenster::instanz<lageebene>();
    // The picture window keeps the selected plane row and draws the plane from it, with the
    // background check.
    w.Ebenenzeile = GewaehlteZeile(List1);
    const Ebenenlage e =
        EbenenlageZeichnen(w.Ziel(), ObjektAusZeile2(w.Ebenenzeile), false, Rahmen::HintergrundPruefen);
    // If the plane could not be drawn, the window does not open.
    if (!e.gezeichnet) return;
    w.Text1->setText(BereichText());
    w.modalZeigen();
}

void spurpunkte::zurueck() {
    Modul& m = M();
    m.DialogZustand = 0;
    m.DialogModus = 0;
    // The main window, if there is one, is enabled again before this window hides.
    if (QWidget* h = hauptfenster()) h->setEnabled(true);
    hide();
}
