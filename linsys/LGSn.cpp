/*
 * Equation-system window. Its constructor lays out the size box, the 42 grid boxes and their
 * labels. A size change opens or shuts grid boxes by ring. "Lösen" and "Inverse anzeigen" read the
 * grid through GitterLesen, store the matrix in the shared state and open a fresh result window.
 * M().Rechenfehler is cleared around each action because the computations report overflow through
 * it.
 */
#include "LGSn.h"

#include "Ergebnisfenster.h"
#include "Kastenfarbe.h"
#include "LgsRechnen.h"
#include "Runden.h"

namespace {

// Rounded integer value of the text; 0 when GanzRunden gives no value.
int Wert(const QString& t) { return GanzRunden(TextWert(S(t))).value_or(0); }

// The label "*xc+" of row r after coefficient column c (c = 1 ... 5), "*x6  =   " for c = 6.
int LabelNummer(int r, int c) {
    // Column 1 maps row 1 to 1 and rows 2 to 6 to 3 to 7, skipping the size prompt Label[2]. Other
    // columns give 8 + 6(c - 2) + (r - 1): c = 2, r = 1 is 8, and c = 6, r = 6 is 37.
    if (c == 1) return r == 1 ? 1 : r + 1;
    return 8 + 6 * (c - 2) + (r - 1);
}

LgsGitter GitterTexte(const LGSn& w) {
    LgsGitter g;
    for (int k = 1; k <= LgsKaesten; ++k) g[k - 1] = S(w.Text[k]->text());
    return g;
}

}  // namespace

LGSn::LGSn() : Fenster("LGSn", "Lineares Gleichungssystem lösen (n x n ; maximal n=6)", 7950, 4935) {
    Label[2] = beschriftung("Anzahl n der Gleichungen  :", 1440, 120, 2055, 255);
    Text[43] = textfeld(3480, 120, 735, 285);
    Command3 = knopf("Löschen", 4680, 120, 1695, 375);
    for (int k = 1; k <= LgsKaesten; ++k) {
        // Column 0 is the right-hand side and sits at 6960, right of the "*x6  =   " label.
        const int r = GitterZeile(k), c = GitterSpalte(k);
        const int oben = 720 + 480 * (r - 1);
        Text[k] = textfeld(c == 0 ? 6960 : 240 + 1080 * (c - 1), oben, 735, 285);
        // Any edit of the grid drops the old verdict.
        connect(Text[k], &QLineEdit::textChanged, this, [this] { Label[39]->setText(QString()); });
    }
    for (int c = 1; c <= LgsMax; ++c)
        for (int r = 1; r <= LgsMax; ++r) {
            const int oben = 720 + 480 * (r - 1);
            if (c < LgsMax)
                Label[LabelNummer(r, c)] = beschriftung(QString("*x%1+").arg(c), 960 + 1080 * (c - 1), oben, 375, 255);
            else
                Label[LabelNummer(r, c)] = beschriftung("*x6  =   ", 6360, oben, 735, 255);
        }
    Label[39] = beschriftung(QString(), 2400, 3480, 5295, 255);
    Command2 = knopf("Lösen", 3000, 3960, 1695, 375);
    Command5 = knopf("Inverse anzeigen", 3000, 4440, 1695, 375);
    Label[38] = beschriftung(QString(), 4800, 4560, 2175, 255);
    Command1 = knopf("back", 7080, 4560, 615, 255);

    connect(Text[43], &QLineEdit::textChanged, this, &LGSn::groesseGeaendert);
    connect(Command1, &QPushButton::clicked, this, &LGSn::zurueck);
    connect(Command2, &QPushButton::clicked, this, &LGSn::loesen);
    connect(Command3, &QPushButton::clicked, this, &LGSn::loeschen);
    connect(Command5, &QPushButton::clicked, this, &LGSn::inverseAnzeigen);
}

int LGSn::Ring(int k) {
    // Right-hand sides Text[37] to Text[42] take their row as ring: Text[37] is ring 1 and stays
    // open for any size.
    if (k > 36) return k - 36;
    return std::max(GitterZeile(k), GitterSpalte(k));
}

// Keeps one character: a digit typed after the old size replaces it, one typed before it wins too;
// anything that is no size from 1 to 9 gives the last accepted size back. Each write runs this
// handler again, and the nested run does the whole work.
void LGSn::groesseGeaendert() {
    LgsDaten& d = Lgs();
    QLineEdit* box = Text[43];
    const QString anfang = box->text();
    const int laenge = anfang.size();
    // With old size "3", "35" (digit typed after) keeps "5", and "53" (digit typed before) also
    // keeps "5".
    if (laenge == 2) box->setText(anfang.left(1) == Q(d.LgsGroesseText) ? anfang.mid(1, 1) : anfang.left(1));
    if (laenge > 1) box->setText(box->text().left(1));
    if (Wert(box->text()) == 0) box->setText(Q(d.LgsGroesseText));
    M().Rechenfehler = 0;
    const int v = Wert(box->text());
    // When the box value is 0, the stored text's value is used.
    d.LgsGroesse = static_cast<std::int16_t>(v != 0 ? v : Wert(Q(d.LgsGroesseText)));
    d.LgsGroesseText = S(box->text());
    // DialogZustand 1 is set only by Löschen; the grid is then emptied before the rings are
    // reapplied.
    if (M().DialogZustand == 1)
        for (int k = 1; k <= LgsKaesten; ++k) Text[k]->setText(QString());
    M().DialogZustand = 0;
    // A size of 7 to 9 is stored but leaves the boxes unchanged; LgsArbeitsgroesse then gives 0.
    if (v >= 1 && v <= LgsMax)
        for (int ring = LgsMax; ring >= 1; --ring)
            for (int k = 1; k <= LgsKaesten; ++k)
                if (Ring(k) == ring) KastenImRing(Text[k], ring, v);
    M().Rechenfehler = 0;
}

void LGSn::loeschen() {
    // A pending computation error is only cleared by this click; the next click empties the grid.
    if (M().Rechenfehler == 1) {
        M().Rechenfehler = 0;
        return;
    }
    M().DialogZustand = 1;
    groesseGeaendert();
}

void LGSn::loesen() {
    M().Rechenfehler = 0;
    const int n = LgsArbeitsgroesse();
    // Without a working size nothing is read and the verdict stays.
    if (n != 0) {
        const GitterErgebnis g = GitterLesen(GitterTexte(*this));
        // A ZuGross read shows no message and computes nothing.
        if (g.art == LeseArt::Fehleingabe) Label[39]->setText(Q(g.meldung));
        if (g.art == LeseArt::Gelesen) {
            // The matrix is stored before solving, even when the solving is then abandoned.
            Lgs().LgsMatrix = g.system.a;
            const LgsErgebnis e = LgsLoesen(g.system, n);
            if (M().Rechenfehler == 1) {
                // A value of the solution does not fit a fraction: no verdict, nothing stored, no window.
                Label[39]->setText(QString());
            } else {
                LoesungUebernehmen(e, n);
                Label[39]->setText(Q(LgsUrteil(e)));
                // An unsolvable system shows only the verdict; any other result opens a new
                // solution window.
                if (e.art != LgsArt::Unloesbar) FrischZeigen<loesungsvektor>();
            }
        }
    }
    M().Rechenfehler = 0;
}

void LGSn::inverseAnzeigen() {
    M().Rechenfehler = 0;
    const int n = LgsArbeitsgroesse();
    // With no working size, only the missing-inverse message is shown.
    if (n == 0) {
        Label[38]->setText(Q(InverseFehlt));
        return;
    }
    const GitterErgebnis g = GitterLesen(GitterTexte(*this));
    if (g.art != LeseArt::Gelesen) {
        if (g.art == LeseArt::Fehleingabe) Label[39]->setText(Q(g.meldung));
        Label[38]->setText(Q(InverseFehlt));
        return;
    }
    Lgs().LgsMatrix = g.system.a;
    Label[38]->setText(QString());
    // A copy of the current inverse goes in, so the stored inverse changes only when the result is
    // Vorhanden.
    LgsQuadrat inverse = Lgs().LgsInverse;
    const InversArt art = Inversberechnen(Lgs().LgsMatrix, n, inverse);
    if (art == InversArt::ZuGross) {
        // The inverse exists, but an entry does not fit a fraction. Nothing is claimed or kept.
        M().Rechenfehler = 0;
        return;
    }
    if (art == InversArt::Singulaer) {
        Label[38]->setText(Q(InverseFehlt));
        return;
    }
    Lgs().LgsInverse = inverse;
    FrischZeigen<invzeig>();
}
