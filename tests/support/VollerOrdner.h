// A folder where no further byte can be written, as on a full disk: a small tmpfs filled to the
// last block where the machine lets the test mount one, otherwise a file-size limit on this process
// (with SIGXFSZ ignored, as the program runs). Files put there before fuellen() stay readable.
#pragma once

#include <QString>
#include <QTemporaryDir>
#include <sys/resource.h>

class VollerOrdner {
public:
    VollerOrdner();
    ~VollerOrdner();
    VollerOrdner(const VollerOrdner&) = delete;
    VollerOrdner& operator=(const VollerOrdner&) = delete;

    // Empty when the folder is ready; otherwise why no full folder can be had here.
    const QString& grund() const { return grund_; }
    QString pfad() const { return pfad_; }
    // Uses up the space: from now on every write of a new file's content into the folder fails.
    void fuellen();
    // True when the space is a mounted tmpfs (false: a file-size limit).
    bool eingehaengt() const { return eingehaengt_; }

private:
    QTemporaryDir basis_;
    QString pfad_;
    QString grund_;
    bool eingehaengt_ = false;
    bool begrenzt_ = false;
    rlimit alteGrenze_{};
};
