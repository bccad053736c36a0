/*
 * Three windows derive a new vector from stored ones: a multiple r·v, a combination r·u + s·v +
 * t·w and the unit vector v / |v|. Each reads its factors with BruchAusText, treating a
 * denominator of 0 as a wrong factor. It computes exactly with the Ex functions and converts back
 * to fractions with AlleAlsPunkt, which decides whether the result fits. KaestenSchreiben writes
 * the result into three editable boxes, and the add button hands what then stands in those boxes
 * to Ablegen and the vector store. Every list click, and in the first two windows every factor
 * edit, recomputes from scratch.
 */
#include "Vektorvielfache.h"

#include "Exakt.h"
#include "Geometrie.h"
#include "Parser.h"
#include "Runden.h"
#include "Zahltext.h"

#include <cmath>
#include <cstdint>
#include <functional>

namespace {

const QString KeinVektor = QStringLiteral("kein Vektor ausgewählt");
const QString FaktorFalsch = QStringLiteral("Faktor falsch");
const QString BitteVektor = QStringLiteral("bitte Vektor auswählen");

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
    // The store takes the text of the boxes, so an edited box is what gets stored; only venormi
    // asks for the status line to be emptied first.
    VektorAnhaengen(ergebnis, a);
}

// Empties the three result boxes, so that no result of an earlier choice stays to be added.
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

    // ErgebnisKaestenVerbinden gives the result boxes their edit check, reported on Label5; the
    // factor box recomputes on each keystroke.
    connect(List1, &Liste::klick, this, [this] { ListeKlick(); });
    connect(Text1, &QLineEdit::textChanged, this, [this] { FaktorGeaendert(); });
    ErgebnisKaestenVerbinden(Ergebnis(), Label5);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

// On a list click a missing vector is reported before a bad factor; FaktorGeaendert checks them in
// the opposite order.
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

// Example: r = 2/3 and v = (3, -6, 1) give the exact product (2, -4, 2/3). An invalid coordinate
// of v, or a product that AlleAlsPunkt cannot take, ends the call before the boxes are written.
void vielfach::Vervielfachen(const Bruch& r, int k) {
    const Vektor& v = M().Vektoren[k];
    if (!PunkteGueltig({&v})) return;
    const ExVektor xw = ExMal(Ex(r), Ex(v));
    Vektor w;
    if (!AlleAlsPunkt({{&xw, &w}})) return;
    KaestenSchreiben(Ergebnis(), w);
}

void vielfach::VektorlisteFuellen() {
    // GewaehlteZeile below 0 means no row is selected; the list is then left as it stands.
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
    // With listeB 2400 and faktorB 720 the step is 720 + 240 + 2400 + 360 = 3720. The three terms
    // start at x 120, 3840 and 7560, and the signs after them land at 3540, 7260 and 10980, inside
    // the window width of 11400.
    const int x0 = 120, schritt = faktorB + 240 + listeB + 360;
    // Pointers to the member pointers let one loop create and assign the controls of all three
    // terms.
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

// Each term reads its factor before looking at its list, so a bad factor is reported even beside a
// list with no selection. Example: r = 2 with u = (1, 0, 0), s = 3 with v = (0, 1, 0) and no w
// give (2, 3, 0). With no list selected at all, the sum stays the zero vector and (0, 0, 0) is
// written.
void LinK::Kombinieren() {
    Rechenprotokoll r;
    struct Term {
        Liste* liste;
        QLabel* zeile;
        QLineEdit* faktor;
    };
    const Term terme[] = {{List1, Label8, Text1}, {List2, Label9, Text2}, {List3, Label10, Text3}};
    // The sum is exact: a product or partial sum beyond 32 bits is no error, only the result must fit.
    ExVektor summe{Exakt(0), Exakt(0), Exakt(0)};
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
        // Stops with nothing written once the protocol of this computation signals that it is to
        // be abandoned.
        if (r.abbrechen()) return;
        // A list without a selection adds nothing.
        if (k == 0) continue;
        const Vektor& v = M().Vektoren[k];
        if (!PunkteGueltig({&v})) return;
        summe = ExPlus(summe, ExMal(Ex(faktor), Ex(v)));
    }
    Vektor ergebnis;
    if (!AlleAlsPunkt({{&summe, &ergebnis}})) return;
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

// Both message lines and the result boxes are emptied first, so every early return leaves an empty
// result.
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
    // A coordinate with denominator 0 has no length: 0/0 is reported, 1/0 cannot be normalised.
    const Bruch xs[] = {v.x1, v.x2, v.x3};
    // All coordinates are checked for 0/0 before any is checked for another zero denominator, so a
    // vector holding both reports the overflow.
    for (const Bruch& x : xs)
        if (x.Nenner == 0 && x.Zaehler == 0) {
            Melde(FehlerArt::Ueberlauf);
            return;
        }
    for (const Bruch& x : xs)
        if (x.Nenner == 0) {
            Label2->setText("Normierung nicht möglich");
            return;
        }
    // |v|² exact, whatever its size.
    const ExVektor xv = Ex(v);
    const Exakt q = ExSkalarprodukt(xv, xv);
    // q is a sum of squares, so it is 0 only for the zero vector.
    if (sgn(q) == 0) {
        Label2->setText("Normierung nicht möglich");
        return;
    }
    // This is the GMP perfect-square test on numerator and denominator. Example: v = (2, 3, 6)
    // gives q = 49, length 7 and the exact unit vector (2/7, 3/7, 6/7).
    if (mpz_perfect_square_p(q.get_num_mpz_t()) && mpz_perfect_square_p(q.get_den_mpz_t())) {
        // |v| is rational: the unit vector is exact.
        const Exakt laenge(sqrt(q.get_num()), sqrt(q.get_den()));
        const ExVektor xe = ExMal(1 / laenge, xv);
        Vektor e;
        if (!AlleAlsPunkt({{&xe, &e}})) return;
        KaestenSchreiben(Ergebnis(), e);
        return;
    }
    // Otherwise the boxes get rounded decimals: v = (1, 1, 0) gives q = 2, L ≈ 1.4142, and about
    // 0.707, 0.707 and 0.
    const double L = std::sqrt(Gleitwert(q));
    auto gerundet = [L](const Bruch& x) {
        return ZahlText(StellenRunden(Gleitwert(x) / L, 3));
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
