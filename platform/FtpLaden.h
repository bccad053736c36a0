// Fetching one file from an FTP server with libcurl: passive mode, binary transfer. The server,
// the user name and the password are kept here in one place (FtpZugangAktuell): the maker's
// server unless the optional settings file "update.ini" in the program folder names another one;
// tests put a server of their own in their place.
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
    // Seconds allowed for connecting and for each answer of the server.
    int zeitlimitSekunden = 20;
};

// The server of a download: the one that setzeFtpZugang has put in place, else the one that
// "update.ini" in the program folder names, read anew at each call:
//     [FTP]
//     Server=ftp.example.org
//     Port=21
//     Benutzer=k1234567
//     Passwort=geheim123
// A key that is missing (or the whole file) takes the maker's value. A key that is present is
// taken as written: an empty server or a port that is not a number from 1 to 65535 makes every
// request fail with its reason (FtpVerbindung), it is not replaced.
FtpZugang FtpZugangAktuell();
// Nothing restores the server of the settings file or the maker's.
void setzeFtpZugang(std::optional<FtpZugang> zugang);
// The settings file of the server, in the program folder.
inline constexpr const char* FtpEinstellungsdatei = "update.ini";

// What a download accepts, so that a broken or hostile server cannot fill the disk or hold the
// program: a file larger than hoechstgroesse, or of another size than the server announced, is
// refused, and a transfer slower than mindestBytesProSekunde for langsamSekunden in a row ends.
struct FtpGrenzen {
    qint64 hoechstgroesse = 64 * 1024 * 1024;
    long mindestBytesProSekunde = 1024;
    long langsamSekunden = 30;
};
// The limits above unless setzeFtpGrenzen has put others in place (tests use small ones).
FtpGrenzen FtpGrenzenAktuell();
void setzeFtpGrenzen(std::optional<FtpGrenzen> grenzen);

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
    explicit FtpVerbindung(const FtpZugang& zugang = FtpZugangAktuell(), const FtpGrenzen& grenzen = FtpGrenzenAktuell());
    ~FtpVerbindung();
    FtpVerbindung(const FtpVerbindung&) = delete;
    FtpVerbindung& operator=(const FtpVerbindung&) = delete;

    // Connects and logs in.
    FtpErgebnis anmelden(const FtpFortschritt& fortschritt = {});

    // Fetches the file `datei` of the login folder into `ziel`. The bytes go into a temporary file
    // beside `ziel`, which replaces `ziel` only when the whole file has arrived within the limits
    // and is on the disk; on failure or cancellation nothing is left behind and an earlier file
    // `ziel` stays as it was. The size the server announces is the `gesamt` of the progress; on
    // success the progress is reported once more with the full size.
    FtpErgebnis laden(const QString& datei, const QString& ziel, const FtpFortschritt& fortschritt = {});

private:
    struct Daten;
    std::unique_ptr<Daten> d_;
};
