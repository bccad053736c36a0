// The FTP transfer against a real server on 127.0.0.1.
#include "FtpLaden.h"
#include "FtpServer.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

class FtpLaden : public ::testing::Test {
protected:
    FtpServer server;
    QTemporaryDir ziel;
    QString pfad() const { return ziel.path() + "/zerar.zip"; }
};

TEST_F(FtpLaden, LoginThenFetchGivesTheServersBytesAndProgressUpToTheSize) {
    const QByteArray inhalt = server.anbieten("zerar.zip", 320 * 1024 + 17);
    FtpVerbindung v(server.zugang());
    ASSERT_TRUE(v.anmelden().ok());
    std::vector<std::pair<qint64, qint64>> schritte;
    const FtpErgebnis e = v.laden("zerar.zip", pfad(), [&](qint64 n, qint64 g) {
        schritte.emplace_back(n, g);
        return true;
    });
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_TRUE(e.meldung.isEmpty());
    EXPECT_EQ(Inhalt(pfad()), inhalt);
    EXPECT_EQ(Eintraege(ziel.path()), QStringList({"zerar.zip"}));
    ASSERT_FALSE(schritte.empty());
    EXPECT_EQ(schritte.back(), std::make_pair(qint64(inhalt.size()), qint64(inhalt.size())));
    for (size_t i = 1; i < schritte.size(); ++i) EXPECT_GE(schritte[i].first, schritte[i - 1].first);
}

TEST_F(FtpLaden, FetchWithoutLoginFirstAndEmptyFileWork) {
    server.anbieten("leer.zip", 0);
    const QByteArray inhalt = server.anbieten("zerar.zip", 1000);
    FtpVerbindung v(server.zugang());
    EXPECT_TRUE(v.laden("zerar.zip", pfad()).ok());
    EXPECT_EQ(Inhalt(pfad()), inhalt);
    // The same connection fetches again; an existing file is replaced.
    EXPECT_TRUE(v.laden("leer.zip", pfad()).ok());
    EXPECT_TRUE(QFile::exists(pfad()));
    EXPECT_EQ(Inhalt(pfad()).size(), 0);
}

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
    keinServer.port = FtpServer::freierPort();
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

TEST_F(FtpLaden, TheMakersServerIsInPlaceUnlessATestSetsItsOwn) {
    const FtpZugang herausgeber = FtpZugangAktuell();
    setzeFtpZugang(server.zugang());
    EXPECT_EQ(FtpZugangAktuell().port, server.zugang().port);
    EXPECT_EQ(FtpZugangAktuell().host, "127.0.0.1");
    setzeFtpZugang(std::nullopt);
    EXPECT_EQ(FtpZugangAktuell().host, herausgeber.host);
    EXPECT_NE(herausgeber.host, "127.0.0.1");
}

}  // namespace
