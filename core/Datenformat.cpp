#include "Datenformat.h"
#include "Parser.h"
#include "Zeichenbereich.h"

#include <charconv>
#include <cmath>
#include <memory>
#include <numeric>
#include <optional>
#include <string_view>

namespace {

constexpr const char* ZeilePunkteZeichnen = "Punkte zeichnen";
constexpr const char* ZeileGeradenZeichnen = "Geraden zeichnen";

// ---- writing ----

class Schreiber {
public:
    explicit Schreiber(std::vector<std::string>& z) : z_(z) {}

    void text(const std::string& s) { z_.push_back(s); }
    template <typename N>
    void anzahl(const N& n) {
        zahl(n);
    }
    // A name stays on its one line: line breaks inside it become blanks.
    void name(std::string s) {
        for (char& c : s)
            if (c == '\r' || c == '\n') c = ' ';
        z_.push_back(std::move(s));
    }
    void zahl(std::int32_t n) { z_.push_back(ZahlZeile(n)); }
    void bruch(const Bruch& b) {
        zahl(b.Zaehler);
        zahl(b.Nenner);
    }
    void koordinaten(const Punkt& p) {
        bruch(p.x1);
        bruch(p.x2);
        bruch(p.x3);
    }
    void punkt(const Punkt& p) {
        name(p.Name);
        koordinaten(p);
    }
    void flag(std::int16_t f) { z_.push_back(f != 0 ? "true" : "false"); }
    void eintrag(const PQEintrag& e, int) {
        flag(e.Gewaehlt);
        zahl(e.P);
        zahl(e.Q);
    }

private:
    std::vector<std::string>& z_;
};

// Everything after the unit line, in file order: the writer and the reader walk the same road,
// so they agree line for line. M is Modul or const Modul, W a Schreiber or a Leser.
template <typename M, typename W>
void Durchlaufen(M& m, W& w) {
    w.anzahl(m.AnzPunkte);
    w.anzahl(m.AnzGeraden);
    w.anzahl(m.AnzEbenen);
    w.anzahl(m.AnzKugeln);
    w.anzahl(m.AnzVektoren);
    w.anzahl(m.AnzStreckenPQ);
    w.anzahl(m.AnzGeradenPQ);
    for (int i = 1; i <= m.AnzPunkte; ++i) w.punkt(m.Punkte[i]);
    for (int i = 1; i <= m.AnzGeraden; ++i) {
        auto& g = m.Geraden[i];
        w.name(g.Name);
        w.koordinaten(g.Aufpunkt);
        w.koordinaten(g.Richtung);
    }
    for (int i = 1; i <= m.AnzEbenen; ++i) {
        auto& e = m.Ebenen[i];
        w.name(e.Name);
        w.koordinaten(e.Normalenvektor);
        w.koordinaten(e.Normalenpunkt);
        w.bruch(e.d);
        w.koordinaten(e.Aufpunkt);
        w.koordinaten(e.u);
        w.koordinaten(e.v);
    }
    for (int i = 1; i <= m.AnzKugeln; ++i) {
        auto& k = m.Kugeln[i];
        w.name(k.Name);
        w.koordinaten(k.Mittelpunkt);
        w.bruch(k.RadiusQuadrat);
    }
    for (int i = 1; i <= m.AnzVektoren; ++i) w.punkt(m.Vektoren[i]);
    for (int i = 1; i <= m.AnzStreckenPQ; ++i) w.eintrag(m.StreckenPQ[i], m.AnzPunkte);
    for (int i = 1; i <= m.AnzGeradenPQ; ++i) w.eintrag(m.GeradenPQ[i], m.AnzPunkte);
    w.text(ZeilePunkteZeichnen);
    for (int i = 1; i <= m.AnzPunkte; ++i) w.flag(m.PunktZeichnenFlag[i]);
    w.text(ZeileGeradenZeichnen);
    for (int i = 1; i <= m.AnzGeraden; ++i) w.flag(m.GeradeZeichnenFlag[i]);
}

// ---- reading ----

bool Leer(char c) { return c == ' ' || c == '\t'; }

std::string_view OhneLeer(std::string_view s) {
    while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
    while (!s.empty() && Leer(s.back())) s.remove_suffix(1);
    return s;
}

// The leading decimal number of a text with "." as separator (blanks before it skipped);
// 0 when there is none, nothing when it leaves the range of a double.
std::optional<double> FuehrendeZahl(std::string_view s) {
    while (!s.empty() && Leer(s.front())) s.remove_prefix(1);
    bool negativ = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negativ = s.front() == '-';
        s.remove_prefix(1);
    }
    // from_chars alone would also take "inf" and "nan".
    if (s.empty() || !(IstKeineZiffer(std::string(1, s.front())) == 1 || s.front() == '.')) return 0.0;
    double x = 0;
    const std::errc fehler = std::from_chars(s.data(), s.data() + s.size(), x, std::chars_format::general).ec;
    if (fehler == std::errc::result_out_of_range) return std::nullopt;
    if (fehler != std::errc()) return 0.0;
    return negativ ? -x : x;
}

// Stops the reading of a file that does not fit the format.
struct Abbruch {};

class Leser {
public:
    explicit Leser(const Zeilenquelle& quelle) : quelle_(quelle) {}

    const std::string& zeile() {
        std::optional<std::string> z = quelle_();
        if (!z) throw Abbruch{};
        zeile_ = std::move(*z);
        return zeile_;
    }
    // A number between lo and hi, with blanks around it.
    std::int32_t zahl(std::int64_t lo, std::int64_t hi) {
        std::string_view s = OhneLeer(zeile());
        if (!s.empty() && s.front() == '+') s.remove_prefix(1);
        std::int64_t n = 0;
        auto [ende, fehler] = std::from_chars(s.data(), s.data() + s.size(), n);
        if (s.empty() || fehler != std::errc() || ende != s.data() + s.size()) throw Abbruch{};
        if (n < lo || n > hi) throw Abbruch{};
        return static_cast<std::int32_t>(n);
    }
    // A fraction as numerator and positive denominator, reduced.
    Bruch bruch() {
        const std::int64_t z = zahl(INT32_MIN, INT32_MAX);
        const std::int64_t n = zahl(1, INT32_MAX);
        const std::int64_t g = std::gcd(z, n);
        return Bruch{static_cast<std::int32_t>(z / g), static_cast<std::int32_t>(n / g)};
    }
    void koordinaten(Punkt& p) {
        p.x1 = bruch();
        p.x2 = bruch();
        p.x3 = bruch();
    }
    // The section lines are not checked.
    void text(const char*) { zeile(); }
    template <typename N>
    void anzahl(N& n) {
        n = static_cast<N>(zahl(0, MaxObjekte));
    }
    // A name is its whole line.
    void name(std::string& s) { s = zeile(); }
    void punkt(Punkt& p) {
        name(p.Name);
        koordinaten(p);
    }
    void flag(std::int16_t& f) { f = OhneLeer(zeile()) == "true" ? Wahr : Falsch; }
    void bruch(Bruch& b) { b = bruch(); }
    void eintrag(PQEintrag& e, int anzPunkte) {
        flag(e.Gewaehlt);
        e.P = static_cast<std::int16_t>(zahl(1, anzPunkte));
        e.Q = static_cast<std::int16_t>(zahl(1, anzPunkte));
    }

private:
    const Zeilenquelle& quelle_;
    std::string zeile_;
};

void Einlesen(Leser& l, Modul& m) {
    std::string einheit = l.zeile();
    const std::optional<double> u = FuehrendeZahl(KommaZuPunkt(einheit));
    // A unit the picture cannot be drawn with would leave the program unable to draw its axes.
    if (!u || !EinheitZeichenbar(*u)) throw Abbruch{};
    m.Einheit = *u;

    Durchlaufen(m, l);
}

}  // namespace

std::string ZahlZeile(std::int32_t n) { return (n < 0 ? std::to_string(n) : " " + std::to_string(n)) + " "; }

std::vector<std::string> DatenZeilen(const Modul& m, const std::string& einheitText) {
    std::vector<std::string> z;
    z.reserve(11 + 7 * m.AnzPunkte + 13 * m.AnzGeraden + 33 * m.AnzEbenen + 9 * m.AnzKugeln + 7 * m.AnzVektoren +
              3 * (m.AnzStreckenPQ + m.AnzGeradenPQ) + m.AnzPunkte + m.AnzGeraden);
    Schreiber s(z);
    s.text(DatenKopf);
    s.text(einheitText);
    Durchlaufen(m, s);
    return z;
}

bool IstDatenKopf(std::string_view zeile) {
    while (!zeile.empty() && Leer(zeile.front())) zeile.remove_prefix(1);
    std::string_view wert;
    if (!zeile.empty() && zeile.front() == '"') {
        zeile.remove_prefix(1);
        wert = zeile.substr(0, zeile.find('"'));
    } else {
        wert = OhneLeer(zeile.substr(0, zeile.find(',')));
    }
    return wert == DatenKopf;
}

Ladeergebnis DatenEinlesen(const Zeilenquelle& naechsteZeile, Modul& m) {
    const std::optional<std::string> kopf = naechsteZeile();
    if (!kopf || !IstDatenKopf(*kopf)) return Ladeergebnis::FalscherKopf;
    // Read into a copy, so that a file refused half-way leaves nothing behind.
    auto neu = std::make_unique<Modul>(m);
    Leser l(naechsteZeile);
    try {
        Einlesen(l, *neu);
    } catch (const Abbruch&) {
        return Ladeergebnis::Fehlerhaft;
    }
    m = std::move(*neu);
    return Ladeergebnis::Geladen;
}

Ladeergebnis DatenEinlesen(const std::vector<std::string>& zeilen, Modul& m) {
    std::size_t pos = 0;
    return DatenEinlesen(
        [&]() -> std::optional<std::string> {
            if (pos >= zeilen.size()) return std::nullopt;
            return zeilen[pos++];
        },
        m);
}
