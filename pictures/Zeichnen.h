// The main picture: the oblique projection, the pixel lines, the frame and the flagged objects.
// Every pixel is set one by one with the colour value 1.
#pragma once

#include "Zustand.h"

#include <stdexcept>

class Bildfeld;
class QLabel;

// The main window's picture and the status line under it, made known at start-up.
void setzeHauptbild(Bildfeld* bild, QLabel* zeile);
Bildfeld* Hauptbild();

// A position that cannot become a pixel (too large, not a number).
struct Zeichenfehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A point of space on the picture, in pixels, with the drawing unit Einheit.
struct BildPunkt {
    double X, Y;
};
BildPunkt Projektion(double x1, double x2, double x3);
BildPunkt Projektion(const Punkt& p);

// Solid line, one pixel per step of x (of y when x1 = x2); ends silently on a position that cannot
// be rounded.
void Linie(Bildfeld& bild, double x1, double y1, double x2, double y2);
// As Linie, in runs of 7 pixels with gaps of 7 steps.
void LinieGestrichelt(Bildfeld& bild, double x1, double y1, double x2, double y2);
// As Linie, in runs of 5 pixels with gaps of 5 steps (the extensions of the plane picture).
void LinieGestrichelt5(Bildfeld& bild, double x1, double y1, double x2, double y2);
// Segment without gaps, one pixel per step of the coordinate of larger extent; throws Zeichenfehler.
void StreckeZeichnen(Bildfeld& bild, double x1, double y1, double x2, double y2);
// The whole line through two positions, stepped over -300..520; throws Zeichenfehler.
void GeradeZeichnen(Bildfeld& bild, double x1, double y1, double x2, double y2);
// As GeradeZeichnen, dashed: only the steps whose running coordinate leaves 0 to 4 when divided by
// 10 set a pixel; throws Zeichenfehler.
void GeradeGestrichelt(Bildfeld& bild, double x1, double y1, double x2, double y2);

// The same on the main picture.
void Linie(double x1, double y1, double x2, double y2);
void LinieGestrichelt(double x1, double y1, double x2, double y2);
void StreckeZeichnen(double x1, double y1, double x2, double y2);
void GeradeZeichnen(double x1, double y1, double x2, double y2);

// Clears the main picture to the blank background and draws the axes; sets the range line.
void KoordinatensystemZeichnen();
// Draws every flagged point and line and every entry of the two draw lists over the picture.
void AllesZeichnen();

// The same two on another picture (the plane picture window): the range line goes to `zeile`
// (nullptr: nowhere); a point's name is printed namenX twips (the picture's width / 3) right of
// its projection's horizontal origin.
constexpr double HauptbildNamenX = 2105;
void KoordinatensystemZeichnenAuf(Bildfeld& bild, QLabel* zeile);
void AllesZeichnenAuf(Bildfeld& bild, double namenX);
// The redraw after a change: KoordinatensystemZeichnen, then AllesZeichnen.
void NeuZeichnen();
// "Zeichenbereich überschritten".
void Zeichenfehlermeldung();
