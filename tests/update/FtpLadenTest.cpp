// The FTP transfer against a real server on 127.0.0.1.
#include "FtpLaden.h"
#include "FtpServer.h"

#include "Plattform.h"

#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Each test gets its own server process on its own port and an empty temporary target folder, so
// listing that folder shows exactly what a download left behind, including any hidden partial
// file.
class FtpLaden : public ::testing::Test {
protected:
    FtpServer server;
    QTemporaryDir ziel;
    QString pfad() const { return ziel.path() + "/zerar.zip"; }
};

TEST_F(FtpLaden, LoginThenFetchGivesTheServersBytesAndProgressUpToTheSize) {
    // 320 * 1024 + 17 = 327697 bytes, so the size is not a whole number of kilobytes.
    const QByteArray inhalt = server.anbieten("zerar.zip", 320 * 1024 + 17);
    FtpVerbindung v(server.zugang());
    ASSERT_TRUE(v.anmelden().ok());
    std::vector<std::pair<qint64, qint64>> schritte;
    // The callback gets received and total bytes; returning true lets the transfer go on.
    const FtpErgebnis e = v.laden("zerar.zip", pfad(), [&](qint64 n, qint64 g) {
        schritte.emplace_back(n, g);
        return true;
    });
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_TRUE(e.meldung.isEmpty());
    EXPECT_EQ(Inhalt(pfad()), inhalt);
    // Only the target itself may remain, with no partial or temporary file beside it.
    EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    ASSERT_FALSE(schritte.empty());
    // The last report must be the full size twice, here (327697, 327697).
    EXPECT_EQ(schritte.back(), std::make_pair(qint64(inhalt.size()), qint64(inhalt.size())));
    // Received bytes never go backwards between reports.
    for (size_t i = 1; i < schritte.size(); ++i) EXPECT_GE(schritte[i].first, schritte[i - 1].first);
}

// laden is called without anmelden, so it logs in by itself when needed; a 0-byte file must still
// count as a download.
TEST_F(FtpLaden, FetchWithoutLoginFirstAndEmptyFileWork) {
    server.anbieten("leer.zip", 0);
    const QByteArray inhalt = server.anbieten("zerar.zip", 1000);
    FtpVerbindung v(server.zugang());
    EXPECT_TRUE(v.laden("zerar.zip", pfad()).ok());
    EXPECT_EQ(Inhalt(pfad()), inhalt);
    // The same connection fetches again; an existing file is replaced.
    EXPECT_TRUE(v.laden("leer.zip", pfad()).ok());
    // The empty download replaces the 1000 bytes from before rather than leaving them or deleting
    // the file.
    EXPECT_TRUE(QFile::exists(pfad()));
    EXPECT_EQ(Inhalt(pfad()).size(), 0);
}

// Before each case the target holds "alt"; after the failure it must still hold exactly that, with
// no other file beside it.
TEST_F(FtpLaden, EveryFailureIsReportedAndLeavesAnEarlierFileAsItWas) {
    server.anbieten("zerar.zip", 5000);
    struct Fall {
        const char* was;
        FtpZugang zugang;
        const char* datei;
        bool anmeldenGelingt;
    };
    FtpZugang falschesKennwort = server.zugang();
    falschesKennwort.passwort = "falsch";
    FtpZugang falscherBenutzer = server.zugang();
    falscherBenutzer.benutzer = "x9999999";
    FtpZugang keinServer = server.zugang();
    // freierPort binds a socket to get a port, then closes it, so nothing listens there.
    keinServer.port = FtpServer::freierPort();
    // Only the missing-file case logs in; laden is still called after a failed login and must fail
    // as well.
    const std::vector<Fall> faelle = {
        {"falsches Kennwort", falschesKennwort, "zerar.zip", false},
        {"falscher Benutzer", falscherBenutzer, "zerar.zip", false},
        {"kein Server am Port", keinServer, "zerar.zip", false},
        {"Datei fehlt", server.zugang(), "fehlt.zip", true},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        {
            QFile alt(pfad());
            ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
            alt.write("alt");
        }
        FtpVerbindung v(f.zugang);
        EXPECT_EQ(v.anmelden().ok(), f.anmeldenGelingt);
        const FtpErgebnis e = v.laden(f.datei, pfad());
        EXPECT_EQ(e.status, FtpStatus::Fehler);
        EXPECT_FALSE(e.meldung.isEmpty());
        EXPECT_EQ(Inhalt(pfad()), "alt");
        EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    }
}

TEST_F(FtpLaden, FolderThatCannotBeWrittenFailsBeforeAnyTransfer) {
    server.anbieten("zerar.zip", 100);
    FtpVerbindung v(server.zugang());
    const FtpErgebnis e = v.laden("zerar.zip", ziel.path() + "/gibtsnicht/zerar.zip");
    EXPECT_EQ(e.status, FtpStatus::Fehler);
    EXPECT_TRUE(e.meldung.contains("gibtsnicht"));
    EXPECT_TRUE(Eintraege(ziel.path()).isEmpty());
}

TEST_F(FtpLaden, CancelFromTheProgressLeavesNothing) {
    server.anbieten("zerar.zip", 4 * 1024 * 1024);
    FtpVerbindung v(server.zugang());
    ASSERT_TRUE(v.anmelden().ok());
    const FtpErgebnis e = v.laden("zerar.zip", pfad(), [](qint64 n, qint64) { return n == 0; });
    EXPECT_EQ(e.status, FtpStatus::Abgebrochen);
    EXPECT_TRUE(Eintraege(ziel.path()).isEmpty());
}

// Puts an earlier file at the target, whose content must survive every refused download.
void AlteDatei(const QString& pfad) {
    // The ASSERT only leaves this helper on failure; the calling test goes on.
    QFile alt(pfad);
    ASSERT_TRUE(alt.open(QIODevice::WriteOnly));
    alt.write("alt");
}

// A server that announces another size than it sends, a file beyond the limit with or without an
// announced size, and a server that drips: each is refused and the earlier file stays.
TEST_F(FtpLaden, BrokenOrHostileServersAreRefusedAndTheEarlierFileStays) {
    using V = FtpServer::Verhalten;
    struct Fall {
        const char* was;
        V verhalten;
        qint64 dateigroesse;
        bool gelingt;
        const char* grund;  // part of the reason given
    };
    // The first field is the size limit, 4096 bytes here. The minimum rate of 1024 bytes per
    // second is judged over one second, so the dripping case at 100 bytes per second must time
    // out.
    const FtpGrenzen grenzen{4096, 1024, 1};
    // Cases traced: announcing 1000 and sending 3000 fails once more than 1000 arrive; announcing
    // 5000 fails against the 4096 limit; without an announced size, 5000 bytes fail past 4096 but
    // 4096 succeed, so the limit itself is allowed.
    const std::vector<Fall> faelle = {
        {"sendet mehr als angekündigt", {1000, 0}, 3000, false, "mehr als die angekündigten 1000 Bytes"},
        {"sendet weniger als angekündigt", {3000, 0}, 1000, false, "Nur 1000 der angekündigten 3000 Bytes"},
        {"kündigt mehr als die Grenze an", {V::WahreGroesse, 0}, 5000, false, "kündigt 5000 Bytes an"},
        {"lügt unter der Grenze, sendet mehr", {100, 0}, 5000, false, "mehr als die angekündigten 100 Bytes"},
        {"ohne Größe über der Grenze", {V::KeineGroesse, 0}, 5000, false, "größer als die erlaubten 4096 Bytes"},
        {"ohne Größe bis zur Grenze", {V::KeineGroesse, 0}, 4096, true, ""},
        {"genau die Grenze", {V::WahreGroesse, 0}, 4096, true, ""},
        {"tropft unter der Mindestrate", {V::WahreGroesse, 100}, 4000, false, "Timeout"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Behaviour is fixed when the server process starts, so each case needs its own server;
        // the fixture's server goes unused here.
        FtpServer boese(f.verhalten);
        const QByteArray inhalt = boese.anbieten("zerar.zip", f.dateigroesse);
        AlteDatei(pfad());
        // These limits replace the global ones for this connection only.
        FtpVerbindung v(boese.zugang(), grenzen);
        ASSERT_TRUE(v.anmelden().ok());
        const FtpErgebnis e = v.laden("zerar.zip", pfad());
        EXPECT_EQ(e.ok(), f.gelingt) << e.meldung.toStdString();
        // For successes the reason is "", which every string contains, so this check only binds
        // for failures.
        EXPECT_TRUE(e.meldung.contains(QString::fromUtf8(f.grund))) << e.meldung.toStdString();
        EXPECT_EQ(Inhalt(pfad()), f.gelingt ? inhalt : QByteArray("alt"));
        EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    }
}

// The limits are global state; setting nullopt restores the built-in values so later tests see
// them again.
TEST_F(FtpLaden, TheLimitsAreSixtyFourMegabytesAndOneKilobytePerSecondForThirtySeconds) {
    const FtpGrenzen g = FtpGrenzenAktuell();
    EXPECT_EQ(g.hoechstgroesse, 64 * 1024 * 1024);
    EXPECT_EQ(g.mindestBytesProSekunde, 1024);
    EXPECT_EQ(g.langsamSekunden, 30);
    // Only hoechstgroesse is read back after the override.
    setzeFtpGrenzen(FtpGrenzen{10, 20, 3});
    EXPECT_EQ(FtpGrenzenAktuell().hoechstgroesse, 10);
    setzeFtpGrenzen(std::nullopt);
    EXPECT_EQ(FtpGrenzenAktuell().hoechstgroesse, 64 * 1024 * 1024);
}

// "update.ini" in the program folder names the server key by key; a missing key keeps the
// maker's value, a present one is taken as written.
TEST_F(FtpLaden, TheSettingsFileNamesTheServerKeyByKey) {
    QTemporaryDir programm;
    ASSERT_TRUE(programm.isValid());
    // Points the program folder at an empty temporary folder; it is reset with an empty string at
    // the end.
    setzeProgrammordner(programm.path());
    // Read while no settings file exists, so these are the built-in values every partial file
    // falls back to.
    const FtpZugang herausgeber = FtpZugangAktuell();
    struct Fall {
        const char* was;
        QStringList zeilen;  // the file's lines; none: no file
        QString host;
        int port;
        QString benutzer, passwort;
    };
    // Cases traced: a non-numeric port becomes 0 rather than the default 21; 70000 is kept as
    // written, since the range is checked only at login; spaces around the server are trimmed; the
    // quoted password keeps its semicolon and space; an empty server stays empty; another group or
    // non-INI bytes give the built-in values.
    const std::vector<Fall> faelle = {
        {"keine Datei", {}, herausgeber.host, 21, herausgeber.benutzer, herausgeber.passwort},
        {"vollständig",
         {"[FTP]", "Server=ftp.schule.example", "Port=2121", "Benutzer=s7654321", "Passwort=\"ge;heim 9\""},
         "ftp.schule.example", 2121, "s7654321", "ge;heim 9"},
        {"nur der Server", {"[FTP]", "Server= 10.0.0.5 "}, "10.0.0.5", 21, herausgeber.benutzer, herausgeber.passwort},
        {"andere Gruppe", {"[Update]", "Server=x.example"}, herausgeber.host, 21, herausgeber.benutzer,
         herausgeber.passwort},
        {"Port keine Zahl", {"[FTP]", "Port=einundzwanzig"}, herausgeber.host, 0, herausgeber.benutzer,
         herausgeber.passwort},
        {"Port zu groß", {"[FTP]", "Port=70000"}, herausgeber.host, 70000, herausgeber.benutzer, herausgeber.passwort},
        {"leerer Server", {"[FTP]", "Server="}, "", 21, herausgeber.benutzer, herausgeber.passwort},
        {"kein INI-Text", {"\x01\x02 kein ini", "=", "[["}, herausgeber.host, 21, herausgeber.benutzer,
         herausgeber.passwort},
    };
    const QString ini = programm.filePath(FtpEinstellungsdatei);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Removes the previous case's file so no case inherits it.
        QFile::remove(ini);
        if (!f.zeilen.isEmpty()) {
            QFile datei(ini);
            ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
            datei.write(f.zeilen.join("\n").toUtf8() + "\n");
        }
        const FtpZugang z = FtpZugangAktuell();
        EXPECT_EQ(z.host, f.host);
        EXPECT_EQ(z.port, f.port);
        EXPECT_EQ(z.benutzer, f.benutzer);
        EXPECT_EQ(z.passwort, f.passwort);
    }
    setzeProgrammordner(QString());
}

// An empty server or a port out of range fails at once with its reason, before any transfer.
TEST_F(FtpLaden, EmptyServerOrBadPortFailsWithItsReason) {
    struct Fall {
        const char* was;
        QString host;
        int port;
        const char* grund;
    };
    // Only ports 1 to 65535 pass; each message must match exactly, including the rejected number.
    const std::vector<Fall> faelle = {
        {"leerer Server", "", 21, "kein FTP-Server angegeben"},
        {"Port 0", "127.0.0.1", 0, "ungültiger Port 0"},
        {"Port negativ", "127.0.0.1", -5, "ungültiger Port -5"},
        {"Port zu groß", "127.0.0.1", 65536, "ungültiger Port 65536"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        AlteDatei(pfad());
        FtpZugang z = server.zugang();
        z.host = f.host;
        z.port = f.port;
        FtpVerbindung v(z);
        const FtpErgebnis a = v.anmelden();
        EXPECT_EQ(a.status, FtpStatus::Fehler);
        EXPECT_EQ(a.meldung, QString::fromUtf8(f.grund));
        // laden tries to log in again, fails the same way and leaves the earlier file untouched.
        EXPECT_EQ(v.laden("zerar.zip", pfad()).status, FtpStatus::Fehler);
        EXPECT_EQ(Inhalt(pfad()), "alt");
        EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    }
}

TEST_F(FtpLaden, TheMakersServerIsInPlaceUnlessATestSetsItsOwn) {
    const FtpZugang herausgeber = FtpZugangAktuell();
    // setzeFtpZugang overrides the server for the whole program until nullopt restores the
    // built-in one.
    setzeFtpZugang(server.zugang());
    EXPECT_EQ(FtpZugangAktuell().port, server.zugang().port);
    EXPECT_EQ(FtpZugangAktuell().host, "127.0.0.1");
    setzeFtpZugang(std::nullopt);
    EXPECT_EQ(FtpZugangAktuell().host, herausgeber.host);
    // The built-in host must differ from loopback, so the check at 247 really sees the override
    // undone.
    EXPECT_NE(herausgeber.host, "127.0.0.1");
}

}  // namespace
