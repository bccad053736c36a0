// The path memory "path.scr" in the program folder: line 1 the folder of the last data file or
// picture, line 2 the current data-file name. Shared by the data file and the picture saving.
#pragma once

#include <QString>

struct Pfadangaben {
    QString ordner;     // never ends in "/"
    QString dateiname;  // without folder
};

// The name of the data file when nothing is remembered yet.
inline const QString StandardDateiname = QStringLiteral("kalodat.dat");

// Reads "path.scr". When it is missing or holds fewer than two lines, it is written anew with the
// program folder and "kalodat.dat", and these are the values (also when it cannot be written).
Pfadangaben PfadspeicherLesen();

// Rewrites "path.scr"; false when it could not be written (the old file then stays).
bool PfadspeicherSchreiben(const Pfadangaben& p);

// A full path split at its last "/" (searched from the second-last character backwards) into the
// folder before it and the name after it.
Pfadangaben PfadTeilen(const QString& pfad);
