#include "FtpLaden.h"
#include "Dateischreiben.h"
#include "Plattform.h"

#include <QFileInfo>
#include <QSettings>
#include <QUrl>

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

namespace {

// The maker's update server, for every key that "update.ini" does not set. The values are
// placeholders: the host lies in the reserved domain ".invalid", so a download without a settings
// file fails.
FtpZugang ZugangDesHerausgebers() {
    FtpZugang z;
    z.host = QStringLiteral("update.kalo.invalid");
    z.port = 21;
    z.benutzer = QStringLiteral("k0000000");
    z.passwort = QStringLiteral("kennwort0");
    return z;
}

// The server of "update.ini", key by key over the maker's values.
FtpZugang ZugangAusEinstellungen(const QString& datei) {
    FtpZugang z = ZugangDesHerausgebers();
    if (!QFileInfo(datei).isFile()) return z;
    QSettings ini(datei, QSettings::IniFormat);
    ini.beginGroup(QStringLiteral("FTP"));
    z.host = ini.value(QStringLiteral("Server"), z.host).toString().trimmed();
    if (ini.contains(QStringLiteral("Port"))) {
        bool zahl = false;
        const int port = ini.value(QStringLiteral("Port")).toString().trimmed().toInt(&zahl);
        z.port = zahl ? port : 0;
    }
    z.benutzer = ini.value(QStringLiteral("Benutzer"), z.benutzer).toString();
    z.passwort = ini.value(QStringLiteral("Passwort"), z.passwort).toString();
    return z;
}

std::optional<FtpZugang>& Ersatz() {
    static std::optional<FtpZugang> z;
    return z;
}

std::optional<FtpGrenzen>& ErsatzGrenzen() {
    static std::optional<FtpGrenzen> g;
    return g;
}

void CurlStarten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Uebertragung {
    const FtpFortschritt* fortschritt = nullptr;
    GanzeDatei* datei = nullptr;
    qint64 angekuendigt = -1;  // the size the server announced, -1 when it announced none
    qint64 hoechstens = 0;     // bytes accepted at most
    qint64 empfangen = 0;
    bool abgebrochen = false;
    bool zuViel = false;
};

size_t Schreiben(char* daten, size_t groesse, size_t anzahl, void* benutzerdaten) {
    auto* u = static_cast<Uebertragung*>(benutzerdaten);
    const size_t n = groesse * anzahl;
    if (!u->datei) return n;  // nothing expected (logging in, asking the size)
    // More than the limit or than announced: stop at once rather than write what is refused anyway.
    if (static_cast<qint64>(n) > u->hoechstens - u->empfangen) {
        u->zuViel = true;
        return 0;
    }
    // A failed write makes libcurl stop with a write error.
    if (!u->datei->schreiben(daten, static_cast<qint64>(n))) return 0;
    u->empfangen += static_cast<qint64>(n);
    return n;
}

int Fortschritt(void* benutzerdaten, curl_off_t gesamt, curl_off_t empfangen, curl_off_t, curl_off_t) {
    auto* u = static_cast<Uebertragung*>(benutzerdaten);
    if (u->angekuendigt >= 0) gesamt = u->angekuendigt;
    if (u->fortschritt && *u->fortschritt && !(*u->fortschritt)(empfangen, gesamt)) {
        u->abgebrochen = true;
        return 1;
    }
    return 0;
}

QString HostInUrl(const QString& host) { return host.contains(':') ? "[" + host + "]" : host; }

FtpErgebnis Fehlschlag(const QString& text) { return {FtpStatus::Fehler, text}; }

}  // namespace

FtpZugang FtpZugangAktuell() {
    return Ersatz() ? *Ersatz() : ZugangAusEinstellungen(Programmordner() + "/" + FtpEinstellungsdatei);
}

void setzeFtpZugang(std::optional<FtpZugang> zugang) { Ersatz() = std::move(zugang); }

FtpGrenzen FtpGrenzenAktuell() { return ErsatzGrenzen() ? *ErsatzGrenzen() : FtpGrenzen{}; }

void setzeFtpGrenzen(std::optional<FtpGrenzen> grenzen) { ErsatzGrenzen() = grenzen; }

struct FtpVerbindung::Daten {
    FtpZugang zugang;
    FtpGrenzen grenzen;
    CURL* curl = nullptr;
    CURLcode letzterCode = CURLE_OK;
    char fehlertext[CURL_ERROR_SIZE] = {};

    QByteArray url(const QString& datei) const {
        return "ftp://" + HostInUrl(zugang.host).toUtf8() + ":" + QByteArray::number(zugang.port) + "/" +
               QUrl::toPercentEncoding(datei);
    }

    // Runs one request; u receives the data and the progress. A request for data reads until the
    // server closes the data connection, whatever size it announced, so that a server sending more
    // than it announced is noticed (libcurl would cut the file at the announced size).
    FtpErgebnis ausfuehren(const QByteArray& adresse, bool ohneDaten, Uebertragung& u) {
        if (!curl) return Fehlschlag(QStringLiteral("libcurl konnte nicht gestartet werden"));
        if (zugang.host.isEmpty()) return Fehlschlag(QStringLiteral("kein FTP-Server angegeben"));
        if (zugang.port < 1 || zugang.port > 65535)
            return Fehlschlag(QStringLiteral("ungültiger Port ") + QString::number(zugang.port));
        fehlertext[0] = '\0';
        curl_easy_setopt(curl, CURLOPT_URL, adresse.constData());
        curl_easy_setopt(curl, CURLOPT_NOBODY, ohneDaten ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_IGNORE_CONTENT_LENGTH, ohneDaten ? 0L : 1L);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &u);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &u);
        const CURLcode code = letzterCode = curl_easy_perform(curl);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
        if (code == CURLE_OK) return {FtpStatus::Erfolg, {}};
        if (code == CURLE_ABORTED_BY_CALLBACK && u.abgebrochen)
            return {FtpStatus::Abgebrochen, QStringLiteral("abgebrochen")};
        QString text = QString::fromUtf8(curl_easy_strerror(code));
        if (fehlertext[0] != '\0') text += ": " + QString::fromUtf8(fehlertext).trimmed();
        return Fehlschlag(text);
    }

    // The size the server announces for a file of the login folder (its answer to SIZE), -1 when
    // it announces none; nothing when the server cannot be asked (e then says why).
    std::optional<qint64> angekuendigteGroesse(const QByteArray& adresse, const FtpFortschritt& fortschritt,
                                               FtpErgebnis& e) {
        Uebertragung u;
        u.fortschritt = &fortschritt;
        e = ausfuehren(adresse, true, u);
        // libcurl takes a refused SIZE for a missing file; whether it is missing, the transfer tells.
        if (!e.ok() && e.status == FtpStatus::Fehler && letzterCode == CURLE_REMOTE_FILE_NOT_FOUND) {
            e = {FtpStatus::Erfolg, {}};
            return -1;
        }
        if (!e.ok()) return std::nullopt;
        curl_off_t groesse = -1;
        if (curl_easy_getinfo(curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &groesse) != CURLE_OK) groesse = -1;
        return groesse < 0 ? -1 : static_cast<qint64>(groesse);
    }
};

FtpVerbindung::FtpVerbindung(const FtpZugang& zugang, const FtpGrenzen& grenzen) : d_(std::make_unique<Daten>()) {
    CurlStarten();
    d_->zugang = zugang;
    d_->grenzen = grenzen;
    CURL* c = curl_easy_init();
    d_->curl = c;
    if (!c) return;
    const long zeit = zugang.zeitlimitSekunden > 0 ? zugang.zeitlimitSekunden : 20;
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "ftp");
    curl_easy_setopt(c, CURLOPT_USERNAME, zugang.benutzer.toUtf8().constData());
    curl_easy_setopt(c, CURLOPT_PASSWORD, zugang.passwort.toUtf8().constData());
    // Passive mode (the server opens the data port) and binary transfer.
    curl_easy_setopt(c, CURLOPT_FTPPORT, nullptr);
    curl_easy_setopt(c, CURLOPT_FTP_USE_EPSV, 1L);
    curl_easy_setopt(c, CURLOPT_TRANSFERTEXT, 0L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT, zeit);
    curl_easy_setopt(c, CURLOPT_SERVER_RESPONSE_TIMEOUT, zeit);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, std::max(1L, grenzen.mindestBytesProSekunde));
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, std::max(1L, grenzen.langsamSekunden));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, d_->fehlertext);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Schreiben);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Fortschritt);
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
}

FtpVerbindung::~FtpVerbindung() {
    if (d_->curl) curl_easy_cleanup(d_->curl);
}

FtpErgebnis FtpVerbindung::anmelden(const FtpFortschritt& fortschritt) {
    Uebertragung u;
    u.fortschritt = &fortschritt;
    // The login folder itself, without a transfer: connects and logs in, and keeps the connection.
    return d_->ausfuehren(d_->url(QString()), true, u);
}

FtpErgebnis FtpVerbindung::laden(const QString& datei, const QString& ziel, const FtpFortschritt& fortschritt) {
    // Every way out but a complete, checked file leaves the old file as it was.
    GanzeDatei ausgabe(ziel);
    const auto nichtGespeichert = [&] {
        return Fehlschlag(ziel + QStringLiteral(" kann nicht geschrieben werden: ") + ausgabe.fehlertext());
    };
    if (!ausgabe.oeffnen()) return nichtGespeichert();
    // Every return before abschliessen() throws the unfinished file away (GanzeDatei's destructor).

    const QByteArray adresse = d_->url(datei);
    const qint64 grenze = d_->grenzen.hoechstgroesse;
    FtpErgebnis e;
    const std::optional<qint64> angekuendigt = d_->angekuendigteGroesse(adresse, fortschritt, e);
    if (!angekuendigt) return e;
    if (*angekuendigt > grenze)
        return Fehlschlag(
            QStringLiteral("Der Server kündigt %1 Bytes an, mehr als die erlaubten %2").arg(*angekuendigt).arg(grenze));

    Uebertragung u;
    u.fortschritt = &fortschritt;
    u.datei = &ausgabe;
    u.angekuendigt = *angekuendigt;
    u.hoechstens = *angekuendigt >= 0 ? *angekuendigt : grenze;
    e = d_->ausfuehren(adresse, false, u);
    if (u.zuViel)
        return Fehlschlag(*angekuendigt >= 0
                              ? QStringLiteral("Der Server sendet mehr als die angekündigten %1 Bytes").arg(*angekuendigt)
                              : QStringLiteral("Die Datei ist größer als die erlaubten %1 Bytes").arg(grenze));
    if (!e.ok()) return e;
    if (*angekuendigt >= 0 && u.empfangen != *angekuendigt)
        return Fehlschlag(
            QStringLiteral("Nur %1 der angekündigten %2 Bytes empfangen").arg(u.empfangen).arg(*angekuendigt));

    if (!ausgabe.abschliessen()) return nichtGespeichert();
    if (fortschritt) fortschritt(u.empfangen, u.empfangen);
    return e;
}
