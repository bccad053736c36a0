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
    Menue::entfernen();
    return ergebnis;
}
