// Fetching one file from an FTP server with libcurl: passive mode, binary transfer. The server,
// the user name and the password are kept here in one place (FtpZugangAktuell); tests put a server
// of their own in their place.
#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

struct FtpZugang {
    QString host;
    int port = 21;
    QString benutzer;
    QString passwort;
    // Seconds allowed for connecting, for each answer of the server and for a stalled transfer.
    int zeitlimitSekunden = 20;
};

// The server of this run: the maker's update server unless setzeFtpZugang has put another one in place.
FtpZugang FtpZugangAktuell();
// Nothing restores the maker's server.
void setzeFtpZugang(std::optional<FtpZugang> zugang);

enum class FtpStatus { Erfolg, Fehler, Abgebrochen };

struct FtpErgebnis {
    FtpStatus status = FtpStatus::Fehler;
    QString meldung;  // what went wrong; empty on success
    bool ok() const { return status == FtpStatus::Erfolg; }
};

// Called while a request runs (also while connecting, with 0 and 0): bytes received so far and the
// size of the file (0 while unknown). Returning false cancels the request.
using FtpFortschritt = std::function<bool(qint64 empfangen, qint64 gesamt)>;

// One connection to the server. The connection made by anmelden is used again by laden.
class FtpVerbindung {
public:
    explicit FtpVerbindung(const FtpZugang& zugang = FtpZugangAktuell());
    ~FtpVerbindung();
    FtpVerbindung(const FtpVerbindung&) = delete;
    FtpVerbindung& operator=(const FtpVerbindung&) = delete;

    // Connects and logs in.
    FtpErgebnis anmelden(const FtpFortschritt& fortschritt = {});

    // Fetches the file `datei` of the login folder into `ziel`. The bytes go into a temporary file
    // beside `ziel`, which replaces `ziel` only when the whole file has arrived; on failure or
    // cancellation nothing is left behind and an earlier file `ziel` stays as it was. On success
    // the progress is reported once more with the full size.
    FtpErgebnis laden(const QString& datei, const QString& ziel, const FtpFortschritt& fortschritt = {});

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
