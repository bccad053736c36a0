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

// p/q reduced with the sign on the numerator and checked against 32 bits; q != 0. Works in the
// type T (64 or 128 bits) whose range holds p and q; 64-bit division is much the faster.
template <typename T, typename U>
Bruch Gekuerzt(T p, T q) {
    U x = p < 0 ? -static_cast<U>(p) : static_cast<U>(p);
    U y = q < 0 ? -static_cast<U>(q) : static_cast<U>(q);
    while (y != 0) {
        if (x <= UINT32_MAX && y <= UINT32_MAX) {
            // The rest of the way in 32 bits, the fastest division.
            std::uint32_t a = static_cast<std::uint32_t>(x), b = static_cast<std::uint32_t>(y);
            while (b != 0) {
                const std::uint32_t r = a % b;
                a = b;
                b = r;
            }
            x = a;
            break;
        }
        const U r = x % y;
        x = y;
        y = r;
    }
    const T g = static_cast<T>(x);
    p /= g;
    q /= g;
    if (q < 0) {
        p = -p;
        q = -q;
    }
    if (p < INT32_MIN || p > INT32_MAX || q > INT32_MAX) return Fehlschlag(FehlerArt::Ueberlauf);
    return Bruch{static_cast<std::int32_t>(p), static_cast<std::int32_t>(q)};
}

// The reduced fraction p/q with the sign on the numerator, checked only now against 32 bits.
// q = 0 gives 1/0 for p != 0 and the indeterminate 0/0 (an overflow) for p = 0.
Bruch Ergebnis(__int128 p, __int128 q) {
    if (q == 0) return p == 0 ? Fehlschlag(FehlerArt::Ueberlauf) : Bruch{1, 0};
    constexpr __int128 grenze = INT64_MAX;
    if (p <= grenze && p > -grenze && q <= grenze && q > -grenze)
        return Gekuerzt<std::int64_t, std::uint64_t>(static_cast<std::int64_t>(p), static_cast<std::int64_t>(q));
    return Gekuerzt<__int128, unsigned __int128>(p, q);
}

__int128 Mal(std::int32_t a, std::int32_t b) { return static_cast<__int128>(a) * b; }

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
    return Ergebnis(b.Zaehler, b.Nenner);
}

// The four operations form the exact result in 128 bits, reduce it and only then check that it
// fits: an intermediate product never causes a report.
Bruch BruchPlus(const Bruch& a, const Bruch& b) {
    return Ergebnis(Mal(a.Nenner, b.Zaehler) + Mal(a.Zaehler, b.Nenner), Mal(a.Nenner, b.Nenner));
}

Bruch BruchMinus(const Bruch& a, const Bruch& b) {
    return Ergebnis(Mal(a.Zaehler, b.Nenner) - Mal(a.Nenner, b.Zaehler), Mal(a.Nenner, b.Nenner));
}

Bruch BruchMal(const Bruch& a, const Bruch& b) {
    return Ergebnis(Mal(a.Zaehler, b.Zaehler), Mal(a.Nenner, b.Nenner));
}

Bruch BruchDurch(const Bruch& a, const Bruch& b) {
    const __int128 q = Mal(a.Nenner, b.Zaehler);
    if (q == 0) return Bruch{1, 0};
    return Ergebnis(Mal(a.Zaehler, b.Nenner), q);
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
