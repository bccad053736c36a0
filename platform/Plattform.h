// Start-up of the platform layer: fonts, the core's hooks, the program folder.
#pragma once

#include <QString>

// Loads the bundled font and makes it the application's font.
void SchriftLaden();

// A write beyond the file-size limit fails like any other write instead of ending the program
// (SIGXFSZ ignored); called first thing by the program and by the tests.
void SchreibgrenzeAlsFehler();

// Installs Qt's own German texts (file dialogs, standard buttons, the context menu of a text box)
// whatever the system's language. Returns false when Qt's German translation is not installed; the
// standard dialogs then stay in Qt's English.
bool QtDeutschLaden();

// Connects the core's error report and its windows to the user's side.
void KernAnbinden();

// The folder of the program's own files ("leer.img", "path.scr"): the folder of the executable
// where it is writable, else the user's application-data folder. Tests set their own.
QString Programmordner();
void setzeProgrammordner(const QString& ordner);
