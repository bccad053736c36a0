#include "Zeichnen.h"

#include "Benutzer.h"
#include "Bildfeld.h"
#include "Fenster.h"
#include "Plattform.h"
#include "Runden.h"
#include "Zeichenbereich.h"
#include "Zahltext.h"

#include <QElapsedTimer>
#include <QLabel>

#include <cfloat>
#include <cmath>

namespace {

Bildfeld* hauptbild = nullptr;
QLabel* hauptzeile = nullptr;

constexpr std::uint32_t Schwarz = 1;  // the colour value every line is drawn with

// A position as a pixel coordinate, ties to even.
int Pixel(double v) {
    const auto r = GanzRunden(v);
    if (!r) throw Zeichenfehler("Pixel außerhalb des Bereichs");
    return *r;
}

// Rounded into the 16-bit range, ties to even.
double Runden16(double v) {
    const auto r = GanzRunden(v);
    if (!r || *r < -32768 || *r > 32767) throw Zeichenfehler("Überlauf");
    return *r;
}

// Runs the steps t, t + 1, ... while t <= ende, setting the pixel of each step through pixel(t); in
// dashed mode (lauf > 0) runs of `lauf` steps alternate with `lauf` skipped ones. Steps whose running
// coordinate lies well outside 0..groesse leave no mark, so they are passed over by whole periods;
// the first and the last step are still made, so that a position which cannot be rounded is
// reported as it would be.
template <int lauf, typename F>
void Schritte(double t, double ende, int groesse, F&& pixel) {
    if (!(t <= ende)) return;
    constexpr double periode = lauf > 0 ? 2 * lauf : 1;
    if (t < -2.0) {
        pixel(t);
        t += std::floor((-2.0 - t) / periode) * periode;
    }
    int c = 0;
    for (; t <= ende; t += 1) {
        if (t > groesse + 1.0) {
            pixel(t + std::floor(ende - t));
            return;
        }
        pixel(t);
        if (lauf > 0 && ++c == lauf) {
            c = 0;
            t += lauf;
        }
    }
}

template <int lauf>
void LinieLaufen(Bildfeld& b, double x1, double y1, double x2, double y2) {
    try {
        if (x1 != x2) {
            if (x1 > x2) {
                const double nx = Runden16(x2), ny = Runden16(y2);
                x2 = x1;
                y2 = y1;
                x1 = nx;
                y1 = ny;
            }
            Schritte<lauf>(x1, x2, b.breite(), [&](double x) {
                const double y = (x - x1) * (y2 - y1) / (x2 - x1) + y1;
                b.SetPixel(Pixel(x), Pixel(y), Schwarz);
            });
        } else {
            double von = y1, bis = y2;
            if (y1 > y2) {
                von = Runden16(y2);
                bis = y1;
            }
            const int x = Pixel(x1);
            Schritte<lauf>(von, bis, b.hoehe(), [&](double y) { b.SetPixel(x, Pixel(y), Schwarz); });
        }
    } catch (const Zeichenfehler&) {
        // what was drawn stays; the line ends here
    }
}

// Long drawings let the picture repaint now and then, without letting a command start meanwhile.
void Zwischendurch(Bildfeld& b) {
    static QElapsedTimer uhr;
    if (uhr.isValid() && uhr.elapsed() < 40) return;
    b.Anzeigen();
    EreignisseAbarbeiten(true);
    uhr.start();
}

void Fertig(Bildfeld& b) {
    b.Anzeigen();
    EreignisseAbarbeiten(true);
}

// A number rounded to a whole one, in decimal digits.
QString ZahlTextGanz(double v) { return ZahlText(std::nearbyint(v), QChar('.')); }

// A twips position as the picture takes it: single precision.
float Einfach(double v) {
    if (!std::isfinite(v) || std::fabs(v) > FLT_MAX) throw Zeichenfehler("Überlauf");
    return static_cast<float>(v);
}

// The tick of value v on each axis, in the order x2, x3, x1.
void Teilstriche(Bildfeld& b, double v, double U) {
    const double a = 280 * v / (5 * U);
    const double c = 140 * v / (5 * U);
    Linie(b, 140 + a, 280, 140 + a, 285);
    Linie(b, 140, 280 - a, 145, 280 - a);
    Linie(b, 140 - c, 280 + c, 145 - c, 280 + c);
}

struct Strich {
    double x1, y1, x2, y2;
};

// Axes with arrow heads; the negative half-axes dashed.
constexpr Strich Achsen[] = {
    {140, 280, 420, 280}, {0, 280, 140, 280}, {140, 280, 140, 0},   {140, 280, 140, 420},
    {140, 280, 0, 420},   {140, 280, 280, 140}, {0, 420, 0, 410},   {0, 420, 10, 420},
    {420, 280, 413, 273}, {420, 280, 413, 287}, {140, 0, 133, 7},   {140, 0, 147, 7},
};
constexpr bool AchseGestrichelt[] = {false, true, false, true, false, true, false, false, false, false, false, false};

// The axis names x1, x2, x3 as strokes.
constexpr Strich Namen[] = {
    {21, 415, 29, 407},  {21, 407, 29, 415},  {31, 417, 34, 414},  {34, 414, 34, 420},
    {398, 290, 406, 298}, {398, 298, 406, 290}, {408, 296, 411, 296}, {411, 296, 411, 298},
    {411, 298, 408, 301}, {408, 301, 411, 301}, {154, 5, 162, 13},    {154, 13, 162, 5},
    {165, 11, 168, 11},   {168, 11, 165, 14},   {165, 14, 168, 14},   {168, 14, 168, 17},
    {168, 17, 165, 17},
};

// A line of the store or through two points: a single pixel where both ends fall together.
template <typename Zeichner>
void Verbindung(Bildfeld& b, const BildPunkt& p, const BildPunkt& q, Zeichner zeichnen) {
    if (p.X == q.X && p.Y == q.Y)
        b.SetPixel(Pixel(p.X), Pixel(p.Y), Schwarz);
    else
        zeichnen(b, p.X, p.Y, q.X, q.Y);
}

void ListeZeichnen(Bildfeld& b, const Feld<PQEintrag, 1, MaxObjekte>& liste, int anzahl,
                   void (*zeichnen)(Bildfeld&, double, double, double, double)) {
    for (int i = 1; i <= anzahl; ++i)
        Verbindung(b, Projektion(M().Punkte[liste[i].P]), Projektion(M().Punkte[liste[i].Q]), zeichnen);
}

}  // namespace

void setzeHauptbild(Bildfeld* bild, QLabel* zeile) {
    hauptbild = bild;
    hauptzeile = zeile;
}

Bildfeld* Hauptbild() { return hauptbild; }

BildPunkt Projektion(double x1, double x2, double x3) {
    const double U = M().Einheit;
    return {140 - 28 * x1 / U + 56 * x2 / U, 280 + 28 * x1 / U - 56 * x3 / U};
}

BildPunkt Projektion(const Punkt& p) { return Projektion(Gleitwert(p.x1), Gleitwert(p.x2), Gleitwert(p.x3)); }

void Linie(Bildfeld& b, double x1, double y1, double x2, double y2) { LinieLaufen<0>(b, x1, y1, x2, y2); }

void LinieGestrichelt(Bildfeld& b, double x1, double y1, double x2, double y2) {
    LinieLaufen<7>(b, x1, y1, x2, y2);
}

void LinieGestrichelt5(Bildfeld& b, double x1, double y1, double x2, double y2) {
    LinieLaufen<5>(b, x1, y1, x2, y2);
}

void StreckeZeichnen(Bildfeld& b, double x1, double y1, double x2, double y2) {
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if (dy >= dx) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        Schritte<0>(y1, y2, b.hoehe(), [&](double y) {
            const double x = (y - y1) * (x2 - x1) / (y2 - y1) + x1;
            b.SetPixel(Pixel(x), Pixel(y), Schwarz);
        });
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        Schritte<0>(x1, x2, b.breite(), [&](double x) {
            const double y = (x - x1) * (y2 - y1) / (x2 - x1) + y1;
            b.SetPixel(Pixel(x), Pixel(y), Schwarz);
        });
    }
}

namespace {

// A step of a whole line that the dashed variant skips: runs of 5 from -300 on, so the running
// coordinates that leave 5 to 9 when divided by 10 (counted mathematically).
bool Luecke(bool gestrichelt, int t) { return gestrichelt && ((t % 10) + 10) % 10 >= 5; }

void GeradeLaufen(Bildfeld& b, double x1, double y1, double x2, double y2, bool gestrichelt) {
    const double dx = std::fabs(x2 - x1), dy = std::fabs(y2 - y1);
    if (dy >= dx) {
        if (y1 > y2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const double m = (x2 - x1) / (y2 - y1);
        for (int y = -300; y <= 520; ++y)
            if (!Luecke(gestrichelt, y)) b.SetPixel(Pixel(x1 + (y - y1) * m), y, Schwarz);
    } else {
        if (x1 > x2) {
            std::swap(x1, x2);
            std::swap(y1, y2);
        }
        const double m = (y2 - y1) / (x2 - x1);
        for (int x = -300; x <= 520; ++x)
            if (!Luecke(gestrichelt, x)) b.SetPixel(x, Pixel(y1 + (x - x1) * m), Schwarz);
    }
    Zwischendurch(b);
}

}  // namespace

void GeradeZeichnen(Bildfeld& b, double x1, double y1, double x2, double y2) {
    GeradeLaufen(b, x1, y1, x2, y2, false);
}

void GeradeGestrichelt(Bildfeld& b, double x1, double y1, double x2, double y2) {
    GeradeLaufen(b, x1, y1, x2, y2, true);
}

void Linie(double x1, double y1, double x2, double y2) { Linie(*hauptbild, x1, y1, x2, y2); }
void LinieGestrichelt(double x1, double y1, double x2, double y2) { LinieGestrichelt(*hauptbild, x1, y1, x2, y2); }
void StreckeZeichnen(double x1, double y1, double x2, double y2) { StreckeZeichnen(*hauptbild, x1, y1, x2, y2); }
void GeradeZeichnen(double x1, double y1, double x2, double y2) { GeradeZeichnen(*hauptbild, x1, y1, x2, y2); }

void KoordinatensystemZeichnen() { KoordinatensystemZeichnenAuf(*hauptbild, hauptzeile); }

void KoordinatensystemZeichnenAuf(Bildfeld& b, QLabel* zeile) {
    // A background that cannot be read is replaced by a blank one.
    if (!b.Laden(Programmordner() + "/leer.img")) b.Loeschen();

    for (std::size_t i = 0; i < std::size(Achsen); ++i) {
        const Strich& s = Achsen[i];
        if (AchseGestrichelt[i])
            LinieGestrichelt(b, s.x1, s.y1, s.x2, s.y2);
        else
            Linie(b, s.x1, s.y1, s.x2, s.y2);
    }
    for (const Strich& s : Namen) Linie(b, s.x1, s.y1, s.x2, s.y2);

    const double U = M().Einheit;
    const double schritt = Teilung(U);
    // Without a unit the picture can be drawn with there is no scale to mark; for every other unit
    // the ticks are at most about fifty.
    if (EinheitZeichenbar(U)) {
        Teilstriche(b, 1, U);
        for (double v = 0; v <= 5 * U - 1; v += schritt) {
            Teilstriche(b, v, U);
            if (v + schritt == v) break;
        }
        if (5 * U <= 30) {
            const double a = 280 * 1 / (5 * U), c = 140 * 1 / (5 * U);
            Linie(b, 142 + a, 287, 142 + a, 293);
            Linie(b, 142 + a, 287, 139 + a, 290);
            Linie(b, 151, 283 - a, 151, 277 - a);
            Linie(b, 151, 277 - a, 148, 280 - a);
            Linie(b, 151 - c, 283 + c, 151 - c, 277 + c);
            Linie(b, 151 - c, 277 + c, 148 - c, 280 + c);
        }
    }
    if (zeile)
        zeile->setText("Zeichnen von 0 bis " + ZahlTextGanz(5 * U) + "  -  Einheiten : " + ZahlTextGanz(schritt));
    Fertig(b);
}

void AllesZeichnen() { AllesZeichnenAuf(*hauptbild, HauptbildNamenX); }

void AllesZeichnenAuf(Bildfeld& b, double namenX) {
    Modul& m = M();
    try {
        for (int i = 1; i <= m.AnzPunkte; ++i) {
            if (m.PunktZeichnenFlag[i] == 0) continue;
            const Punkt& p = m.Punkte[i];
            const auto [X, Y] = Projektion(p);
            Linie(b, X - 1, Y - 1, X + 1, Y - 1);
            Linie(b, X - 1, Y, X + 1, Y);
            Linie(b, X - 1, Y + 1, X + 1, Y + 1);
            const double U = m.Einheit, x1 = Gleitwert(p.x1), x2 = Gleitwert(p.x2), x3 = Gleitwert(p.x3);
            const float cx = Einfach(15.0357 * ((56 * x2 - 28 * x1) / U) + namenX + 50);
            const float cy = Einfach(15.0357 * ((28 * x1 - 56 * x3) / U) + 4210 - 80);
            b.Text(QString::fromStdString(p.Name), cx, cy);
        }
        for (int i = 1; i <= m.AnzGeraden; ++i) {
            if (m.GeradeZeichnenFlag[i] == 0) continue;
            const Gerade& g = m.Geraden[i];
            const Punkt& a = g.Aufpunkt;
            const Vektor& r = g.Richtung;
            Verbindung(b, Projektion(a),
                       Projektion(Gleitwert(a.x1) + Gleitwert(r.x1), Gleitwert(a.x2) + Gleitwert(r.x2),
                                  Gleitwert(a.x3) + Gleitwert(r.x3)),
                       static_cast<void (*)(Bildfeld&, double, double, double, double)>(GeradeZeichnen));
        }
        ListeZeichnen(b, m.StreckenPQ, m.AnzStreckenPQ, StreckeZeichnen);
        ListeZeichnen(b, m.GeradenPQ, m.AnzGeradenPQ, GeradeZeichnen);
    } catch (const std::exception&) {
        Zeichenfehlermeldung();
    }
    Fertig(b);
}

void NeuZeichnen() {
    KoordinatensystemZeichnen();
    AllesZeichnen();
}

void Zeichenfehlermeldung() {
    benutzer().meldung("Zeichenbereich überschritten", "Warnung : ein Fehler ist aufgetreten",
                       Knoepfe::AbbrechenWiederholenWeiter, Symbol::Keins);
}
