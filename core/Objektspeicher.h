// The rules every window keeps when it adds, deletes or selects a stored object, the two name
// rules and the file test.
#pragma once

#include "Zustand.h"

#include <cstdint>
#include <string>

// Whether an adder stores only while the open dialog's DialogZustand marks its result valid.
enum class ZustandPruefen {
    Nein,         // no test
    GleichEins,   // only when DialogZustand is 1
    UngleichNull  // only when DialogZustand is not 0
};

// Appends a copy of the record as the next object of its kind. In this order: Rechenfehler 1 is
// set back to 0 and nothing is stored; the DialogZustand test asked for; a full store (100)
// shows the window "zuviel" and changes nothing. Otherwise Geaendert := 1, the record goes to
// index count + 1 with the name typed in `name` after the name rule of its kind (written back
// into `name`), and a new point or line is not drawn. Returns whether the object was stored;
// `name` is left alone when it was not.
bool PunktHinzufuegen(const Punkt& p, std::string& name, ZustandPruefen pruefen = ZustandPruefen::Nein);
bool VektorHinzufuegen(const Vektor& v, std::string& name, ZustandPruefen pruefen = ZustandPruefen::Nein);
bool GeradeHinzufuegen(const Gerade& g, std::string& name, ZustandPruefen pruefen = ZustandPruefen::Nein);
bool EbeneHinzufuegen(const Ebene& e, std::string& name, ZustandPruefen pruefen = ZustandPruefen::Nein);
bool KugelHinzufuegen(const Kugel& k, std::string& name, ZustandPruefen pruefen = ZustandPruefen::Nein);

// Deletes object k of its kind: 0 (no selection) and numbers above the count do nothing; numbers
// outside 0 to 100 raise Bereichsfehler. Later objects move down with their draw flags. Deleting
// a point drops the draw-list entries that use it and renumbers the others (StreckenPQ first,
// then GeradenPQ); a point or line delete redraws the main picture.
void PunktLoeschen(int k);
void VektorLoeschen(int k);
void GeradeLoeschen(int k);
void EbeneLoeschen(int k);
void KugelLoeschen(int k);

// Object number of a selected list row (counted from 0; -1 = no selection gives 0):
// lists of points, vectors and lines have one row per object, lists of planes and spheres two.
int ObjektAusZeile1(int zeile);
int ObjektAusZeile2(int zeile);

// Name rule of points, planes and spheres: a first letter a-z becomes A-Z; any other first
// character than A-Z (digit, blank, umlaut, ...) drops the name. The empty text stays empty.
std::string NameGross(const std::string& s);
// Second rule for vectors and lines, applied to the result of NameGross: a first A-Z becomes a-z.
std::string NameKlein(const std::string& s);

// 1 when the file is a regular file that can be opened for reading, -1 otherwise (never 0, never
// throws).
std::int16_t DateiVorhanden(const std::string& name);
