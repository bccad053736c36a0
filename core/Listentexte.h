// One line of text for a stored object, as every list and many result boxes show it.
// Callers cut pieces out of these texts by position, so every blank counts.
// The index runs from 0 (the working record) to 100; any other index raises Bereichsfehler.
#pragma once

#include "Zustand.h"

#include <string>

// P3=A ( 1/2 | 3 | -4 )
std::string PunktText(const std::string& prefix, int i);
// u2=a = ( -1 ; 0 ; 2/3 )
std::string VektorText(const std::string& prefix, int i);
// g1 : x = ( 1 ; 0 ; 0 ) + t * ( 1 ; 2 ; -1 )
std::string GeradeText(const std::string& prefix, int i);
// E1=E : 2 * x1  -  x2 + 3/2 * x3 = 5
std::string EbeneKoordText(const std::string& prefix, int i);
// "    x = ( 1 ; 0 ; 0 ) + s* ( -1 ; 1 ; 0 ) + t* ( 0 ; 3/2 ; 1 )" (the prefix is not used)
std::string EbeneParamText(const std::string& prefix, int i);
// The working plane (index 0) as the construction windows show it: "E : 2 * x1 + x3 = 5"
// (EbeneKoordText without the index digit) and the parameter form without its four leading blanks.
std::string ArbeitsebeneGleichung();
std::string ArbeitsebeneParameterform();
// K1 : (x1 - 1)^2 + x2^2 + (x3 + 1/2)^2 = 4; no head for index 0; empty for an invalid or
// degenerate sphere (a denominator 0, or r^2 = 0).
std::string KugelText(const std::string& prefix, int i);
// K1 : x1^2 + x2^2 + x3^2 - 2*x1 + x3 = 11/4; the same head and empty cases as KugelText.
// Both sphere texts are formed exactly and never report: a value of a stored sphere that leaves
// 32 bits (a record from a data file can hold one) is written with all its digits.
std::string KugelAllgText(const std::string& prefix, int i);
// Whether both equations of the sphere consist of 32-bit fractions: every denominator of the record
// is not 0, and the reduced centre m and r^2, the doubled centre with either sign (the lists write
// 2*m, the sphere editor's boxes -2*m) and r^2 - m1^2 - m2^2 - m3^2 fit reduced 32-bit fractions.
// Every window tests a sphere with it before it stores it. Reports nothing.
bool KugelGleichungenPassen(const Kugel& k);

// The second list row of a sphere: KugelAllgText with everything up to its first ":" replaced by
// one blank per character and the one character after the colon dropped. Without a colon
// (index 0, an empty text) the row is the empty text.
std::string KugelFolgezeile(const std::string& prefix, int i);
