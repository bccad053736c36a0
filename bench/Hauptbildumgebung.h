// A shown main picture with its status line and a blank background in a temporary program folder,
// under the offscreen platform: what the drawing benchmarks draw on.
#pragma once

#include "Bildfeld.h"
#include "Plattform.h"
#include "Zeichnen.h"

#include <QApplication>
#include <QLabel>
#include <QTemporaryDir>
#include <QWidget>

struct Hauptbildumgebung {
    // The application the benchmarks share; it must exist before the first widget. It lives to the
    // end of the process: Qt cannot be torn down by the exit handlers.
    struct Anwendung {
        Anwendung() {
            if (QCoreApplication::instance()) return;
            qputenv("QT_QPA_PLATFORM", "offscreen");
            static int argc = 1;
            static char name[] = "kalo_bench";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
            SchriftLaden();
        }
    } anwendung;
    QTemporaryDir ordner;
    QWidget fenster;
    Bildfeld bild{421, 421, 2, &fenster};
    QLabel zeile{&fenster};

    Hauptbildumgebung() {
        setzeProgrammordner(ordner.path());
        zeile.move(0, 430);
        bild.Speichern(ordner.filePath("leer.img"));
        fenster.show();
        setzeHauptbild(&bild, &zeile);
    }
    ~Hauptbildumgebung() { setzeHauptbild(nullptr, nullptr); }
};
