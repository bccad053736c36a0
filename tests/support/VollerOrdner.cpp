/*
 * Makes a folder unwritable in one of two ways. It mounts a 64k tmpfs there and fills it, or,
 * where mounting fails, it lowers this process's file-size limit when fuellen() is called. The
 * destructor undoes whichever was done.
 */
#include "VollerOrdner.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>

VollerOrdner::VollerOrdner() {
    if (!basis_.isValid()) {
        grund_ = "kein temporärer Ordner";
        return;
    }
    pfad_ = basis_.path() + "/voll";
    QDir().mkpath(pfad_);
    const QByteArray ziel = QFile::encodeName(pfad_);
    if (::mount("tmpfs", ziel.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
        eingehaengt_ = true;
        return;
    }
    // Kept only for the reason text in case the limit fallback is not possible either.
    const QString ohneMount = QString::fromLocal8Bit(std::strerror(errno));
    if (::getrlimit(RLIMIT_FSIZE, &alteGrenze_) != 0) {
        grund_ = "weder tmpfs (" + ohneMount + ") noch eine Dateigrößengrenze möglich";
        return;
    }
    // The limit makes a write fail only while SIGXFSZ is ignored; otherwise it ends the process.
    std::signal(SIGXFSZ, SIG_IGN);
}

void VollerOrdner::fuellen() {
    if (eingehaengt_) {
        QFile fueller(pfad_ + "/fueller");
        // Unbuffered, so each write reaches the filesystem and the loop ends at the first write
        // that stores nothing.
        if (!fueller.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return;
        const QByteArray block(4096, 'x');
        while (fueller.write(block) > 0) {
        }
        return;
    }
    // Starts from the saved limits, so only the soft limit changes and the destructor can put back
    // exactly what was there.
    rlimit neu = alteGrenze_;
    neu.rlim_cur = 16;  // a few bytes: no file the program writes fits
    begrenzt_ = ::setrlimit(RLIMIT_FSIZE, &neu) == 0;
}

VollerOrdner::~VollerOrdner() {
    if (begrenzt_) ::setrlimit(RLIMIT_FSIZE, &alteGrenze_);
    // MNT_DETACH lets the unmount go through even while something in the folder is still in use.
    if (eingehaengt_) ::umount2(QFile::encodeName(pfad_).constData(), MNT_DETACH);
}
