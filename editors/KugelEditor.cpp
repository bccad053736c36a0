/*
 * Implements the sphere editor. A sphere is typed either as its centre and r^2 (Text1 to Text4) or
 * as the expanded equation with a, b, c and d (Text11 to Text14), and Check1 or Check2 marks which
 * one is the source. An edit in a box ticks its form, and unless zwischenstand_ is set,
 * KugelVorschau runs Umformen. Umformen converts the source, writes the other form's boxes, copies
 * centre and r^2 into the working sphere M().Kugeln[0] and shows both equations in Text6 and
 * Text7. Add and change reuse Umformen and then store from Kugeln[0]. List clicks write into the
 * boxes under a Schalter, so only the final state is previewed.
 */
#include "KugelEditor.h"

#include "Listentexte.h"

namespace {

const QString NichtDefiniert = QStringLiteral("   Kugel nicht definiert");
const QString BitteAuswaehlen = QStringLiteral("bitte Kugel auswählen");

// Turns a fraction into box text through BruchText.
QString Text(const Bruch& b) { return Q(BruchText(b)); }

// Sets a flag for the life of a handler and clears it on every way out.
class Schalter {
public:
    // The destructor sets the flag to false rather than back to its earlier value, so a Schalter
    // ends any suspension, including one set by VorschauAussetzen(true).
    explicit Schalter(bool& f) : f_(f) { f_ = true; }
    ~Schalter() { f_ = false; }
    // Not copyable, so exactly one object clears the flag.
    Schalter(const Schalter&) = delete;
    Schalter& operator=(const Schalter&) = delete;

private:
    bool& f_;
};

// The rows of the centre and of the expanded equation.
constexpr int ZeileMitte = 540, ZeileRadius = 960, ZeileGleichung = 1860;

}  // namespace

kubearbeiten::kubearbeiten() : Fenster("kubearbeiten", "Kugeln bearbeiten", 9600, 7560) {
    Label1 = beschriftung("Mittelpunkt - Name :", 120, 165, 1800, 300);
    Text5 = textfeld(1920, 120, 900, 330);
    Label3 = beschriftung("(", 120, ZeileMitte + 45, 150, 300);
    Text1 = textfeld(300, ZeileMitte, 1100, 330);
    Label4 = beschriftung("|", 1460, ZeileMitte + 45, 120, 300);
    Text2 = textfeld(1620, ZeileMitte, 1100, 330);
    Label5 = beschriftung("|", 2780, ZeileMitte + 45, 120, 300);
    Text3 = textfeld(2940, ZeileMitte, 1100, 330);
    Label6 = beschriftung(")", 4100, ZeileMitte + 45, 150, 300);
    Label2 = beschriftung("(Radius)^2 :  r^2  =", 120, ZeileRadius + 45, 1900, 300);
    Text4 = textfeld(2040, ZeileRadius, 1100, 330);
    Check1 = kasten("Mittelpunkt und Radius", 4500, ZeileMitte, 2800, 330);
    Check2 = kasten("quadratische Form", 4500, 1440, 2800, 330);
    Label21 = beschriftung("Quadratische Form :", 120, 1485, 2000, 300);
    Label11 = beschriftung("x1^2  +  x2^2  +  x3^2  +", 120, ZeileGleichung + 45, 2200, 300);
    Text11 = textfeld(2340, ZeileGleichung, 900, 330);
    Label14 = beschriftung("*x1  +", 3280, ZeileGleichung + 45, 700, 300);
    Text12 = textfeld(4000, ZeileGleichung, 900, 330);
    Label15 = beschriftung("*x2  +", 4940, ZeileGleichung + 45, 700, 300);
    Text13 = textfeld(5660, ZeileGleichung, 900, 330);
    Label16 = beschriftung("*x3  =", 6600, ZeileGleichung + 45, 700, 300);
    Text14 = textfeld(7320, ZeileGleichung, 900, 330);
    Label18 = beschriftung("Kugel - Name :", 120, 2445, 1500, 300);
    Text15 = textfeld(1920, 2400, 900, 330);
    Label9 = beschriftung("Kugelgleichung :", 120, 2925, 1800, 300);
    Text6 = textfeld(1920, 2880, 7560, 330);
    Label10 = beschriftung("Quadratische Form :", 120, 3345, 1800, 300);
    Text7 = textfeld(1920, 3300, 7560, 330);
    Label20 = beschriftung("", 120, 3765, 4800, 300);
    Label12 = beschriftung("", 5040, 3765, 4440, 300);
    Label17 = beschriftung("Kugelliste", 120, 4140, 2000, 300);
    List1 = liste(120, 4440, 5760, 1560);
    Label13 = beschriftung("Punkteliste", 6000, 4140, 2000, 300);
    List2 = liste(6000, 4440, 3480, 1560);
    Command3 = knopf("Hinzufügen", 120, 6120, 1300, 375);
    Command5 = knopf("Ändern", 1500, 6120, 1200, 375);
    Command6 = knopf("Löschen", 2780, 6120, 1200, 375);
    Command2 = knopf("Mittelpunkt hinzufügen", 4060, 6120, 2400, 375);
    Command1 = knopf("back", 8280, 6120, 1200, 375);
    Command4 = knopf("Einzeichnen", 120, 6600, 1300, 375);
    Check3 = kasten("parallele Kreise", 1500, 6600, 2000, 330);
    Check4 = kasten("kreuz und quer", 3540, 6600, 1900, 330);
    Check5 = kasten("nur Grosskreise", 5480, 6600, 2000, 330);
    Label7 = beschriftung("Anzahl :", 1500, 7065, 900, 300);
    Text8 = textfeld(2420, 7020, 700, 330);
    Label8 = beschriftung("Farbe :", 3540, 7065, 800, 300);
    Text9 = textfeld(4360, 7020, 400, 330);
    Label19 = beschriftung("", 4840, 7065, 1600, 300);

    // The clicked box is passed first, so Modus knows which one to keep.
    connect(Check1, &QCheckBox::toggled, this, [this] { Modus(Check1, Check2); });
    connect(Check2, &QCheckBox::toggled, this, [this] { Modus(Check2, Check1); });
    // c is captured by value, so each style box passes itself to Stil.
    for (QCheckBox* c : {Check3, Check4, Check5}) connect(c, &QCheckBox::toggled, this, [this, c] { Stil(c); });
    // The sphere name box Text15 counts as a centre-form edit: typing a name makes the centre form
    // the source and reruns the preview, which puts the name into Text6 and Text7.
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text15})
        connect(t, &QLineEdit::textChanged, this, [this] { MittelformGeaendert(); });
    for (QLineEdit* t : {Text11, Text12, Text13, Text14})
        connect(t, &QLineEdit::textChanged, this, [this] { GleichungGeaendert(); });
    connect(Text9, &QLineEdit::textChanged, this, [this] { FarbkastenRegel(Text9, Label19); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
    connect(Command2, &QPushButton::clicked, this, [this] { MittelpunktHinzufuegen(); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    // Drawing reads the typed boxes and the style boxes directly, not the working record
    // Kugeln[0].
    connect(Command4, &QPushButton::clicked, this, [this] {
        KugelEinzeichnen({Text1, Text2, Text3, Text4, Text8, Text9, Label19, Check5, Check3, Check4});
    });
    connect(Command5, &QPushButton::clicked, this, [this] { Aendern(); });
    connect(Command6, &QPushButton::clicked, this, [this] { Loeschen(); });
    connect(List1, &Liste::klick, this, [this] { KugelGewaehlt(); });
    connect(List2, &Liste::klick, this, [this] { PunktGewaehlt(); });
}

void kubearbeiten::PunktlisteFuellen() {
    ObjektlisteNeu(List2, Objektart::Punkt, "M");
}

void kubearbeiten::KugellisteFuellen() { ObjektlisteFuellen(List1, Objektart::Kugel, "K"); }

// Exactly one of the two forms is the source: a click never leaves both or neither ticked.
void kubearbeiten::Modus(QCheckBox* dieser, QCheckBox* anderer) {
    // Example: ticking Check2 while Check1 is ticked unticks Check1. That fires Modus(Check1,
    // Check2), which finds Check2 ticked and does nothing more.
    if (!dieser->isChecked() && !anderer->isChecked()) dieser->setChecked(true);
    if (dieser->isChecked() && anderer->isChecked()) anderer->setChecked(false);
}

// Exactly one drawing style is ticked.
void kubearbeiten::Stil(QCheckBox* dieser) {
    QCheckBox* const alle[] = {Check3, Check4, Check5};
    // Unticking the only ticked style re-ticks it. Ticking one unticks the other two, and their
    // own toggled calls then return at the next check.
    if (!Check3->isChecked() && !Check4->isChecked() && !Check5->isChecked()) dieser->setChecked(true);
    if (!dieser->isChecked()) return;
    for (QCheckBox* c : alle)
        if (c != dieser && c->isChecked()) c->setChecked(false);
}

void kubearbeiten::StatusZeigen() {
    // Any box edit also clears the message of "Mittelpunkt hinzufügen".
    Label12->setText(QString());
    // Chooses by whether a row is selected, not by Auswahl(), and reads the number only when a row
    // is.
    Label20->setText(GewaehlteZeile(List1) < 0 ? QStringLiteral("        neue Kugel")
                                               : "   Kugel " + QString::number(Auswahl()) + " ausgewählt");
}

void kubearbeiten::MittelformGeaendert() {
    StatusZeigen();
    // DialogZustand is 1 while Umformen writes the other form's boxes. Without this return those
    // writes would tick the other form, untick the source and start a nested preview.
    if (M().DialogZustand == 1) return;
    Check1->setChecked(true);
    Check2->setChecked(false);
    // During a Schalter or VorschauAussetzen(true) only the tick and the status line change.
    if (!zwischenstand_) KugelVorschau();
}

void kubearbeiten::GleichungGeaendert() {
    StatusZeigen();
    if (M().DialogZustand == 1) return;
    Check1->setChecked(false);
    Check2->setChecked(true);
    if (!zwischenstand_) KugelVorschau();
}

void kubearbeiten::KugelVorschau() {
    Modul& m = M();
    // The error counter is reset before and after, so an error from the preview does not carry
    // into the next handler. The result of Umformen is not used here.
    m.Rechenfehler = 0;
    m.DialogZustand = 1;
    Umformen();
    m.Rechenfehler = 0;
    m.DialogZustand = 0;
}

bool kubearbeiten::Umformen() {
    // The working record. Only its centre and r^2 are written below; its name and other fields
    // stay as they were.
    Kugel& arbeit = M().Kugeln[0];
    bool kugel = false;
    // A formed sphere becomes the working sphere; anything else ends the check, and so does a
    // sphere whose list rows cannot be formed (reported once, as every window that stores one).
    const auto uebernehmen = [&](const KugelUmformung& u) {
        // KugelPruefen sees a fresh record first, so a failing check leaves Kugeln[0] untouched.
        if (u.status != KugelStatus::Kugel) return false;
        Kugel k;
        k.Mittelpunkt = Punkt{u.f.m1, u.f.m2, u.f.m3, {}};
        k.RadiusQuadrat = u.f.r2;
        if (!KugelPruefen(k)) return false;
        arbeit.Mittelpunkt.x1 = u.f.m1;
        arbeit.Mittelpunkt.x2 = u.f.m2;
        arbeit.Mittelpunkt.x3 = u.f.m3;
        arbeit.RadiusQuadrat = u.f.r2;
        kugel = true;
        return true;
    };
    // The centre form is the source. On success a, b, c and d are written; on NichtDefiniert the
    // equation and both previews are cleared. Any other status leaves the boxes as they are.
    if (Check1->isChecked()) {
        const KugelUmformung u = KugelAusMittelform(S(Text1->text()), S(Text2->text()), S(Text3->text()), S(Text4->text()));
        if (u.status == KugelStatus::Kugel) {
            Text11->setText(Text(u.f.a));
            Text12->setText(Text(u.f.b));
            Text13->setText(Text(u.f.c));
            Text14->setText(Text(u.f.d));
        } else if (u.status == KugelStatus::NichtDefiniert) {
            KaestenLeeren({Text6, Text7, Text11, Text12, Text13, Text14});
            Label20->setText(NichtDefiniert);
        }
        // An overflow has been reported once; the boxes keep what they show.
        if (!uebernehmen(u)) return false;
    }
    // Modus keeps exactly one form ticked, so at most one of the two branches normally runs.
    if (Check2->isChecked()) {
        const KugelUmformung u = KugelAusGleichung(S(Text11->text()), S(Text12->text()), S(Text13->text()), S(Text14->text()));
        if (u.status == KugelStatus::Kugel) {
            Text4->setText(Text(u.f.r2));
            KaestenSchreiben(Mitte(), Punkt{u.f.m1, u.f.m2, u.f.m3, {}});
        } else if (u.status == KugelStatus::NichtDefiniert) {
            KaestenLeeren({Text6, Text7, Text1, Text2, Text3, Text4});
            Label20->setText(NichtDefiniert);
        }
        if (!uebernehmen(u)) return false;
    }
    // The display boxes are rewritten only after a sphere was taken over; a failure returns
    // earlier and leaves them as they were.
    if (kugel) AnzeigeSchreiben();
    return kugel;
}

void kubearbeiten::AnzeigeSchreiben() {
    const std::string name = NameGross(S(Text15->text()));
    // An empty name gives no "name: " prefix; otherwise the prefix is the name as NameGross
    // returns it.
    const std::string kopf = name.empty() ? std::string() : name + ": ";
    Text6->setText(Q(kopf + KugelText("", 0)));
    Text7->setText(Q(kopf + KugelAllgText("", 0)));
}

void kubearbeiten::Hinzufuegen() {
    Modul& m = M();
    m.Rechenfehler = 0;
    // Set for the whole add, so the box writes inside Umformen do not re-enter the edit handlers.
    m.DialogZustand = 1;
    Label20->setText(QString());
    if (Umformen()) {
        Kugel k;
        // Only centre and r^2 are copied into a fresh record; the name comes from Text15 through
        // a.name.
        k.Mittelpunkt = {m.Kugeln[0].Mittelpunkt.x1, m.Kugeln[0].Mittelpunkt.x2, m.Kugeln[0].Mittelpunkt.x3, {}};
        k.RadiusQuadrat = m.Kugeln[0].RadiusQuadrat;
        Anhaengen a;
        a.name = Text15;
        a.listenFuellen = [this] { KugellisteFuellen(); };
        KugelAnhaengen(k, a);
    }
    m.Rechenfehler = 0;
    m.DialogZustand = 0;
}

void kubearbeiten::Aendern() {
    Modul& m = M();
    m.Rechenfehler = 0;
    const int n = Auswahl();
    // Unlike the line and point editors, a missing selection is reported in the status line.
    if (n == 0) {
        Label20->setText(BitteAuswaehlen);
        return;
    }
    m.DialogZustand = 1;
    // If the boxes hold no sphere, the stored sphere stays as it was.
    if (Umformen()) {
        // The whole working record: centre, r^2, the name, and what it carries from the last list
        // selection. The name box keeps what the user typed.
        m.Kugeln[0].Name = NameGross(S(Text15->text()));
        m.Kugeln[n] = m.Kugeln[0];
        m.Geaendert = 1;
        KugellisteFuellen();
        // The status line is cleared only after a successful change.
        Label20->setText(QString());
    }
    m.Rechenfehler = 0;
    m.DialogZustand = 0;
}

void kubearbeiten::Loeschen() {
    const int n = Auswahl();
    if (n == 0) {
        Label20->setText(BitteAuswaehlen);
        return;
    }
    {
        // The boxes are written one by one; a preview of a half-written state would only show
        // what the user never typed.
        Schalter aus(zwischenstand_);
        KaestenLeeren({Text1, Text2, Text3, Text4});
        Text5->setText("M");
        KaestenLeeren({Text6, Text7, Text11, Text12, Text13, Text14});
        // The two name boxes get back their defaults "M" and "K".
        Text15->setText("K");
    }
    // No preview follows the Schalter block, because no box changes after it.
    KugelLoeschen(n);
    KugellisteFuellen();
    Label20->setText(QString());
}

void kubearbeiten::MittelpunktHinzufuegen() {
    Anhaengen a;
    a.name = Text5;
    a.status = Label12;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    // The centre boxes are stored as a point named by Text5, and the result is reported in
    // Label12.
    PunktAnhaengen(Mitte(), a);
}

void kubearbeiten::KugelGewaehlt() {
    Modul& m = M();
    m.Rechenfehler = 0;
    const int zeile = GewaehlteZeile(List1);
    const int n = Auswahl();
    // A negative row means nothing is selected; n == 0 means the row maps to no stored sphere.
    if (zeile < 0 || n == 0) return;
    const Kugel kugel = m.Kugeln[n];
    {
        // The sphere goes into the boxes one by one: no preview of the half-written boxes.
        Schalter aus(zwischenstand_);
        Label12->setText(QString());
        KaestenSchreiben(Mitte(), kugel.Mittelpunkt);
        Text4->setText(Text(kugel.RadiusQuadrat));
        const KugelUmformung u = KugelGleichungAus(kugel);
        // On a calculation error the centre and r^2 are already written, but the equation, name,
        // ticks, status line and Kugeln[0] stay as they were. The Schalter still clears
        // zwischenstand_ on this return.
        if (u.status == KugelStatus::Rechenfehler) return;
        const bool gleichung = u.status == KugelStatus::Kugel;
        // Any other failed status leaves the equation boxes empty rather than showing old values.
        Text11->setText(gleichung ? Text(u.f.a) : QString());
        Text12->setText(gleichung ? Text(u.f.b) : QString());
        Text13->setText(gleichung ? Text(u.f.c) : QString());
        Text14->setText(gleichung ? Text(u.f.d) : QString());
        Text15->setText(Q(kugel.Name));
        // The full stored record becomes the working one, so a later Aendern keeps the fields the
        // boxes do not show.
        m.Kugeln[0] = kugel;
        AnzeigeSchreiben();
        // The centre-form row (even row) makes the centre form the source, the other row the equation.
        const bool mittelform = zeile % 2 == 0;
        // Trace for an odd row: unticking Check1 while Check2 is unticked makes Modus re-tick
        // Check1. Ticking Check2 then unticks Check1, which leaves only Check2 ticked.
        Check1->setChecked(mittelform);
        Check2->setChecked(!mittelform);
    }
    Label20->setText("   Kugel " + QString::number(n) + " ausgewählt");
    m.Rechenfehler = 0;
}

void kubearbeiten::PunktGewaehlt() {
    // Rows start at 0, so row 0 is point 1, and no selection (-1) gives k == 0.
    const int k = GewaehlteZeile(List2) + 1;
    if (k == 0 || k > M().AnzPunkte) return;
    const Punkt p = M().Punkte[k];
    // Clicking a point whose coordinates already stand in the boxes runs no preview; only its name
    // is written.
    const QStringList vorher{Text1->text(), Text2->text(), Text3->text()};
    {
        Schalter aus(zwischenstand_);
        KaestenSchreiben(Mitte(), p);
        Text5->setText(Q(p.Name));
    }
    // The centre form becomes the source and is previewed once, with the r^2 in its box.
    if (QStringList{Text1->text(), Text2->text(), Text3->text()} != vorher) MittelformGeaendert();
}
