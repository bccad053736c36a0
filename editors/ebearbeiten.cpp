/*
 * Runs the plane editor: one plane is typed as coordinate equation (Text[1]…Text[4]), as parameter
 * form (Text[5]…Text[13]) or both, and the ticked box Check1 or Check2 names the source form.
 * Clicks into boxes, typing and loading a list row set the source through DialogZustand (1
 * equation, 2 parameter form, 3 loaded row, 0 none), while kastenGeaendert keeps exactly one box
 * ticked. Hinzufügen, Ändern and Umformen set DialogModus and all go through EbeneUmformen, which
 * derives the other form and then shows, adds or overwrites the plane. Buttons that fill boxes
 * themselves set DialogZustand to 0 first, so the typing handler leaves the source alone.
 */
#include "ebearbeiten.h"

#include "Ebenenformen.h"
#include "Geometrie.h"
#include "Parser.h"

#include <QEvent>

namespace {

// umformen reads back the first letter of Label13, K or P, to know the direction, so these two
// texts must keep starting with those letters.
const QString KoordinatenInParameter = QStringLiteral("Koordinaten- in Parameterform");
const QString ParameterInKoordinaten = QStringLiteral("Parameter- in Koordinatengleichung");
const QString QuelleWaehlen = QStringLiteral("Koordinatengleichung oder Parameterform auswählen !");
const QString FalscheEingabe = QStringLiteral("              falsche Koordinate(n)");
const QString EbeneUndefiniert = QStringLiteral("              Ebene nicht definiert");
const QString VektorUndefiniert = QStringLiteral("              Vektor nicht definiert");
const QString NeueEbene = QStringLiteral("        neue Ebene");
const QString KeineAuswahl = QStringLiteral("            keine Eben ausgewählt");

QString EbeneAusgewaehlt(int k) { return QStringLiteral("             Ebene %1 ausgewählt").arg(k); }

// Reads one number box as a Bruch; used for d and for the four coefficients handed to
// GleichungVereinfachen.
Bruch Wert(const QLineEdit* t) { return BruchAusText(S(t->text())); }

// The pending operation of EbeneUmformen (DialogModus).
enum Vorhaben { NurUmformen = 0, Hinzufuegen = 1, Aendern = 2 };

}  // namespace

ebearbeiten::ebearbeiten() : Fenster("ebearbeiten", "Ebenen bearbeiten", 10500, 6420) {
    Label11 = beschriftung("Vor dem Hinzufügen, Ändern oder Löschen bitte Koordinatengleichung oder Parameterform "
                           "auswählen !",
                           120, 60, 10200, 255);
    List1 = liste(120, 360, 10200, 1500);

    Label1 = beschriftung("Koordinatengleichung  :", 120, 2040, 1860, 255);
    Text[1] = textfeld(2040, 2010, 735, 285);
    Label2 = beschriftung(" * x1 +", 2800, 2040, 600, 255);
    Text[2] = textfeld(3420, 2010, 735, 285);
    Label3 = beschriftung(" * x2 +", 4180, 2040, 600, 255);
    Text[3] = textfeld(4800, 2010, 735, 285);
    Label4 = beschriftung(" * x3 = ", 5560, 2040, 600, 255);
    Text[4] = textfeld(6180, 2010, 735, 285);
    Check1 = kasten("ausgewählt", 7080, 2040, 1335, 255);
    Command5 = knopf("vereinfachen", 2040, 2400, 1335, 315);

    Label12 = beschriftung("Koordinaten-     Ebenen  :", 8760, 2520, 1620, 495);
    Command9 = knopf("x1 - x2", 8760, 3060, 1215, 315);
    Command10 = knopf("x1 - x3", 8760, 3480, 1215, 315);
    Command11 = knopf("x2 - x3", 8760, 3900, 1215, 315);

    Label5 = beschriftung("Parameterform :  x =", 120, 3360, 1860, 255);
    for (int i = 0; i < 3; ++i) {
        // The three rows hold the x1, x2 and x3 components at heights 2940, 3340 and 3740, and the
        // columns are P, u and v, so Text[5], Text[8] and Text[11] share the top row.
        const int oben = 2940 + 400 * i;
        Text[5 + i] = textfeld(2040, oben, 735, 285);
        Text[8 + i] = textfeld(3480, oben, 735, 285);
        Text[11 + i] = textfeld(4920, oben, 735, 285);
    }
    Label6 = beschriftung(" + s *", 2820, 3360, 600, 255);
    Label8 = beschriftung("+ t *", 4260, 3360, 600, 255);
    Check2 = kasten("ausgewählt", 5880, 3360, 1335, 255);
    Command6 = knopf("vereinfachen", 3240, 4140, 1215, 315);
    Command7 = knopf("vereinfachen", 4680, 4140, 1215, 315);

    Label9 = beschriftung("Name :", 120, 4680, 600, 255);
    Text[14] = textfeld(780, 4650, 1500, 285);
    Label13 = beschriftung(QString(), 2760, 4680, 3300, 255);
    Command8 = knopf("Umformen", 2760, 5010, 1500, 375);
    Command2 = knopf("Hinzufügen", 7320, 4620, 1335, 375);
    Command3 = knopf("Ändern", 7320, 5040, 1335, 375);
    Command4 = knopf("Löschen", 7320, 5460, 1335, 375);
    Label10 = beschriftung(QString(), 120, 5580, 6900, 255);
    Command1 = knopf("back", 9720, 6000, 615, 255);

    // Only the thirteen number boxes are watched, so typing a name in Text[14] never changes the
    // source form.
    for (int k = 1; k <= 13; ++k) {
        Text[k]->installEventFilter(this);
        connect(Text[k], &QLineEdit::textChanged, this, &ebearbeiten::QuellformAnzeigen);
    }
    // Each box passes itself as the changed one and the other as the one to adjust, which
    // kastenGeaendert needs to decide which tick to keep.
    connect(Check1, &QCheckBox::toggled, this, [this] { kastenGeaendert(Check1, Check2); });
    connect(Check2, &QCheckBox::toggled, this, [this] { kastenGeaendert(Check2, Check1); });
    connect(List1, &Liste::klick, this, &ebearbeiten::ebeneLaden);
    connect(Command1, &QPushButton::clicked, this, &ebearbeiten::zurueck);
    connect(Command2, &QPushButton::clicked, this, [this] {
        // Hinzufügen has no handler of its own: it only sets the pending operation and lets
        // EbeneUmformen finish with the add.
        M().DialogModus = Hinzufuegen;
        EbeneUmformen();
    });
    connect(Command3, &QPushButton::clicked, this, &ebearbeiten::aendern);
    connect(Command4, &QPushButton::clicked, this, &ebearbeiten::loeschen);
    connect(Command5, &QPushButton::clicked, this, &ebearbeiten::GleichungVereinfachen);
    connect(Command6, &QPushButton::clicked, this, [this] { richtungVereinfachen(kaestenU()); });
    connect(Command7, &QPushButton::clicked, this, [this] { richtungVereinfachen(kaestenV()); });
    connect(Command8, &QPushButton::clicked, this, &ebearbeiten::umformen);
    // The index selects the row of the table in koordinatenebene: 0 gives x3 = 0, 1 gives x2 = 0,
    // 2 gives x1 = 0.
    connect(Command9, &QPushButton::clicked, this, [this] { koordinatenebene(0); });
    connect(Command10, &QPushButton::clicked, this, [this] { koordinatenebene(1); });
    connect(Command11, &QPushButton::clicked, this, [this] { koordinatenebene(2); });
}

// A click into a number box chooses its form as the source; focus by Tab does not.
bool ebearbeiten::eventFilter(QObject* objekt, QEvent* ereignis) {
    if (ereignis->type() == QEvent::MouseButtonPress) {
        for (int k = 1; k <= 13; ++k)
            if (objekt == Text[k]) {
                if (k <= 4)
                    gleichungAngeklickt();
                else
                    parameterAngeklickt();
                break;
            }
    }
    // The press is only observed here; the return value is left to Fenster::eventFilter.
    return Fenster::eventFilter(objekt, ereignis);
}

void ebearbeiten::zurueck() {
    // Both fields live in the shared module M(), so they are cleared on leaving rather than carry
    // a source or a pending operation out of this window.
    M().DialogZustand = 0;
    M().DialogModus = 0;
    ZurueckZumMenue(*this);
}

void ebearbeiten::EbenenlisteFuellen() { ObjektlisteFuellen(List1, Objektart::Ebene, "E"); }

void ebearbeiten::statusAusZeile() {
    // A result of 0 means the selected row belongs to no stored plane, which is shown as a new
    // plane.
    const int k = ObjektNummerAusZeile(List1, Objektart::Ebene);
    Label10->setText(k == 0 ? NeueEbene : EbeneAusgewaehlt(k));
}

// Ticks the box of one form and unticks the other, each change running the check-box rule.
void ebearbeiten::quelleWaehlen(bool gleichung) {
    (gleichung ? Check1 : Check2)->setChecked(true);
    (gleichung ? Check2 : Check1)->setChecked(false);
    // Set directly as well, because setChecked on a box that already has that state emits no
    // toggled signal, so kastenGeaendert would not rewrite the label.
    Label13->setText(gleichung ? KoordinatenInParameter : ParameterInKoordinaten);
}

void ebearbeiten::gleichungAngeklickt() {
    statusAusZeile();
    quelleWaehlen(true);
    // Remembered so that QuellformAnzeigen keeps the equation as source while the user goes on
    // typing.
    M().DialogZustand = 1;
}

void ebearbeiten::parameterAngeklickt() {
    statusAusZeile();
    quelleWaehlen(false);
    M().DialogZustand = 2;
}

// Exactly one box stays ticked, whether the user or the program changed it.
void ebearbeiten::kastenGeaendert(QCheckBox* geaendert, QCheckBox* anderer) {
    // Example: unticking Check1 while Check2 is off leaves none ticked, so Check1 is ticked again;
    // ticking Check2 while Check1 is on unticks Check1. These setChecked calls fire toggled and
    // re-enter this method, which then finds one box ticked.
    if (!Check1->isChecked() && !Check2->isChecked()) geaendert->setChecked(true);
    if (Check1->isChecked() && Check2->isChecked()) anderer->setChecked(false);
    if (Check1->isChecked()) Label13->setText(KoordinatenInParameter);
    if (Check2->isChecked()) Label13->setText(ParameterInKoordinaten);
}

// While the user types, the source stays the form clicked last, or the form of the loaded row.
void ebearbeiten::QuellformAnzeigen() {
    // Every setText on Text[1]…Text[13] arrives here, including those done by the program, which
    // is why writers set DialogZustand to 0 first when the source must not move.
    switch (M().DialogZustand) {
        case 1: quelleWaehlen(true); break;
        case 2: quelleWaehlen(false); break;
        case 3:
        {
            statusAusZeile();
            const int zeile = GewaehlteZeile(List1);
            // Each plane has two rows: an even row is taken as the equation, an odd row as the
            // parameter form, and a negative row as the equation. Example: row 3 makes the
            // parameter form the source.
            quelleWaehlen(zeile < 0 || zeile % 2 == 0);
            break;
        }
        default: break;
    }
}

// The row comes with the click: during a mouse press the list's selection follows only after it.
void ebearbeiten::ebeneLaden(int zeile) {
    // Set before the boxes are written, so their textChanged calls go through case 3 of
    // QuellformAnzeigen.
    M().DialogZustand = 3;
    const int k = ObjektAusZeile2(zeile);
    // A row of no plane, or an index past the stored planes, leaves the boxes as they were,
    // although DialogZustand is already 3.
    if (k == 0 || k > M().AnzEbenen) return;
    const Ebene e = M().Ebenen[k];
    KaestenSchreiben({Text[1], Text[2], Text[3]}, e.Normalenvektor);
    Text[4]->setText(Q(BruchText(e.d)));
    KaestenSchreiben(kaestenP(), e.Aufpunkt);
    KaestenSchreiben(kaestenU(), e.u);
    KaestenSchreiben(kaestenV(), e.v);
    Text[14]->setText(Q(e.Name));
    Label10->setText(EbeneAusgewaehlt(k));
    // Done last, so the clicked row decides the source rather than the list selection that
    // QuellformAnzeigen read during the writes above. Example: row 4 gives the equation.
    quelleWaehlen(zeile % 2 == 0);
}

// Derives the other form from the ticked source and shows it where the typed one does not already
// describe the plane; then, by DialogModus, only shows it, adds the plane or overwrites the
// selected one. The whole plane is computed before any box is written, so an arithmetic error
// leaves both forms as they were.
void ebearbeiten::EbeneUmformen() {
    Modul& m = M();
    Rechenprotokoll protokoll;
    EbenenEingabe e;
    // All seven parts are read whichever form is ticked, so the result can report through
    // andereFormPasst whether the other form already describes the plane.
    e.n = PunktAusKaesten({Text[1], Text[2], Text[3]});
    e.d = Wert(Text[4]);
    e.P = PunktAusKaesten(kaestenP());
    e.u = PunktAusKaesten(kaestenU());
    e.v = PunktAusKaesten(kaestenV());
    // Most ends run this, clearing the state, the pending operation and the error flag
    // Rechenfehler together.
    const auto schluss = [&m] {
        m.DialogZustand = 0;
        m.DialogModus = 0;
        m.Rechenfehler = 0;
    };

    EbenenUmformung r;
    // Check1 is tested first; with neither box ticked, only the hint to choose a source is shown.
    if (Check1->isChecked()) {
        Label13->setText(KoordinatenInParameter);
        r = EbeneAusGleichung(e);
    } else if (Check2->isChecked()) {
        Label13->setText(ParameterInKoordinaten);
        r = EbeneAusParameterform(e);
    } else {
        Label10->setText(QuelleWaehlen);
        return schluss();
    }
    switch (r.fehler) {
        case EbenenFehler::FalscheKoordinate: Label10->setText(FalscheEingabe); return schluss();
        case EbenenFehler::NichtDefiniert: Label10->setText(EbeneUndefiniert); return schluss();
        // An arithmetic error ends without a status text of its own.
        case EbenenFehler::Rechenfehler: return schluss();
        case EbenenFehler::Keiner: break;
    }
    const Ebene& ebene = r.ebene;
    // If the typed other form already fits the plane, its boxes keep the user's numbers.
    if (!r.andereFormPasst) {
        if (Check1->isChecked()) {
            KaestenSchreiben(kaestenP(), ebene.Aufpunkt);
            KaestenSchreiben(kaestenU(), ebene.u);
            KaestenSchreiben(kaestenV(), ebene.v);
        } else {
            KaestenSchreiben({Text[1], Text[2], Text[3]}, ebene.Normalenvektor);
            Text[4]->setText(Q(BruchText(ebene.d)));
        }
    }

    if (m.DialogModus == NurUmformen) return schluss();
    if (m.DialogModus == Aendern) {
        const int k = ObjektNummerAusZeile(List1, Objektart::Ebene);
        // k is the plane of the selected row. The list is refilled only when EbeneAendern reports
        // success, so on failure the selection stays.
        if (k != 0 && EbeneAendern(k, ebene, Text[14])) EbenenlisteFuellen();
        return schluss();
    }
    // The name is written back into the box after the call, so the box shows the name the plane
    // was stored under.
    std::string name = S(Text[14]->text());
    // A full store shows "zuviel" and leaves source and operation as they are.
    if (!EbeneHinzufuegen(ebene, name)) return;
    Text[14]->setText(Q(name));
    EbenenlisteFuellen();
    schluss();
}

void ebearbeiten::aendern() {
    // Ändern needs a selected stored plane; otherwise only the hint is shown and nothing is
    // computed.
    if (ObjektNummerAusZeile(List1, Objektart::Ebene) == 0) {
        Label10->setText(KeineAuswahl);
        return;
    }
    M().DialogModus = Aendern;
    EbeneUmformen();
}

void ebearbeiten::umformen() {
    Modul& m = M();
    m.DialogModus = NurUmformen;
    const QString richtung = Label13->text();
    // Example: a label starting with K gives 1, one starting with P gives 2, and an empty label
    // gives 0. The source EbeneUmformen uses still comes from the check boxes.
    m.DialogZustand = richtung.startsWith('K') ? 1 : richtung.startsWith('P') ? 2 : 0;
    EbeneUmformen();
}

void ebearbeiten::loeschen() {
    const int k = ObjektNummerAusZeile(List1, Objektart::Ebene);
    if (k == 0) return;
    for (int i = 1; i <= 13; ++i) Text[i]->setText(QString());
    // Marks the stored data as changed before the plane is removed and the list rebuilt.
    M().Geaendert = 1;
    EbeneLoeschen(k);
    EbenenlisteFuellen();
    Label10->setText(QString());
}

void ebearbeiten::GleichungVereinfachen() {
    Rechenprotokoll protokoll;
    Bruch a = Wert(Text[1]), b = Wert(Text[2]), c = Wert(Text[3]), d = Wert(Text[4]);
    // The leading :: calls the free function of that name, not this member; it changes a, b, c and
    // d in place, and on any error the boxes keep the typed numbers.
    switch (::GleichungVereinfachen(a, b, c, d)) {
        case EbenenFehler::FalscheKoordinate: Label10->setText(FalscheEingabe); return;
        case EbenenFehler::NichtDefiniert: Label10->setText(EbeneUndefiniert); return;
        case EbenenFehler::Rechenfehler: return;
        case EbenenFehler::Keiner: break;
    }
    // Cleared before writing, so the four textChanged calls leave the source as it is.
    M().DialogZustand = 0;
    const Bruch neu[4] = {a, b, c, d};
    for (int i = 0; i < 4; ++i) Text[1 + i]->setText(Q(BruchText(neu[i])));
}

void ebearbeiten::richtungVereinfachen(const Kaesten3& k) {
    Rechenprotokoll protokoll;
    Vektor v = PunktAusKaesten(k);
    if (!Gueltig(v)) {
        Label10->setText(FalscheEingabe);
        return;
    }
    if (IstNullvektor(v)) {
        Label10->setText(VektorUndefiniert);
        return;
    }
    // Checked before and after VektorGanzzahlig; an abort leaves the boxes with the typed numbers.
    if (protokoll.abbrechen()) return;
    VektorGanzzahlig(v);
    if (protokoll.abbrechen()) return;
    // As in GleichungVereinfachen, cleared before writing so the three writes do not move the
    // source.
    M().DialogZustand = 0;
    KaestenSchreiben(k, v);
}

void ebearbeiten::koordinatenebene(int welche) {
    // a, b, c, d, P, u, v of x3 = 0, x2 = 0 and x1 = 0; zero coefficients stay empty.
    static const char* const werte[3][13] = {
        {"", "", "1", "0", "0", "0", "0", "1", "0", "0", "0", "1", "0"},
        {"", "1", "", "0", "0", "0", "0", "1", "0", "0", "0", "0", "1"},
        {"1", "", "", "0", "0", "0", "0", "0", "1", "0", "0", "0", "1"},
    };
    // Both fields are cleared before the 13 writes so QuellformAnzeigen stays out, and then the
    // equation is ticked as source. Example: welche 0 gives c = 1, d = 0, P = 0, u = (1, 0, 0) and
    // v = (0, 1, 0).
    M().DialogZustand = 0;
    M().DialogModus = 0;
    for (int i = 0; i < 13; ++i) Text[1 + i]->setText(QString::fromLatin1(werte[welche][i]));
    quelleWaehlen(true);
}
