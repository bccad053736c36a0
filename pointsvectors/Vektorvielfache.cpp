#include "Vektorvielfache.h"

#include "Geometrie.h"
#include "Parser.h"
#include "Runden.h"
#include "Zahltext.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>

namespace {

const QString KeinVektor = QStringLiteral("kein Vektor ausgewählt");
const QString FaktorFalsch = QStringLiteral("Faktor falsch");
const QString BitteVektor = QStringLiteral("bitte Vektor auswählen");

Bruch Null() { return Bruch{0, 1}; }

Vektor Nullvektor() {
    Vektor v;
    v.x1 = v.x2 = v.x3 = Null();
    return v;
}

// r·v, coordinate by coordinate.
Vektor Mal(const Bruch& r, const Vektor& v) {
    Vektor w;
    w.x1 = BruchMal(r, v.x1);
    w.x2 = BruchMal(r, v.x2);
    w.x3 = BruchMal(r, v.x3);
    return w;
}

Vektor Plus(const Vektor& a, const Vektor& b) { return PunktPlusVektor(a, b); }

// The root of n when n is the square of an integer.
std::optional<std::int32_t> GanzeWurzel(std::int32_t n) {
    if (n < 0) return std::nullopt;
    auto r = static_cast<std::int64_t>(std::sqrt(static_cast<double>(n)));
    for (std::int64_t k = (r > 0 ? r - 1 : 0); k <= r + 1; ++k)
        if (k * k == n) return static_cast<std::int32_t>(k);
    return std::nullopt;
}

// The add button of the three windows: the result boxes go to the vector store under the name of
// the name box, and the window refills its lists.
void Ablegen(const Kaesten3& ergebnis, QLineEdit* name, QLabel* status, std::function<void()> fuellen,
             bool statusLeeren = false) {
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.statusLeeren = statusLeeren;
    a.ergebnis = true;
    a.listenFuellen = std::move(fuellen);
    VektorAnhaengen(ergebnis, a);
}

void Leeren(const Kaesten3& k) {
    for (QLineEdit* t : {k.x1, k.x2, k.x3}) t->setText("");
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// vielfach

vielfach::vielfach() : Fenster("vielfach", "Vektor vervielfachen", 7440, 3600) {
    Text1 = textfeld(120, 840, 960, 330);
    Label1 = beschriftung("x", 1200, 885, 240, 300);
    List1 = liste(1440, 120, 3360, 1800);
    Label3 = beschriftung("", 1440, 1980, 3360, 300);
    Label2 = beschriftung("=", 4920, 885, 240, 300);
    Text2 = textfeld(5280, 420, 1920, 330);
    Text3 = textfeld(5280, 840, 1920, 330);
    Text4 = textfeld(5280, 1260, 1920, 330);
    Label4 = beschriftung("Name:", 5280, 1770, 700, 300);
    Text5 = textfeld(6000, 1725, 1200, 330);
    Label5 = beschriftung("", 1440, 2400, 3360, 300);
    Command2 = knopf("Vektor hinzufügen", 5280, 2280, 1920, 375);
    Command1 = knopf("back", 5280, 3000, 1920, 375);

    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { FaktorGeaendert(); });
    ErgebnisKaestenVerbinden(Ergebnis(), Label5);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void vielfach::ListeKlick() {
    Rechenprotokoll r;
    const int k = ObjektNummerAusZeile(List1, Objektart::Vektor);
    if (k == 0) {
        Label3->setText(KeinVektor);
        return;
    }
    Label3->setText("");
    const Bruch faktor = BruchAusText(S(Text1->text()));
    if (faktor.Nenner == 0) {
        Label3->setText(FaktorFalsch);
        return;
    }
    Vervielfachen(faktor, k);
}

void vielfach::FaktorGeaendert() {
    // A bad factor is named before a missing vector.
    Rechenprotokoll r;
    const int k = ObjektNummerAusZeile(List1, Objektart::Vektor);
    Label3->setText("");
    const Bruch faktor = BruchAusText(S(Text1->text()));
    if (faktor.Nenner == 0)
        Label3->setText(FaktorFalsch);
    else if (k == 0)
        Label3->setText(KeinVektor);
    else
        Vervielfachen(faktor, k);
}

void vielfach::Vervielfachen(const Bruch& r, int k) {
    const Vektor w = Mal(r, M().Vektoren[k]);
    if (M().Rechenfehler == 1) return;
    KaestenSchreiben(Ergebnis(), w);
}

void vielfach::VektorlisteFuellen() {
    if (GewaehlteZeile(List1) < 0) return;
    ObjektlisteNeu(List1, Objektart::Vektor, "v");
}

void vielfach::Hinzufuegen() {
    Ablegen(Ergebnis(), Text5, Label5, [this] { VektorlisteFuellen(); });
}

// ---------------------------------------------------------------------------------------------
// LinK

LinK::LinK() : Fenster("LinK", "Linearkombination", 11400, 4200) {
    // The top row reads  r x u + s x v + t x w =
    const int listeB = 2400, faktorB = 720;
    const int x0 = 120, schritt = faktorB + 240 + listeB + 360;
    QLineEdit** faktoren[] = {&Text1, &Text2, &Text3};
    QLabel** mal[] = {&Label1, &Label3, &Label5};
    Liste** listen[] = {&List1, &List2, &List3};
    QLabel** unter[] = {&Label8, &Label9, &Label10};
    for (int i = 0; i < 3; ++i) {
        const int x = x0 + i * schritt;
        *faktoren[i] = textfeld(x, 720, faktorB, 330);
        *mal[i] = beschriftung("x", x + faktorB + 60, 765, 180, 300);
        *listen[i] = liste(x + faktorB + 240, 120, listeB, 1500);
        *unter[i] = beschriftung("", x + faktorB + 240, 1680, listeB, 300);
    }
    Label2 = beschriftung("+", x0 + schritt - 300, 765, 240, 300);
    Label4 = beschriftung("+", x0 + 2 * schritt - 300, 765, 240, 300);
    Label6 = beschriftung("=", x0 + 3 * schritt - 300, 765, 240, 300);

    Label7 = beschriftung("=", 4200, 2565, 240, 300);
    Text4 = textfeld(4560, 2100, 1920, 330);
    Text5 = textfeld(4560, 2520, 1920, 330);
    Text6 = textfeld(4560, 2940, 1920, 330);
    Label11 = beschriftung("Name :", 4560, 3450, 700, 300);
    Text7 = textfeld(5280, 3405, 1200, 330);
    Label12 = beschriftung("", 120, 3450, 3960, 300);
    Command1 = knopf("Vektor hinzufügen", 6840, 2100, 1920, 375);
    Command2 = knopf("back", 6840, 3405, 1920, 375);

    for (QLineEdit* t : {Text1, Text2, Text3}) connect(t, &QLineEdit::textChanged, this, [this] { Kombinieren(); });
    for (Liste* l : {List1, List2, List3}) connect(l, &Liste::klick, this, [this] { Kombinieren(); });
    ErgebnisKaestenVerbinden(Ergebnis(), Label12);
    connect(Command1, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command2, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void LinK::Kombinieren() {
    Rechenprotokoll r;
    struct Term {
        Liste* liste;
        QLabel* zeile;
        QLineEdit* faktor;
    };
    const Term terme[] = {{List1, Label8, Text1}, {List2, Label9, Text2}, {List3, Label10, Text3}};
    Vektor summe[3];
    for (int i = 0; i < 3; ++i) {
        const Term& t = terme[i];
        const int k = ObjektNummerAusZeile(t.liste, Objektart::Vektor);
        t.zeile->setText("");
        const Bruch faktor = BruchAusText(S(t.faktor->text()));
        if (faktor.Nenner == 0) {
            // The lines of the later factors keep what they said.
            t.zeile->setText(FaktorFalsch);
            Leeren(Ergebnis());
            return;
        }
        if (r.abbrechen()) return;
        // A list without a selection adds nothing.
        summe[i] = k == 0 ? Nullvektor() : Mal(faktor, M().Vektoren[k]);
        if (r.abbrechen()) return;
    }
    const Vektor ergebnis = Plus(Plus(summe[0], summe[1]), summe[2]);
    if (r.abbrechen()) return;
    KaestenSchreiben(Ergebnis(), ergebnis);
}

void LinK::VektorlisteFuellen() {
    ObjektlisteNeu(List1, Objektart::Vektor, "u");
    ObjektlisteNeu(List2, Objektart::Vektor, "v");
    ObjektlisteNeu(List3, Objektart::Vektor, "w");
}

void LinK::Hinzufuegen() {
    Ablegen(Ergebnis(), Text7, Label12, [this] { VektorlisteFuellen(); });
}

// ---------------------------------------------------------------------------------------------
// venormi

venormi::venormi() : Fenster("venormi", "Einheitsvektor (Vektor auf Länge 1 normieren)", 7200, 3600) {
    Label1 = beschriftung("Vektor  v  :", 120, 120, 3600, 300);
    List1 = liste(120, 480, 3600, 1800);
    Label2 = beschriftung(BitteVektor, 120, 2340, 3600, 300);
    Label3 = beschriftung("Einheitsvektor  : ", 4080, 120, 2400, 300);
    Text1 = textfeld(4080, 480, 1920, 330);
    Text2 = textfeld(4080, 900, 1920, 330);
    Text3 = textfeld(4080, 1320, 1920, 330);
    Label4 = beschriftung("Name  :", 4080, 1830, 800, 300);
    Text4 = textfeld(4920, 1785, 1080, 330);
    Label5 = beschriftung("", 120, 2760, 3600, 300);
    Command2 = knopf("Vektor hinzufügen", 4080, 2340, 1920, 375);
    Command1 = knopf("back", 4080, 3000, 1920, 375);

    connect(List1, &Liste::klick, this, [this] { Normieren(); });
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void venormi::Normieren() {
    Rechenprotokoll r;
    const int k = ObjektNummerAusZeile(List1, Objektart::Vektor);
    Label2->setText("");
    Label5->setText("");
    Leeren(Ergebnis());
    if (k == 0) {
        Label2->setText(BitteVektor);
        return;
    }
    const Vektor v = M().Vektoren[k];
    Bruch q = BruchPlus(BruchPlus(BruchMal(v.x1, v.x1), BruchMal(v.x2, v.x2)), BruchMal(v.x3, v.x3));
    if (r.abbrechen()) return;
    if (q.Zaehler == 0 || q.Nenner == 0) {
        Label2->setText("Normierung nicht möglich");
        return;
    }
    Kuerzen(q);
    if (r.abbrechen()) return;

    const auto wz = GanzeWurzel(q.Zaehler), wn = GanzeWurzel(q.Nenner);
    if (wz && wn) {
        // |v| is rational: the unit vector is exact.
        const Bruch laenge{*wz, *wn};
        Vektor e;
        e.x1 = BruchDurch(v.x1, laenge);
        e.x2 = BruchDurch(v.x2, laenge);
        e.x3 = BruchDurch(v.x3, laenge);
        if (r.abbrechen()) return;
        KaestenSchreiben(Ergebnis(), e);
        return;
    }
    const double L = std::sqrt(static_cast<double>(q.Zaehler) / static_cast<double>(q.Nenner));
    auto gerundet = [L](const Bruch& x) {
        return ZahlText(StellenRunden(static_cast<double>(x.Zaehler) / static_cast<double>(x.Nenner) / L, 3));
    };
    Text1->setText(gerundet(v.x1));
    Text2->setText(gerundet(v.x2));
    Text3->setText(gerundet(v.x3));
}

void venormi::VektorlisteFuellen() { ObjektlisteFuellen(List1, Objektart::Vektor, "v"); }

void venormi::Hinzufuegen() {
    // This window has no check of its boxes while they are edited: the add empties the status first.
    Ablegen(Ergebnis(), Text4, Label5, [this] { VektorlisteFuellen(); }, true);
}
