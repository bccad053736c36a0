// Short ways to write points and vectors in the core tests.
#pragma once

#include "Zustand.h"

#include <ostream>
#include <string>

inline Bruch B(std::int32_t z, std::int32_t n = 1) { return Bruch{z, n}; }

inline Punkt P(Bruch a, Bruch b, Bruch c, std::string name = {}) {
    Punkt p;
    p.x1 = a;
    p.x2 = b;
    p.x3 = c;
    p.Name = std::move(name);
    return p;
}

inline Punkt P(std::int32_t a, std::int32_t b, std::int32_t c) { return P(B(a), B(b), B(c)); }

inline bool operator==(const Punkt& a, const Punkt& b) {
    return a.x1 == b.x1 && a.x2 == b.x2 && a.x3 == b.x3 && a.Name == b.Name;
}

inline std::ostream& operator<<(std::ostream& o, const Bruch& b) { return o << b.Zaehler << "/" << b.Nenner; }

inline std::ostream& operator<<(std::ostream& o, const Punkt& p) {
    return o << "(" << p.x1 << ", " << p.x2 << ", " << p.x3 << ")" << (p.Name.empty() ? "" : " " + p.Name);
}
