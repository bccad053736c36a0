// Reading a picture in tests: the set of its marked pixels.
#pragma once

#include "Bildfeld.h"

#include <QImage>
#include <set>
#include <utility>

using Pixelmenge = std::set<std::pair<int, int>>;

// Every pixel that is not white, optionally only inside a rectangle (inclusive bounds).
inline Pixelmenge Markiert(const QImage& bild, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    if (x1 < 0) x1 = bild.width() - 1;
    if (y1 < 0) y1 = bild.height() - 1;
    Pixelmenge m;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if ((bild.pixel(x, y) & 0xFFFFFFu) != 0xFFFFFFu) m.insert({x, y});
    return m;
}

inline Pixelmenge Markiert(const Bildfeld& b, int x0 = 0, int y0 = 0, int x1 = -1, int y1 = -1) {
    return Markiert(b.bild(), x0, y0, x1, y1);
}

inline Pixelmenge Vereinigt(Pixelmenge a, const Pixelmenge& b) {
    a.insert(b.begin(), b.end());
    return a;
}

// The pixels of one row or one column between two bounds.
inline Pixelmenge Zeile(int y, int von, int bis, int schritt = 1) {
    Pixelmenge m;
    for (int x = von; x <= bis; x += schritt) m.insert({x, y});
    return m;
}
inline Pixelmenge Spalte(int x, int von, int bis) {
    Pixelmenge m;
    for (int y = von; y <= bis; ++y) m.insert({x, y});
    return m;
}
