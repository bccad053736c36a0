/*
 * Helpers for the figure windows: the number of the point chosen in a list, a measure rounded to
 * three places as text, and the layout and wiring of columns of point lists.
 */
#include "Figurtexte.h"

#include "Dialogregeln.h"
#include "Runden.h"
#include "Zahltext.h"

int FigurPunktNummer(const QListWidget* liste) { return ObjektNummerAusZeile(liste, Objektart::Punkt); }

QString FigurMass(double x) { return ZahlText(StellenRunden(x, 3)); }

// The caption is 255 twips high at y; the list starts 300 twips lower and is 1800 high. Column 1,
// for example, starts at x = 120 + 2520 = 2640.
Liste* Figurenfenster::punktspalte(int i, QLabel*& titel, const QString& text, int y) {
    titel = beschriftung(text, Spalte(i), y, SpaltenBreite, 255);
    return liste(Spalte(i), y + 300, SpaltenBreite, 1800);
}

void Figurenfenster::verbinden(std::initializer_list<Liste*> listen, QPushButton* zurueck,
                               const std::function<void()>& rechnen) {
    // rechnen is copied into each lambda, so the caller's function object need not outlive the
    // window.
    for (Liste* l : listen) connect(l, &Liste::klick, this, [rechnen] { rechnen(); });
    connect(zurueck, &QPushButton::clicked, this, [this] { ZurueckZumMenue(*this); });
}
