#include "Fenster.h"
#include "Menue.h"
#include "Plattform.h"

#include <QApplication>

int main(int argc, char** argv) {
    SchreibgrenzeAlsFehler();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalo");
    SchriftLaden();
    QtDeutschLaden();
    KernAnbinden();
    Menue& menue = Menue::starten();
    menue.show();
    const int ergebnis = app.exec();
    // Every window goes with the program, so that nothing it holds is left behind.
    Fenster::alleEntladen();
    Menue::entfernen();
    return ergebnis;
}
