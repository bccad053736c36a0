/*
 * Adds objects to and deletes them from the shared record M(). All five adders go through
 * Hinzufuegen with their store, count, optional draw-flag array and name rule. The deleters go
 * through Loeschen; a point delete also renumbers the StreckenPQ and GeradenPQ lists before the
 * redraw. Redraw and the "too many" window go through Hooks, and each runs only when its hook is
 * set. The name rules and the file test sit beside them.
 */
#include "Objektspeicher.h"
#include "Hooks.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

using Zeichenflags = Feld<std::int16_t, 1, MaxObjekte>;
using PQListe = Feld<PQEintrag, 1, MaxObjekte>;

enum class Namensregel { Gross, Klein };

bool ZustandErlaubt(ZustandPruefen pruefen) {
    switch (pruefen) {
        case ZustandPruefen::GleichEins: return M().DialogZustand == 1;
        case ZustandPruefen::UngleichNull: return M().DialogZustand != 0;
        case ZustandPruefen::Nein: break;
    }
    return true;
}

template <typename T>
bool Hinzufuegen(Speicher<T>& speicher, std::uint8_t& anzahl, Zeichenflags* flags, const T& rec, std::string& name,
                 Namensregel regel, ZustandPruefen pruefen) {
    Modul& m = M();
    // A pending Rechenfehler is taken back here. The failed result is not stored, and the flag is
    // reset so that the next add can work.
    if (m.Rechenfehler == 1) {
        m.Rechenfehler = 0;
        return false;
    }
    if (!ZustandErlaubt(pruefen)) return false;
    // All the tests come before any change, so a refused add leaves Geaendert, the count and
    // `name` as they were.
    if (anzahl >= MaxObjekte) {
        if (Hooks().zuvielZeigen) Hooks().zuvielZeigen();
        return false;
    }
    T neu = rec;  // the record may be the working record or hold `name` itself
    // "a" becomes "A", and for vectors and lines it becomes "a" again; "1x" becomes "" for every
    // kind.
    std::string angepasst = NameGross(name);
    if (regel == Namensregel::Klein) angepasst = NameKlein(angepasst);
    neu.Name = angepasst;
    m.Geaendert = 1;
    // The store is counted from 1: the first object goes to index 1 and index 0 stays the working
    // record.
    ++anzahl;
    speicher[anzahl] = std::move(neu);
    if (flags) (*flags)[anzahl] = Falsch;
    name = std::move(angepasst);
    return true;
}

void NeuZeichnen() {
    if (Hooks().neuZeichnen) Hooks().neuZeichnen();
}

// Keeps the entries that do not use point k, in order, and renumbers the points above k.
void ListeNachLoeschen(PQListe& liste, std::int32_t& anzahl, int k) {
    // The list is compacted in place. This works because the write index behalten never passes the
    // read index i. For k = 2, the entries (1,2), (3,4) and (1,3) become (2,3) and (1,2).
    std::int32_t behalten = 0;
    for (int i = 1; i <= anzahl; ++i) {
        PQEintrag e = liste[i];
        if (e.P == k || e.Q == k) continue;
        if (e.P > k) --e.P;
        if (e.Q > k) --e.Q;
        liste[++behalten] = e;
    }
    anzahl = behalten;
}

// Moves objects k+1 to count down one place (with their draw flags); false when there is nothing to delete.
template <typename T>
bool Loeschen(Speicher<T>& speicher, std::uint8_t& anzahl, Zeichenflags* flags, int k) {
    // The range check comes first, so 101 raises even when the store is empty. After it, 0 or a
    // number above the count returns false.
    if (k < 0 || k > MaxObjekte) throw Bereichsfehler("Objektnummer außerhalb des Bereichs");
    if (k == 0 || k > anzahl) return false;
    M().Geaendert = 1;
    // Each later object and its flag move one place down, overwriting object k.
    for (int i = k; i < anzahl; ++i) {
        speicher[i] = speicher[i + 1];
        if (flags) (*flags)[i] = (*flags)[i + 1];
    }
    --anzahl;
    return true;
}

}  // namespace

bool PunktHinzufuegen(const Punkt& p, std::string& name, ZustandPruefen pruefen) {
    Modul& m = M();
    return Hinzufuegen(m.Punkte, m.AnzPunkte, &m.PunktZeichnenFlag, p, name, Namensregel::Gross, pruefen);
}

bool VektorHinzufuegen(const Vektor& v, std::string& name, ZustandPruefen pruefen) {
    Modul& m = M();
    return Hinzufuegen(m.Vektoren, m.AnzVektoren, nullptr, v, name, Namensregel::Klein, pruefen);
}

bool GeradeHinzufuegen(const Gerade& g, std::string& name, ZustandPruefen pruefen) {
    Modul& m = M();
    return Hinzufuegen(m.Geraden, m.AnzGeraden, &m.GeradeZeichnenFlag, g, name, Namensregel::Klein, pruefen);
}

bool EbeneHinzufuegen(const Ebene& e, std::string& name, ZustandPruefen pruefen) {
    Modul& m = M();
    return Hinzufuegen(m.Ebenen, m.AnzEbenen, nullptr, e, name, Namensregel::Gross, pruefen);
}

bool KugelHinzufuegen(const Kugel& k, std::string& name, ZustandPruefen pruefen) {
    Modul& m = M();
    return Hinzufuegen(m.Kugeln, m.AnzKugeln, nullptr, k, name, Namensregel::Gross, pruefen);
}

void PunktLoeschen(int k) {
    Modul& m = M();
    if (!Loeschen(m.Punkte, m.AnzPunkte, &m.PunktZeichnenFlag, k)) return;
    ListeNachLoeschen(m.StreckenPQ, m.AnzStreckenPQ, k);
    ListeNachLoeschen(m.GeradenPQ, m.AnzGeradenPQ, k);
    NeuZeichnen();
}

void VektorLoeschen(int k) { Loeschen(M().Vektoren, M().AnzVektoren, nullptr, k); }

void GeradeLoeschen(int k) {
    Modul& m = M();
    if (Loeschen(m.Geraden, m.AnzGeraden, &m.GeradeZeichnenFlag, k)) NeuZeichnen();
}

void EbeneLoeschen(int k) { Loeschen(M().Ebenen, M().AnzEbenen, nullptr, k); }

void KugelLoeschen(int k) { Loeschen(M().Kugeln, M().AnzKugeln, nullptr, k); }

// Row 5 of a one-row list gives object 6.
int ObjektAusZeile1(int zeile) { return zeile < 0 ? 0 : zeile + 1; }

// Rows 4 and 5 of a two-row list both give object 3.
int ObjektAusZeile2(int zeile) { return zeile < 0 ? 0 : zeile / 2 + 1; }

std::string NameGross(const std::string& s) {
    if (s.empty()) return s;
    // Only ASCII is mapped: c - 32 turns a-z into A-Z, and a first byte of 128 or more, such as
    // the start of a UTF-8 umlaut, drops the name.
    unsigned char c = static_cast<unsigned char>(s[0]);
    if (c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 32);
    if (c < 'A' || c > 'Z') return {};
    std::string r = s;
    r[0] = static_cast<char>(c);
    return r;
}

std::string NameKlein(const std::string& s) {
    // Any first character other than A-Z is left unchanged.
    if (s.empty() || s[0] < 'A' || s[0] > 'Z') return s;
    std::string r = s;
    r[0] = static_cast<char>(r[0] + 32);
    return r;
}

std::int16_t DateiVorhanden(const std::string& name) {
    if (name.empty()) return -1;
    std::error_code fehler;
    // A folder opens on this system but is no file to read, and a named pipe or a device would keep
    // the program waiting: only a regular file is opened.
    if (!std::filesystem::is_regular_file(name, fehler)) return -1;
    std::ifstream datei(name, std::ios::in | std::ios::binary);
    return datei.is_open() ? 1 : -1;
}
