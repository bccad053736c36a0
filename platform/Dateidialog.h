// The open and save dialogs of the data files and pictures.
#pragma once

#include "Benutzer.h"

#include <QFileDialog>
#include <QWidget>

// The dialog for a choice, not yet shown: opening an existing file, or saving without a question
// of its own about an existing file (the program asks that itself). Qt's own dialog, where the
// platform gives no native one, opens wide enough to read every column of its detail view, and
// each column but the name keeps the width of its contents as the folder is read.
void DateidialogEinrichten(QFileDialog& dialog, const DateiAuswahl& auswahl, bool speichern);
