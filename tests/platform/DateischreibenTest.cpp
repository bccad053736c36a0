/*
 * Checks that each kind of file the program writes either replaces its target whole or fails,
 * leaving the old contents and no extra files. VollerOrdner supplies a folder on a full disk and
 * skips the test when it gives a reason. GanzeDatei is opened, fed in pieces and finished with
 * abschliessen; once a piece has failed, every later call fails too.
 */
#include "Bildfeld.h"
#include "Dateischreiben.h"
#include "Textdatei.h"
#include "VollerOrdner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

QByteArray Lesen(const QString& pfad) {
    QFile f(pfad);
    // A file that cannot be opened reads as "(fehlt)", so it never compares equal to any expected
    // content.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(fehlt)");
}

void Schreiben(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // An ASSERT inside a void helper ends only this helper, not the calling test.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << pfad.toStdString();
    ASSERT_EQ(f.write(inhalt), inhalt.size());
}

// Every kind of file the program writes, each through its own writer.
struct Schreiber {
    const char* was;
    std::function<bool(const QString&)> schreiben;
};

const Schreiber AlleSchreiber[] = {
    {"Datendatei", [](const QString& p) { return TextdateiSchreiben(p, {"Dies ist ein Kalostern Datenfeld", "2"}, Kodierung::Windows1252); }},
    {"path.scr", [](const QString& p) { return TextdateiSchreiben(p, {"/home/anna", "kalodat.dat"}, Kodierung::Utf8); }},
    {"Bild", [](const QString& p) { return Bildfeld(421, 421, 2).Speichern(p); }},
    {"Bytes", [](const QString& p) { return DateiSchreiben(p, QByteArray(100, 'b')); }},
};

TEST(Dateischreiben, FullDiskFailsEveryWriterAndKeepsTheOldFile) {
    VollerOrdner voll;
    if (!voll.grund().isEmpty()) GTEST_SKIP() << voll.grund().toStdString();
    const QString alt = voll.pfad() + "/alt.dat";
    const QByteArray altInhalt = "alter Inhalt\r\n";
    Schreiben(alt, altInhalt);
    // The disk is filled only after the old file is in place.
    voll.fuellen();
    for (const Schreiber& s : AlleSchreiber) {
        EXPECT_FALSE(s.schreiben(alt)) << s.was;
        EXPECT_EQ(Lesen(alt), altInhalt) << s.was;
        // No temporary file is left behind.
        QStringList dateien = QDir(voll.pfad()).entryList(QDir::Files);
        // The filler is the folder's own file, so only alt.dat may remain.
        dateien.removeAll("fueller");
        EXPECT_EQ(dateien, QStringList{"alt.dat"}) << s.was;
    }
}

TEST(Dateischreiben, EveryWriterReplacesTheWholeFileWhereThereIsRoom) {
    QTemporaryDir d;
    const QString p = d.path() + "/ziel";
    for (const Schreiber& s : AlleSchreiber) {
        // 70000 bytes is more than any writer here writes, so any of the old 'a' bytes left behind
        // would show up as "aaaa".
        Schreiben(p, QByteArray(70000, 'a'));
        EXPECT_TRUE(s.schreiben(p)) << s.was;
        const QByteArray neu = Lesen(p);
        EXPECT_FALSE(neu.contains("aaaa")) << s.was;
        EXPECT_EQ(QDir(d.path()).entryList(QDir::Files), QStringList{"ziel"}) << s.was;
    }
    // The bytes writer runs last, so its 100 bytes are what remains.
    EXPECT_EQ(Lesen(p), QByteArray(100, 'b'));
}

TEST(Dateischreiben, PiecesAfterAFailedOneAreRefusedAndNothingReplacesTheTarget) {
    VollerOrdner voll;
    if (!voll.grund().isEmpty()) GTEST_SKIP() << voll.grund().toStdString();
    const QString ziel = voll.pfad() + "/ziel";
    Schreiben(ziel, "alt");
    voll.fuellen();
    GanzeDatei d(ziel);
    ASSERT_TRUE(d.oeffnen());
    // This first piece fails on the full disk.
    EXPECT_FALSE(d.schreiben(QByteArray(8192, 'n')));
    // Later pieces and the closing step fail as well, and the target keeps "alt".
    EXPECT_FALSE(d.schreiben("x", 1));
    EXPECT_FALSE(d.abschliessen());
    EXPECT_EQ(Lesen(ziel), "alt");
}

}  // namespace
