// A sphere drawn into the main picture as a net of circles, pixel by pixel, and the colour box of
// the sphere editor. The sphere is only pixels: the next redraw of the main picture removes it.
#pragma once

#include "Bruch.h"

#include <QString>

#include <cstdint>
#include <optional>

class Bildfeld;
class QCheckBox;
class QLabel;
class QLineEdit;

enum class KugelStil {
    Keiner,           // no style box ticked: no sphere
    Grosskreise,      // "nur Grosskreise": the three great circles parallel to the coordinate planes
    ParalleleKreise,  // "parallele Kreise": circles of latitude about each axis
    KreuzUndQuer      // "kreuz und quer": three turned curves per step of the start angle
};

// The colour number of the parsed colour box: |floor(Zaehler / Nenner)|, 0 for a box that does not
// parse.
std::int64_t FarbNummer(const Bruch& b);

// What the draw button makes of a colour number: the Windows colour value it draws with, the
// colour name for the label (padded: "    (grün)") and the digit for the box.
struct KugelFarbe {
    std::uint32_t wert;
    QString name;
    QString kasten;
};
KugelFarbe ZeichenFarbe(std::int64_t nummer);

// What the colour-box rule makes of a colour number: the name (unpadded) and the digit, or
// nothing for 0.
std::optional<KugelFarbe> KastenFarbe(std::int64_t nummer);

// The number of circles of a counted style from the parsed count box: a box that does not parse
// or is below 1 counts as 1; then floor, held to 4..100 ("parallele Kreise") or 2..100 ("kreuz
// und quer"). Great circles have no count (0).
int KreisAnzahl(const Bruch& anzahl, KugelStil stil);

// Draws the sphere with centre m and radius r into the picture in the oblique projection of the
// main picture (drawing unit Einheit) with the colour value farbe; n is the count of the counted
// styles. A point whose position leaves the 32-bit range is skipped; pixels outside the picture
// leave no mark. Lets pending events run, without user input, while it draws.
void KugelZeichnen(Bildfeld& bild, double m1, double m2, double m3, double r, KugelStil stil, int n,
                   std::uint32_t farbe);

// The controls of the sphere editor that the draw button reads and writes.
struct KugelZeichenFelder {
    QLineEdit *m1, *m2, *m3, *r2;  // centre and r^2
    QLineEdit* anzahl;             // count of circles, written back held to its range
    QLineEdit* farbe;              // colour number
    QLabel* farbname;
    QCheckBox *grosskreise, *parallele, *kreuzUndQuer;
};

// The draw button of the sphere editor: clears the main picture to the axes, names the colour,
// draws the sphere of the boxes in the ticked style ("nur Grosskreise" before "parallele Kreise"
// before "kreuz und quer") and the flagged objects over it. A box that is not a number, r^2 <= 0 or
// an overflow of the parser leaves the picture with the axes alone. A call while a drawing runs
// does nothing.
void KugelEinzeichnen(const KugelZeichenFelder& f);

// Whether a sphere drawing is running now.
bool KugelZeichnetGerade();

// The rule of the colour box, run on every change of its text: the box keeps one of "1" to "4"
// and the label names that colour ("(schwarz)", "(grün)", "(blau)", "(rot)").
void FarbkastenRegel(QLineEdit* farbe, QLabel* farbname);
