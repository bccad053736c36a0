// The two ways LgsLoesen and Inversberechnen compute, for their own use and for the tests that
// hold them side by side. Both read rows and columns 1 to n only.
#pragma once

#include "LgsRechnen.h"

// The elimination written out step by step in exact rationals: pivot search with its row
// exchanges, division-free elimination, back substitution, reduction from the bottom and
// classification. It decides every system and is what the fast path must agree with.
LgsErgebnis LgsLoesenExakt(const LgsSystem& s, int n);
InversArt InversberechnenExakt(const LgsQuadrat& a, int n, LgsQuadrat& inverse);

// Fraction-free elimination in 64-bit integers (products in 128 bits, every step checked) for a
// regular matrix. False when the matrix is singular, a value leaves 64 bits or n is not from 1 to 6;
// then nothing has been reported or written and the exact routine decides.
bool LgsLoesenGanzzahlig(const LgsSystem& s, int n, LgsErgebnis& e);
// The same for the inverse, which also decides Singulaer itself.
bool InversberechnenGanzzahlig(const LgsQuadrat& a, int n, LgsQuadrat& inverse, InversArt& art);
