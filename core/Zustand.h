// The records of the program and the one shared state that every window works on.
#pragma once

#include "Bruch.h"

#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

struct Punkt {
    Bruch x1, x2, x3;
    std::string Name;  // 8-bit text as typed (UTF-8 in memory)
};
using Vektor = Punkt;

struct Gerade {
    Punkt Aufpunkt;
    Vektor Richtung;
    Punkt Hilfspunkt;  // never read or written by any routine, not saved
    std::string Name;
};

struct Ebene {
    Punkt Aufpunkt;
    Vektor u, v;
    Vektor Normalenvektor;
    Punkt Normalenpunkt;
    Bruch d;
    std::string Name;
};

struct Kugel {
    Punkt Mittelpunkt;
    Bruch RadiusQuadrat;
    Punkt Kugelpunkt;  // only for constructions that know one, not saved
    std::string Name;
};

struct PQEintrag {
    std::int16_t Gewaehlt = 0;  // True = -1
    std::int16_t P = 0;
    std::int16_t Q = 0;
};

constexpr int MaxObjekte = 100;
constexpr std::int16_t Wahr = -1;
constexpr std::int16_t Falsch = 0;

// An index outside its range is the program's internal run-time error.
struct Bereichsfehler : std::out_of_range {
    using std::out_of_range::out_of_range;
};

// A fixed array whose every access is range-checked against [Erster, Letzter].
template <typename T, int Erster, int Letzter>
class Feld {
public:
    T& operator[](int i) { return daten_[pos(i)]; }
    const T& operator[](int i) const { return daten_[pos(i)]; }

private:
    static std::size_t pos(int i) {
        if (i < Erster || i > Letzter) throw Bereichsfehler("Index außerhalb des Bereichs");
        return static_cast<std::size_t>(i - Erster);
    }
    std::array<T, Letzter - Erster + 1> daten_{};
};

template <typename T>
using Speicher = Feld<T, 0, MaxObjekte>;  // slot 0 is the open dialog's working record

struct Modul {
    Speicher<Punkt> Punkte;
    Speicher<Vektor> Vektoren;
    Speicher<Gerade> Geraden;
    Speicher<Ebene> Ebenen;
    Speicher<Kugel> Kugeln;

    std::uint8_t AnzPunkte = 0, AnzVektoren = 0, AnzGeraden = 0, AnzEbenen = 0, AnzKugeln = 0;

    Feld<std::int16_t, 1, MaxObjekte> PunktZeichnenFlag;
    Feld<std::int16_t, 1, MaxObjekte> GeradeZeichnenFlag;
    Feld<PQEintrag, 1, MaxObjekte> StreckenPQ;
    Feld<PQEintrag, 1, MaxObjekte> GeradenPQ;
    std::int32_t AnzStreckenPQ = 0;
    std::int32_t AnzGeradenPQ = 0;

    double Einheit = 2;

    std::uint8_t Rechenfehler = 0;
    std::uint8_t Geaendert = 0;
    int DialogZustand = 0;
    int DialogModus = 0;
    int AllesZeichnenModus = 0;
    std::string Dateiname;

    // Latest result points of the trace-point dialog (S1, S2, S3) or of the piercing-point dialog
    // (D23, D13, D12); a point is present when its x1.Nenner is not 0.
    Punkt Hilfspunkt1, Hilfspunkt2, Hilfspunkt3;
    // Trace lines of the plane last chosen in the trace-point dialog (in x3 = 0, x2 = 0, x1 = 0);
    // present when Richtung.x1.Nenner is not 0.
    Gerade Spurgerade12, Spurgerade13, Spurgerade23;
    // Restore texts of the trace-point dialog's coordinate boxes.
    std::string S1Text1, S1Text2, S1Text3, S2Text1, S2Text2, S2Text3, S3Text1, S3Text2, S3Text3;

    // The error that the next Fehlermeldung reports.
    FehlerArt AnstehenderFehler = FehlerArt::Ueberlauf;
    bool FehlerAnstehend = false;
};

// The one state of the run.
Modul& M();

// Replaces the state with a fresh one (start of every test).
void NeuerZustand();
