// A real FTP server on 127.0.0.1 for the download tests (Debian's pyftpdlib), serving one folder
// to one user, well-behaved or in one of the ways a broken or hostile server misbehaves. It takes
// a free port itself and tells it on its first output line; it is stopped by its own process when
// the object goes.
#pragma once

#include "FtpLaden.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

// How a test server answers SIZE, and how fast it sends.
struct FtpVerhalten {
    static constexpr qint64 WahreGroesse = -1, KeineGroesse = -2;
    qint64 angekuendigt = WahreGroesse;  // or this size for every file
    int bytesProSekunde = 0;             // 0: as fast as it can
};

class FtpServer {
public:
    static inline const QString Benutzer = QStringLiteral("k1234567");
    static inline const QString Passwort = QStringLiteral("geheim123");

    using Verhalten = FtpVerhalten;

    explicit FtpServer(Verhalten v = {}) {
        static const char* skript = R"(
import sys
from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, ThrottledDTPHandler
from pyftpdlib.servers import FTPServer
benutzer, passwort, ordner = sys.argv[1:4]
groesse, rate = int(sys.argv[4]), int(sys.argv[5])
class Handler(FTPHandler):
    def ftp_SIZE(self, path):
        if groesse == -1:
            return FTPHandler.ftp_SIZE(self, path)
        if groesse == -2:
            self.respond("550 SIZE not allowed.")
        else:
            self.respond("213 %d" % groesse)
if rate > 0:
    class Tropfen(ThrottledDTPHandler):
        write_limit = rate
    Handler.dtp_handler = Tropfen
a = DummyAuthorizer()
a.add_user(benutzer, passwort, ordner, perm="elr")
Handler.authorizer = a
Handler.auth_failed_timeout = 0
s = FTPServer(("127.0.0.1", 0), Handler)
print(s.socket.getsockname()[1], flush=True)
s.serve_forever()
)";
        prozess_.setProcessChannelMode(QProcess::SeparateChannels);
        prozess_.setStandardErrorFile(QProcess::nullDevice());
        prozess_.start("/usr/bin/python3", {"-c", skript, Benutzer, Passwort, ordner_.path(),
                                            QString::number(v.angekuendigt), QString::number(v.bytesProSekunde)});
        if (!prozess_.waitForStarted(5000) || !prozess_.waitForReadyRead(5000)) {
            ADD_FAILURE() << "FTP-Server startet nicht";
            return;
        }
        port_ = prozess_.readLine().trimmed().toInt();
        EXPECT_GT(port_, 0);
    }

    ~FtpServer() {
        if (prozess_.state() != QProcess::NotRunning) {
            prozess_.kill();
            prozess_.waitForFinished(3000);
        }
    }

    // Puts a file of n random bytes into the served folder and returns its bytes.
    QByteArray anbieten(const QString& name, qsizetype n) {
        QByteArray inhalt(n, Qt::Uninitialized);
        for (char& c : inhalt) c = static_cast<char>(QRandomGenerator::global()->bounded(256));
        QFile f(ordner_.path() + "/" + name);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(inhalt);
        return inhalt;
    }

    // Access to this server; a few seconds at most for each step.
    FtpZugang zugang() const { return {"127.0.0.1", port_, Benutzer, Passwort, 5}; }

    // A port on 127.0.0.1 where nobody listens.
    static int freierPort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t laenge = sizeof a;
        int port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &laenge) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }

private:
    QTemporaryDir ordner_;
    QProcess prozess_;
    int port_ = 0;
};

// The bytes of a file (empty when it cannot be read).
inline QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files in a folder, hidden ones included: what a download left behind.
inline QStringList Eintraege(const QString& ordner) {
    return QDir(ordner).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}
