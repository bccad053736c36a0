/*
 * Decides whether two or three stored vectors are linearly dependent. A list click runs Pruefen,
 * which uses Auswahl to read every list and mark those without a selection, and stops unless all
 * are chosen. Two vectors are tested by their exact cross product, three by their exact triple
 * product, which is also shown as a fraction.
 */
#include "Unabhaengigkeit.h"

#include "Exakt.h"

#include "Geometrie.h"

#include <array>

namespace {

const QString KeinVektor = QStringLiteral("kein Vektor ausgewählt");

// Empties the lines under the lists, then names every list without a selection; returns the
// vector numbers, 0 for none.
template <int N>
std::array<int, N> Auswahl(Liste* const (&listen)[N], QLabel* const (&zeilen)[N]) {
    std::array<int, N> k{};
    for (QLabel* z : zeilen) z->setText("");
    for (int i = 0; i < N; ++i) {
        k[i] = ObjektNummerAusZeile(listen[i], Objektart::Vektor);
        // Every list is read before returning, so all missing selections are named at once.
        if (k[i] == 0) zeilen[i]->setText(KeinVektor);
    }
    return k;
}

}  // namespace

unabhuv::unabhuv() : Fenster("unabhuv", "Lineare (Un)abhängigkeit von u, v", 7800, 3480) {
    Label4 = beschriftung("Vektor  u", 120, 120, 3600, 300);
    Label5 = beschriftung("Vektor  v", 3960, 120, 3600, 300);
    List1 = liste(120, 480, 3600, 1560);
    List2 = liste(3960, 480, 3600, 1560);
    Label2 = beschriftung("", 120, 2100, 3600, 300);
    Label3 = beschriftung("", 3960, 2100, 3600, 300);
    Label1 = beschriftung("bitte Vektoren auswählen", 120, 2520, 5400, 300);
    Command1 = knopf("back", 5760, 2940, 1800, 375);

    connect(List1, &Liste::klick, this, [this] { Pruefen(); });
    connect(List2, &Liste::klick, this, [this] { Pruefen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void unabhuv::Pruefen() {
    Rechenprotokoll r;
    const auto k = Auswahl<2>({List1, List2}, {Label2, Label3});
    if (k[0] == 0 || k[1] == 0) return;
    // Decided exactly: the cross product is never shown, so it cannot overflow.
    const Vektor &u = M().Vektoren[k[0]], &v = M().Vektoren[k[1]];
    if (!PunkteGueltig({&u, &v})) return;
    // u × v is zero exactly when u and v are parallel or one is the zero vector. Example: u =
    // (1|2|3), v = (2|4|6) gives (0|0|0), dependent.
    Label1->setText(IstNull(ExKreuzprodukt(Ex(u), Ex(v))) ? "u,v linear abhängig" : "u,v linear unabhängig");
}

unabhuvw::unabhuvw() : Fenster("unabhuvw", "Lineare (Un)abhängigkeit von u, v, w", 11400, 3480) {
    Liste** listen[] = {&List1, &List2, &List3};
    QLabel** ueber[] = {&Label1, &Label2, &Label3};
    QLabel** unter[] = {&Label4, &Label5, &Label6};
    const char* ueberText[] = {"Vektor  u", "Vektor  v", "Vektor  w"};
    for (int i = 0; i < 3; ++i) {
        // Columns start 3720 apart: x = 120, 3840 and 7560.
        const int x = 120 + i * 3720;
        *ueber[i] = beschriftung(ueberText[i], x, 120, 3480, 300);
        *listen[i] = liste(x, 480, 3480, 1560);
        *unter[i] = beschriftung("", x, 2100, 3480, 300);
    }
    Label7 = beschriftung("bitte Vektoren auswählen", 120, 2565, 5400, 300);
    Text1 = textfeld(5520, 2520, 1800, 330);
    Command1 = knopf("back", 9360, 2940, 1800, 375);

    // Every list runs the one test.
    for (Liste* l : {List1, List2, List3}) connect(l, &Liste::klick, this, [this] { Pruefen(); });
    connect(Command1, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}

void unabhuvw::Pruefen() {
    Rechenprotokoll r;
    const auto k = Auswahl<3>({List1, List2, List3}, {Label4, Label5, Label6});
    if (k[0] == 0 || k[1] == 0 || k[2] == 0) return;
    const Modul& m = M();
    const Vektor &u = m.Vektoren[k[0]], &v = m.Vektoren[k[1]], &w = m.Vektoren[k[2]];
    if (!PunkteGueltig({&u, &v, &w})) return;
    // Exact; only the determinant itself must fit.
    const Exakt xD = ExSpatprodukt(Ex(u), Ex(v), Ex(w));
    Bruch D;
    // Example: u = (1|0|0), v = (0|2|0), w = (0|0|3) give D = 6, independent. If D does not fit a
    // Bruch, the result line and box keep their old text.
    if (!AlleAlsBruch({{&xD, &D}})) return;
    // A zero numerator means a zero determinant, so the three vectors are dependent.
    if (D.Zaehler != 0) {
        Label7->setText("u,v,w linear unabhängig;  Determinante = ");
        Text1->setText(Q(BruchText(D)));
    } else {
        Label7->setText("u,v,w linear     abhängig;  Diskriminante = ");
        Text1->setText("0");
    }
}
