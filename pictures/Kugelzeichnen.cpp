#include "Kugelzeichnen.h"

#include "Bildfeld.h"
#include "Fenster.h"
#include "Parser.h"
#include "Runden.h"
#include "Zeichnen.h"
#include "Zustand.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>

#include <cmath>

namespace {

bool zeichnetGerade = false;

// floor(Zaehler / Nenner) for a fraction with Nenner > 0, without leaving the 64-bit range.
std::int64_t Abgerundet(const Bruch& b) {
    const std::int64_t z = b.Zaehler, n = b.Nenner;
    std::int64_t q = z / n;
    if (z % n != 0 && ((z < 0) != (n < 0))) --q;
    return q;
}

// Sets the pixel of one point of space; a position that cannot be rounded to 32 bits is skipped.
struct Punktsetzer {
    Bildfeld& bild;
    std::uint32_t farbe;
    void operator()(double x1, double x2, double x3) const {
        const BildPunkt p = Projektion(x1, x2, x3);
        const auto X = GanzRunden(p.X), Y = GanzRunden(p.Y);
        if (X && Y) bild.SetPixel(*X, *Y, farbe);
    }
};

// Shows what is drawn so far and lets pending events run without user input. The one-degree
// steps of the great circles come too fast to repaint after each, so they ask only now and then.
void Zwischenstand(Bildfeld& bild, bool nurAbUndZu) {
    static QElapsedTimer uhr;
    if (nurAbUndZu && uhr.isValid() && uhr.elapsed() < 40) return;
    bild.Anzeigen();
    EreignisseAbarbeiten(true);
    uhr.start();
}

// Three points per one-degree step j = 1 to 360 (0 degrees is not drawn, 360 is).
template <typename Punkte>
void Umlauf(Punkte&& punkte) {
    const double pi = 4 * std::atan(1.0);
    for (int j = 1; j <= 360; ++j) punkte(j * pi / 180);
}

// The counted styles: for k = 1 to n and each step t, three points with the angle w = winkel(k, t),
// one curve about each axis.
template <typename Winkel>
void Kurvenscharen(const Punktsetzer& setze, Bildfeld& bild, double m1, double m2, double m3, double r, int n,
                   Winkel&& winkel) {
    for (int k = 1; k <= n; ++k) {
        Umlauf([&](double t) {
            const double w = winkel(k, t);
            setze(m1 + r * std::sin(w) * std::sin(t), m2 + r * std::sin(w) * std::cos(t), m3 + r * std::cos(w));
            setze(m1 + r * std::cos(w), m2 + r * std::sin(w) * std::sin(t), m3 + r * std::sin(w) * std::cos(t));
            setze(m1 + r * std::sin(w) * std::sin(t), m2 + r * std::cos(w), m3 + r * std::sin(w) * std::cos(t));
        });
        Zwischenstand(bild, false);
    }
}

}  // namespace

std::int64_t FarbNummer(const Bruch& b) {
    if (b.Nenner == 0) return 0;
    const std::int64_t c = Abgerundet(b);
    return c < 0 ? -c : c;
}

KugelFarbe ZeichenFarbe(std::int64_t nummer) {
    switch (nummer) {
        case 2: return {500000u, QStringLiteral("    (grün)"), QStringLiteral("2")};
        case 3: return {2141000000u, QStringLiteral("    (blau)"), QStringLiteral("3")};
        case 4: return {500u, QStringLiteral("     (rot)"), QStringLiteral("4")};
        default: return {1u, QStringLiteral("(schwarz)"), QStringLiteral("1")};
    }
}

std::optional<KugelFarbe> KastenFarbe(std::int64_t nummer) {
    if (nummer == 0) return std::nullopt;
    KugelFarbe f = ZeichenFarbe(nummer);
    f.name = f.name.trimmed();
    return f;
}

int KreisAnzahl(const Bruch& anzahl, KugelStil stil) {
    if (stil != KugelStil::ParalleleKreise && stil != KugelStil::KreuzUndQuer) return 0;
    const std::int64_t n = (anzahl.Nenner == 0 || anzahl.Zaehler < 1) ? 1 : Abgerundet(anzahl);
    const std::int64_t mindestens = stil == KugelStil::ParalleleKreise ? 4 : 2;
    if (n < mindestens) return static_cast<int>(mindestens);
    if (n > 100) return 100;
    return static_cast<int>(n);
}

void KugelZeichnen(Bildfeld& bild, double m1, double m2, double m3, double r, KugelStil stil, int n,
                   std::uint32_t farbe) {
    const Punktsetzer setze{bild, farbe};
    const double pi = 4 * std::atan(1.0);
    switch (stil) {
        case KugelStil::Keiner: return;
        case KugelStil::Grosskreise:
            Umlauf([&](double t) {
                setze(m1 + r * std::sin(t), m2 + r * std::cos(t), m3);
                setze(m1 + r * std::sin(t), m2, m3 + r * std::cos(t));
                setze(m1, m2 + r * std::sin(t), m3 + r * std::cos(t));
                Zwischenstand(bild, true);
            });
            break;
        case KugelStil::ParalleleKreise:
            // circles of latitude at theta = k*pi/n
            Kurvenscharen(setze, bild, m1, m2, m3, r, n, [&](int k, double) { return k * pi / n; });
            break;
        case KugelStil::KreuzUndQuer:
            // curves turned by their start angle alpha = 2*k*pi/n
            Kurvenscharen(setze, bild, m1, m2, m3, r, n, [&](int k, double t) { return 2 * k * pi / n + t; });
            break;
    }
    bild.Anzeigen();
}

bool KugelZeichnetGerade() { return zeichnetGerade; }

void KugelEinzeichnen(const KugelZeichenFelder& f) {
    // The drawing lets events run; a second click meanwhile must not start a drawing inside it.
    if (zeichnetGerade) return;
    zeichnetGerade = true;
    struct Ende {
        ~Ende() {
            M().Rechenfehler = 0;
            zeichnetGerade = false;
        }
    } ende;

    Modul& m = M();
    m.Rechenfehler = 0;
    Bildfeld* bild = Hauptbild();
    if (bild) KoordinatensystemZeichnen();

    const Bruch m1 = BruchAusText(S(f.m1->text()));
    const Bruch m2 = BruchAusText(S(f.m2->text()));
    const Bruch m3 = BruchAusText(S(f.m3->text()));
    const Bruch r2 = BruchAusText(S(f.r2->text()));
    const Bruch farbe = BruchAusText(S(f.farbe->text()));

    const KugelFarbe fa = ZeichenFarbe(FarbNummer(farbe));
    f.farbname->setText(fa.name);
    f.farbe->setText(fa.kasten);

    if (m.Rechenfehler == 1) return;
    // A negative r^2 has no radius: it ends like r^2 = 0.
    if (m1.Nenner == 0 || m2.Nenner == 0 || m3.Nenner == 0 || r2.Nenner == 0 || r2.Zaehler <= 0) return;

    const double r = std::sqrt(Gleitwert(r2));
    KugelStil stil = KugelStil::Keiner;
    if (f.grosskreise->isChecked())
        stil = KugelStil::Grosskreise;
    else if (f.parallele->isChecked())
        stil = KugelStil::ParalleleKreise;
    else if (f.kreuzUndQuer->isChecked())
        stil = KugelStil::KreuzUndQuer;

    int n = 0;
    if (stil == KugelStil::ParalleleKreise || stil == KugelStil::KreuzUndQuer) {
        n = KreisAnzahl(BruchAusText(S(f.anzahl->text())), stil);
        f.anzahl->setText(QString::number(n));
    }
    if (bild) {
        KugelZeichnen(*bild, Gleitwert(m1), Gleitwert(m2), Gleitwert(m3), r, stil, n, fa.wert);
        AllesZeichnen();
        bild->Anzeigen();
    }
}

void FarbkastenRegel(QLineEdit* farbe, QLabel* farbname) {
    // Each setText below runs this rule again for the new text; this run then goes on with the
    // box's current text.
    if (farbe->text().size() > 1) farbe->setText(farbe->text().left(1));
    if (IstKeineZiffer(S(farbe->text())) != 1 || farbe->text() == QStringLiteral("0")) farbe->setText("1");
    const auto f = KastenFarbe(FarbNummer(BruchAusText(S(farbe->text()))));
    if (!f) return;
    farbname->setText(f->name);
    farbe->setText(f->kasten);
}
