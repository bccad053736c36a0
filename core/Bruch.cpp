#include "Bruch.h"
#include "Hooks.h"
#include "Zustand.h"

#include <climits>

namespace {

constexpr const char* TitelRechenfehler = "Warnung : ein Fehler ist aufgetreten";
constexpr const char* TextUeberlauf = "         Zahlen zu gross (>2147483648)";
constexpr const char* TextDivision = "      Division durch Null";

// Result of a failed step: 0/0, after one report.
Bruch Fehlschlag(FehlerArt art) {
    Melde(art);
    return Bruch{0, 0};
}

// p / g and q / g for the g of ggT; g = 0 is the error of the caller's division.
bool Teilen(std::int32_t p, std::int32_t q, std::int32_t g, Bruch& r) {
    if (g == 0) {
        Melde(p == 0 && q == 0 ? FehlerArt::Ueberlauf : FehlerArt::DivisionDurchNull);
        return false;
    }
    // The quotients are exact; only -2147483648 / -1 leaves the range.
    if (g == -1 && (p == INT_MIN || q == INT_MIN)) {
        Melde(FehlerArt::Ueberlauf);
        return false;
    }
    r = Bruch{p / g, q / g};
    return true;
}

// Reduces p/q and puts the sign on the numerator.
Bruch Abschluss(std::int32_t p, std::int32_t q) {
    Bruch r;
    if (!Teilen(p, q, ggT(p, q), r)) return Bruch{0, 0};
    if (r.Nenner < 0) {
        if (r.Zaehler == INT_MIN || r.Nenner == INT_MIN) return Fehlschlag(FehlerArt::Ueberlauf);
        r.Zaehler = -r.Zaehler;
        r.Nenner = -r.Nenner;
    }
    return r;
}

// p1*p2 (+ or -) p3*p4, every step checked.
bool Kreuzterm(std::int32_t p1, std::int32_t p2, std::int32_t p3, std::int32_t p4, bool plus, std::int32_t& r) {
    std::int32_t l, rr;
    if (!MalGeprueft(p1, p2, l) || !MalGeprueft(p3, p4, rr)) return false;
    return plus ? PlusGeprueft(l, rr, r) : MinusGeprueft(l, rr, r);
}

}  // namespace

std::int32_t ggT(std::int32_t a, std::int32_t b) {
    if (a == 0 && b == 0) return 0;
    if (a == 0) return b;
    if (b == 0) return a;
    if (a == INT_MIN || b == INT_MIN) {
        if (Hooks().fehlerFensterZeigen) Hooks().fehlerFensterZeigen();
        return 0;
    }
    std::int32_t x = a < 0 ? -a : a;
    std::int32_t y = b < 0 ? -b : b;
    std::int32_t r;
    do {
        if (x < y) std::swap(x, y);
        r = x % y;
        x = y;
        y = r;
    } while (r != 0);
    return x;
}

Bruch Kuerzen(Bruch& b) {
    if (b.Nenner < 0) {
        if (b.Zaehler == INT_MIN || b.Nenner == INT_MIN) return Fehlschlag(FehlerArt::Ueberlauf);
        b.Zaehler = -b.Zaehler;
        b.Nenner = -b.Nenner;
    }
    Bruch r;
    if (!Teilen(b.Zaehler, b.Nenner, ggT(b.Zaehler, b.Nenner), r)) return Bruch{0, 0};
    return r;
}

Bruch BruchPlus(const Bruch& a, const Bruch& b) {
    std::int32_t p, q;
    if (!Kreuzterm(a.Nenner, b.Zaehler, a.Zaehler, b.Nenner, true, p) || !MalGeprueft(a.Nenner, b.Nenner, q))
        return Fehlschlag(FehlerArt::Ueberlauf);
    return Abschluss(p, q);
}

Bruch BruchMinus(const Bruch& a, const Bruch& b) {
    std::int32_t p, q;
    if (!Kreuzterm(a.Zaehler, b.Nenner, a.Nenner, b.Zaehler, false, p) || !MalGeprueft(a.Nenner, b.Nenner, q))
        return Fehlschlag(FehlerArt::Ueberlauf);
    return Abschluss(p, q);
}

Bruch BruchMal(const Bruch& a, const Bruch& b) {
    std::int32_t p, q;
    if (!MalGeprueft(a.Zaehler, b.Zaehler, p) || !MalGeprueft(a.Nenner, b.Nenner, q))
        return Fehlschlag(FehlerArt::Ueberlauf);
    return Abschluss(p, q);
}

Bruch BruchDurch(const Bruch& a, const Bruch& b) {
    std::int32_t p, q;
    if (!MalGeprueft(a.Zaehler, b.Nenner, p) || !MalGeprueft(a.Nenner, b.Zaehler, q))
        return Fehlschlag(FehlerArt::Ueberlauf);
    if (q == 0) return Bruch{1, 0};
    return Abschluss(p, q);
}

void FehlerVormerken(FehlerArt art) {
    M().AnstehenderFehler = art;
    M().FehlerAnstehend = true;
}

void Fehlermeldung() {
    Modul& m = M();
    if (m.Rechenfehler != 1) {
        const bool division = m.FehlerAnstehend && m.AnstehenderFehler == FehlerArt::DivisionDurchNull;
        if (Hooks().rechenfehlerMelden) Hooks().rechenfehlerMelden(division ? TextDivision : TextUeberlauf, TitelRechenfehler);
        m.Rechenfehler = 1;
    }
    m.FehlerAnstehend = false;
}

void Melde(FehlerArt art) {
    FehlerVormerken(art);
    Fehlermeldung();
}

std::string BruchText(const Bruch& b) {
    std::string s = std::to_string(b.Zaehler);
    if (b.Nenner != 1) s += "/" + std::to_string(b.Nenner);
    return s;
}
