// What the figure windows (triangle, quadrilateral, pyramids) share: their columns of point lists,
// the point chosen in a list, a measure as text, and their prompts.
#pragma once

#include "Fenster.h"

#include <QListWidget>
#include <QString>

#include <functional>
#include <initializer_list>

inline const QString FigurKeinPunkt = QStringLiteral("kein Punkt ausgewählt");
inline const QString FigurDreiPunkte = QStringLiteral("3  Punkte auswählen");
inline const QString FigurVierPunkte = QStringLiteral("bitte 4  Punkte auswählen");
inline const QString FigurFuenfPunkte = QStringLiteral("bitte alle 5 Punkte auswählen");

// The number of the point chosen in a point list, 0 for none.
int FigurPunktNummer(const QListWidget* liste);

// A measure rounded to three places, as the user reads it (the locale's decimal separator).
QString FigurMass(double x);

class Figurenfenster : public Fenster {
    Q_OBJECT
protected:
    using Fenster::Fenster;

    // Width of a list column and the step from one column to the next, in twips.
    static constexpr int SpaltenBreite = 2400, SpaltenAbstand = 2520;
    static constexpr int Spalte(int i) { return 120 + i * SpaltenAbstand; }

    // Column i (from 0): its caption at height y, the point list under it.
    Liste* punktspalte(int i, QLabel*& titel, const QString& text, int y);
    // Every click in one of the lists runs `rechnen`; the button is "back".
    void verbinden(std::initializer_list<Liste*> listen, QPushButton* zurueck, const std::function<void()>& rechnen);
};
