/*
 * Lays out the plane dialogs in twips and wires their shared buttons. Columns sit side by side
 * from a fixed margin, and result rows start under the prompt lines, moved down by any message
 * lines. Windows are always at least three columns wide. einrichten stores the name box and plane
 * list that hinzufuegen and EbenenlisteFuellen use later.
 */
#include "Ebenenfenster.h"

#include "Listentexte.h"

namespace {
constexpr int Rand = 120;
constexpr int Spaltenbreite = 3000;
constexpr int Abstand = 120;
constexpr int Listenhoehe = 1560;
constexpr int Zeilenhoehe = 450;
constexpr int ErsteZeile = 2460;
constexpr int Meldungshoehe = 330;
// Lists start at 450 and are 1560 high, ending at 2010; with a 60 gap the prompt line sits at
// 2070.
constexpr int Hinweiszeile = 450 + Listenhoehe + 60;
}  // namespace

// Fewer than three columns still give three: spalten = 2 gives 2*120 + 3*3000 + 2*120 = 9480.
int Ebenenfenster::Breite(int spalten) {
    const int n = spalten < 3 ? 3 : spalten;
    return 2 * Rand + n * Spaltenbreite + (n - 1) * Abstand;
}

// Each message line adds 330 to the height and moves the first result row down by the same amount,
// e.g. one line puts it at 2790.
Ebenenfenster::Ebenenfenster(const QString& name, const QString& titel, int spalten, int hoeheTwips,
                             int meldungszeilen)
    : Fenster(name, titel, Breite(spalten), hoeheTwips + meldungszeilen * Meldungshoehe),
      ersteZeile_(ErsteZeile + meldungszeilen * Meldungshoehe) {}

Ebenenfenster::Spalte Ebenenfenster::spalte(int nr, const QString& kopf) {
    // Column 2 starts at 120 + 2*3120 = 6360.
    const int x = Rand + nr * (Spaltenbreite + Abstand);
    Spalte s;
    s.kopf = beschriftung(kopf, x, Rand, Spaltenbreite, 300);
    s.liste = liste(x, 450, Spaltenbreite, Listenhoehe);
    s.hinweis = beschriftung("", x, Hinweiszeile, Spaltenbreite, 300);
    return s;
}

// With no message lines, row 3 starts at 2460 + 3*450 = 3810.
int Ebenenfenster::Zeile(int zeile) const { return ersteZeile_ + zeile * Zeilenhoehe; }

QLabel* Ebenenfenster::meldungszeile(int nr) {
    return beschriftung("", Rand, Hinweiszeile + (nr + 1) * Meldungshoehe, Breite(3) - 2 * Rand, 300);
}

QLineEdit* Ebenenfenster::ergebniszeile(int zeile, const QString& text, QLabel*& label) {
    const int y = Zeile(zeile);
    label = beschriftung(text, Rand, y + 45, 2000, 300);
    return textfeld(Rand + 2040, y, Breite(3) - 2 * Rand - 2040, 330);
}

// Creates Command1 and Command2, so it must run before einrichten; a null `vereinfachen` leaves
// out the box.
QLineEdit* Ebenenfenster::namenszeile(int zeile, const QString& text, QLabel*& label, QCheckBox** vereinfachen) {
    const int y = Zeile(zeile);
    label = beschriftung(text, Rand, y + 45, 2000, 300);
    QLineEdit* name = textfeld(Rand + 2040, y, 1500, 330);
    if (vereinfachen) *vereinfachen = kasten("vereinfachen", Rand + 3720, y, 1500, 330);
    Command2 = knopf("Ebene hinzufügen", Rand + 5340, y - 20, 1900, 375);
    Command1 = knopf("back", Breite(3) - Rand - 1200, y - 20, 1200, 375);
    return name;
}

Liste* Ebenenfenster::ebenenliste(int zeile, const QString& kopf, QLabel** label) {
    int y = Zeile(zeile);
    // With a heading the list moves down by 300; without one it starts at the row's top.
    if (!kopf.isEmpty()) {
        QLabel* l = beschriftung(kopf, Rand, y, 2000, 300);
        if (label) *label = l;
        y += 300;
    }
    return liste(Rand, y, Breite(3) - 2 * Rand, Listenhoehe);
}

void Ebenenfenster::einrichten(QLineEdit* namenskasten, QListWidget* planliste) {
    namenskasten_ = namenskasten;
    planliste_ = planliste;
    // Through lambdas, so the virtual zurueck and hinzufuegen of a subclass such as e2PuRV are the
    // ones called.
    connect(Command1, &QPushButton::clicked, this, [this] { zurueck(); });
    connect(Command2, &QPushButton::clicked, this, [this] { hinzufuegen(); });
}

void Ebenenfenster::EbenenlisteFuellen() { ObjektlisteFuellen(planliste_, Objektart::Ebene, "E"); }

bool Ebenenfenster::Gelungen(EbenenFehler f, const std::function<void()>& nichtDefiniert) {
    // Only Keiner counts as success; any other error gives false, and only NichtDefiniert also
    // runs the callback.
    if (f == EbenenFehler::NichtDefiniert) nichtDefiniert();
    return f == EbenenFehler::Keiner;
}

int Ebenenfenster::hinzufuegen() {
    Anhaengen a;
    a.name = namenskasten_;
    // Leaves Anhaengen's status unset; only the name box and the refill are given.
    a.listenFuellen = [this] { EbenenlisteFuellen(); };
    return EbeneAnhaengen(a);
}

QString Ebenenfenster::GleichungText() { return Q(ArbeitsebeneGleichung()); }

QString Ebenenfenster::ParameterText() { return Q(ArbeitsebeneParameterform()); }
