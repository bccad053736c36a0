#include "LageEbeneEbene.h"

#include "Exakt.h"
#include "Geometrie.h"
#include "Lagerechnung.h"
#include "Runden.h"
#include "Zahltext.h"

namespace {
constexpr int ZeileS = 4320;

QString GeradeZeile(const Punkt& X, const Vektor& w) {
    const auto b = [](const Bruch& x) { return Q(BruchText(x)); };
    return "x = ( " + b(X.x1) + " ; " + b(X.x2) + " ; " + b(X.x3) + " ) + t * ( " + b(w.x1) + " ; " + b(w.x2) +
           " ; " + b(w.x3) + " ) ";
}
}  // namespace

lageEE::lageEE() : Fenster("lageEE", "Abstand, Lage und Schnittgerade zweier Ebenen  E , F", 9600, 6600) {
    Label1 = beschriftung("Ebene  E  :", 120, 120, 3000, 255);
    List1 = liste(120, 390, 9360, 1500);
    Label2 = beschriftung("Ebene  F  :", 120, 2010, 3000, 255);
    List2 = liste(120, 2280, 9360, 1500);
    Label3 = beschriftung("", 120, 3900, 9360, 300);
    Label4 = beschriftung("", 120, ZeileS + 45, 1740, 300);
    Text1 = textfeld(1860, ZeileS, 5400, 330);
    Label5 = beschriftung("", 7380, ZeileS + 45, 700, 300);
    Text2 = textfeld(8100, ZeileS, 1380, 330);
    Command2 = knopf("Schnittgerade hinzufügen", 120, 4800, 2760, 375);
    List3 = liste(120, 5280, 7920, 1170);
    Command1 = knopf("back", 8280, 6075, 1200, 375);

    connect(List1, &Liste::klick, this, [this] {
        M().DialogZustand = 0;
        LageBerechnen();
    });
    connect(List2, &Liste::klick, this, [this] {
        M().DialogZustand = 0;
        LageBerechnen();
    });
    connect(Command2, &QPushButton::clicked, this, [this] {
        if (Text1->text().isEmpty()) return;
        M().DialogZustand = 1;
        LageBerechnen();
    });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void lageEE::GeradenlisteFuellen() {
    ObjektlisteNeu(List3, Objektart::Gerade, "g");
}

void lageEE::LageBerechnen() {
    Rechenprotokoll r;
    Modul& m = M();
    // The request is the add button's only while this run lasts.
    const bool hinzufuegen = m.DialogZustand == 1;
    m.DialogZustand = 0;
    // A name typed for the line before the add button names it.
    const QString name = Text2->text();

    const int e = ObjektNummerAusZeile(List1, Objektart::Ebene);
    const int f = ObjektNummerAusZeile(List2, Objektart::Ebene);
    if (e == 0) Label3->setText("bitte Ebene  E  auswählen");
    if (f == 0) Label3->setText("bitte Ebene  F  auswählen");
    for (QLabel* l : {Label4, Label5}) l->setText("");
    for (QLineEdit* t : {Text1, Text2}) t->setText("");
    if (e == 0 || f == 0) return;
    // The sentence of the previous pair goes, so that a failed computation shows nothing.
    Label3->setText("");

    const Vektor nE = m.Ebenen[e].Normalenvektor, nF = m.Ebenen[f].Normalenvektor;
    const Punkt QE = m.Ebenen[e].Normalenpunkt, QF = m.Ebenen[f].Normalenpunkt;
    if (!PunkteGueltig({&nE, &nF, &QE, &QF})) return;
    const ExVektor xnE = Ex(nE), xnF = Ex(nF);
    const ExPunkt xQE = Ex(QE), xQF = Ex(QF);
    const ExVektor xw = ExKreuzprodukt(xnE, xnF);

    if (IstNull(xw)) {
        Label3->setText("E und F sind identisch");
        if (!NormaleVorhanden(xnF)) return;
        // Parallel unless QE lies in F, decided exactly.
        if (!PunktInEbene(xQE, xnF, xQF))
            Label3->setText("E  ist parallel zu  F  mit Abstand  d(E,F) = " +
                            ZahlText(StellenRunden(ExAbstandEbene(xQE, xnF, xQF), 3)));
        return;
    }

    // quer runs within E across the line of intersection; where it meets F lies a point of s.
    const ExVektor quer = ExKreuzprodukt(xnE, xw);
    // quer.nF = -|nE x nF|^2 is not 0: quer always meets F.
    ExPunkt xX;
    ExSchnittGeradeEbene(xQE, quer, xQF, xnF, xX);
    const ExVektor xg = ExGanzzahlig(xw);
    Punkt X;
    Vektor w;
    if (!AlleAlsPunkt({{&xX, &X}, {&xg, &w}})) return;
    Label3->setText("E  und  F  schneiden sich  -  Schnittwinkel : ");
    Text1->setText(GeradeZeile(X, w));
    Label4->setText("Schnittgeade  s  :");
    Label5->setText("Name :");
    Text2->setText(hinzufuegen && !name.isEmpty() ? name : "s");

    if (hinzufuegen) {
        Gerade s;
        s.Aufpunkt = X;
        s.Richtung = w;
        Anhaengen a;
        a.name = Text2;
        a.listenFuellen = [this] { GeradenlisteFuellen(); };
        // A full store has shown "zuviel": the sentence ends without the angle.
        if (GeradeAnhaengen(s, a) == 0) return;
    }

    const Schnittwinkel alpha = SchnittwinkelBerechnen(nE, nF);
    if (alpha.art == Schnittwinkel::Rechtwinklig)
        Label3->setText(Label3->text() + "alpha = 90 °");
    else
        Label3->setText(Label3->text() + GradText(alpha.grad, "alpha = "));
}
