/*
 * Tests the object store kept in the shared module M(): appending, deleting and the count limit
 * for points, vectors, lines, planes and spheres, plus the helpers around it. One parametrised
 * suite runs the same rules over all five kinds through the Art table, whose lambdas bind each
 * kind's add and delete functions, counter, first coordinate, name and draw flag. Separate tests
 * cover how deleting a point edits the two draw lists, the row-to-object mapping, the name case
 * rules, the file check and the index range of the arrays. The KernRecorder each test creates
 * supplies the counts of shown dialogs and redraws that the expectations read, such as zuviel and
 * neuZeichnen.
 */
#include "KernRecorder.h"
#include "Koordinaten.h"
#include "Objektspeicher.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// One kind of object as the store rules see it.
struct Art {
    const char* name;
    std::function<bool(std::string&, ZustandPruefen)> hinzufuegen;  // appends a record with x1 = count + 1
    // Takes the object number; 0 means no selection, as NoSelectionOrNoSuchObjectDeletesNothing
    // shows.
    std::function<void(int)> loeschen;
    // Returns a reference, so tests can read the count and also set it.
    std::function<std::uint8_t&()> anzahl;
    std::function<Bruch(int)> x1;  // first coordinate of object i
    std::function<std::string(int)> name_;
    bool klein;    // vectors and lines: lower-case names
    bool flaggen;  // points and lines: draw flags and a redraw on delete
    // Only called when flaggen is true; the kinds without flags hold nullptr here.
    std::function<std::int16_t&(int)> flag;
};

// Writes a chosen first coordinate into the record, or into its Aufpunkt or Mittelpunkt, so x1
// later shows which object sits in which slot; after adding 3 objects and deleting number 2, slot
// 2 holds x1 = 3.
Punkt MitX1(Punkt p, std::int32_t z) {
    p.x1 = B(z);
    return p;
}
Gerade MitX1(Gerade g, std::int32_t z) {
    g.Aufpunkt.x1 = B(z);
    return g;
}
Ebene MitX1(Ebene e, std::int32_t z) {
    e.Aufpunkt.x1 = B(z);
    return e;
}
Kugel MitX1(Kugel k, std::int32_t z) {
    k.Mittelpunkt.x1 = B(z);
    return k;
}

// Each added point gets x1 = AnzPunkte + 1, so on an empty store object i has x1 = i; points keep
// capitalised names and have draw flags.
const Art Punkte{"Punkt",
                 [](std::string& n, ZustandPruefen z) { return PunktHinzufuegen(MitX1(Punkt{}, M().AnzPunkte + 1), n, z); },
                 PunktLoeschen,
                 []() -> std::uint8_t& { return M().AnzPunkte; },
                 [](int i) { return M().Punkte[i].x1; },
                 [](int i) { return M().Punkte[i].Name; },
                 false,
                 true,
                 [](int i) -> std::int16_t& { return M().PunktZeichnenFlag[i]; }};
// Vectors get lower-case names and have no draw flag.
const Art Vektoren{"Vektor",
                   [](std::string& n, ZustandPruefen z) { return VektorHinzufuegen(MitX1(Vektor{}, M().AnzVektoren + 1), n, z); },
                   VektorLoeschen,
                   []() -> std::uint8_t& { return M().AnzVektoren; },
                   [](int i) { return M().Vektoren[i].x1; },
                   [](int i) { return M().Vektoren[i].Name; },
                   true,
                   false,
                   nullptr};
// Lines are the only kind with both lower-case names and draw flags.
const Art Geraden{"Gerade",
                  [](std::string& n, ZustandPruefen z) { return GeradeHinzufuegen(MitX1(Gerade{}, M().AnzGeraden + 1), n, z); },
                  GeradeLoeschen,
                  []() -> std::uint8_t& { return M().AnzGeraden; },
                  [](int i) { return M().Geraden[i].Aufpunkt.x1; },
                  [](int i) { return M().Geraden[i].Name; },
                  true,
                  true,
                  [](int i) -> std::int16_t& { return M().GeradeZeichnenFlag[i]; }};
// Planes, like spheres, keep capitalised names and have no draw flag.
const Art Ebenen{"Ebene",
                 [](std::string& n, ZustandPruefen z) { return EbeneHinzufuegen(MitX1(Ebene{}, M().AnzEbenen + 1), n, z); },
                 EbeneLoeschen,
                 []() -> std::uint8_t& { return M().AnzEbenen; },
                 [](int i) { return M().Ebenen[i].Aufpunkt.x1; },
                 [](int i) { return M().Ebenen[i].Name; },
                 false,
                 false,
                 nullptr};
const Art Kugeln{"Kugel",
                 [](std::string& n, ZustandPruefen z) { return KugelHinzufuegen(MitX1(Kugel{}, M().AnzKugeln + 1), n, z); },
                 KugelLoeschen,
                 []() -> std::uint8_t& { return M().AnzKugeln; },
                 [](int i) { return M().Kugeln[i].Mittelpunkt.x1; },
                 [](int i) { return M().Kugeln[i].Name; },
                 false,
                 false,
                 nullptr};

class JedeArt : public ::testing::TestWithParam<Art> {
protected:
    KernRecorder rec;
    // Bound once per test from the suite parameter, so every helper below works on the same kind.
    const Art& art = GetParam();

    // Adds n unnamed objects without a dialog-state check; an ASSERT failure inside this void
    // helper returns from the helper only, not from the calling test.
    void Fuellen(int n) {
        for (int i = 0; i < n; ++i) {
            std::string name;
            ASSERT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
        }
    }
};

// The stale flag in slot 1 shows that an append resets the new slot's draw flag to Falsch; the
// normalised name, "abc" or "Abc", is written back into the caller's string as well as into the
// record, and Geaendert becomes 1.
TEST_P(JedeArt, AppendStoresAtCountPlusOneWithAdjustedName) {
    if (art.flaggen) art.flag(1) = Wahr;  // a stale flag of an earlier object
    std::string name = "abc";
    ASSERT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
    const std::string erwartet = art.klein ? "abc" : "Abc";
    EXPECT_EQ(name, erwartet);
    EXPECT_EQ(art.name_(1), erwartet);
    EXPECT_EQ(art.anzahl(), 1);
    EXPECT_EQ(art.x1(1), B(1));
    EXPECT_EQ(M().Geaendert, 1);
    if (art.flaggen) {
        EXPECT_EQ(art.flag(1), Falsch);
    }
    EXPECT_EQ(rec.zuviel, 0);
}

// A name whose first character is no letter is stored as empty, yet the object is still added; the
// next append lands in slot 2.
TEST_P(JedeArt, NameThatDoesNotBeginWithALetterIsDropped) {
    std::string name = "3a";
    ASSERT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
    EXPECT_EQ(name, "");
    EXPECT_EQ(art.name_(1), "");
    name = "Xy";
    ASSERT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
    EXPECT_EQ(art.name_(2), art.klein ? "xy" : "Xy");
}

// 100 objects fit; the 101st returns false, shows zuviel once and leaves the count, the caller's
// name, the stored name, Geaendert (cleared beforehand so that a change would show) and the flag
// of slot 100 all as they were.
TEST_P(JedeArt, HundredthObjectFitsTheNextShowsZuvielAndChangesNothing) {
    Fuellen(99);
    std::string name = "a";
    ASSERT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
    EXPECT_EQ(art.anzahl(), 100);
    EXPECT_EQ(rec.zuviel, 0);
    if (art.flaggen) art.flag(100) = Wahr;  // chosen for drawing meanwhile
    M().Geaendert = 0;
    name = "b";
    EXPECT_FALSE(art.hinzufuegen(name, ZustandPruefen::Nein));
    EXPECT_EQ(rec.zuviel, 1);
    EXPECT_EQ(art.anzahl(), 100);
    EXPECT_EQ(name, "b");
    EXPECT_EQ(art.name_(100), art.klein ? "a" : "A");
    EXPECT_EQ(M().Geaendert, 0);
    if (art.flaggen) {
        EXPECT_EQ(art.flag(100), Wahr);
    }
}

// Rechenfehler = 1 refuses the append and is reset to 0, with the name argument left unchanged; 2
// is not taken as the error flag.
TEST_P(JedeArt, ArithmeticErrorIsClearedAndNothingStored) {
    M().Rechenfehler = 1;
    std::string name = "a";
    EXPECT_FALSE(art.hinzufuegen(name, ZustandPruefen::Nein));
    EXPECT_EQ(M().Rechenfehler, 0);
    EXPECT_EQ(art.anzahl(), 0);
    EXPECT_EQ(name, "a");
    EXPECT_EQ(M().Geaendert, 0);
    // The flag of a failed save does not block.
    M().Rechenfehler = 2;
    EXPECT_TRUE(art.hinzufuegen(name, ZustandPruefen::Nein));
}

// Deleting 2 of 3 moves object 3 into slot 2, carrying its Wahr flag with it; only the kinds with
// draw flags ask for one redraw.
TEST_P(JedeArt, DeleteMovesLaterObjectsDown) {
    Fuellen(3);
    if (art.flaggen) {
        art.flag(1) = Falsch;
        art.flag(2) = Falsch;
        art.flag(3) = Wahr;
    }
    M().Geaendert = 0;
    art.loeschen(2);
    EXPECT_EQ(art.anzahl(), 2);
    EXPECT_EQ(art.x1(1), B(1));
    EXPECT_EQ(art.x1(2), B(3));
    EXPECT_EQ(M().Geaendert, 1);
    if (art.flaggen) {
        EXPECT_EQ(art.flag(2), Wahr);
    }
    EXPECT_EQ(rec.neuZeichnen, art.flaggen ? 1 : 0);
}

// Removing the last object shifts nothing; slots 1 and 2 keep x1 = 1 and 2.
TEST_P(JedeArt, DeletingTheLastOnlyLowersTheCount) {
    Fuellen(3);
    art.loeschen(3);
    EXPECT_EQ(art.anzahl(), 2);
    EXPECT_EQ(art.x1(1), B(1));
    EXPECT_EQ(art.x1(2), B(2));
}

// Numbers 0, 3 (past the count of 2) and 100 (inside the array but past the count) are ignored
// silently, while 101 and -1 fall outside the array bounds and throw Bereichsfehler before
// anything changes.
TEST_P(JedeArt, NoSelectionOrNoSuchObjectDeletesNothing) {
    Fuellen(2);
    M().Geaendert = 0;
    art.loeschen(0);
    art.loeschen(3);
    art.loeschen(100);
    EXPECT_EQ(art.anzahl(), 2);
    EXPECT_EQ(M().Geaendert, 0);
    EXPECT_EQ(rec.neuZeichnen, 0);
    EXPECT_THROW(art.loeschen(101), Bereichsfehler);
    EXPECT_THROW(art.loeschen(-1), Bereichsfehler);
    EXPECT_EQ(art.anzahl(), 2);
}

// The name generator uses Art::name, so each instance is reported under its kind, for example
// Punkt.
INSTANTIATE_TEST_SUITE_P(Arten, JedeArt, ::testing::Values(Punkte, Vektoren, Geraden, Ebenen, Kugeln),
                         [](const auto& info) { return std::string(info.param.name); });

// GleichEins accepts only DialogZustand == 1 and UngleichNull any nonzero value: with 0 both
// refuse, with 3 only UngleichNull adds, with 1 both add, so the two successes give AnzPunkte = 2.
TEST(Hinzufuegen, DialogZustandDecidesOnlyWhereAskedAndAfterTheErrorFlag) {
    KernRecorder rec;
    std::string name;
    M().DialogZustand = 0;
    EXPECT_FALSE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::GleichEins));
    EXPECT_FALSE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::UngleichNull));
    EXPECT_EQ(M().AnzPunkte, 0);
    // The error flag is cleared even though the result is not valid.
    M().Rechenfehler = 1;
    EXPECT_FALSE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::GleichEins));
    EXPECT_EQ(M().Rechenfehler, 0);
    M().DialogZustand = 3;
    EXPECT_FALSE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::GleichEins));
    EXPECT_TRUE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::UngleichNull));
    M().DialogZustand = 1;
    EXPECT_TRUE(PunktHinzufuegen(Punkt{}, name, ZustandPruefen::GleichEins));
    EXPECT_EQ(M().AnzPunkte, 2);
    EXPECT_EQ(M().DialogZustand, 1);  // stays, so a further click adds again
}

// With the store full at 100 and Rechenfehler = 1, the error flag wins: it is cleared and zuviel
// is not shown; the two-argument call relies on the default dialog-state mode.
TEST(Hinzufuegen, ErrorFlagComesBeforeTheFullStore) {
    KernRecorder rec;
    M().AnzPunkte = 100;
    M().Rechenfehler = 1;
    std::string name;
    EXPECT_FALSE(PunktHinzufuegen(Punkt{}, name));
    EXPECT_EQ(rec.zuviel, 0);
    EXPECT_EQ(M().Rechenfehler, 0);
}

// Slot 0 serves as a working record: the append copies its coordinates into the next slot under
// the normalised typed name and leaves slot 0 untouched.
TEST(Hinzufuegen, CopiesTheWorkingRecordWithTheTypedName) {
    KernRecorder rec;
    M().Punkte[0] = P(B(1, 2), B(3), B(-4), "alt");
    std::string name = "a";
    ASSERT_TRUE(PunktHinzufuegen(M().Punkte[0], name));
    EXPECT_EQ(M().Punkte[1], P(B(1, 2), B(3), B(-4), "A"));
    EXPECT_EQ(M().Punkte[0].Name, "alt");
    // The name box may be the record's own name.
    M().Punkte[0].Name = "b";
    ASSERT_TRUE(PunktHinzufuegen(M().Punkte[0], M().Punkte[0].Name));
    EXPECT_EQ(M().Punkte[2].Name, "B");
}

// Fills a 1-based draw list from e and sets its count to match.
void Eintraege(Feld<PQEintrag, 1, MaxObjekte>& liste, std::int32_t& anzahl, std::vector<PQEintrag> e) {
    anzahl = static_cast<std::int32_t>(e.size());
    for (std::size_t i = 0; i < e.size(); ++i) liste[static_cast<int>(i) + 1] = e[i];
}

// Reads entries 1 to anzahl back as (Gewaehlt, P, Q) triples so whole lists compare at once.
std::vector<std::tuple<int, int, int>> Liste(Feld<PQEintrag, 1, MaxObjekte>& liste, std::int32_t anzahl) {
    std::vector<std::tuple<int, int, int>> r;
    for (int i = 1; i <= anzahl; ++i) r.emplace_back(liste[i].Gewaehlt, liste[i].P, liste[i].Q);
    return r;
}

using T3 = std::tuple<int, int, int>;

// Deleting point 2 drops every entry that names it and renumbers point 3 to 2: {Falsch,1,3}
// becomes {0,1,2} and {Wahr,3,1} becomes {-1,2,1}, so Falsch reads as 0 and Wahr as -1; {Wahr,1,1}
// is kept.
TEST(PunktLoeschen, DropsEntriesOfThePointAndRenumbersBothDrawLists) {
    KernRecorder rec;
    Modul& m = M();
    m.AnzPunkte = 3;
    Eintraege(m.StreckenPQ, m.AnzStreckenPQ, {{Wahr, 1, 2}, {Falsch, 1, 3}, {Wahr, 3, 1}});
    Eintraege(m.GeradenPQ, m.AnzGeradenPQ, {{Wahr, 3, 2}, {Falsch, 3, 1}, {Wahr, 1, 1}});
    PunktLoeschen(2);
    EXPECT_EQ(Liste(m.StreckenPQ, m.AnzStreckenPQ), (std::vector<T3>{{0, 1, 2}, {-1, 2, 1}}));
    EXPECT_EQ(Liste(m.GeradenPQ, m.AnzGeradenPQ), (std::vector<T3>{{0, 2, 1}, {-1, 1, 1}}));
    EXPECT_EQ(m.AnzPunkte, 2);
    EXPECT_EQ(rec.neuZeichnen, 1);
}

// Deleting the last point needs no renumbering but still removes {Wahr,1,3}; the empty line list
// stays empty.
TEST(PunktLoeschen, LastPointStillLeavesTheDrawLists) {
    KernRecorder rec;
    Modul& m = M();
    m.AnzPunkte = 3;
    Eintraege(m.StreckenPQ, m.AnzStreckenPQ, {{Wahr, 1, 3}, {Wahr, 1, 2}});
    PunktLoeschen(3);
    EXPECT_EQ(Liste(m.StreckenPQ, m.AnzStreckenPQ), (std::vector<T3>{{-1, 1, 2}}));
    EXPECT_EQ(m.AnzGeradenPQ, 0);
}

TEST(GeradeLoeschen, LeavesTheDrawListsAlone) {
    KernRecorder rec;
    Modul& m = M();
    m.AnzGeraden = 2;
    Eintraege(m.StreckenPQ, m.AnzStreckenPQ, {{Wahr, 1, 2}});
    GeradeLoeschen(1);
    EXPECT_EQ(Liste(m.StreckenPQ, m.AnzStreckenPQ), (std::vector<T3>{{-1, 1, 2}}));
}

// One-row lists map row r to object r + 1; two-row lists map rows 2k-2 and 2k-1 to object k, for
// example 198 and 199 to 100; row -1, no selection, gives 0 in both.
TEST(Zeilen, OneRowAndTwoRowLists) {
    const std::vector<std::pair<int, int>> einzeilig{{-1, 0}, {0, 1}, {1, 2}, {99, 100}};
    for (auto [zeile, objekt] : einzeilig) EXPECT_EQ(ObjektAusZeile1(zeile), objekt) << zeile;
    const std::vector<std::pair<int, int>> zweizeilig{{-1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {198, 100}, {199, 100}};
    for (auto [zeile, objekt] : zweizeilig) EXPECT_EQ(ObjektAusZeile2(zeile), objekt) << zeile;
}

// Only an ASCII letter may begin a name; the cases '@', '[', '`' and '{' sit right next to A-Z and
// a-z, and a UTF-8 umlaut or ß as the first byte also empties the name, while non-ASCII bytes
// later on are kept. Only the first character changes case: "aB c" becomes "AB c".
TEST(Namen, NameGrossAndNameKleinOnTypedTexts) {
    struct Fall {
        const char* eingabe;
        const char* gross;
        const char* klein;  // NameKlein(NameGross(eingabe))
    };
    const Fall faelle[] = {{"", "", ""},
                           {"abc", "Abc", "abc"},
                           {"Abc", "Abc", "abc"},
                           {"z", "Z", "z"},
                           {"3a", "", ""},
                           {" a", "", ""},
                           {"_x", "", ""},
                           {"@b", "", ""},
                           {"[b", "", ""},
                           {"`b", "", ""},
                           {"{b", "", ""},
                           {"\xC3\xA4rger", "", ""},  // ä
                           {"\xC3\x84rger", "", ""},  // Ä
                           {"\xC3\x9F", "", ""},      // ß
                           {"m\xC3\xBC", "M\xC3\xBC", "m\xC3\xBC"},
                           {"aB c", "AB c", "aB c"}};
    for (const Fall& f : faelle) {
        EXPECT_EQ(NameGross(f.eingabe), f.gross) << f.eingabe;
        EXPECT_EQ(NameKlein(NameGross(f.eingabe)), f.klein) << f.eingabe;
    }
    EXPECT_EQ(NameKlein("3a"), "3a");  // anything but A-Z first is returned unchanged
}

// The folder name carries the process id so concurrent runs do not share it; a missing file, a
// missing folder, an empty path, a folder and an unreadable file all give -1.
TEST(DateiVorhanden, OneForAReadableFileMinusOneForEveryFailure) {
    const auto ordner = std::filesystem::temp_directory_path() / ("kalo_datei_" + std::to_string(getpid()));
    std::filesystem::create_directories(ordner);
    const auto datei = ordner / "kalodat.dat";
    std::ofstream(datei) << "x\n";
    EXPECT_EQ(DateiVorhanden(datei.string()), 1);
    EXPECT_EQ(DateiVorhanden((ordner / "fehlt.dat").string()), -1);
    EXPECT_EQ(DateiVorhanden((ordner / "fehlt" / "a.dat").string()), -1);
    EXPECT_EQ(DateiVorhanden(""), -1);
    EXPECT_EQ(DateiVorhanden(ordner.string()), -1);
    // The permission case runs only for a non-root user, and the permissions are restored before
    // the folder is removed.
    if (geteuid() != 0) {  // root reads every file
        std::filesystem::permissions(datei, std::filesystem::perms::none);
        EXPECT_EQ(DateiVorhanden(datei.string()), -1);
        std::filesystem::permissions(datei, std::filesystem::perms::owner_all);
    }
    std::filesystem::remove_all(ordner);
}

// The object arrays accept indices 0 to 100, slot 0 included, while the draw-flag and draw-list
// arrays start at 1, so index 0 throws there too.
TEST(Speicher, EveryIndexOutside0To100IsARangeError) {
    KernRecorder rec;
    EXPECT_THROW(M().Punkte[101], Bereichsfehler);
    EXPECT_THROW(M().Kugeln[-1], Bereichsfehler);
    EXPECT_THROW(M().PunktZeichnenFlag[0], Bereichsfehler);
    EXPECT_THROW(M().StreckenPQ[101], Bereichsfehler);
    EXPECT_NO_THROW(M().Ebenen[0]);
    EXPECT_NO_THROW(M().Geraden[100]);
}

}  // namespace
