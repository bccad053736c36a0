#include "LageGeradeGerade.h"

#include "Geometrie.h"
#include "Runden.h"
#include "Zahltext.h"

namespace {

constexpr int ZeileS = 2280, ZeileG = 3480, ZeileH = 3900;
constexpr int Spalte[] = {1680, 2940, 4200};

QString Abstand(double d) { return ZahlText(StellenRunden(d, 3)); }

bool IstUngueltig(const Bruch& b) { return b.Zaehler == 0 && b.Nenner == 0; }

// The two chosen components of v as the first two of a vector, for ZweiGleichungen.
Vektor Paar(const Vektor& v, Bruch Punkt::*i, Bruch Punkt::*j) { return Vektor{v.*i, v.*j, Bruch{0, 1}, {}}; }

}  // namespace

lagegh::lagegh() : Fenster("lagegh", "Lage, Abstand und Schnitt der Geraden g und h", 10000, 6300) {
    Label1 = beschriftung("Gerade  g  :", 120, 120, 4800, 255);
    List1 = liste(120, 390, 4800, 1300);
    Label2 = beschriftung("Gerade  h  :", 5040, 120, 4800, 255);
    List2 = liste(5040, 390, 4800, 1300);
    Label3 = beschriftung("Lage :", 120, 1830, 700, 300);
    Label4 = beschriftung("", 840, 1830, 9000, 300);

    Label5 = beschriftung("Schnittpunkt S :", 120, ZeileS + 45, 1500, 300);
    Text1 = textfeld(Spalte[0], ZeileS, 1140, 330);
    Text2 = textfeld(Spalte[1], ZeileS, 1140, 330);
    Text3 = textfeld(Spalte[2], ZeileS, 1140, 330);
    Label10 = beschriftung("Name :", 5460, ZeileS + 45, 660, 300);
    Text4 = textfeld(6120, ZeileS, 900, 330);
    Command2 = knopf("Schnittpunkt hinzufügen", 7200, ZeileS - 22, 2640, 375);
    Label6 = beschriftung("", Spalte[0], ZeileS + 400, 4000, 300);

    Label7 = beschriftung("", 120, 3120, 4000, 300);
    Label8 = beschriftung("Name G :", 120, ZeileG + 45, 900, 300);
    Text11 = textfeld(1020, ZeileG, 600, 330);
    Text5 = textfeld(Spalte[0], ZeileG, 1140, 330);
    Text6 = textfeld(Spalte[1], ZeileG, 1140, 330);
    Text7 = textfeld(Spalte[2], ZeileG, 1140, 330);
    Command3 = knopf("G  Hinzufügen", 7200, ZeileG - 22, 2640, 375);
    Label9 = beschriftung("und H :", 120, ZeileH + 45, 900, 300);
    Text12 = textfeld(1020, ZeileH, 600, 330);
    Text8 = textfeld(Spalte[0], ZeileH, 1140, 330);
    Text9 = textfeld(Spalte[1], ZeileH, 1140, 330);
    Text10 = textfeld(Spalte[2], ZeileH, 1140, 330);
    Command4 = knopf("H  Hinzufügen", 7200, ZeileH - 22, 2640, 375);
    Label11 = beschriftung("", Spalte[0], ZeileH + 400, 4000, 300);

    List3 = liste(120, 4800, 8280, 1350);
    Command1 = knopf("back", 8640, 5775, 1200, 375);

    connect(List1, &Liste::klick, this, [this] { LageBerechnen(); });
    connect(List2, &Liste::klick, this, [this] { LageBerechnen(); });
    ErgebnisKaestenVerbinden(KaestenS(), Label6);
    ErgebnisKaestenVerbinden(KaestenG(), Label11);
    ErgebnisKaestenVerbinden(KaestenH(), Label11);
    connect(Command2, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenS(), Text4, Label6); });
    connect(Command3, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenG(), Text11, Label11); });
    connect(Command4, &QPushButton::clicked, this, [this] { Hinzufuegen(KaestenH(), Text12, Label11); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lagegh::PunktlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Punkt, "P");
}

void lagegh::LageBerechnen() {
    Rechenprotokoll r;
    for (QLineEdit* t : {Text1, Text2, Text3, Text4, Text5, Text6, Text7, Text8, Text9, Text10, Text11, Text12})
        t->setText("");
    for (QLabel* l : {Label6, Label7, Label4, Label11}) l->setText("");
    Label1->setText("Gerade  g  :");
    Label2->setText("Gerade  h  :");

    const int g = ObjektNummerAusZeile(List1, Objektart::Gerade);
    const int h = ObjektNummerAusZeile(List2, Objektart::Gerade);
    if (g == 0) Label4->setText("bitte Gerade g auswählen");
    if (h == 0) Label4->setText("bitte Gerade h auswählen");
    if (g == 0 || h == 0) return;

    const Punkt Pg = M().Geraden[g].Aufpunkt, Ph = M().Geraden[h].Aufpunkt;
    const Vektor ug = M().Geraden[g].Richtung, uh = M().Geraden[h].Richtung;
    const Vektor w = VektorPQ(Pg, Ph);
    if (r.abbrechen()) return;
    const Bruch k1 = Vielfaches(ug, uh);
    if (r.abbrechen()) return;
    const Bruch k2 = Vielfaches(ug, w);
    if (r.abbrechen()) return;
    const Bruch D = Spatprodukt(ug, uh, w);
    if (r.abbrechen()) return;

    const bool ugNull = k1.Zaehler == 0 && k1.Nenner == 1;
    const bool uhNull = k1.Zaehler == 1 && k1.Nenner == 0;
    if (ugNull || uhNull)
        Label4->setText("Richtungsvektor ist Nullvektor");
    else if (IstUngueltig(k1) && D.Zaehler != 0)
        Windschief(r, Pg, ug, Ph, uh);
    else if (IstUngueltig(k1))
        Schneiden(r, Pg, ug, Ph, uh);
    else if (IstUngueltig(k2))
        Parallel(r, Pg, Ph, uh);
    else
        Label4->setText("g und h sind identisch : g = h , Abstand d(g,h) = 0");
}

void lagegh::Windschief(const Rechenprotokoll& r, const Punkt& Pg, const Vektor& ug, const Punkt& Ph, const Vektor& uh) {
    Label4->setText("g und h sind windschief mit Abstand d(g,h)=d(G,H) = ");
    Label7->setText("Lotfusspunkte  G  und  H  :");
    Text11->setText("G");
    Text12->setText("H");
    // G: where g meets the plane through h that holds the common perpendicular; H the other way.
    Vektor n = Kreuzprodukt(ug, uh);
    if (r.abbrechen()) return;
    n = Kreuzprodukt(n, uh);
    if (r.abbrechen()) return;
    const Punkt Gf = SchnittGeradeEbene(Pg, ug, Ph, n);
    if (r.abbrechen()) return;
    n = Kreuzprodukt(ug, uh);
    if (r.abbrechen()) return;
    n = Kreuzprodukt(n, ug);
    if (r.abbrechen()) return;
    const Punkt Hf = SchnittGeradeEbene(Ph, uh, Pg, n);
    if (r.abbrechen()) return;
    KaestenSchreiben(KaestenG(), Gf);
    KaestenSchreiben(KaestenH(), Hf);
    const double d = AbstandPunktPunkt(Gf, Hf);
    if (r.abbrechen()) return;
    Label4->setText(Label4->text() + Abstand(d));
}

void lagegh::Schneiden(const Rechenprotokoll& r, const Punkt& Pg, const Vektor& ug, const Punkt& Ph, const Vektor& uh) {
    const Bruch minusEins{-1, 1};
    const Vektor m{BruchMal(uh.x1, minusEins), BruchMal(uh.x2, minusEins), BruchMal(uh.x3, minusEins), {}};
    if (r.abbrechen()) return;
    const Vektor w = VektorPQ(Pg, Ph);
    if (r.abbrechen()) return;

    // s*ug + t*m = w, solved for t on two coordinates at a time until a pair is regular.
    using K = Bruch Punkt::*;
    const std::pair<K, K> paare[] = {{&Punkt::x1, &Punkt::x2}, {&Punkt::x1, &Punkt::x3}, {&Punkt::x2, &Punkt::x3}};
    Bruch t{0, 0};
    for (const auto& [i, j] : paare) {
        t = ZweiGleichungen(Paar(ug, i, j), Paar(m, i, j), Paar(w, i, j));
        if (r.abbrechen()) return;
        if (!IstUngueltig(t)) break;
    }
    // s from the first component of ug that is not 0.
    const K k = ug.x1.Zaehler != 0 ? &Punkt::x1 : ug.x2.Zaehler != 0 ? &Punkt::x2 : &Punkt::x3;
    const Bruch s = BruchDurch(BruchMinus(w.*k, BruchMal(t, m.*k)), ug.*k);
    // A parameter that overflowed would be shown as a wrong number: stop before writing it.
    if (r.abbrechen()) return;
    const Punkt Sp{BruchPlus(Ph.x1, BruchMal(t, uh.x1)), BruchPlus(Ph.x2, BruchMal(t, uh.x2)),
                   BruchPlus(Ph.x3, BruchMal(t, uh.x3)), {}};
    if (r.abbrechen()) return;
    Label1->setText("Gerade  g  :  Parameterwert  t = " + Q(BruchText(s)));
    Label2->setText("Gerade  h  :  Parameterwert  t = " + Q(BruchText(t)));
    // Shown only when every value of the result fits.
    Label4->setText("g und h schneiden sich in S");
    Text4->setText("S");
    KaestenSchreiben(KaestenS(), Sp);

    const Schnittwinkel a = SchnittwinkelBerechnen(ug, uh);
    if (a.art == Schnittwinkel::Rechtwinklig)
        Label4->setText(Label4->text() + "   -   Winkel  alpha = 90 °");
    else
        Label4->setText(Label4->text() + GradText(a.grad, "   -   Schnittwinkel  alpha = "));
}

void lagegh::Parallel(const Rechenprotokoll& r, const Punkt& Pg, const Punkt& Ph, const Vektor& uh) {
    Label4->setText("g und h sind parallel mit Abstand d(g,h) = ");
    const Punkt F = LotfusspunktGerade(Pg, Ph, uh);
    if (r.abbrechen()) return;
    const double d = AbstandPunktPunkt(F, Pg);
    if (r.abbrechen()) return;
    Label4->setText(Label4->text() + Abstand(d));
}

void lagegh::Hinzufuegen(const Kaesten3& kaesten, QLineEdit* name, QLabel* status) {
    Anhaengen a;
    a.name = name;
    a.status = status;
    a.listenFuellen = [this] { PunktlisteFuellen(); };
    PunktAnhaengen(kaesten, a);
}
