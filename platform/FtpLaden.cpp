#include "FtpLaden.h"

#include <QSaveFile>
#include <QUrl>

#include <curl/curl.h>

#include <mutex>

namespace {

// The maker's update server. The real host name, user name and password of the update server are
// configured here and nowhere else; the values below are placeholders: the host lies in the
// reserved domain ".invalid", so every download fails until the real values are entered.
FtpZugang ZugangDesHerausgebers() {
    FtpZugang z;
    z.host = QStringLiteral("update.kalo.invalid");
    z.port = 21;
    z.benutzer = QStringLiteral("k0000000");
    z.passwort = QStringLiteral("kennwort0");
    return z;
}

std::optional<FtpZugang>& Ersatz() {
    static std::optional<FtpZugang> z;
    return z;
}

void CurlStarten() {
    static std::once_flag einmal;
    std::call_once(einmal, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Uebertragung {
    const FtpFortschritt* fortschritt = nullptr;
    QSaveFile* datei = nullptr;
    bool abgebrochen = false;
};

size_t Schreiben(char* daten, size_t groesse, size_t anzahl, void* benutzerdaten) {
    auto* u = static_cast<Uebertragung*>(benutzerdaten);
    const size_t n = groesse * anzahl;
    if (!u->datei) return n;  // nothing expected (logging in)
    const qint64 geschrieben = u->datei->write(daten, static_cast<qint64>(n));
    // A short write makes libcurl stop with a write error.
    return geschrieben == static_cast<qint64>(n) ? n : 0;
}

int Fortschritt(void* benutzerdaten, curl_off_t gesamt, curl_off_t empfangen, curl_off_t, curl_off_t) {
    auto* u = static_cast<Uebertragung*>(benutzerdaten);
    if (u->fortschritt && *u->fortschritt && !(*u->fortschritt)(empfangen, gesamt)) {
        u->abgebrochen = true;
        return 1;
    }
    return 0;
}

QString HostInUrl(const QString& host) { return host.contains(':') ? "[" + host + "]" : host; }

}  // namespace

FtpZugang FtpZugangAktuell() { return Ersatz() ? *Ersatz() : ZugangDesHerausgebers(); }

void setzeFtpZugang(std::optional<FtpZugang> zugang) { Ersatz() = std::move(zugang); }

struct FtpVerbindung::Daten {
    FtpZugang zugang;
    CURL* curl = nullptr;
    char fehlertext[CURL_ERROR_SIZE] = {};

    QByteArray url(const QString& datei) const {
        return "ftp://" + HostInUrl(zugang.host).toUtf8() + ":" + QByteArray::number(zugang.port) + "/" +
               QUrl::toPercentEncoding(datei);
    }

    // Runs one request; u receives the data and the progress.
    FtpErgebnis ausfuehren(const QByteArray& adresse, bool ohneDaten, Uebertragung& u) {
        if (!curl) return {FtpStatus::Fehler, QStringLiteral("libcurl konnte nicht gestartet werden")};
        fehlertext[0] = '\0';
        curl_easy_setopt(curl, CURLOPT_URL, adresse.constData());
        curl_easy_setopt(curl, CURLOPT_NOBODY, ohneDaten ? 1L : 0L);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &u);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &u);
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, nullptr);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, nullptr);
        if (code == CURLE_OK) return {FtpStatus::Erfolg, {}};
        if (code == CURLE_ABORTED_BY_CALLBACK && u.abgebrochen)
            return {FtpStatus::Abgebrochen, QStringLiteral("abgebrochen")};
        QString text = QString::fromUtf8(curl_easy_strerror(code));
        if (fehlertext[0] != '\0') text += ": " + QString::fromUtf8(fehlertext).trimmed();
        return {FtpStatus::Fehler, text};
    }
};

FtpVerbindung::FtpVerbindung(const FtpZugang& zugang) : d_(std::make_unique<Daten>()) {
    CurlStarten();
    d_->zugang = zugang;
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
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(c, CURLOPT_LOW_SPEED_TIME, zeit);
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
    QSaveFile ausgabe(ziel);
    if (!ausgabe.open(QIODevice::WriteOnly))
        return {FtpStatus::Fehler, ziel + QStringLiteral(" kann nicht geschrieben werden: ") + ausgabe.errorString()};
    Uebertragung u;
    u.fortschritt = &fortschritt;
    u.datei = &ausgabe;
    FtpErgebnis e = d_->ausfuehren(d_->url(datei), false, u);
    if (!e.ok()) {
        ausgabe.cancelWriting();
        return e;
    }
    const qint64 groesse = ausgabe.size();
    if (!ausgabe.commit())
        return {FtpStatus::Fehler, ziel + QStringLiteral(" kann nicht geschrieben werden: ") + ausgabe.errorString()};
    if (fortschritt) fortschritt(groesse, groesse);
    return e;
}
