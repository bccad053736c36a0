#include "Plattform.h"

#include <QApplication>
#include <QMainWindow>

#ifdef KALO_HAUPTFENSTER
#include "Menue.h"
#endif

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kalo");
    SchriftLaden();
    KernAnbinden();
#ifdef KALO_HAUPTFENSTER
    Menue& menue = Menue::starten();
    menue.show();
    const int ergebnis = app.exec();
    Menue::entfernen();
    return ergebnis;
#else
    QMainWindow fenster;
    fenster.setWindowTitle("Kalo.exe ");
    fenster.resize(640, 520);
    fenster.show();
#endif
    return app.exec();
}
