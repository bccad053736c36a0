// A store with every slot of every kind in use and varied contents: negative and large fractions,
// names with umlauts, blanks and commas, both draw lists full and mixed draw flags.
#pragma once

#include "Zustand.h"

#include <climits>
#include <numeric>
#include <string>

namespace voller_bestand {

// Two indices have fixed extremes: an index sum divisible by 53 gives INT_MIN/1, and one divisible
// by 59 gives INT_MAX/2147483646, with 53 tested first. Any other pair gives a numerator from -100
// to 100 and a denominator from 1 to 9, reduced by their gcd. For example, i=1 and k=0 gives
// z=37-100=-63 and n=1+7=8, so the result is -63/8. Because std::gcd is never negative, the sign
// stays on the numerator, and z=0 reduces to 0/1.
inline Bruch Wert(int i, int k) {
    if ((i + k) % 53 == 0) return Bruch{INT_MIN, 1};
    if ((i + k) % 59 == 0) return Bruch{INT_MAX, 2147483646};
    const std::int32_t z = (i * 37 + k * 11) % 201 - 100;
    const std::int32_t n = 1 + (i * 7 + k) % 9;
    const std::int32_t g = std::gcd(z, n);
    return Bruch{z / g, n / g};
}

// Each coordinate draws on its own k. The callers step k by 3 (0, 3, … 28, 31), so no two values
// of one slot share an index.
inline void Koordinaten(Punkt& p, int i, int k) {
    p.x1 = Wert(i, k);
    p.x2 = Wert(i, k + 1);
    p.x3 = Wert(i, k + 2);
}

// The suffix cycles with i%7 through seven endings, so the names include umlauts, the euro sign,
// inner blanks, a comma and trailing blanks; for example Name("g", 5) is "g5,Komma".
inline std::string Name(const char* vorne, int i) {
    static const char* const anhaenge[] = {"", "ä", "Öß", "€", " mit Blank", ",Komma", "  "};
    return vorne + std::to_string(i) + anhaenge[i % 7];
}

}  // namespace voller_bestand

// Slots are filled from 1 to MaxObjekte, and slot 0 is left as it was. Points are drawn when
// i%3==0 and lines when i%4==1. StreckenPQ flags odd i and pairs i with 101-i. GeradenPQ flags
// multiples of 5 and keeps both entries in 1..100 through 1+(…)%100.
inline void VollenBestandFuellen(Modul& m) {
    using namespace voller_bestand;
    m.AnzPunkte = m.AnzVektoren = m.AnzGeraden = m.AnzEbenen = m.AnzKugeln = MaxObjekte;
    m.AnzStreckenPQ = m.AnzGeradenPQ = MaxObjekte;
    m.Einheit = 2.5;
    for (int i = 1; i <= MaxObjekte; ++i) {
        m.Punkte[i].Name = Name("Ä", i);
        Koordinaten(m.Punkte[i], i, 0);
        m.Vektoren[i].Name = Name("ü", i);
        Koordinaten(m.Vektoren[i], i, 3);
        Gerade& g = m.Geraden[i];
        g.Name = Name("g", i);
        Koordinaten(g.Aufpunkt, i, 6);
        Koordinaten(g.Richtung, i, 9);
        Ebene& e = m.Ebenen[i];
        e.Name = Name("Ebene", i);
        Koordinaten(e.Normalenvektor, i, 12);
        Koordinaten(e.Normalenpunkt, i, 15);
        e.d = Wert(i, 18);
        Koordinaten(e.Aufpunkt, i, 19);
        Koordinaten(e.u, i, 22);
        Koordinaten(e.v, i, 25);
        Kugel& k = m.Kugeln[i];
        k.Name = Name("Kügel", i);
        Koordinaten(k.Mittelpunkt, i, 28);
        k.RadiusQuadrat = Wert(i, 31);
        m.PunktZeichnenFlag[i] = i % 3 == 0 ? Wahr : Falsch;
        m.GeradeZeichnenFlag[i] = i % 4 == 1 ? Wahr : Falsch;
        m.StreckenPQ[i] = PQEintrag{static_cast<std::int16_t>(i % 2 ? Wahr : Falsch), static_cast<std::int16_t>(i),
                                    static_cast<std::int16_t>(101 - i)};
        m.GeradenPQ[i] = PQEintrag{static_cast<std::int16_t>(i % 5 ? Falsch : Wahr),
                                   static_cast<std::int16_t>(1 + (i * 13) % 100), static_cast<std::int16_t>(1 + i % 100)};
    }
}
