// The update download: the window `internet` that fetches the update archive "zerar.zip" from the
// maker's FTP server into a file the user picks, its progress window `downloading` and its failure
// window `fehlerdown`. The transfer itself is FtpVerbindung (platform).
#pragma once

#include "Fenster.h"

#include <QProgressBar>

class internet : public Fenster {
    Q_OBJECT
public:
    internet();
    QLabel *Label1, *Label2, *Label6, *Label7, *Label8, *Label3;
    QPushButton* Command1;  // "DOWNLOAD"
    QPushButton* Command2;  // "back"

    // "DOWNLOAD": connects, asks for the file, fetches the archive and shows the result here, or
    // shows the failure window.
    void Command1Click();

private:
    void Fehlerweg();
};

// Shown while the archive is transferred. Escape or its close box cancel the transfer.
class downloading : public Fenster {
    Q_OBJECT
public:
    downloading();
    QLabel *Label1, *Label4, *Label3, *Label5, *Label2, *Label6;
    QProgressBar* ProgressBar1;  // 0 to 100

    void zurueck() override { abgebrochen = true; }
    // Set by Escape or the close box while a transfer runs.
    bool abgebrochen = false;
};

// "Fehler :": the archive could not be saved. Beeps when it is created, so at its first showing.
class fehlerdown : public Fenster {
    Q_OBJECT
public:
    fehlerdown();
    QLabel *Label1, *Label2;
    QPushButton* Command1;  // "OK"

    // "OK", Escape and the close box alike: the update window is usable again, the main window shows.
    void zurueck() override;
};

// The file the archive is fetched from, in the login folder of the server.
inline const QString UpdateArchiv = QStringLiteral("zerar.zip");
